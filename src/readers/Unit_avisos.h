#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Edits the messages that the staff must give a reader at the next visit. Open it with `editNotices`.
class Tform_avisos : public Form {
public:
    Tform_avisos(QString card, Handler withSave);

private:
    void CarregarAvisos();
    void clear();
    void save();

    const QString card_;
    const Handler withSave_;
    QString loaded_;
    bool editing_ = false;
    Label* Label2 = make<Label>("Label2");
    Memo* DBMemo1 = make<Memo>("DBMemo1");
    Button* BtnMenys = make<Button>("BtnMenys", "Esborrar");
    Button* BtnVist = make<Button>("BtnVist", "Gravar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
    Button* BtnSortir = make<Button>("BtnSortir", "Sortir");
};

inline QPointer<Tform_avisos> form_avisos;

/// Shows the reader's notices, modally, and returns when the editor has closed. `withSave` runs inside the transaction
/// of each save.
inline void editNotices(const QString& card, Handler withSave = {}) {
    openModal(form_avisos, card, std::move(withSave));
}

}  // namespace kelpo
