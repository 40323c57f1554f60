#include "bench.h"
#include "collection/inventory/inventory.h"
#include "collection/periodicals/periodicals.h"
#include "shell/frame/watchers.h"
#include "statistics/daily_counters.h"

namespace kelpo::bench {
namespace {

/// An inventory that has scanned every document of the catalogue once.
void scanWholeCatalogue() {
    startInventory({});
    db::execute("INSERT INTO 'Inventari.db' (nregistre) SELECT nregistre FROM 'Documents.db'");
    showInventoryMode(true);
}

const Figure scanning{"inventory: a scan, with the catalogue already scanned", 16, [](Run& run) {
                          scanWholeCatalogue();
                          const QString number = db::scalar(
                                                     "SELECT nregistre FROM 'Documents.db' "
                                                     "WHERE disponibilitat='Préstec' LIMIT 1")
                                                     .text();
                          Window desk = run.open("menu_inventariatdedocuments");
                          desk.type("Edit1", number);
                          run.measure([] { press("Enter"); }, [&] { desk.type("Edit1", number); });
                      }};

const Figure finishing{"inventory: finish", 10'000,
                       [](Run& run) {
                           scanWholeCatalogue();
                           run.measure([] { finishInventory(); }, [] { scanWholeCatalogue(); });
                       },
                       3};

const Figure weeding{"weeding: propose the documents with few loans", 5'000,
                     [](Run& run) {
                         Window proposal = run.open("menu_esporga_proposta");
                         proposal.click("CheckBox2").type("CSpinEdit2", "3");
                         run.measure([&] { proposal.click("BtnVist"); });
                     },
                     3};

/// A purge by a day counts again at each day picked; `fill` gives it rows to count.
std::function<void(Run&)> countingBeforeADay(const QString& menuItem, const Handler& fill = {}) {
    return [=](Run& run) {
        if (fill) fill();
        Window purge = run.open(menuItem);
        run.measure([&] { purge.type("DateTimePicker1", dateText(today())); },
                    [&] { purge.type("DateTimePicker1", dateText(today().addDays(-1))); });
    };
}

const Figure historyCount{"purges: count the loan history before a day", 500,
                          countingBeforeADay("menu_eliminacio_historials"), 5};

/// 10,000 entries over three years, two thirds of them done.
const Figure agendaCount{"purges: count the done agenda entries before a day, of 10,000", 500,
                         countingBeforeADay("menu_eliminacio_agenda",
                                            [] {
                                                db::transaction([] {
                                                    for (int row = 0; row < 10'000; ++row)
                                                        db::insert("Agenda.db",
                                                                   {{"data", today().addDays(-row % 1095)},
                                                                    {"activitat", QString("Activitat %1").arg(row)},
                                                                    {"fet", row % 3 ? "Si" : "No"}});
                                                });
                                            }),
                         5};

const Figure statisticsCount{
    "purges: count ten years of daily figures before a day", 500,
    countingBeforeADay("menu_eliminacio_estadistiques", [] { recomputeCountersFrom(today().addDays(-3650), 0); }), 5};

const Figure readersCount{"purges: open the expired readers' purge", 500, openingOf("menu_eliminacio_lectors"), 5};
const Figure lettersCount{"purges: open the letter copies' purge", 500, openingOf("menu_eliminacio_duplicats"), 5};

const Figure acquisitions{"acquisitions: every descriptor in detail", 0,
                          [](Run& run) {
                              Window window = run.open("menu_adquisicions");
                              window.choose("RadioGroup1", "Tots els descriptors detallats").click("CheckBox2");
                              run.measure([&] { window.click("BtnVist"); });
                          },
                          3};

const Figure checkingIn{"periodicals: check in an issue", 30, [](Run& run) {
                            const QString reference = db::scalar("SELECT MAX(nregistre) FROM 'Documents.db'").text();
                            db::insert("Publicacions_periodiques.db", {{"isbn", "1234-5678"},
                                                                       {"titol", "Cavall Fort"},
                                                                       {"nregistre_referencia", reference},
                                                                       {"disponibilitat_act", "Consulta"},
                                                                       {"disponibilitat_ant", "Préstec"},
                                                                       {"programacio", 0},
                                                                       {"cada", 7},
                                                                       {"data_prevista", today()}});
                            run.measure([] { checkInIssue("1234-5678", "ANNA"); });
                        }};

}  // namespace
}  // namespace kelpo::bench
