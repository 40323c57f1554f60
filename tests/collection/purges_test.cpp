#include "collection/collection_test.h"
#include "schema/schema.h"

namespace kelpo::test {
namespace {

class Purges : public CollectionTest {
protected:
    int history(QDate day, const db::Params& columns) {
        db::Params row = columns;
        for (const auto& usual :
             db::Params{{"nregistre", book}, {"dni", marta}, {"retornat", "Si"}, {"d_retornat", day}})
            if (!db::Record::of(columns).has(usual.first)) row.push_back(usual);
        return db::insert("Prestecs.db", row);
    }
    void copyOfLetter(const QString& reader) {
        db::insert("Duplicats.db", {{"dni", reader}, {"data", today()}, {"text", "Reclamació"}, {"reclamat", "Carta"}});
    }
    void acceptPurge(Window& window, const QString& question, Answer answer) {
        expectBox(question, answer);
        window.press("Ctrl+Del");
    }

    const QString book = library.addDocument("Solitud");
};

TEST_F(Purges, TheHistoryGoesUpToTheDayBeforeThePickedOneAndRemovesExactlyWhatItCounted) {
    const int lentBefore = history(date("08/03/2025"), {{"datapreste", date("08/03/2025")}});
    history(date("09/03/2025"), {{"datapreste", date("09/03/2025")}});
    history({}, {{"datapreste", date("01/01/2025")}, {"retornat", "No"}});
    history(date("01/02/2025"), {{"datareserv", date("01/02/2025")}});
    history(date("02/02/2025"), {{"dataconsulta", date("02/02/2025")}});
    history(date("03/02/2025"), {{"datareserv", date("03/02/2025")}, {"dataconsulta", date("03/02/2025")}});
    auto purge = open("menu_eliminacio_historials");
    EXPECT_EQ(purge.shot().text("Label6"), "4");
    EXPECT_EQ(purge.text("Label8"), "01/02/2025");
    EXPECT_FALSE(purge.isEnabled("BtnMenys"));

    purge.type("DateTimePicker1", "10/03/2025");
    EXPECT_EQ(purge.text("Label4"), "3");
    acceptPurge(purge, "Segur que voleu ELIMINAR", Cancel);
    EXPECT_EQ(purge.text("Label4"), "0") << "Cancel also shows the opening state again";
    EXPECT_EQ(rows("Prestecs.db"), 6);

    purge.type("DateTimePicker1", "10/03/2025");
    // While the rows go the window keeps painting, but can be neither closed nor set to another day.
    std::optional<bool> closable, pickable;
    QTimer::singleShot(0, [&] {
        closable = purge.isEnabled("BtnSortir");
        pickable = purge.isEnabled("DateTimePicker1");
    });
    acceptPurge(purge, "Segur que voleu ELIMINAR aquesta part de l'HISTORIAL de PRÉSTEC?", Ok);
    EXPECT_EQ(closable, false);
    EXPECT_EQ(pickable, false);
    EXPECT_TRUE(purge.isEnabled("BtnSortir"));
    EXPECT_EQ(lastBox().preset, Cancel);
    EXPECT_EQ(rows("Prestecs.db"), 6 - 3);
    EXPECT_FALSE(library.loan(lentBefore));
    EXPECT_EQ(purge.text("Label6"), "1");
    EXPECT_EQ(purge.text("Label8"), "09/03/2025");
    purge.type("DateTimePicker1", "10/03/2025");
    EXPECT_EQ(purge.text("Label4"), "0") << "a loan of the day before the picked day stays";
}

TEST_F(Purges, APurgedReaderTakesHisLoansAndLettersAndTheAnonymousReaderNeverGoes) {
    const QDate longAgo = today().addYears(-7);
    const QString gone = library.addReader("Pla", "Joan", {{"datarenova", longAgo}});
    const QString renews = library.addReader("Puig", "Rosa", {{"datarenova", longAgo}});
    const QString borrowing = library.addReader("Soler", "Pau", {{"datarenova", longAgo}});
    library.update("Lectors.db", {{"datarenova", longAgo}}, "dni=" + db::quoted(anonymousReader));
    history(longAgo, {{"dni", gone}, {"datapreste", longAgo}});
    history(longAgo, {{"dni", anonymousReader}, {"dataconsulta", longAgo}});
    library.lend(book, borrowing);
    copyOfLetter(gone);
    copyOfLetter(marta);

    auto purge = open("menu_eliminacio_lectors");
    EXPECT_EQ(purge.shot().text("Label3"), "2");
    library.update("Lectors.db", {{"datarenova", today()}}, "dni=" + db::quoted(renews));
    acceptPurge(purge, "Segur que voleu eliminar aquests lectors i els seu historials?", Yes);
    EXPECT_EQ(lastBox().preset, No);
    EXPECT_FALSE(library.reader(gone));
    EXPECT_TRUE(library.reader(renews)) << "the readers are selected again as they are deleted";
    EXPECT_TRUE(library.reader(borrowing) && library.reader(anonymousReader));
    EXPECT_EQ(rows("Prestecs.db", "dni=" + db::quoted(gone)), 0);
    EXPECT_EQ(rows("Prestecs.db"), 2);
    EXPECT_EQ(rows("Duplicats.db"), 1);
    EXPECT_EQ(purge.text("Label3"), "0");
    EXPECT_FALSE(purge.isEnabled("BtnMenys"));
}

TEST_F(Purges, AgendaStatisticsAndLetterCopiesKeepWhatTheyMust) {
    for (const auto& [day, done] : std::vector<std::pair<QString, QString>>{
             {"01/02/2025", "Si"}, {"01/02/2025", "No"}, {"05/03/2025", "Si"}, {"10/03/2025", "Si"}})
        db::insert("Agenda.db", {{"codi", "ANNA"}, {"data", date(day)}, {"fet", done}, {"activitat", "Trucar"}});
    auto agenda = open("menu_eliminacio_agenda");
    EXPECT_EQ(agenda.shot().text("Label6"), "2");
    agenda.type("DateTimePicker1", "10/03/2025");
    EXPECT_EQ(agenda.text("Label4"), "2");
    acceptPurge(agenda, "Segur que voleu eliminar aquesta part de anotacions de l'agenda?", Yes);
    EXPECT_EQ(rows("Agenda.db"), 2) << "the pending entry and today's stay";
    EXPECT_EQ(agenda.text("Label8"), "-");
    EXPECT_FALSE(agenda.isEnabled("DateTimePicker1"));
    agenda.press("Ctrl+F4");

    for (const QString day : {"01/03/2025", "02/03/2025", "03/03/2025"}) {
        db::insert("Estadistiques.db", {{"data", date(day)}});
        db::insert("Historial_serveis.db", {{"data", date(day)}, {"dni", marta}, {"nomservei", "Internet"}});
    }
    auto statistics = open("menu_eliminacio_estadistiques");
    EXPECT_EQ(statistics.text("Label8"), "01/03/2025");
    statistics.type("DateTimePicker1", "03/03/2025");
    acceptPurge(statistics, "Segur que voleu eliminar aquesta part de les dades estadístiques?", Ok);
    EXPECT_EQ(rows("Estadistiques.db"), 1);
    EXPECT_EQ(rows("Historial_serveis.db"), 1);
    statistics.press("Ctrl+F4");

    for (int each = 0; each < 25; ++each) copyOfLetter(each < 5 ? "old" : marta);
    auto letters = open("menu_eliminacio_duplicats");
    EXPECT_EQ(letters.text("Label4"), "5");
    EXPECT_EQ(letters.text("Label6"), "25");
    acceptPurge(letters, "Segur que voleu eliminar duplicats de documents ?", Yes);
    EXPECT_EQ(rows("Duplicats.db"), 20);
    EXPECT_EQ(rows("Duplicats.db", "dni='old'"), 0) << "the oldest go";
    EXPECT_FALSE(letters.isEnabled("BtnMenys"));
}

TEST_F(Purges, OnlyAUserWhoMayPurgeReachesThem) {
    library.update("Seguretat.db", {{"eliminacions", false}});
    logInAgain();
    for (const char* item : {"menu_eliminacio_estadistiques", "menu_eliminacio_lectors"}) {
        clickMenu(item);
        EXPECT_EQ(Desktop::instance()->forms().size(), 1) << item;
    }
}

}  // namespace
}  // namespace kelpo::test
