#pragma once

#include "circulation/controls/control_form.h"
#include "circulation/rules/undo.h"
#include "platform/forms/controls/banner.h"

namespace kelpo {

/// Chases the loans that are due a reminder: by telephone, by letter or by e-mail.
class Tform_control_de_no_devolucions : public ControlForm {
public:
    Tform_control_de_no_devolucions();

private:
    void declareToolbar();
    Item telephonePanel();
    Item letterPanel();

    void reload() override;
    void loadRows() override { CarregarDocumentsLector(); }
    void CarregarDocumentsLector();
    void cancelPanel() override;
    void closing() override;

    void remind(const Handler& action);
    void record(const db::Records& loans);
    void printLetters(const QStringList& cards);
    void sendMails(const QStringList& cards);
    void renew();
    void undo();
    void forgetUndo();
    void remindLater();

    // The last action is one or the other.
    std::vector<LoanAction> reminders_;
    std::optional<LoanAction> renewal_;
    ToolButton* BtnImprimir4 = make<ToolButton>("BtnImprimir4");
    ToolButton* BtnDespertador = make<ToolButton>("BtnDespertador");
    Button* BtnProrrogar = make<Button>("BtnProrrogar", "Prorrogar");
    Button* BtnImprimir2 = make<Button>("BtnImprimir2", "Imprimir");
    Button* BtnImprimir3 = make<Button>("BtnImprimir3", "Imprimir tots");
    Label* Label1 = make<Label>("Label1");
    Label* Label2 = make<Label>("Label2");
    Label* progress = make<Label>("progress");
    Banner* Label14 = make<Banner>("Label14", 3000);
};

inline QPointer<Tform_control_de_no_devolucions> form_control_de_no_devolucions;

}  // namespace kelpo
