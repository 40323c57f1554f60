#include "circulation/services/Unit_gestio_de_serveis.h"

#include <QScopeGuard>

#include "circulation/rules/borrower.h"
#include "library/records.h"
#include "library/services.h"
#include "library/settings.h"
#include "shell/Unit_kelpo.h"
#include "shell/jumps.h"

namespace kelpo {
namespace {

const QString noServices = "No hi han serveis donats d'alta";

/// The main window's watcher waits while the window works on the services, and then goes on as it was.
auto pausedWatcher() {
    const bool running = form_kelpo->Timer4.isRunning();
    form_kelpo->Timer4.stop();
    return qScopeGuard([running] { form_kelpo->Timer4.setRunning(running); });
}

/// The service as it is stored now, whatever the list shows.
db::Record storedService(const db::Value& autoindex) {
    const db::Record service =
        db::first("SELECT * FROM 'Serveis.db' WHERE autoindex=:autoindex", {{"autoindex", autoindex}});
    if (!service) throw Error(noServices);
    return service;
}

void DesarHistorialServei(const db::Record& service) {
    db::insert("Historial_serveis.db", {{"dni", service["dni"]},
                                        {"nomservei", service["nomservei"]},
                                        {"data", service["data"]},
                                        {"hora_inici", service["hora_inici"]},
                                        {"grup", service["grup"]}});
}

void release(const db::Value& autoindex) {
    db::execute(
        "UPDATE 'Serveis.db' SET hora_inici='0:00:00', hora_final='0:00:00', queda=0, avis1=false, avis2=false, "
        "lector=NULL, dni=NULL WHERE autoindex=:autoindex",
        {{"autoindex", autoindex}});
}

/// Whether the booking on show is still the one stored.
bool sameBooking(const db::Record& seen, const db::Record& stored) {
    return seen["hora_inici"] == stored["hora_inici"] && seen["data"] == stored["data"] &&
           seen["lector"] == stored["lector"];
}

/// The services whose stored minutes left are not those of now, with the minutes that they have.
std::vector<std::pair<db::Value, int>> changedTimesLeft(const QDateTime& now) {
    std::vector<std::pair<db::Value, int>> changed;
    for (const db::Record& service :
         db::all("SELECT autoindex, data, hora_inici, hora_final, queda FROM 'Serveis.db'")) {
        const int left = isFree(service) ? 0 : minutesLeft(service["data"].date(), service["hora_final"].time(), now);
        if (service["queda"].isBlank() || left != service["queda"].integer())
            changed.emplace_back(service["autoindex"], left);
    }
    return changed;
}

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
    form_kelpo->Timer4.stop();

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
    form_kelpo->Timer4.start();
    CalcularQueda();
}

void Tform_gestio_de_serveis::closing() {
    form_kelpo->Timer4.start();
}

bool Tform_gestio_de_serveis::isBusy() const {
    return !Query1.isEmpty() && !isFree(Query1.current());
}

void Tform_gestio_de_serveis::focusHolder() {
    focus(settings::servei_nom() ? Edit2 : Edit1);
}

/// The reader is told what stands against him, and gets the service all the same.
void Tform_gestio_de_serveis::readerEntered() {
    const auto paused = pausedWatcher();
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
    const auto paused = pausedWatcher();
    if (holder.trimmed().isEmpty()) return warn("Cal introduir un nom o un n_carnet vàlid");
    if (Query1.isEmpty()) return warn(noServices);
    const db::Value id = Query1["autoindex"];
    const db::Record seen = storedService(id);
    if (!isFree(seen) && !confirm("Aquest servei ja està assignat. El voleu substituir?", No)) return;

    db::transaction([&] {
        const db::Record service = storedService(id);
        if (!sameBooking(seen, service)) throw Error("Aquest servei ha canviat mentrestant. Torneu-ho a provar.");
        if (!isFree(service)) DesarHistorialServei(service);
        const QDateTime now = kelpo::now();
        const QTime end = bookingEnd(now.time(), service["durada"].integer());
        db::execute(
            "UPDATE 'Serveis.db' SET hora_inici=:start, hora_final=:end, queda=:left, avis1=false, avis2=false, "
            "data=:today, lector=:holder, dni=:dni WHERE autoindex=:autoindex",
            {{"start", now.time()},
             {"end", end},
             {"left", minutesLeft(now.date(), end, now)},
             {"today", now.date()},
             {"holder", holder.trimmed()},
             {"dni", readerExists(card) ? card : QString()},
             {"autoindex", id}});
    });
    Edit1->clear();
    Edit2->clear();
    reload();
    focusHolder();
}

void Tform_gestio_de_serveis::finish() {
    const auto paused = pausedWatcher();
    const db::Value id = Query1["autoindex"];
    db::transaction([&] {
        const db::Record service = storedService(id);
        if (isFree(service)) return;
        DesarHistorialServei(service);
        release(id);
    });
    reload();
    focusHolder();
}

void Tform_gestio_de_serveis::remove() {
    const auto paused = pausedWatcher();
    const db::Value id = Query1["autoindex"];
    if (confirm("Segur que voleu eliminar aquest servei?", No)) {
        db::transaction([&] {
            storedService(id);
            release(id);
        });
        reload();
    }
    focusHolder();
}

/// Writes only the rows whose minutes have changed, all in one transaction, and only when some have. A desk that
/// cannot write them says so once, and shows the stored minutes until a later count is written.
void Tform_gestio_de_serveis::CalcularQueda() {
    const auto paused = pausedWatcher();
    const QDateTime now = kelpo::now();
    try {
        if (!changedTimesLeft(now).empty())
            db::transaction([&] {
                for (const auto& [autoindex, left] : changedTimesLeft(now))
                    db::execute("UPDATE 'Serveis.db' SET queda=:left WHERE autoindex=:autoindex",
                                {{"left", left}, {"autoindex", autoindex}});
            });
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
