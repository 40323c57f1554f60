#include "circulation/controls/control_form.h"

#include "circulation/Unit_dades_adicionals.h"
#include "library/settings.h"
#include "readers/Unit_avisos.h"
#include "shell/frame/jumps.h"

namespace kelpo {

ControlForm::ControlForm(const QString& name, const QString& caption) : Form(name, caption) {
    readers.scrolled.connect(this, [this] {
        noticesUnseen_ = !readers["avisos"].isBlank();
        readers.isEmpty() ? rows.close() : loadRows();
    });
    DBGrid2->hint("Més dades -> Doble Click!").onActivate([this] {
        if (!readers.isEmpty()) showLoanDetail(*this, rows.current());
    });

    BtnTelefon->caption("Telèfon").icon("call-start");
    BtnECorreu->caption("Correu").icon("mail-message").onClick([this] { showMailPanel(); });
    BtnAvisos->caption("Avisos").icon("view-pim-notes").hint("Avisos pendents [Ctrl+N]");
    BtnAvisos->enabledWhen([this] { return !readers.isEmpty(); }).blinksWhen([this] {
        return noticesUnseen_ && !readers.isEmpty();
    });
    BtnAvisos->onClick([this] {
        noticesUnseen_ = false;
        editNotices(card());
    });
    BtnFitxa_groga->caption("Document").icon("document-properties").onClick([this] {
        jumps::ObrirFitxaDocument(rows["nregistre"].text());
    });
    BtnFitxa_groga->enabledWhen(
        [this] { return isBrowsing() && !rows.isEmpty() && jumps::ObrirFitxaDocument.isAvailable(); });
    BtnFitxa_prestec->caption("Préstecs").icon("view-pim-tasks").onClick([this] { jumps::readerAtDesk(card()); });
    BtnFitxa_prestec->enabledWhen([this] { return hasReader() && jumps::readerAtDesk.isAvailable(); });
    BtnCarnet->caption("Lector").icon("user-identity").hint("Registre del lector [Ctrl+F9]").onClick([this] {
        jumps::ObrirFitxaLector(card());
    });
    BtnCarnet->enabledWhen([this] { return hasReader() && jumps::ObrirFitxaLector.isAvailable(); });
    BtnSortir->enabledWhen([this] { return isBrowsing(); });

    BtnVist->primary();
    BtnEnviar->primary().enabledWhen([this] { return !readers["e_correu"].isBlank(); });
    Label10->look(Look::Caption);
    Label13->look(Look::Alert).shows([this] { return hasExpiredCard() ? "Carnet caducat!" : ""; });
    CGauge1->visibleWhen([this] { return isHeld() && CGauge1->maximum() > 1; }).setMaximum(1);
    setLeastSize(1140, 540);
}

bool ControlForm::hasExpiredCard() const {
    return !readers.isEmpty() && readers["datarenova"].date() < today();
}

void ControlForm::showPanel(Channel chosen, QWidget* focused) {
    channel = chosen;
    focus(focused);
}

void ControlForm::showMailPanel() {
    showPanel(Channel::Mail, readers["e_correu"].isBlank() ? BtnEnviar_molts : BtnEnviar);
}

void ControlForm::cancelPanel() {
    showPanel(Channel::None, DBGrid1);
}

void ControlForm::carryOut(const Handler& action) {
    {
        const Hold hold(this);
        guarded(action);
    }
    if (isClosed()) return;
    CGauge1->setMaximum(1);
    showPanel(Channel::None, DBGrid1);
    reload();
}

Item ControlForm::panel(const QString& name, Channel shownFor, const QString& cancelName, Item content) {
    auto* cancel = make<Button>(cancelName, "Cancel·lar");
    cancel->hint("Cancel·lar [Esc]").onClick([this] { cancelPanel(); });
    auto* section = make<Section>(name);
    section->content(Card(Row{grow(content), Column{cancel}})).visibleWhen([this, shownFor] {
        return channel == shownFor;
    });
    section->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return section;
}

Item ControlForm::telephones(const QString& firstLabel, const QString& secondLabel) {
    const auto number = [this](const char* column) {
        return &make<Label>(column)->look(Look::Heading).bind(readers, column);
    };
    return Fields{{firstLabel, Row{number("telefon1"), number("telefon2")}},
                  {secondLabel, Row{number("telefon12"), number("telefon22")}}};
}

Item ControlForm::mailPanel(const QString& name, const QString& toOne, const QString& toAll) {
    for (Button* button : {BtnEnviar, BtnEnviar_molts}) button->setMinimumWidth(120);
    return panel(name, Channel::Mail, "BtnCancellar3",
                 Column{
                     Row{styled("e-correu:", Look::Caption),
                         &make<Label>("e_correu")->look(Look::Strong).elide().bind(readers, "e_correu"), Label10},
                     Row{BtnEnviar, toOne},
                     Row{BtnEnviar_molts, toAll},
                 });
}

}  // namespace kelpo
