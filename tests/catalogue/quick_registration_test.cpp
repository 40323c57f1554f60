#include "catalogue/Unit_registre_rapid_de_documents2.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class QuickDocument : public ProgramTest {
protected:
    Window registering(const QString& number, QuickRegistration::Origin origin, const Handler& alongside = {}) {
        steps.clear();
        return Window(kelpo::open(
            form_registre_rapid_de_documents2,
            QuickRegistration{number, origin, alongside, [this] { steps << "saved"; }, [this] { steps << "closed"; }}));
    }

    QStringList steps;
};

TEST_F(QuickDocument, StoresTheNumberAsScannedAndThenTellsTheDesk) {
    auto quick = registering("ABC12", QuickRegistration::LoanDesk);
    EXPECT_FALSE(quick.isEnabled("BtnVist"));
    expectBox("Dades insuficients!!");
    quick.scan("Edit1", "Solitud").choose("ComboBox1", "Llibre").shot().press("Enter");

    EXPECT_THAT(steps, ElementsAre("saved", "closed"));
    EXPECT_EQ(library.count("Documents.db",
                            "nregistre='ABC12' AND serie='ABC' AND numero=12 AND revisio=true AND suport='Llibre' AND "
                            "disponibilitat='Préstec' AND bibliotecari='ANNA (10/03/2025)'"),
              1);
}

TEST_F(QuickDocument, ProposesThePreferencesThatItsDeskOffers) {
    library.update("Personalitzacio.db", {{"disponibilitat automatica", true},
                                          {"disponibilitat", "Consulta"},
                                          {"suport automatic", true},
                                          {"suport", "DVD"}});
    for (const auto& [origin, proposed] :
         {std::pair{QuickRegistration::LoanDesk, "Préstec"}, {QuickRegistration::ReadingRoom, "Consulta"}}) {
        auto quick = registering("DVD000001", origin);
        EXPECT_EQ(quick.text("ComboBox1"), "DVD");
        EXPECT_EQ(quick.text("ComboBox2"), proposed);
        quick.press("Esc");
        EXPECT_THAT(steps, ElementsAre("closed"));
    }
}

TEST_F(QuickDocument, ARefusedSaveWritesNothingAndStaysOpen) {
    const QString taken = library.addDocument("Solitud");
    for (const auto& [number, refusal] : {std::pair<QString, QString>{"ABCDE", "no és vàlid"},
                                          {taken, "ja exixteix"},
                                          {"ABC000001", "La consulta ha fallat"}}) {
        auto quick = registering(number, QuickRegistration::ReadingRoom, [] { throw Error("La consulta ha fallat"); });
        expectBox(refusal);
        quick.choose("ComboBox1", "Llibre").scan("Edit1", "Drames rurals").press("Esc");
        EXPECT_THAT(steps, ElementsAre("closed"));
        EXPECT_EQ(library.count("Documents.db"), 1);
    }
}

}  // namespace
}  // namespace kelpo::test
