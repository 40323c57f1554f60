#include "circulation/services/Unit_gestio_de_serveis.h"

#include "circulation/rules/borrower.h"
#include "circulation/services/bookings.h"
#include "library/records.h"
#include "library/services.h"
#include "library/settings.h"
#include "shell/frame/jumps.h"
#include "shell/frame/watchers.h"

namespace kelpo {
namespace {

QColor timeLeftColour(const db::Record& service) {
    const int left = service["queda"].integer();
    if (left == 0 && isFree(service)) return theme::green;
    if (left < 1) return theme::red;
    if (left <= settings::preavis_serveis()) return theme::fuchsia;
    return {};
}

}  // namespace

Tform_gestio_de_serveis::Tform_gestio_de_serveis()
    : Form("form_gestio_de_serveis", "Gestió de serveis"), Timer1(this, 30'000, [this] { CalcularQueda(); }) {
    const Condition hasHolder = [this] { return !Query1.isEmpty() && !Query1["dni"].isBlank(); };
    DBGrid1->show(Query1, {{"Nom servei", "nomservei", 22, "nomservei"},
                           {"T", "durada", 5, "durada, nomservei", Centred},
                           {"H. inici", "hora_inici", 9, "hora_inici, nomservei"},
                           {"H. final", "hora_final", 9, "hora_final, nomservei"},
                           {"Queda", "queda", 6, "queda, nomservei", Bold | Centred},
                           {"Lector", "lector", Stretch, "lector, nomservei"}});
    DBGrid1->rowColour(timeLeftColour).onClick([this] { focusHolder(); }).onActivate([this] { focusHolder(); });
    Edit1->upperCase().maxLength(10).onEnter([this] { readerEntered(); });
    Edit2->maxLength(50).onEnter([this] { AssignarServei(Edit2->text(), Edit1->text()); });

    BtnVist->caption("Finalitzar").icon("chronometer").hint("Finalitzar el servei").enabledWhen([this] {
        return isBusy();
    });
    BtnVist->onClick([this] { finish(); });
    BtnMenys->enabledWhen(hasHolder).onClick([this] { remove(); });
    BtnFitxa_lector->caption("Lector").icon("user-identity").hint("Fitxa lector");
    BtnFitxa_lector->enabledWhen([hasHolder] { return hasHolder() && jumps::ObrirFitxaLector.isAvailable(); });
    BtnFitxa_lector->onClick([this] {
        jumps::ObrirFitxaLector(Query1["dni"].text());
        close();
    });
    BtnFitxa_prestecs->caption("Préstecs").icon("view-pim-tasks").hint("Fitxa préstecs");
    BtnFitxa_prestecs->enabledWhen([hasHolder] { return hasHolder() && jumps::readerAtDesk.isAvailable(); });
    BtnFitxa_prestecs->onClick([this] {
        jumps::readerAtDesk(Query1["dni"].text());
        close();
    });
    BntSortir->caption("Sortir").icon("window-close").hint("Sortir [atl+F4]").shortcut("Alt+F4").onClick([this] {
        close();
    });

    setLeastSize(820, 460);
    setContent(Column{
        Toolbar{BtnVist, BtnMenys, Separator, BtnFitxa_lector, BtnFitxa_prestecs, Spacer, BntSortir},
        DBGrid1,
        Fields(2, {{"Nº Carnet:", Edit1}, {"Nom del lector:", Edit2, Wide}}),
    });
}

void Tform_gestio_de_serveis::opened() {
    if (hasPastServices() && ask({.text = "S'han trobat serveis activats del dia anterior. Voleu inicialitzar-los?",
                                  .icon = QMessageBox::Warning,
                                  .buttons = Yes | No,
                                  .preset = No}) == Yes)
        freePastServices();
    Query1.open();
    Timer1.start();
    if (Query1.isEmpty()) return warn(noServices);
    focusHolder();
    untilShown_.end();
    CalcularQueda();
}

bool Tform_gestio_de_serveis::isBusy() const {
    return !Query1.isEmpty() && !isFree(Query1.current());
}

void Tform_gestio_de_serveis::focusHolder() {
    focus(settings::servei_nom() ? Edit2 : Edit1);
}

/// The reader is told what stands against him, and gets the service all the same.
void Tform_gestio_de_serveis::readerEntered() {
    const WatcherPause paused(Watcher::EndingServices, WatcherPause::AsItWas);
    const std::optional<Borrower> reader = findBorrower(Edit1->text());
    if (!reader) {
        Edit1->clear();
        Edit2->clear();
        return warn("No s'ha trobat el lector");
    }
    if (reader->expiry < today()) warn("Aquest lector té el carnet caducat.");
    if (reader->disabled) warn("Aquest lector està deshabilitat.");
    if (reader->sanctionEnd > today()) warn("Aquest lector està sancionat fins el " + dateText(reader->sanctionEnd));
    if (reader->overdueLoans > 0) warn("Aquest lector té documents pendents de retornar.");
    Edit2->setText(reader->name);
    AssignarServei(reader->name, reader->card);
}

void Tform_gestio_de_serveis::AssignarServei(const QString& holder, const QString& card) {
    const WatcherPause paused(Watcher::EndingServices, WatcherPause::AsItWas);
    if (holder.trimmed().isEmpty()) return warn("Cal introduir un nom o un n_carnet vàlid");
    if (Query1.isEmpty()) return warn(noServices);
    const db::Record seen = storedService(Query1["autoindex"]);
    if (!isFree(seen) && !confirm("Aquest servei ja està assignat. El voleu substituir?", No)) return;
    bookService(seen, holder, card);
    Edit1->clear();
    Edit2->clear();
    reload();
    focusHolder();
}

void Tform_gestio_de_serveis::finish() {
    const WatcherPause paused(Watcher::EndingServices, WatcherPause::AsItWas);
    finishService(Query1["autoindex"]);
    reload();
    focusHolder();
}

void Tform_gestio_de_serveis::remove() {
    const WatcherPause paused(Watcher::EndingServices, WatcherPause::AsItWas);
    const db::Value id = Query1["autoindex"];
    if (confirm("Segur que voleu eliminar aquest servei?", No)) {
        removeBooking(id);
        reload();
    }
    focusHolder();
}

/// A desk that cannot write the minutes left says so once, and shows the stored minutes until a later count is
/// written.
void Tform_gestio_de_serveis::CalcularQueda() {
    const WatcherPause paused(Watcher::EndingServices, WatcherPause::AsItWas);
    try {
        storeTimesLeft(now());
        timeLeftUnsaved_ = false;
    } catch (const Error&) {
        if (!std::exchange(timeLeftUnsaved_, true)) throw;
    }
    reload();
}

void Tform_gestio_de_serveis::reload() {
    const db::Value id = Query1.isEmpty() ? db::Value() : Query1["autoindex"];
    Query1.open();
    if (!id.isBlank()) Query1.locate("autoindex", id);
}

}  // namespace kelpo
