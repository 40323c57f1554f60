#include "circulation/rules/borrower.h"
#include "platform/printing/chart.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/cover/pending_tasks.h"
#include "support/sample_test.h"

namespace kelpo::test {
namespace {

using testing::IsSupersetOf;

/// What the demo shows its member of staff on the day it is made, through the windows that show it.
class SampleAtWork : public SampleTest {
protected:
    SampleAtWork() { logIn(sampleUser, samplePassword); }

    /// The number in a batch's count text: "S'han detectat  3  lectors ...".
    static int counted(const QString& text) { return text.section("  ", 1, 1).toInt(); }
};

TEST_F(SampleAtWork, GivesTheDailyChecksATaskForEachWindowOfTheDay) {
    wait(23 * 250);
    EXPECT_THAT(form_caratula->tasks(),
                IsSupersetOf({tasks::notifyExpiringCards, tasks::greetBirthdays, tasks::changeCategories,
                              tasks::readDirectorsMail, tasks::claimPeriodicals}));
    EXPECT_FALSE(form_caratula->tasks().contains(tasks::purgeStatistics));

    // A reader of eight today, a reader who is fourteen now, and cards that expire within the notice's days.
    EXPECT_GE(counted(open("menu_felicitacions_aniversari").shot().text("Label2")), 1);
    EXPECT_EQ(open("menu_canvi_de_categoria").shot().text("Label3"), "1");
    EXPECT_GE(counted(open("menu_avis_de_carnet_caducat").shot().text("Label2")), 1);
}

TEST_F(SampleAtWork, RingsTheWeeklyMeetingOfTheDay) {
    auto agenda = open("menu_agenda").shot();
    EXPECT_EQ(agenda.text("Label4"), "Total activitats: 2");
    wait(30'000);
    auto alarm = window("form_agenda_alarma").shot();
    ASSERT_TRUE(alarm.isOpen());
    EXPECT_THAT(alarm.text("DBMemo1"), Has("Reunió de l'equip"));
    alarm.press("Esc");
}

TEST_F(SampleAtWork, ShowsItsPastFiguresItsLatePeriodicalItsContactsAndItsMail) {
    auto figures = open("menu_estadistiques_dades_generals");
    wait(500);
    EXPECT_EQ(figures.shot().column("DBGrid4", "Data").size(), 730u);
    const db::Value lentToday =
        db::scalar("SELECT COUNT(*) FROM 'Prestecs.db' WHERE datapreste=:day", {{"day", today()}});
    EXPECT_EQ(figures.text("prestecs"), lentToday.text());
    figures.press("Ctrl+F4");
    auto chart = open("menu_grafics").shot();
    EXPECT_EQ(chart.control<Chart>("DBChart1").shown().points.size(), 92u);
    EXPECT_GT(chart.control<Chart>("DBChart1").shown().average(), 0);
    chart.press("Ctrl+F4");

    open("menu_registre_de_publicacions").click("BtnLlistat");
    EXPECT_THAT(window("form_reclamacio_de_publicacions").shot().column("DBGrid1", "Titol"),
                testing::ElementsAre("Muntanya i Natura"));
    window("form_reclamacio_de_publicacions").press("Esc");

    auto book = open("menu_llibreta").shot();
    EXPECT_EQ(book.text("DBEdit1"), "Ajuntament de Vilaclara");
    EXPECT_THAT(book.column("DBGrid1", "Nom"), testing::ElementsAre("Biblioteca de Riudellops", "Roca Vidal, Jordi"));
    book.press("Ctrl+F4");

    auto mailbox = open("menu_bustia_cartes_al_director").shot();
    EXPECT_EQ(mailbox.text("Label2"), "Total Cartes: 2");
    EXPECT_EQ(mailbox.column("DBGrid1", "Títol").value(0), "Horari d'estiu");
    EXPECT_TRUE(mailbox.isEnabled("BtnAvisos"));
}

TEST_F(SampleAtWork, ItsReservationsHoldWhatOneMadeAtTheDeskHolds) {
    const QString reservations = "FROM 'Prestecs.db' WHERE retornat='No' AND datapreste IS NULL";
    for (const char* column :
         {"nregistre", "dni", "datareserv", "prorrogat", "max_prorrogues", "n_avis", "avismoros", "data_darrer_avis"})
        EXPECT_EQ(db::scalar(QString("SELECT COUNT(*) %1 AND %2 IS NULL").arg(reservations, column)).integer(), 0)
            << column;

    std::optional<Borrower> reader;
    QString number;
    for (const db::Record& row : db::all("SELECT dni, nregistre " + reservations + " ORDER BY autoindex")) {
        reader = findBorrower(row["dni"].text());
        number = row["nregistre"].text();
        if (reader && reader->mayBorrow()) break;
    }
    ASSERT_TRUE(reader && reader->mayBorrow());
    auto desk = open("menu_prestec2").scan("Edit1", reader->card).shot("reservation");
    const QStringList numbers = desk.column("DBGrid1", "Nº Registre:");
    ASSERT_TRUE(numbers.contains(number));
    EXPECT_EQ(desk.column("DBGrid1", "Pgat.:").value(numbers.indexOf(number)), "0/0");
}

}  // namespace
}  // namespace kelpo::test
