#pragma once

#include "collection/weeding/weeding.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// Withdraws (Unit_baixes_de_documents) or removes (Unit_esporga_de_documents) one scanned document after another.
class DocumentOutForm : public Form {
protected:
    using Action = std::optional<QString> (*)(const QString& number);
    DocumentOutForm(const QString& name, const QString& caption, const QString& instructions, const QString& done,
                    Action action);

private:
    void act();

    Action action_;
    Edit* Edit1 = make<Edit>("Edit1");
    Memo* Memo1 = make<Memo>("Memo1");
    Label* Label3 = make<Label>("Label3");
    /// The confirmation flashes.
    Timer Timer1{this, 750, [this] {
                     Label3->hide();
                     Timer1.stop();
                 }};
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

class Tform_baixes_de_documents : public DocumentOutForm {
public:
    Tform_baixes_de_documents();
};

inline QPointer<Tform_baixes_de_documents> form_baixes_de_documents;

}  // namespace kelpo
