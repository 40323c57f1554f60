#include <QElapsedTimer>

#include "bench.h"
#include "library/ranking.h"
#include "library/settings.h"
#include "shell/cover/daily_checks.h"

namespace kelpo::bench {
namespace {

QStringList busiestReaders() {
    return db::texts("SELECT dni FROM 'Prestecs.db' WHERE retornat='No' GROUP BY dni ORDER BY COUNT(*) DESC LIMIT 50");
}

/// The first run is the one that tidies, on a cold cache, so that is the one to time.
const Figure slowestDailyStep{"daily checks: slowest step", 250,
                              [](Run& run) {
                                  run.library.update("Categories.db", {{"enviar_felicitacio", true}});
                                  saveSettings({{"autocontrol15", false}});
                                  run.record([&] {
                                      run.open("Comprovacionsinicial1");
                                      double slowest = 0;
                                      for (int step = firstDailyStep; step <= lastDailyStep; ++step) {
                                          QElapsedTimer clock;
                                          clock.start();
                                          run.wait(250);
                                          slowest = std::max(slowest, double(clock.nsecsElapsed()) / 1e6);
                                      }
                                      return slowest;
                                  });
                              },
                              1};

const Figure closingConfiguration{
    "configuration: close, closing or opening Saturdays", 300, [](Run& run) {
        const Handler prepare = [&] { run.open("menu_configuracio").choose("ListBox1", "Festius").click("fdissabte"); };
        prepare();
        run.measure([] { press("Ctrl+F4"); }, prepare);
    }};

const Figure selfServiceLookup{"self-service: lookup", 100, [](Run& run) {
                                   const QStringList cards = busiestReaders();
                                   Window screen = run.open("menu_la_meva_fitxa");
                                   int next = 0;
                                   const Handler type = [&] { screen.type("Edit1", cards[next++ % cards.size()]); };
                                   type();
                                   run.measure([] { press("Enter"); }, type);
                               }};

const Figure rankingAfterLoan{"ranking: a reader's place after a loan", 100, [](Run& run) {
                                  const QString card = busiestReaders().first();
                                  run.measure([&] { PosicioRanquingLector(card); },
                                              [&] { run.library.lend("LLI000001", card); });
                              }};

/// A change of period makes it count everything again, as the first use of each day does.
Figure firstRanking(const QString& name, RankingPlace (*placeOf)(const QString&)) {
    return {"ranking: first of the day, " + name, 0,
            [placeOf](Run& run) {
                run.measure([&] { placeOf({}); }, [] { saveSettings({{"ranquings", settings::ranquings() + 1}}); });
            },
            5};
}

const Figure firstReaderRanking = firstRanking("readers", PosicioRanquingLector);
const Figure firstDocumentRanking = firstRanking("documents", PosicioRanquingDocument);

}  // namespace
}  // namespace kelpo::bench
