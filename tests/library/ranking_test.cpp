#include "library/ranking.h"

#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Rankings : public ProgramTest {
protected:
    Rankings() { saveSettings({{"ranquings", 30}}); }

    int lendOn(const QString& day, const QString& reader) {
        return library.lend(novel, reader, {{"datapreste", parseDate(day)}, {"retornat", "Si"}});
    }
    static QString place(const QString& card) { return PosicioRanquingLector(card).text.section(": ", 1); }

    const QString novel = library.addDocument("Solitud");
    const QString marta = library.addReader("Puig", "Marta"), joan = library.addReader("Abad", "Joan"),
                  pere = library.addReader("Vila", "Pere");
};

TEST_F(Rankings, CountTheLoansOfThePeriodAndBreakTiesByNumber) {
    lendOn("08/02/2025", joan);
    lendOn("10/03/2025", marta);
    lendOn("07/02/2025", pere);
    lendOn("01/03/2025", "nobody");
    library.reserve(novel, pere);

    EXPECT_EQ(PosicioRanquingLector(marta).text, "Posició en el ranquing de lectors: 1 de 2");
    EXPECT_EQ(place(joan), "2 de 2");
    EXPECT_EQ(PosicioRanquingLector(pere).text, "");
    EXPECT_EQ(PosicioRanquingDocument(novel).text, "Posició en el ranquing de documents: 1 de 1");

    setClock("11/03/2025 10:00");
    EXPECT_EQ(place(marta), "1 de 1");
}

TEST_F(Rankings, FollowLoansUndosDeletionsAndRenumbering) {
    lendOn("01/03/2025", marta);
    lendOn("02/03/2025", joan);
    EXPECT_EQ(place(joan), "2 de 2");

    const int loan = lendOn("10/03/2025", joan);
    lendOn("10/03/2025", pere);
    EXPECT_EQ(place(joan), "1 de 3");

    db::execute("DELETE FROM 'Prestecs.db' WHERE autoindex=:loan", {{"loan", loan}});
    EXPECT_EQ(place(joan), "2 de 3");

    db::execute("DELETE FROM 'Prestecs.db' WHERE dni=:dni", {{"dni", marta}});
    EXPECT_EQ(place(joan), "1 de 2");

    for (const char* table : {"Lectors.db", "Prestecs.db"})
        library.update(table, {{"dni", "Z1"}}, "dni=" + db::quoted(joan));
    EXPECT_EQ(place("Z1"), "2 de 2");
}

}  // namespace
}  // namespace kelpo::test
