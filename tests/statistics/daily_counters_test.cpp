#include "statistics/daily_counters.h"

#include "support/sample_test.h"

namespace kelpo::test {
namespace {

Window openStatistics(Desk& desk) {
    Window statistics = desk.open("menu_estadistiques_dades_generals");
    EXPECT_FALSE(statistics.isEnabled("BtnSortir"));
    desk.wait(2);
    return statistics;
}

using SampleCounters = SampleTest;

TEST_F(SampleCounters, EqualTheirDefinitionsCountedDayByDay) {
    // Each counter's own query, as it reads for a single day: the reference that the grouped passes must match.
    const auto onAvailability = [](const QString& availability) {
        return QStringList{"SELECT COUNT (*) AS acum", "FROM 'Documents.db'", "WHERE dataalta <= :data",
                           " AND disponibilitat='" + availability + "'"};
    };
    const std::pair<QString, QStringList> definitions[] = {
        {"consultes", {"SELECT COUNT(*) AS acum", "FROM 'Prestecs.db'", "WHERE dataconsulta=:data"}},
        {"reserves", {"SELECT COUNT(*) AS acum", "FROM 'Prestecs.db'", "WHERE datareserv=:data"}},
        {"prestecs", {"SELECT COUNT(*) AS acum", "FROM 'Prestecs.db'", "WHERE datapreste = :data"}},
        {"devolucions",
         {"SELECT COUNT(*) AS acum", "FROM 'Prestecs.db'", "WHERE d_retornat=:data", " AND NOT datapreste IS NULL"}},
        {"en_prestec",
         {"SELECT COUNT(*) As acum", "FROM 'Prestecs.db'",
          "WHERE (retornat = 'No' OR (retornat = 'Si' AND d_retornat > :data))", " AND NOT datapreste IS NULL",
          " AND datapreste <=  :data ", " AND dataretorn >=  :data"}},
        {"no_retornats",
         {"SELECT COUNT(*) As acum", "FROM 'Prestecs.db'", "WHERE retornat = 'No' ", " AND avismoros='False'",
          " AND NOT dataretorn IS NULL", " AND dataretorn<:data"}},
        {"morosos",
         {"SELECT COUNT(*) As acum", "FROM 'Prestecs.db' A, Configuracio.db B", "WHERE A.retornat = 'No' ",
          " AND A.avismoros='True'", " AND A.data_darrer_avis + B.passar_a_moros <= :data"}},
        {"lectors_registrats", {"SELECT COUNT(*) AS acum", "FROM 'Lectors.db'", "WHERE dataalta<=:data"}},
        {"lectors_nous", {"SELECT COUNT(*) AS acum", "FROM 'Lectors.db'", "WHERE dataalta=:data"}},
        {"documents_registrats",
         {"SELECT COUNT (nregistre) AS acum", "FROM 'Documents.db'", "WHERE dataalta < :data OR dataalta = :data2"}},
        {"docs_consulta", onAvailability("Consulta")},
        {"docs_prestec", onAvailability("Préstec")},
        {"docs_prestec_r", onAvailability("Préstec reduït")},
        {"docs_cap_setmana", onAvailability("Cap de setmana")},
        {"docs_baixa", onAvailability("Baixa")},
    };
    // Rows on the edges, which the sample may lack.
    const QDate day = today().addDays(-30);
    const db::Params oddLoans[] = {
        {{"datapreste", day}, {"dataretorn", day}},
        {{"datapreste", day}, {"retornat", "Si"}, {"d_retornat", day}},
        {{"datapreste", day}, {"retornat", "Si"}},
        {{"datapreste", day}, {"dataretorn", {}}},
        {{"datapreste", day},
         {"dataretorn", day.addDays(2)},
         {"avismoros", true},
         {"data_darrer_avis", day.addDays(-30)}},
        {{"datapreste", day}, {"retornat", {}}, {"d_retornat", day.addDays(1)}},
        {{"datapreste", day.addDays(-5)}, {"dataretorn", day.addDays(-1)}, {"avismoros", {}}},
        {{"datapreste", day.addDays(-20)}, {"dataretorn", day.addDays(-6)}, {"retornat", "Si"}, {"d_retornat", day}},
        {{"datapreste", {}}, {"dataretorn", {}}, {"dataconsulta", day}, {"retornat", "Si"}, {"d_retornat", day}},
    };
    for (const db::Params& columns : oddLoans) library.lend("ZZZ000001", "Z1", columns);
    library.addReader("Nou", "Lector", {{"dni", "Z1"}, {"dataalta", day}});
    library.addDocument("Nou", {{"nregistre", "ZZZ000001"}, {"dataalta", day}, {"disponibilitat", {}}});
    library.addDocument("Sense data", {{"nregistre", "ZZZ000002"}, {"dataalta", {}}});

    const QDate first = today().addDays(-60);
    std::vector<int> steps;
    recomputeCountersFrom(first, 1000, [&](QDate day, int done, int all) {
        EXPECT_EQ(all, 2 * 61);
        EXPECT_EQ(day, done <= 61 ? first : first.addDays(done - 62));
        steps.push_back(done);
    });
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(steps.back(), 2 * 61);
    const db::Records rows = db::all("SELECT * FROM 'Estadistiques.db' WHERE data>=:first", {{"first", first}});
    ASSERT_EQ(rows.size(), 61);
    QSet<QString> everCounted;
    for (int total = 1000; const db::Record& row : rows) {
        for (const auto& [counter, source] : definitions) {
            const db::Value counted = row["data"];
            ASSERT_EQ(row[counter], db::first(source.join('\n'), {{"data", counted}, {"data2", counted}})["acum"])
                << counter.toStdString() << " on " << row["data"].text().toStdString();
            if (row[counter].integer() > 0) everCounted << counter;
        }
        total += row["prestecs"].integer();
        EXPECT_EQ(row["acumulat_prestecs"].integer(), total);
    }
    EXPECT_EQ(everCounted.size(), std::ssize(definitions));
    openStatistics(*this).shotEachPage();
}

class Counters : public ProgramTest {
protected:
    Counters() { db::execute("DELETE FROM 'Estadistiques.db'"); }

    void store(const QString& day, int loans, int total) {
        db::insert("Estadistiques.db", {{"data", date(day)}, {"prestecs", loans}, {"acumulat_prestecs", total}});
    }
    static QStringList totals() { return db::texts("SELECT acumulat_prestecs FROM 'Estadistiques.db'"); }
};

TEST_F(Counters, EachOpeningCountsTheLastDayAgainAndAddsTheMissingOnes) {
    const QString marta = library.addReader("Puig", "Marta");
    library.lend(library.addDocument("Solitud"), marta);
    openStatistics(*this).press("Ctrl+F4");
    EXPECT_THAT(totals(), ElementsAre("1"));

    library.lend(library.addDocument("Bearn"), marta);
    setClock("12/03/2025 9:00");
    library.lend(library.addDocument("Pedra de tartera"), marta);
    openStatistics(*this).press("Ctrl+F4");
    auto statistics = openStatistics(*this);
    EXPECT_THAT(totals(), ElementsAre("2", "2", "3"));
    EXPECT_EQ(statistics.text("en_prestec"), "3");
    EXPECT_THAT(statistics.column("DBGrid4", "Data"), ElementsAre("10/03/2025", "11/03/2025"));
}

TEST_F(Counters, ALoneRowKeepsTheTotalOfTheDaysBeforeIt) {
    store("09/03/2025", 7, 5007);
    openStatistics(*this);
    EXPECT_THAT(totals(), ElementsAre("5000", "5000"));
}

TEST_F(Counters, AClockSetBackLosesNoRow) {
    store("11/03/2025", 1, 1);
    store("12/03/2025", 1, 2);
    auto statistics = openStatistics(*this);
    EXPECT_THAT(totals(), ElementsAre("1", "2"));
    EXPECT_EQ(statistics.text("prestecs"), "");
    EXPECT_EQ(statistics.text("Label34"), "0,000");
}

TEST_F(Counters, AFailedFillChangesNothingAndLetsTheUserOut) {
    store("09/03/2025", 7, 5007);
    db::execute("DROP TABLE 'Prestecs.db'");
    expectBox("restecs");
    auto statistics = openStatistics(*this);
    EXPECT_THAT(totals(), ElementsAre("5007"));
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(statistics.click("BtnSortir").isOpen());
}

TEST(LoansPerReader, IsCutToFiveCharacters) {
    const std::tuple<int, int, QString> cases[] = {{240, 360, "0,666"},  {1, 2, "0,5"},        {0, 5, "0"},
                                                   {1234, 100, "12,34"}, {1, 30'000, "0,000"}, {3, 0, "0,000"}};
    for (const auto& [loans, readers, text] : cases) EXPECT_EQ(loansPerReader(loans, readers), text);
}

}  // namespace
}  // namespace kelpo::test
