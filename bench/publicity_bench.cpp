#include "bench.h"
#include "platform/system/files.h"
#include "support/mail_server.h"

namespace kelpo::bench {
namespace {

/// That many readers with an address on the large sample, a tenth on the small one; all the others have none.
std::function<void(Run&)> mailing(int count) {
    return [count](Run& run) {
        const MailServer server;
        server.becomeTheLibrarysServer();
        const int readers = run.isLarge() ? count : count / 10;
        db::transaction([&] {
            run.library.update("Lectors.db", {{"e_correu", {}}});
            run.library.update("Lectors.db", {{"e_correu", "lector@correu.example"}},
                               "dni<=" + db::quoted(QString::asprintf("%010d", readers)));
        });
        const QTemporaryDir folder;
        writeFile(folder.filePath("E-Publicitat.rtf"),
                  "{\\rtf1\\ansi Hola <nom2> <cognoms2>,\\par dissabte hi ha contes a la biblioteca.\\par}");
        auto publicity =
            run.open("menu_publicitat").click("CheckBox1").type("Edit2", folder.filePath("E-Publicitat.rtf"));
        run.measure([&] { publicity.click("BtnEnviar_molts"); });
        EXPECT_EQ(server.received().size(), size_t(readers));
    };
}

const Figure half{"publicity: mail 500 readers", 7500, mailing(500), 1};
const Figure whole{"publicity: mail 1,000 readers", 15'000, mailing(1000), 1};
const Figure opening{"publicity: open the window, with every surname twice", 500, openingOf("menu_publicitat"), 5};

}  // namespace
}  // namespace kelpo::bench
