#pragma once

#include "readers/reader_list.h"

namespace kelpo {

/// Finds a reader by card number or by surnames, and moves the register's table there. A subordinate window.
class Tform_cerca_lectors : public Form {
public:
    explicit Tform_cerca_lectors(db::Table& readers);

    /// Closes on that reader, or says that there is none and stays open.
    void search(const QString& card);

private:
    void takeSelectedCard() { Edit1->setText(list.card()); }
    bool previewKey(const QKeyEvent& event) override;

    db::Table& readers_;
    ReaderList list{*this, "cognoms"};
    Edit* Edit1 = make<Edit>("Edit1");
    Button* BtnVist = make<Button>("BtnVist", "Cercar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_cerca_lectors> form_cerca_lectors;

}  // namespace kelpo
