#include "statistics/advanced_statistics.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

TEST(PeriodLabels, NameTheMonthItsPartsTheYearAndTheWeekday) {
    const PeriodLabels december = EtiquetesPeriode(7, 12, 2006);
    EXPECT_EQ(december.mesos, "12 Decembre");
    EXPECT_EQ(december.bimestres, "B6");
    EXPECT_EQ(december.trimestres, "T4");
    EXPECT_EQ(december.quatrimestres, "Q3");
    EXPECT_EQ(december.semestres, "S2");
    EXPECT_EQ(december.anys, "2006");
    EXPECT_EQ(december.dia_setmana, "Dissabte");
    const PeriodLabels march = EtiquetesPeriode(1, 3, 2025);
    EXPECT_EQ(QStringList({march.mesos, march.bimestres, march.trimestres, march.quatrimestres, march.semestres}),
              QStringList({"03 Març", "B2", "T1", "Q1", "S1"}));
    EXPECT_EQ(march.dia_setmana, "Diumenge");
}

TEST(GroupingLevels, NeverOfferTwoPeriodsBelowTheYearNorAnOptionTwice) {
    const QStringList subYear{"Semestres", "Quatrimestres", "Trimestres", "Bimestres", "Mesos"};
    const QStringList periods = QStringList{"Anys"} + subYear;
    struct Case {
        Movement movement;
        QStringList above, offered;
    };
    const Case cases[] = {
        {Movement::Consultations, {}, periods + QStringList{"Suports"}},
        {Movement::Consultations, {"Anys"}, subYear + QStringList{"Suports"}},
        {Movement::Consultations, {"Mesos"}, {"Anys", "Suports"}},
        {Movement::Services, {"Grup"}, periods},
        {Movement::Services, {"Grup", "Anys"}, subYear},
        {Movement::Services, {"Grup", "Trimestres"}, {"Anys"}},
        {Movement::Loans, {}, periods + QStringList{"Categories", "Suports"}},
        {Movement::Loans, {"Anys", "Categories"}, {"Suports"}},
        {Movement::Loans, {"Anys", "Mesos"}, {"Categories", "Suports"}},
        {Movement::NewReaders, {"Anys", "Categories"}, subYear},
        {Movement::Reservations, {"Trimestres", "Suports"}, {"Anys", "Categories"}},
        {Movement::Returns, {"Categories", "Anys"}, subYear + QStringList{"Suports"}},
        {Movement::Returns, {"Suports", "Categories"}, periods},
        {Movement::NewDocuments, {}, periods + QStringList{"Suports"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(levelOptions(each.movement, each.above), each.offered) << each.above.join(", ").toStdString();
    EXPECT_EQ(levelColumn("Quatrimestres"), "quatrimestres");
    EXPECT_THROW(levelColumn("anys; DELETE FROM 'Lectors.db'"), Error);
}

class AdvancedStatistics : public ProgramTest {
protected:
    AdvancedStatistics() {
        db::insert("Categories.db", {{"categoria", "Infantil"}});
        marta = library.addReader("Puig", "Marta");
        nen = library.addReader("Petit", "Nen", {{"categoria", "Infantil"}});
        llibre = library.addDocument("Solitud");
        dvd = library.addDocument("Pa negre", {{"suport", "DVD"}});
        sense = library.addDocument("Sense suport", {{"suport", {}}});
    }

    void lend(const QString& document, const QString& reader, const QString& day) {
        library.lend(document, reader, {{"datapreste", date(day)}});
    }
    Window levels(const QString& movement, const QStringList& chosen) {
        auto window = open("menu_resultats_estadistics");
        window.type("DateTimePicker1", "01/01/2024").choose("ComboBox1", movement);
        for (int level = 0; level < chosen.size(); ++level)
            window.choose(QString("ComboBox%1").arg(level + 2), chosen[level]);
        return window;
    }
    QString print(const QString& movement, const QStringList& chosen) {
        levels(movement, chosen).click("BtnImprimir").press("Ctrl+F4");
        return lastPrint();
    }

    QString marta, nen, llibre, dvd, sense;
};

TEST_F(AdvancedStatistics, TheLevelsCascadeAndPrintingWaitsForTheFirst) {
    auto window = open("menu_resultats_estadistics").shot();
    EXPECT_EQ(window.text("DateTimePicker1"), "09/03/2024");
    EXPECT_EQ(window.text("DateTimePicker2"), "09/03/2025");
    EXPECT_EQ(window.control<DatePicker>("DateTimePicker2").maximumDate(), date("09/03/2025"));
    EXPECT_FALSE(window.isEnabled("BtnImprimir"));
    window.choose("ComboBox1", "Prestecs");
    EXPECT_FALSE(window.isEnabled("BtnImprimir"));
    window.choose("ComboBox2", "Anys");
    EXPECT_TRUE(window.isEnabled("BtnImprimir"));
    window.choose("ComboBox3", "Categories").choose("ComboBox4", "Suports").shot("levels");
    EXPECT_EQ(window.control<Combo>("ComboBox4").items(), QStringList{"Suports"});

    window.choose("ComboBox1", "Serveis");
    for (const QString level : {"ComboBox2", "ComboBox3", "ComboBox4"}) EXPECT_EQ(window.text(level), "");
    EXPECT_TRUE(window.control<Combo>("ComboBox3").items().isEmpty());
    EXPECT_FALSE(window.isEnabled("BtnImprimir"));
}

TEST_F(AdvancedStatistics, CountTheLoansOfThePeriodByCategoryAndAddEveryRowToTheTotals) {
    lend(llibre, marta, "01/01/2024");  // The first day of the period...
    lend(dvd, marta, "15/06/2024");
    lend(sense, nen, "09/03/2025");   // ...and the last.
    lend(llibre, nen, "31/12/2023");  // Outside it, and today's too.
    lend(llibre, nen, "10/03/2025");
    library.reserve(dvd, nen, {{"datareserv", date("02/02/2024")}});
    // A loan counts while its document and its reader are there.
    const QString gone = library.addDocument("Perdut"), left = library.addReader("Fora", "Anna");
    lend(gone, marta, "10/10/2024");
    lend(llibre, left, "11/10/2024");
    db::execute("DELETE FROM 'Documents.db' WHERE nregistre=:n", {{"n", gone}});
    db::execute("DELETE FROM 'Lectors.db' WHERE dni=:d", {{"d", left}});

    const QString byCategory = print("Prestecs", {"Categories"});
    EXPECT_THAT(byCategory, Has("Estadístiques avançades"));
    EXPECT_THAT(byCategory, Has("Dates de l'estudi: del 01/01/2024 al 09/03/2025"));
    EXPECT_THAT(byCategory, Has("Dades representades: Préstecs"));
    EXPECT_THAT(byCategory, Has("Adult 2 Infantil 1"));
    EXPECT_THAT(byCategory, Has("Total estadística 3"));
    EXPECT_THAT(runTool("pdfinfo", {printed.last()}).output, Has("Kèlpo Estadístiques avançades"));

    // A group whose value is blank counts its rows, like the others.
    const QString bySupport = print("Prestecs", {"Anys", "Suports"});
    EXPECT_THAT(bySupport, Has("2024 DVD 1 Llibre 1 Total Anys 2 2025 1 Total Anys 1 Total estadística 3"));
    const QString stored = db::texts("SELECT tipus_moviment FROM 'Estadistiques_avancades.db'").join(' ');
    EXPECT_EQ(stored, "Préstec Préstec Préstec");
}

TEST_F(AdvancedStatistics, GroupThreeLevelsWithATotalAfterEachGroup) {
    lend(llibre, marta, "05/01/2024");
    lend(llibre, marta, "06/01/2024");
    lend(dvd, nen, "20/02/2024");
    lend(dvd, marta, "01/03/2025");
    library.update("Personalitzacio.db", {{"pre_estadistiques_av", true}});
    logInAgain();
    expectWindow("form_vista_previa", [](Window preview) { preview.shot("three").press("Ctrl+I").press("Esc"); });
    const QString page = print("Prestecs", {"Anys", "Bimestres", "Categories"});
    EXPECT_THAT(page, Has("Acumulat per: Anys Bimestres Categories"));
    EXPECT_THAT(page, Has("2024 B1 Adult 2 Infantil 1 Total Bimestres 3 Total Anys 3 2025 B2 Adult 1 Total Bimestres 1 "
                          "Total Anys 1 Total estadística 4"));
}

TEST_F(AdvancedStatistics, CountEachMovementByItsOwnDate) {
    const QDate day = date("04/03/2025");
    library.lend(
        llibre, "0000000000",
        {{"datapreste", {}}, {"dataretorn", {}}, {"dataconsulta", day}, {"retornat", "Si"}, {"d_retornat", day}});
    library.reserve(dvd, nen, {{"datareserv", day.addDays(-1)}, {"dataconsulta", {}}});
    library.lend(dvd, marta, {{"datapreste", day.addDays(-10)}, {"retornat", "Si"}, {"d_retornat", day}});
    library.lend(dvd, marta, {{"datapreste", {}}, {"retornat", "Si"}, {"d_retornat", day}});
    db::insert("Historial_serveis.db",
               {{"data", day}, {"dni", marta}, {"nomservei", "Internet"}, {"grup", "Ordinadors"}});
    library.addReader("Nou", "Lector", {{"dataalta", day}, {"categoria", "Infantil"}});

    EXPECT_THAT(print("Reserves", {"Mesos"}), Has("03 Març 1 Total estadística 1"));
    EXPECT_THAT(print("Consultes de sala", {"Mesos"}), Has("03 Març 1 Total estadística 1"));
    EXPECT_THAT(print("Devolucions", {"Suports"}), Has("DVD 1 Total estadística 1"));
    EXPECT_THAT(print("Serveis", {"Grup"}), Has("Ordinadors 1 Total estadística 1"));
    // The readers and documents of the fixture were registered 100 days ago.
    EXPECT_THAT(print("Documents nous", {"Suports"}), Has("Suports 1 DVD 1 Llibre 1 Total estadística 3"));
    EXPECT_THAT(print("Lectors nous", {"Categories"}), Has("Adult 1 Infantil 2 Total estadística 3"));

    // The table holds the groups of the last print alone, each with its level's value.
    EXPECT_EQ(db::texts("SELECT categories FROM 'Estadistiques_avancades.db' ORDER BY categories").join(' '),
              "Adult Infantil");
    EXPECT_FALSE(db::exists("SELECT mesos FROM 'Estadistiques_avancades.db' WHERE mesos IS NOT NULL"));
}

TEST_F(AdvancedStatistics, OrderTheGroupsAsTheDictionaryDoes) {
    for (const QString support : {"vídeo", "Àudio", "cd"})
        lend(library.addDocument("De " + support, {{"suport", support}}), marta, "03/03/2025");
    for (const QString& document : {llibre, dvd, sense}) lend(document, nen, "04/03/2025");
    // A blank first, then letter by letter whatever the capitals and accents.
    EXPECT_THAT(print("Prestecs", {"Suports"}),
                Has("Suports 1 Àudio 1 cd 1 DVD 1 Llibre 1 vídeo 1 Total estadística 6"));
    EXPECT_THAT(print("Prestecs", {"Categories", "Suports"}),
                Has("Adult Àudio 1 cd 1 vídeo 1 Total Categories 3 Infantil 1 DVD 1 Llibre 1 Total Categories 3"));
}

}  // namespace
}  // namespace kelpo::test
