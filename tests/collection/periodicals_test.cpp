#include "collection/periodicals/periodicals.h"
#include "collection/collection_test.h"
#include "shell/cover/pending_tasks.h"

namespace kelpo::test {
namespace {

class Periodicals : public CollectionTest {
protected:
    Periodicals() {
        for (int issue = 1; issue <= 5; ++issue)
            library.addDocument("Cavall Fort",
                                {{"ncolleccio", QString::number(issue)}, {"disponibilitat", "Consulta"}});
    }
    void addPeriodical(const QString& isbn, const db::Params& columns) {
        db::Params row{{"isbn", isbn},
                       {"titol", "Cavall Fort"},
                       {"nregistre_referencia", "LLI000005"},
                       {"disponibilitat_act", "Consulta"},
                       {"disponibilitat_ant", "Préstec"}};
        for (int flag = 1; flag <= 12; ++flag) row.emplace_back("d" + QString::number(flag), false);
        for (const auto& column : columns)
            std::erase_if(row, [&](const auto& each) { return each.first == column.first; });
        row.insert(row.end(), columns.begin(), columns.end());
        db::insert("Publicacions_periodiques.db", row);
    }
    db::Record periodical(const QString& isbn) const {
        return db::first("SELECT * FROM 'Publicacions_periodiques.db' WHERE isbn=:isbn", {{"isbn", isbn}});
    }
};

TEST_F(Periodicals, ACheckedInIssueIsTheNextCardOfItsSeriesAndTheScheduleMovesByOnePeriod) {
    // Expected on a Monday, weekly on Mondays and Thursdays: it comes on the Wednesday.
    addPeriodical("1234-5678", {{"programacio", 1},
                                {"cada", 1},
                                {"d1", true},
                                {"d4", true},
                                {"data_prevista", date("10/03/2025")},
                                {"marge_dies", 3}});
    addPeriodical("9999-0000", {{"data_prevista", date("01/03/2025")}, {"marge_dies", 3}, {"titol", "Altres"}});
    setClock("12/03/2025 10:00");
    auto entry = open("menu_entrada_de_publicacions");
    expectBox("No s'ha trobat el ISBN que cerqueu");
    entry.scan("Edit1", "0000-0000");
    entry.scan("Edit1", "1234-5678");
    EXPECT_EQ(entry.shot().text("DBText2"), "5");
    EXPECT_EQ(entry.text("DBText3"), "10/03/2025");

    expectBox("El nº de registre assignat és el:  LLI000006");
    expectBox("Modifiqueu les dades que calguin");
    entry.click("BtnVist");
    const db::Record issue = library.document("LLI000006");
    EXPECT_EQ(issue["ncolleccio"].text(), "5");
    EXPECT_EQ(issue["disponibilitat"].text(), "Consulta");
    EXPECT_TRUE(issue["revisio"].flag());
    EXPECT_EQ(issue["bibliotecari"].text(), "ANNA (12/03/2025)");
    EXPECT_EQ(library.document("LLI000005")["disponibilitat"].text(), "Préstec");
    EXPECT_EQ(periodical("1234-5678")["nregistre_referencia"].text(), "LLI000006");
    EXPECT_EQ(periodical("1234-5678")["data_prevista"].date(), date("13/03/2025"));
    EXPECT_EQ(periodical("9999-0000")["data_prevista"].date(), date("01/03/2025"));
    EXPECT_EQ(activeWindow().form().objectName(), "form_registre_de_documents");
    EXPECT_EQ(entry.text("Edit1"), "");
    EXPECT_FALSE(entry.isEnabled("BtnVist"));
}

TEST_F(Periodicals, WithoutAnExpectedDayOrAnAvailabilityForEarlierIssuesTheCheckInLeavesThemAsTheyWere) {
    addPeriodical("1234-5678", {{"programacio", 2}, {"disponibilitat_ant", {}}});
    auto entry = open("menu_entrada_de_publicacions");
    entry.scan("Edit1", "1234-5678").press("Backspace");
    EXPECT_FALSE(entry.isEnabled("BtnVist")) << "a changed ISSN waits for Enter";
    // From the keyboard alone: a key that changes nothing keeps the periodical that was found.
    entry.scan("Edit1", "1234-5678").press("Left");
    expectBox("El nº de registre assignat és el:  LLI000006");
    expectBox("Modifiqueu les dades que calguin");
    entry.press("Ctrl+G");
    EXPECT_FALSE(periodical("1234-5678")["data_prevista"].date().isValid());
    EXPECT_EQ(library.document("LLI000005")["disponibilitat"].text(), "Consulta")
        << "no availability was chosen for it";
}

TEST_F(Periodicals, TheRegisterSavesOnlyWithAKnownReferenceAndItsPeriodicityWaitsForGravar) {
    auto periodicals = open("menu_registre_de_publicacions");
    EXPECT_FALSE(menuEnabled("menu_publicacions_periodiques"));
    periodicals.click("BtnMes");
    EXPECT_FALSE(periodicals.isEnabled("BtnLlistat")) << "no late periodical may move the table off the new row";
    periodicals.type("DBEdit1", "1234-5678").type("DBEdit2", "Cavall Fort").type("DBEdit4", "lli000099");
    periodicals.type("DBEdit15", "Subscripcions@Cavallfort.CAT").type("DBEdit16", "WWW.CavallFort.cat");
    expectBox("El registre de referencia no existeix");
    periodicals.click("BtnVist");
    periodicals.type("DBEdit4", "lli000005");

    periodicals.click("BtnPeriodicitat");
    auto periodicity = activeWindow();
    EXPECT_EQ(periodicity.shot().text("DateTimePicker1"), "10/03/2025") << "a new periodical starts on today";
    periodicity.choose("RadioGroup1", "Setmanal").click("DBCheckBox13");
    periodicity.choose("RadioGroup1", "Mensual");
    EXPECT_TRUE(periodicity.isChecked("DBCheckBox1")) << "Monday and January are one flag";
    periodicity.type("CSpinEdit3", "4").click("BtnSortir");
    EXPECT_FALSE(periodicity.isOpen());
    EXPECT_FALSE(periodical("1234-5678"));
    periodicals.shot().click("BtnVist");
    const db::Record stored = periodical("1234-5678");
    EXPECT_EQ(stored["programacio"].integer(), 2);
    EXPECT_EQ(stored["marge_dies"].integer(), 4);
    EXPECT_TRUE(stored["d1"].flag());
    EXPECT_EQ(stored["data_prevista"].date(), today());
    EXPECT_EQ(stored["nregistre_referencia"].text(), "LLI000005");
    EXPECT_EQ(stored["e_correu"].text(), "subscripcions@cavallfort.cat");
    EXPECT_EQ(stored["web"].text(), "www.cavallfort.cat");
    periodicals.press("Ctrl+F4");
    EXPECT_TRUE(menuEnabled("menu_publicacions_periodiques"));
}

TEST_F(Periodicals, AnIssueIsLateAfterItsGraceDaysAndTheCoversTaskReusesTheOpenRegister) {
    addPeriodical("1234-5678", {{"data_prevista", date("01/03/2025")}, {"marge_dies", 3}});
    addPeriodical("2222-0000", {{"titol", "El Temps"}});
    setClock("04/03/2025 10:00");
    auto periodicals = open("menu_registre_de_publicacions");
    periodicals.click("BtnLlistat");
    EXPECT_TRUE(activeWindow().column("DBGrid1", "ISBN").isEmpty());
    activeWindow().click("BtnCancellar");
    periodicals.click("BtnUltim");

    setClock("05/03/2025 10:00");
    runTask(tasks::claimPeriodicals);
    EXPECT_EQ(Desktop::instance()->forms().size(), 3) << "the cover, the one register and the list";
    auto late = activeWindow();
    EXPECT_THAT(late.shot().column("DBGrid1", "ISBN"), ElementsAre("1234-5678"));
    late.press("Enter");
    EXPECT_FALSE(late.isOpen());
    EXPECT_EQ(periodicals.text("DBEdit1"), "1234-5678");

    periodicals.click("BtnCercar");
    auto search = activeWindow();
    expectBox("No s'ha trobat el Nº de ISSN de la publicació!");
    search.shot().scan("Edit1", "0000");
    EXPECT_TRUE(search.isOpen());
    search.row("DBGrid1", "El Temps").click("BtnVist");
    EXPECT_EQ(periodicals.text("DBEdit1"), "2222-0000");
}

TEST(NextIssue, EachKindStepsFromTheExpectedDay) {
    struct Case {
        int kind, every;
        std::vector<int> ticked;
        QString from;
        std::optional<QString> next;
    };
    for (const Case& each : std::vector<Case>{{0, 3, {}, "10/03/2025", "13/03/2025"},
                                              {1, 1, {1, 4}, "10/03/2025", "13/03/2025"},
                                              {1, 1, {1, 4}, "13/03/2025", "17/03/2025"},
                                              {1, 2, {1}, "10/03/2025", "24/03/2025"},
                                              {2, 0, {1, 7}, "15/01/2025", "15/07/2025"},
                                              {2, 0, {1, 7}, "15/07/2025", "15/01/2026"},
                                              {2, 0, {3}, "31/01/2025", "28/03/2025"},
                                              {1, 1, {}, "10/03/2025", std::nullopt},
                                              {3, 1, {1}, "10/03/2025", std::nullopt},
                                              {0, 3, {}, "", std::nullopt}}) {
        db::Params row{{"programacio", each.kind}, {"cada", each.every}, {"data_prevista", date(each.from)}};
        for (int flag = 1; flag <= 12; ++flag)
            row.emplace_back("d" + QString::number(flag), std::ranges::count(each.ticked, flag) > 0);
        const std::optional<QDate> next = CalcularDataPrevista(db::Record::of(row));
        EXPECT_EQ(next ? dateText(*next) : QString("none"), each.next.value_or("none"))
            << each.kind << " " << each.from.toStdString();
    }
}

}  // namespace
}  // namespace kelpo::test
