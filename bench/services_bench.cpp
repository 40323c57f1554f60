#include "bench.h"
#include "shell/frame/watchers.h"

namespace kelpo::bench {
namespace {

/// Fifty services, each booked for an hour from now, so that no warning is due. The clock is held at noon, so that
/// an hour booked late in the evening does not end past midnight, and the day cannot change during the figure.
void bookFifty() {
    kelpo::setClock(QDateTime(today(), QTime(12, 0)));
    const QTime start = now().time().addSecs(-60);
    db::transaction([&] {
        db::execute("DELETE FROM 'Serveis.db'");
        for (int service = 1; service <= 50; ++service)
            db::insert("Serveis.db", {{"nomservei", QString("PC %1").arg(service, 2, 10, QChar('0'))},
                                      {"durada", 60},
                                      {"grup", "A"},
                                      {"data", today()},
                                      {"hora_inici", start},
                                      {"hora_final", start.addSecs(3600)},
                                      {"queda", 0},
                                      {"lector", "Lector"},
                                      {"avis1", false},
                                      {"avis2", false}});
    });
}

const Figure watcher{"services: the main window's watcher, 50 bookings", 16, [](Run& run) {
                         bookFifty();
                         run.measure([] { warnOfEndingServices(); });
                     }};

/// Each count follows a minute gone by, so it writes every row.
const Figure recount{"services: the desk's recount, 50 bookings", 16, [](Run& run) {
                         bookFifty();
                         run.open("menu_gestio_de_serveis");
                         run.measure([] {
                             kelpo::setClock(now().addSecs(60));
                             Run::wait(30'000);
                         });
                     }};

}  // namespace
}  // namespace kelpo::bench
