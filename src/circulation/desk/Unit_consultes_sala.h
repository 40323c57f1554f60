#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Counts the documents that have been used in the reading room today.
class Tform_consultes_sala : public Form {
public:
    Tform_consultes_sala();

private:
    void enterDocument();
    void offerRegistration(const QString& number);
    void deleteRow();
    void reopenList();
    bool previewKey(const QKeyEvent& event) override;

    int notListedYet_ = 0;
    db::Query Query3{"SELECT titol, B.nregistre, autoindex", "FROM 'Prestecs.db' B, 'Documents.db' A",
                     "WHERE dataconsulta=:day AND dni=:anonymous AND A.nregistre=B.nregistre", "ORDER BY autoindex"};
    /// The list catches up when the scanning pauses.
    Timer Timer1{this, 3000, [this] { reopenList(); }};
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Edit* Edit1 = make<Edit>("Edit1");
    Label* Label3 = make<Label>("Label3");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_consultes_sala> form_consultes_sala;

}  // namespace kelpo
