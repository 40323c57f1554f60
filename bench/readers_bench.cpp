#include "bench.h"
#include "readers/Unit_cerca_lectors2.h"

namespace kelpo::bench {
namespace {

Window openPicker(Run& run) {
    return Window(run.activeWindow().form().openSubordinate(form_cerca_lectors2, [](const QString&) {}));
}

const Figure openingRegister{"readers: open the register", 100, openingOf("menu_registre_de_lectors")};

const Figure openingSearch{"readers: open the search", 100, [](Run& run) {
                               run.open("menu_registre_de_lectors");
                               run.measure([] { press("Ctrl+A"); }, [] { press("Esc"); });
                           }};

const Figure openingPicker{"readers: open the desk's picker", 100,
                           [](Run& run) { run.measure([&] { openPicker(run); }, [] { press("Esc"); }); }};

void measureLetterKeys(Run& run) {
    run.measure([next = 0]() mutable { press(QString(QChar("ACMPS"[next++ % 5]))); });
}

const Figure letterKey{"readers: a letter key in the list", 100, [](Run& run) {
                           openPicker(run);
                           measureLetterKeys(run);
                       }};

const Figure searchLetterKey{"readers: a letter key in the search", 100, [](Run& run) {
                                 run.open("menu_registre_de_lectors").press("Ctrl+A");
                                 run.activeWindow().focus("DBGrid1");
                                 measureLetterKeys(run);
                             }};

const Figure automaticNumber{
    "readers: save a card with an automatic number", 30, [](Run& run) {
        auto card = run.open("menu_registre_de_lectors");
        const Handler fillIn = [&] {
            card.press("Ctrl+Ins").click("BtnNumeracio").type("DBEdit2", "Puig").choose("DBLookupComboBox1", "Adult");
        };
        fillIn();
        run.measure(
            [&] {
                run.expectBox("El nº de lector assignat");
                press("Ctrl+G");
            },
            fillIn);
    }};

}  // namespace
}  // namespace kelpo::bench
