#include "bench.h"
#include "library/settings.h"
#include "shell/frame/jumps.h"

namespace kelpo::bench {
namespace {

Window registerOn(Run& run, const QString& number) {
    jumps::ObrirFitxaDocument(number);
    return run.window("form_registre_de_documents");
}

const Figure opening{"catalogue: open the register", 100, openingOf("menu_registre")};

const Figure moving{"catalogue: next card", 16, [](Run& run) {
                        Window card = registerOn(run, "LLI000100");
                        run.measure([&] { card.click("BtnSeguent"); });
                    }};

const Figure finding{"catalogue: find a card by number", 16, [](Run& run) {
                         Window card = registerOn(run, "LLI000100");
                         int number = 500;
                         const Handler typeNumber = [&] {
                             card.press("Ctrl+A");
                             run.window("form_cerca_registres").type("Edit1", QString::asprintf("LLI%06d", ++number));
                             settle();
                         };
                         typeNumber();
                         run.measure([] { press("Enter"); }, typeNumber);
                     }};

// The gap is near the end of the longest series, where it takes longest to find.
const Figure saving{
    "catalogue: save a card, recovering a number", 30, [](Run& run) {
        saveSettings({{"recuperacio_nregistre", true}});
        const int highest = db::scalar("SELECT MAX(numero) FROM 'Documents.db' WHERE serie='LLI'").integer();
        db::execute("DELETE FROM 'Documents.db' WHERE serie='LLI' AND numero BETWEEN :first AND :last",
                    {{"first", highest - 40}, {"last", highest - 10}});
        Window card = run.open("menu_registre");
        const Handler fillCard = [&] {
            card.press("Ctrl+Ins");
            run.window("form_registre_de_documents_suport").choose("DBLookupComboBox1", "Llibre").press("Ctrl+G");
            card.choose("DBComboBox1", "LLI").click("BtnNumeracio").choose("DBComboBox2", "Préstec");
            card.type("Biblioteca_titol", "Un títol nou");
            settle();
        };
        fillCard();
        run.measure(
            [&] {
                run.expectBox("El nº de registre assignat");
                press("Ctrl+G");
            },
            fillCard);
    }};

// A name that is like no other, so that every pass reads the whole list.
const Figure suggesting{"catalogue: name suggestions", 50, [](Run& run) {
                            Window card = registerOn(run, "LLI000100");
                            const Handler typeName = [&] {
                                card.control<QMenu>("PopupMenu1").hide();
                                card.type("ComboBox1", "Wzyxqvw, Kzyqxwv");
                                settle();
                            };
                            typeName();
                            run.measure([] { press("Tab"); }, typeName);
                        }};

const Figure history{
    "catalogue: history of the most lent document", 100, [](Run& run) {
        registerOn(
            run, db::scalar("SELECT nregistre, COUNT(*) FROM 'Prestecs.db' GROUP BY 1 ORDER BY 2 DESC LIMIT 1").text());
        run.measure([] { press("Ctrl+H"); }, [] { press("Ctrl+F4"); });
    }};

/// The sample's photographs, with more cards of the same pictures, and some lost ones among them.
const Figure checkingPhotographs{
    "catalogue: check 20,000 photographs", 10000,
    [](Run& run) {
        db::transaction([] {
            const db::Record model = db::first(
                "SELECT p_foto_br FROM 'Documents.db' WHERE serie='FOT' AND "
                "p_foto_br IS NOT NULL");
            int number = 900000;
            while (db::scalar("SELECT COUNT(*) FROM 'Documents.db' WHERE serie='FOT'").integer() < 20000) {
                for (int i = 0; i < 1000; ++i, ++number)
                    db::insert("Documents.db",
                               {{"nregistre", QString::asprintf("FOT%06d", number)},
                                {"serie", "FOT"},
                                {"numero", number},
                                {"suport", "Fotografia"},
                                {"p_foto_br", number % 50 ? model["p_foto_br"] : db::Value("\\Fotos\\perduda.jpg")}});
            }
        });
        auto check = run.open("menu_comprovador_de_fotografies");
        run.measure([&] { check.click("BtnVist"); });
    },
    3};

}  // namespace
}  // namespace kelpo::bench
