#include "bench.h"
#include "library/session.h"
#include "shell/frame/watchers.h"

namespace kelpo::bench {
namespace {

/// 10,000 entries of the current user's over three years, a hundred of them today, half with an alarm still to come.
void fillAgenda() {
    db::transaction([] {
        const QDate first = today().addDays(-730);
        for (int row = 0; row < 10'000; ++row) {
            const QDate day = row < 100 ? today() : first.addDays(row % 1095);
            db::insert("Agenda.db", {{"data", day},
                                     {"activitat", QString("Activitat número %1").arg(row)},
                                     {"fet", row % 3 ? "Si" : "No"},
                                     {"codi", row % 7 ? session.codi_usuari : QString()},
                                     {"hora", QTime(8, 0).addSecs(row % 600 * 60)},
                                     {"hora_activa", true},
                                     {"hora_alarma", QTime(23, 59)},
                                     {"alarma_activa", row % 2 == 0},
                                     {"programacio", row % 4},
                                     {"cada", 1}});
        }
    });
}

const Figure agendaDay{"office: open the agenda's day, of 10,000 entries", 100, [](Run& run) {
                           fillAgenda();
                           openingOf("menu_agenda")(run);
                       }};

const Figure alarmPoll{"office: look for a due alarm among 10,000 entries", 5, [](Run& run) {
                           fillAgenda();
                           run.measure([] { pollAgendaAlarms(); });
                       }};

/// 5,000 contacts, each with two search letters and a relation to the next.
void fillAddressBook() {
    db::transaction([] {
        for (int row = 0; row < 5'000; ++row) {
            const QString name = QString("Contacte %1").arg(row, 4, 10, QChar('0'));
            const QString letters = QString(QChar('A' + row % 26)) + QChar('A' + row / 26 % 26);
            db::insert("Llibreta adreces.db", {{"Nom", name},
                                               {"Lletresclau", letters},
                                               {"Categoria", "Entitat"},
                                               {"POBLACIO", "Vic"},
                                               {"Telefon1", "938860000"},
                                               {"Tipustel1", "Feina"}});
            const QString next = QString("Contacte %1").arg((row + 1) % 5'000, 4, 10, QChar('0'));
            db::insert("Relacionsllibreta.db", {{"relacionat", name}, {"nom", next}, {"categoria", "Entitat"}});
            db::insert("Relacionsllibreta.db", {{"relacionat", next}, {"nom", name}, {"categoria", "Entitat"}});
        }
    });
}

const Figure addressBook{"office: open the address book of 5,000 contacts", 100, [](Run& run) {
                             fillAddressBook();
                             openingOf("menu_llibreta")(run);
                         }};

const Figure nextContact{"office: the next contact of 5,000", 16, [](Run& run) {
                             fillAddressBook();
                             Window book = run.open("menu_llibreta");
                             run.measure([&] { book.click("BtnSeguent"); }, [&] { book.click("BtnPrimer"); });
                         }};

const Figure searchLetter{"office: a search letter among 5,000 contacts", 16, [](Run& run) {
                              fillAddressBook();
                              run.open("menu_llibreta").press("Ctrl+A");
                              Window search = run.window("form_cerca_llibreta");
                              search.focus("DBGrid1");
                              run.measure([&] { search.press("M"); }, [&] { search.choose("TabControl1", "Tots"); });
                          }};

}  // namespace
}  // namespace kelpo::bench
