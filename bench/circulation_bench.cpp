#include "bench.h"
#include "circulation/rules/borrower.h"
#include "library/settings.h"

namespace kelpo::bench {
namespace {

/// The reader with the longest history among those who have a few documents out and may take more.
QString regularReader(Run& run) {
    run.library.update("Categories.db", {{"maximvolums", 50}});
    run.library.update("Prestabilitat.db", {{"n_prestecs", 50}, {"n_prorrogues", 99}});
    saveSettings({{"reservaprorroga", true}});
    for (const db::Record& row : db::all("SELECT dni, COUNT(*) AS n FROM 'Prestecs.db' GROUP BY dni ORDER BY n DESC")) {
        const auto reader = findBorrower(row["dni"].text());
        if (reader && reader->mayBorrow() && !reader->hasNotices && reader->runningLoans >= 2) return reader->card;
    }
    throw Error("the sample has no reader who may borrow");
}

QString freeBook() {
    return db::scalar(
               "SELECT nregistre FROM 'Documents.db' D WHERE suport='Llibre' AND disponibilitat='Préstec' AND revisio=false "
               "AND NOT EXISTS (SELECT dni FROM 'Prestecs.db' P WHERE P.nregistre=D.nregistre AND retornat='No') LIMIT 1")
        .text();
}

/// The loan desk with that reader loaded and a free book's number typed.
struct Counter {
    explicit Counter(Run& run) : card(regularReader(run)), desk(run.open("menu_prestec2").scan("Edit1", card)) {
        Run::wait(100);
        typeBook();
    }
    void typeBook() { desk.type("Edit2", book); }

    QString card, book = freeBook();
    Window desk;
};

/// One frame, and a large library costs at most twice a small one; a desk on the server, at most twice one on the file.
const Goal oneFrame{.milliseconds = 16, .timesSmall = 2, .serverTimesFile = 2};

void enter() {
    press("Enter");
}

const Figure loading{"loan desk: load a reader", oneFrame, [](Run& run) {
                         Counter counter(run);
                         const Handler typeCard = [&] { counter.desk.press("Esc").type("Edit1", counter.card); };
                         typeCard();
                         run.measure(enter, typeCard);
                     }};

const Figure lending{"loan desk: lend", oneFrame, [](Run& run) {
                         Counter counter(run);
                         run.measure(enter, [&] {
                             EXPECT_TRUE(runningLoanOf(counter.book));
                             press("Ctrl+Z");
                             counter.typeBook();
                         });
                     }};

const Figure renewing{"loan desk: renew", oneFrame, [](Run& run) {
                          Counter counter(run);
                          enter();
                          counter.typeBook();
                          run.measure(enter, [&] { counter.typeBook(); });
                          EXPECT_GT(runningLoanOf(counter.book)->renewals, 0);
                      }};

const Figure returning{"loan desk: return", oneFrame, [](Run& run) {
                           Counter counter(run);
                           const Handler lendAndSelect = [&] {
                               EXPECT_FALSE(runningLoanOf(counter.book));
                               counter.desk.scan("Edit2", counter.book).row("DBGrid1", counter.book);
                           };
                           lendAndSelect();
                           run.measure([] { press("Ctrl+D"); }, lendAndSelect);
                       }};

const Figure ranking{"loan desk: lend, up to the ranking line", 100, [](Run& run) {
                         Counter counter(run);
                         run.measure(
                             [] {
                                 enter();
                                 Run::wait(100);
                             },
                             [&] {
                                 press("Ctrl+Z");
                                 Run::wait(100);
                                 counter.typeBook();
                             });
                     }};

const Figure quickReturn{"quick returns: return", {.milliseconds = 30, .serverTimesFile = 2}, [](Run& run) {
                             const QString card = regularReader(run), book = freeBook();
                             run.library.lend(book, card);
                             auto returns = run.open("menu_devolucio").type("Edit1", book);
                             run.measure(enter, [&] {
                                 EXPECT_FALSE(runningLoanOf(book));
                                 returns.press("Ctrl+Z").type("Edit1", book);
                             });
                         }};

}  // namespace
}  // namespace kelpo::bench
