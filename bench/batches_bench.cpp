#include "bench.h"
#include "library/settings.h"
#include "support/mail_server.h"

namespace kelpo::bench {
namespace {

/// A thousand cards due a notice on the large sample, a hundred on the small one, and birthdays to greet.
void makeReadersDue(Run& run, bool withAddress) {
    const int readers = run.isLarge() ? 1000 : 100;
    db::transaction([&] {
        run.library.update("Lectors.db", {{"avisrenova", true}});
        run.library.update("Lectors.db", {{"avisrenova", false}, {"datarenova", today().addDays(3)}},
                           "dni<=" + db::quoted(QString::asprintf("%010d", readers)));
        if (withAddress) run.library.update("Lectors.db", {{"e_correu", "lector@correu.example"}});
        run.library.update("Categories.db", {{"enviar_felicitacio", true}});
    });
}

struct Opening {
    Opening(const QString& name, const QString& item)
        : figure("reader batches: open " + name, 300, [item](Run& run) {
              makeReadersDue(run, false);
              // A window with nothing due already records the greetings as done; this one always has some.
              saveSettings({{"felicitats", today()}, {"diesfelici", 7}});
              run.measure([&] { run.open(item); }, [] { press("Ctrl+F4"); });
          }) {}

    Figure figure;
};

const Opening expiring{"the expiring cards", "menu_avis_de_carnet_caducat"};
const Opening categories{"the category change", "menu_canvi_de_categoria"};
const Opening birthdays{"the birthday greetings", "menu_felicitacions_aniversari"};

std::function<void(Run&)> mailing(int count) {
    return [count](Run& run) {
        const MailServer server;
        server.becomeTheLibrarysServer();
        makeReadersDue(run, true);
        const int readers = run.isLarge() ? count : count / 10;
        run.library.update("Lectors.db", {{"avisrenova", true}},
                           "dni>" + db::quoted(QString::asprintf("%010d", readers)));
        auto batch = run.open("menu_avis_de_carnet_caducat");
        run.measure([&] { batch.click("BtnEnviar_molts_Vist"); });
        EXPECT_EQ(server.received().size(), size_t(readers));
    };
}

const Figure half{"reader batches: mail 500 expiring cards", 7500, mailing(500), 1};
const Figure whole{"reader batches: mail 1,000 expiring cards", 15'000, mailing(1000), 1};

/// A tenth of that on the small sample.
const Figure bulkNotice{"bulk notices: append to 10,000 readers", 1000,
                        [](Run& run) {
                            const int readers = run.isLarge() ? 10'000 : 100;
                            run.library.update("Lectors.db", {{"publicitat", true}});
                            run.library.update("Lectors.db", {{"publicitat", false}},
                                               "dni<=" + db::quoted(QString::asprintf("%010d", readers)));
                            auto window = run.open("menu_avisos_als_lectors").type("Memo1", "Tancat el dia 24.");
                            run.measure([&] { window.press("Ctrl+G"); });
                            EXPECT_EQ(run.library.count("Lectors.db", "avisos LIKE '%dia 24.'"), readers);
                        },
                        1};

/// The sample's most frequent theme, from the start of the wizard to its ranked list.
const Figure suggestions{"reading suggestions: a theme", 300, [](Run& run) {
                             const QString theme =
                                 db::first(
                                     "SELECT principal, COUNT(principal) AS n FROM 'Descriptors.db' GROUP BY principal "
                                     "ORDER BY n DESC")["principal"]
                                     .text();
                             auto wizard = run.open("menu_que_llegir");
                             const Handler toLanguage = [&] {
                                 wizard.click("BtnSeguent").click("BtnSeguent");
                                 wizard.type("ComboBox1", theme).click("BtnSeguent").click("BtnSeguent");
                             };
                             toLanguage();
                             run.measure([&] { wizard.click("BtnSeguent"); },
                                         [&] {
                                             wizard.click("BtnCancellar");
                                             toLanguage();
                                         });
                         }};

}  // namespace
}  // namespace kelpo::bench
