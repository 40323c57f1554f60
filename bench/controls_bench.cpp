#include "bench.h"
#include "support/mail_server.h"

namespace kelpo::bench {
namespace {

struct ControlFigures {
    ControlFigures(const QString& name, const QString& item)
        : opening(name + ": open", 150, openingOf(item)),
          moving(name + ": next reader", 16,
                 [item](Run& run) {
                     run.open(item).focus("DBGrid1");
                     run.measure([] { press("Down"); }, [] { press("Up"); });
                 }),
          acting(name + ": record a call and refresh", 150, [item](Run& run) {
              auto control = run.open(item).click("BtnTelefon");
              run.measure([] { press("Enter"); }, [&] { control.press("Ctrl+Z").click("BtnTelefon"); });
          }) {}

    Figure opening, moving, acting;
};

const ControlFigures overdue{"overdue control", "menu_control_de_no_devolucions"};
const ControlFigures reservations{"reservation control", "menu_control_de_reserves"};

/// The small sample has readers for a tenth of the batch.
std::function<void(Run&)> mailing(int count) {
    return [count](Run& run) {
        const int readers = run.isLarge() ? count : count / 10;
        const MailServer server;
        server.becomeTheLibrarysServer();
        db::transaction([&] {
            run.library.update("Prestecs.db", {{"avismoros", true}}, "retornat='No'");
            for (int reader = 1; reader <= readers; ++reader) {
                const QString card = QString::asprintf("%010d", reader);
                run.library.update("Lectors.db", {{"e_correu", "lector@correu.example"}}, "dni=" + db::quoted(card));
                run.library.lend(QString::asprintf("LLI%06d", reader), card, {{"dataretorn", today().addDays(-30)}});
            }
        });
        auto control = run.open("menu_control_de_no_devolucions").press("Ctrl+E");
        run.measure([&] { control.click("BtnEnviar_molts"); });
        EXPECT_EQ(server.received().size(), size_t(readers));
    };
}

/// A year of reminders: each copy holds a letter and an e-mail of some 20 KB, which the list must not read.
void fillCopies(Run& run) {
    const QString letter = "{\\rtf1\\ansi " + QString("Ha vençut el termini d'aquests documents. ").repeated(500) + '}';
    const int copies = run.isLarge() ? 5000 : 500;
    db::transaction([&] {
        for (int copy = 0; copy < copies; ++copy)
            db::insert("Duplicats.db", {{"data", today().addDays(-copy / 20)},
                                        {"dni", QString::asprintf("%010d", copy % 400 + 1)},
                                        {"text", "Reclamació de préstecs"},
                                        {"reclamat", "Carta"},
                                        {"carta1", letter},
                                        {"carta2", letter}});
    });
}

const Figure copiesOpening{"copies of letters: open", 150, [](Run& run) {
                               fillCopies(run);
                               run.measure([&] { run.open("menu_duplicats"); }, [] { press("Ctrl+F4"); });
                           }};

const Figure copiesMoving{"copies of letters: next copy", 16, [](Run& run) {
                              fillCopies(run);
                              run.open("menu_duplicats").focus("DBGrid1");
                              run.measure([] { press("Up"); }, [] { press("Down"); });
                          }};

const Figure half{"overdue control: mail 500 readers", 7500, mailing(500), 1};
const Figure whole{"overdue control: mail 1,000 readers", 15'000, mailing(1000), 1};

}  // namespace
}  // namespace kelpo::bench
