#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The desk at which the documents found on the shelves are scanned into the running inventory.
class Tform_inventariat_de_documents : public Form {
public:
    Tform_inventariat_de_documents();

private:
    void scan();
    void scanUnregistered(const QString& number);
    void keep(const QString& number);
    void removeScan();
    void reopenList();
    void closing() override;
    bool previewKey(const QKeyEvent& event) override { return passScanOn(event, *DBGrid1, *Edit1); }

    QString signatura_inventari;
    int notListedYet_ = 0;
    /// A scan of a registered document is a line; the titles are read for the lines in view only.
    db::Query Query2{"SELECT nregistre FROM 'Inventari.db' A",
                     "WHERE EXISTS (SELECT B.nregistre FROM 'Documents.db' B WHERE B.nregistre=A.nregistre)"};
    /// The list catches up when the scanning pauses.
    Timer Timer1{this, 3000, [this] { reopenList(); }};
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Edit* Edit1 = make<Edit>("Edit1");
    Label* Label3 = make<Label>("Label3");
    Label* Label5 = make<Label>("Label5");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_inventariat_de_documents> form_inventariat_de_documents;

}  // namespace kelpo
