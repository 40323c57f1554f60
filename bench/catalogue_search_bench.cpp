#include "bench.h"
#include "catalogue_search/authorities/authority_lists.h"

namespace kelpo::bench {
namespace {

const QString menuItem = "menu_consulta_de_documents";

/// The process stays under 300 MB whatever the query shows.
Goal within(double milliseconds, double timesBare = 0) {
    return {.milliseconds = milliseconds, .timesBare = timesBare, .megabytes = 300};
}

/// A search by words: the server, with its trigram indexes, is no slower than the file.
Goal wordSearch() {
    Goal goal = within(200, 1.5);
    goal.serverTimesFile = 1;
    return goal;
}

void measureSearch(Run& run, const QString& field, const QString& value) {
    run.open(menuItem).choose("ComboBox1", field).type("ComboBox2", value);
    run.measure([] { press("Enter"); }, [] { press("Ctrl+A"); });
}

const Figure opening{"query: open", within(100), openingOf(menuItem)};

const Figure byTitle{"query: by title", wordSearch(), [](Run& run) {
                         measureSearch(run, "Títol", "secret");
                         run.compareWithBareEngine(
                             "SELECT nregistre FROM documents WHERE UPPER(titol) LIKE '%SECRET%' "
                             "OR UPPER(sub_titol) LIKE '%SECRET%' OR sub_titol2 LIKE '%secret%'");
                     }};

const Figure byAuthor{"query: by author", wordSearch(), [](Run& run) {
                          measureSearch(run, "Autor (Escriptor, Director, Fotògraf...)", "puig");
                          run.compareWithBareEngine("SELECT nregistre FROM documents WHERE UPPER(autor) LIKE '%PUIG%'");
                      }};

const Figure byNumber{"query: by register number", within(16),
                      [](Run& run) { measureSearch(run, "N Registre", "LLI000700"); }};

const Figure authorList{"query: offer the authors", within(100), [](Run& run) {
                            auto query = run.open(menuItem);
                            run.measure([&] { query.choose("ComboBox1", "Autor (Escriptor, Director, Fotògraf...)"); },
                                        [&] { query.choose("ComboBox1", "CDU"); });
                        }};

const Figure allDocuments{"query: all documents", within(100), [](Run& run) {
                              auto query =
                                  run.open(menuItem).choose("ComboBox1", "N Registre").scan("ComboBox2", "LLI000700");
                              run.measure([&] { query.click("BtnRestaura"); }, [&] { query.click("BtnDesfer"); });
                          }};

const Figure sorting{"query: sort all by title", within(500),
                     [](Run& run) {
                         auto query = run.open(menuItem).click("BtnRestaura");
                         run.measure([&] { query.clickTitle("DBGrid1", "Títol"); },
                                     [&] { query.clickTitle("DBGrid1", "Nº Registre"); });
                     },
                     7};

const Figure moving{"query: next record", within(16), [](Run& run) {
                        auto query = run.open(menuItem).choose("ComboBox3", "Biblioteca").press("Enter").press("Enter");
                        run.measure([&] { query.click("BtnSeguent"); });
                    }};

/// No goal: it shows whether a copy of the whole catalogue still needs its gauge.
const Figure copyingAll{"query: copy all to the clipboard", 0,
                        [](Run& run) {
                            auto query = run.open(menuItem).click("BtnRestaura");
                            run.measure([&] { query.click("BtnCopiar"); });
                        },
                        3};

/// Most of the catalogue is in Catalan: renaming the language rewrites some 110,000 documents of the large sample.
const Figure renamingLanguage{"authorities: rename the language of most documents", 5000,
                              [](Run& run) {
                                  auto lists = run.open("menu_autoritats").choose("ComboBox2", "Idiomes");
                                  const auto rename = [&](const QString& from, const QString& to) {
                                      lists.choose("ComboBox1", from).type("ComboBox3", to).click("BtnVist");
                                  };
                                  run.measure([&] { rename("Català", "Catalana"); },
                                              [&] { rename("Catalana", "Català"); });
                              },
                              3};

/// Every book of the sample is given one writer first: some 130,000 documents on the large sample.
const Figure renamingWriter{
    "authorities: rename the writer of every book", 5000,
    [](Run& run) {
        const db::Params books{{"modul", "Biblioteca"}};
        const QString writer = db::first("SELECT autor, COUNT(autor) AS n FROM 'Documents.db' WHERE " +
                                             QString(inModule) + " GROUP BY autor ORDER BY n DESC",
                                         books)["autor"]
                                   .text();
        db::execute("UPDATE 'Documents.db' SET autor=:autor WHERE " + QString(inModule),
                    {{"autor", writer}, {"modul", "Biblioteca"}});
        auto lists = run.open("menu_autoritats").choose("ComboBox2", "Escriptors");
        const auto rename = [&](const QString& from, const QString& to) {
            lists.choose("ComboBox1", from).type("ComboBox3", to).click("BtnVist");
        };
        run.measure([&] { rename(writer, writer + " i Font"); }, [&] { rename(writer + " i Font", writer); });
    },
    3};

const Figure cduOpening{"authorities: open the CDU tree", 200, openingOf("menu_cdu")};

const Figure cduMoving{"authorities: next class of the CDU tree", 16, [](Run& run) {
                           auto cdu = run.open("menu_cdu").focus("TreeView1");
                           run.measure([] { press("Down"); }, [] { press("Up"); });
                       }};

}  // namespace
}  // namespace kelpo::bench
