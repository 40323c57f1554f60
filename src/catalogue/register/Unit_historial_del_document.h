#pragma once

#include "platform/forms/kit.h"
#include "shell/frame/jumps.h"

namespace kelpo {

/// Every loan, reservation and consultation of a document, and its place in the ranking.
class Tform_historial_del_document : public Form {
public:
    explicit Tform_historial_del_document(const db::Record& document);

private:
    void leadsToReader(ToolButton& button, const Jump<const QString&>& jump);

    db::Query Query2{"SELECT A.dni, A.dataconsulta, A.datareserv, A.datapreste, A.dataretorn, A.d_retornat,",
                     "B.cognoms + ', ' + B.nom AS nnom", "FROM 'Prestecs.db' A, 'Lectors.db' B",
                     "WHERE B.dni=A.dni AND A.nregistre=:nregistre"};
    ToolButton* BtnCarnet = make<ToolButton>("BtnCarnet");
    ToolButton* BtnPrestec = make<ToolButton>("BtnPrestec");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label2 = make<Label>("Label2");
    Label* Label3 = make<Label>("Label3");
    Label* Label5 = make<Label>("Label5");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_historial_del_document> form_historial_del_document;

}  // namespace kelpo
