#include "bench.h"
#include "shell/watchers.h"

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
                                     {"codi", row % 7 ? form_kelpo->codi_usuari : QString()},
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

}  // namespace
}  // namespace kelpo::bench
