#pragma once

#include "platform/forms/kit.h"
#include "platform/rich_text/rtf.h"

namespace kelpo {

/// The copies of the letters and e-mails sent to readers.
class Tform_duplicats : public Form {
public:
    Tform_duplicats();

private:
    void opened() override { reload(); }
    void reload();
    RichText storedText(const QString& column) const;
    void sendAgain();
    void remove();
    void undoReminder();

    // The letters themselves are read only when one is wanted.
    db::Query Query1{
        "SELECT B.autoindex, B.data, B.dni, B.text, B.reclamat, (A.cognoms+', '+A.nom) AS nnom, A.e_correu",
        "FROM 'Duplicats.db' B, 'Lectors.db' A WHERE A.dni=B.dni"};
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnEnviar = make<ToolButton>("BtnEnviar");
    ToolButton* BtnDesfer = make<ToolButton>("BtnDesfer");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnCarnet = make<ToolButton>("BtnCarnet");
    ToolButton* BtnFitxa_prestecs = make<ToolButton>("BtnFitxa_prestecs");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label10 = make<Label>("Label10", "Desconnectat.");
};

inline QPointer<Tform_duplicats> form_duplicats;

}  // namespace kelpo
