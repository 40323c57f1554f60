#include "catalogue/authorities.h"
#include "collection/inventory/inventory.h"
#include "platform/system/files.h"
#include "schema/new_library.h"
#include "shell/cover/Unit_caratula.h"
#include "statistics/daily_counters.h"
#include "support/database_place.h"
#include "support/program_test.h"
#include "system/disk_faults.h"

namespace kelpo::test {
namespace {

/// A window that writes: how the librarian fills it and saves, a field whose text must outlive a failed save, and
/// the rows whose number a save changes.
struct WritingWindow {
    QString name;
    std::function<Window(Desk&)> fill;
    std::function<void(Window&)> save;
    QString field, typed;
    QString table, rows;
    /// The boxes that a save that worked shows, if any; one that asks first asks in the first.
    QStringList saved;
    /// The box of a save that failed, where the window says it in words of its own.
    QString failed;
    /// Whether opening it writes already, so that a fault that is there from the start shows as it opens.
    bool writesOnOpening = false;
    /// Whether closing its dialog writes too, so that a fault that stays shows once more.
    bool writesOnClosing = false;
    /// Where the window saves through a dialog of its own, how it opens one from the filled window, fills it and
    /// lets `use` save there, then closes it.
    using Through = std::function<void(Desk&, Window&, const std::function<void(Window&)>& use)>;
    Through through = [](Desk&, Window& window, const std::function<void(Window&)>& use) { use(window); };
    /// How the question of a window that asks first is agreed to.
    Answer agrees = Ok;
};

/// A window whose question is agreed to with Yes.
WritingWindow answeredYes(WritingWindow window) {
    window.agrees = Yes;
    return window;
}

/// A reader batch that only updates, and whose count of readers to do stays while the update fails.
WritingWindow readerBatch(const QString& name, const QString& item, const QString& count, const QString& shown,
                          const QString& table, const QString& rows) {
    return {name,
            [=](Desk& desk) { return desk.open(item); },
            [](Window& batch) { batch.click("BtnVist"); },
            count,
            shown,
            table,
            rows};
}

const std::vector<WritingWindow>& writingWindows() {
    static const std::vector<WritingWindow> windows{
        {"address book",
         [](Desk& desk) { return desk.open("menu_llibreta").press("Ctrl+Ins").type("DBEdit1", "Escola Pia"); },
         [](Window& book) { book.press("Ctrl+G"); }, "DBEdit1", "Escola Pia", "Llibreta adreces.db",
         "nom='Escola Pia'"},
        {"agenda",
         [](Desk& desk) {
             desk.open("menu_agenda").press("Ctrl+Ins");
             return desk.window("form_agenda_altes").type("Edit1", "Visita de l'escola");
         },
         [](Window& editor) { editor.press("Ctrl+G"); }, "Edit1", "Visita de l'escola", "Agenda.db",
         "activitat='Visita de l''escola'"},
        {"letter to the director",
         [](Desk& desk) {
             auto letter = desk.open("menu_cartes_al_director")
                               .type("Edit1", "Horari d'estiu")
                               .type("Memo1", "Voldria més novel·la negra.");
             if (letter.isChecked("CheckBox1")) letter.click("CheckBox1");
             return letter;
         },
         [](Window& letter) { letter.click("BtnEnviar"); },
         "Edit1",
         "Horari d'estiu",
         "Cartesdirector.db",
         "titol='Horari d''estiu'",
         {"La vostra carta ha estat enviada. Gràcies"},
         // A reader writes it, who can do nothing about the fault.
         "No es pot enviar la carta. Poseu-vos en contacta amb el responsable de la biblioteca"},
        {"periodicals",
         [](Desk& desk) {
             return desk.open("menu_registre_de_publicacions")
                 .click("BtnMes")
                 .type("DBEdit1", "1234-5678")
                 .type("DBEdit2", "Cavall Fort")
                 .type("DBEdit4", "LLI000001");
         },
         [](Window& periodicals) { periodicals.click("BtnVist"); }, "DBEdit2", "Cavall Fort",
         "Publicacions_periodiques.db", "isbn='1234-5678'"},
        {"inventory", [](Desk& desk) { return desk.open("menu_inventariatdedocuments").type("Edit1", "LLI000002"); },
         [](Window& scanning) { scanning.press("Enter"); }, "Edit1", "LLI000002", "Inventari.db",
         "nregistre='LLI000002'"},
        {"withdrawal", [](Desk& desk) { return desk.open("menu_baixesdedocuments").type("Edit1", "LLI000002"); },
         [](Window& withdrawal) { withdrawal.press("Enter"); }, "Edit1", "LLI000002", "Documents.db",
         "disponibilitat='Baixa'"},
        {"services",
         [](Desk& desk) {
             return desk.open("menu_gestio_de_serveis").row("DBGrid1", "PC 1").type("Edit1", "0000000009");
         },
         [](Window& services) { services.press("Enter"); }, "Edit1", "0000000009", "Serveis.db", "dni='0000000009'"},
        {"bulk notices",
         [](Desk& desk) { return desk.open("menu_avisos_als_lectors").type("Memo1", "Tancat el dia 24."); },
         [](Window& notices) { notices.press("Ctrl+G"); }, "Memo1", "Tancat el dia 24.", "Lectors.db",
         "avisos LIKE '%Tancat el dia 24.%'"},
        {"statistics recalculation",
         [](Desk& desk) {
             auto window = desk.open("menu_recalcul_estadistiques");
             window.control<QDateTimeEdit>("DateTimePicker1").setDate(today().addDays(-20));
             return window;
         },
         [](Window& recalculation) { recalculation.click("BtnVist"); }, "DateTimePicker1",
         dateText(today().addDays(-20)), "Estadistiques.db", "prestecs=1"},
        {"acquisitions",
         [](Desk& desk) {
             return desk.open("menu_adquisicions")
                 .choose("RadioGroup1", "Detal del descriptor:")
                 .type("ComboBox1", "Art");
         },
         [](Window& acquisitions) { acquisitions.click("BtnVist"); }, "ComboBox1", "Art", "Adquisicions.db",
         "principal='Art' AND detall='Pintura'"},
        {"weeding proposal",
         [](Desk& desk) { return desk.open("menu_esporga_proposta").click("CheckBox2").type("CSpinEdit2", "5"); },
         [](Window& proposal) { proposal.click("BtnVist"); }, "CSpinEdit2", "5", "Esporga.db", "true"},
        readerBatch("category change", "menu_canvi_de_categoria", "Label3", "1", "Lectors.db", "categoria='Juvenil'"),
        readerBatch("birthday greetings", "menu_felicitacions_aniversari", "Label2",
                    "S'han detectat  1  lectors que cal felicitar", "Configuracio.db",
                    // Dates in a statement are written month first.
                    "felicitats='" + today().addDays(3).toString("MM/dd/yyyy") + "'"),
        readerBatch("expiring card notices", "menu_avis_de_carnet_caducat", "Label2",
                    "S'han detectat  1  lectors amb el carnet apunt de caducar", "Lectors.db", "avisrenova=true"),
        {"answer from the director's mailbox",
         [](Desk& desk) { return desk.open("menu_bustia_cartes_al_director").row("DBGrid1", "Wifi"); },
         [](Window& notices) { notices.press("Ctrl+G"); },
         "DBMemo1",
         "Ja hi ha wifi a la sala.",
         "Cartesdirector.db",
         "contestada=true",
         {},
         {},
         false,
         // The letter shown is read, answered or not.
         true,
         [](Desk& desk, Window& box, const std::function<void(Window&)>& use) {
             desk.expectWindow("form_avisos", [&](Window notices) {
                 use(notices.type("DBMemo1", "Ja hi ha wifi a la sala."));
                 // Esc cancels an answer still being written, and then leaves.
                 notices.press("Esc");
                 if (notices.isOpen()) notices.press("Esc");
             });
             box.click("BtnAvisos");
         }},
        {"periodical check-in",
         [](Desk& desk) { return desk.open("menu_entrada_de_publicacions").scan("Edit1", "0000-0001"); },
         [](Window& entry) { entry.click("BtnVist"); },
         "Edit1",
         "0000-0001",
         "Documents.db",
         "titol='Cavall Fort'",
         {"El nº de registre assignat és el:", "Modifiqueu les dades que calguin"}},
        // After the inventory's scan, which it would take away.
        answeredYes({"inventory start",
                     [](Desk& desk) {
                         return desk.open("menu_iniciaruninventari")
                             .choose("RadioGroup1", "Inventariat de les signatures que")
                             .type("Edit1", "N");
                     },
                     [](Window& start) { start.click("BtnVist"); },
                     "Edit1",
                     "N",
                     "Configuracio.db",
                     "signatura='N'",
                     {"Segur que voleu iniciar de nou l'inventari??"}}),
        {"inventory finish",
         [](Desk& desk) { return desk.open("menu_finalitzaruninventari"); },
         [](Window& finish) { finish.click("BtnVist"); },
         "Label3",
         "",
         "Configuracio.db",
         "inventarian=false",
         {"Inventari finalitzat!."}},
        {"support change",
         [](Desk& desk) {
             return desk.open("menu_canvi_de_suport").scan("Edit1", "LLI000002").choose("DBLookupComboBox1", "Mapa");
         },
         [](Window& change) { change.press("Ctrl+G"); }, "DBLookupComboBox1", "Mapa", "Documents.db", "suport='Mapa'"},
        {"support replacement",
         [](Desk& desk) { return desk.open("menu_suports").choose("ComboBox1", "Llibre").type("Edit1", "Llibres"); },
         [](Window& supports) { supports.click("BtnVist"); }, "Edit1", "Llibres", "Documents.db", "suport='Llibres'"},
        {"authority lists",
         [](Desk& desk) {
             return desk.open("menu_autoritats")
                 .choose("ComboBox2", "Escriptors")
                 .choose("ComboBox1", "Villalonga")
                 .type("ComboBox3", "Villalonga, Llorenç");
         },
         [](Window& lists) { lists.click("BtnVist"); }, "ComboBox3", "Villalonga, Llorenç", "Documents.db",
         "autor='Villalonga, Llorenç'"},
        {"photograph check", [](Desk& desk) { return desk.open("menu_comprovador_de_fotografies"); },
         [](Window& check) { check.click("BtnVist"); }, "Memo1", "", "Documents.db",
         "nregistre='FOT000001' AND revisio=true"},
        {"descriptors",
         [](Desk& desk) { return desk.open("menu_descriptors").click("BtnMes1").type("Edit1", "Música"); },
         [](Window& descriptors) { descriptors.click("BtnVist1"); }, "Edit1", "Música", "Descriptors.db",
         "principal='Música'"},
        {"telephone types",
         [](Desk& desk) {
             return desk.open("menu_tipus_telefons").choose("ComboBox1", "Fax").type("Edit1", "Telefax");
         },
         [](Window& types) { types.click("BtnVist"); }, "Edit1", "Telefax", "Tipustelefons.db", "telefons='Telefax'"},
        answeredYes({"long lapsed readers purge",
                     [](Desk& desk) { return desk.open("menu_eliminacio_lectors"); },
                     [](Window& purge) { purge.click("BtnMenys"); },
                     "Label3",
                     "1",
                     "Lectors.db",
                     "cognoms='Pla'",
                     {"Segur que voleu eliminar aquests lectors"}}),
        answeredYes({"letter copies purge",
                     [](Desk& desk) { return desk.open("menu_eliminacio_duplicats"); },
                     [](Window& purge) { purge.click("BtnMenys"); },
                     "Label4",
                     "1",
                     "Duplicats.db",
                     "true",
                     {"Segur que voleu eliminar duplicats de documents ?"}}),
        // Last, as it takes away the returned loans that the acquisitions count.
        {"history purge",
         [](Desk& desk) {
             auto window = desk.open("menu_eliminacio_historials");
             window.control<QDateTimeEdit>("DateTimePicker1").setDate(today());
             return window;
         },
         [](Window& purge) { purge.click("BtnMenys"); },
         "DateTimePicker1",
         dateText(today()),
         "Prestecs.db",
         "retornat='Si'",
         {"Segur que voleu ELIMINAR"}},
    };
    return windows;
}

/// What the windows need: documents, a periodical, a photograph, a writer and a telephone type to replace, a reader who
/// takes notices with a loan of a month ago, a computer to book, and an inventory; and readers due: a child who is
/// fourteen today and Marta's letter, which waits for an answer.
void fillLibrary(Library& library) {
    db::transaction([&] {
        // Numbered alike in every library that a test makes.
        library.addDocument("Solitud", {{"nregistre", "LLI000001"}, {"descriptors", "Art; Pintura"}});
        db::insert("Descriptors.db", {{"modul", "Biblioteca"}, {"principal", "Art"}, {"detall", "Pintura"}});
        library.addDocument("Bearn", {{"nregistre", "LLI000002"}, {"autor", "Villalonga"}});
        authorities::writers.add("Villalonga");
        library.addDocument("Cavall Fort", {{"nregistre", "LLI000003"}});
        // A photograph without its picture.
        library.addDocument("Platja", {{"nregistre", "FOT000001"}, {"suport", "Fotografia"}});
        db::Params periodical{{"isbn", "0000-0001"},
                              {"titol", "Cavall Fort"},
                              {"nregistre_referencia", "LLI000003"},
                              {"disponibilitat_act", "Consulta"},
                              {"disponibilitat_ant", "Préstec"}};
        for (int flag = 1; flag <= 12; ++flag) periodical.emplace_back("d" + QString::number(flag), false);
        db::insert("Publicacions_periodiques.db", periodical);
        db::insert("Tipustelefons.db", {{"telefons", "Fax"}});
        const QString marta = library.addReader("Puig", "Marta", {{"dni", "0000000009"}, {"publicitat", false}});
        const QDate lent = today().addDays(-10);
        library.lend("LLI000001", marta,
                     {{"datapreste", lent}, {"dataretorn", lent.addDays(7)}, {"retornat", "Si"}, {"d_retornat", lent}});
        library.addService("PC 1", 60);
        // A reader whose card lapsed long ago, and a copy of a letter more than the purge keeps.
        library.addReader("Pla", "Joan", {{"datarenova", today().addYears(-7)}});
        for (int copy = 0; copy < 21; ++copy)
            db::insert("Duplicats.db",
                       {{"dni", marta}, {"data", today()}, {"text", "Reclamació"}, {"reclamat", "Carta"}});
        startInventory({});
        // A new category, and a birthday to greet.
        library.update("Categories.db", {{"enviar_felicitacio", true}});
        library.addReader("Vila", "Ona", {{"categoria", "Infantil"}, {"dnaixement", today().addYears(-14)}});
        db::insert("Cartesdirector.db", {{"data", today()},
                                         {"titol", "Wifi"},
                                         {"text", "Hi haurà wifi?"},
                                         {"esperaresposta", true},
                                         {"dni", marta},
                                         {"llegida", false},
                                         {"contestada", false}});
    });
}

/// Each window that writes, under each fault that the engine can meet: what was typed stays, a Catalan box says what
/// is wrong, nothing is written, and once the fault is gone the same save works.
class WindowFaults : public ProgramTest {
protected:
    explicit WindowFaults(Engine engine = Engine::OfTheRun) : ProgramTest({}, engine) {
        fillLibrary(library);
        logInAgain();
    }

    /// `strike` brings the fault in for the first save, and `heal`, if any, takes it away while its box is up, for a
    /// second save that must work. A fault that nothing heals is there from the start.
    void saveThrough(const WritingWindow& each, const QString& box, const Handler& strike, const Handler& heal) {
        SCOPED_TRACE(each.name.toStdString());
        if (!heal && each.writesOnOpening) expectBox(box);
        Window filled = each.fill(*this);
        each.through(*this, filled, [&](Window& window) {
            const int before = library.count(each.table, each.rows);
            // The purge asks first, and the fault strikes at the answer.
            const bool asks = !each.saved.isEmpty() && each.saved.first().startsWith("Segur");
            if (asks) expectBox(each.saved.first(), each.agrees, strike);
            expectBox(each.failed.isEmpty() ? box : each.failed, Ok, heal);
            if (!asks) strike();
            each.save(window);
            EXPECT_EQ(window.text(each.field), each.typed);
            EXPECT_EQ(library.count(each.table, each.rows), before);
            if (heal) {
                for (const QString& saved : each.saved)
                    expectBox(saved, asks && saved == each.saved.first() ? each.agrees : Ok);
                each.save(window);
                EXPECT_NE(library.count(each.table, each.rows), before);
            } else if (each.writesOnClosing) {
                expectBox(box);
            }
        });
        Desktop::instance()->closeAll(form_caratula);
    }
};

/// The faults that only a file meets, on a file whatever the run's engine.
class WindowFaultsOfAFile : public WindowFaults {
protected:
    WindowFaultsOfAFile() : WindowFaults(Engine::File) {}
};

TEST_F(WindowFaultsOfAFile, OnAFullDiskEachWindowKeepsWhatWasTypedAndSavesOnceThereIsRoom) {
    for (const WritingWindow& each : writingWindows()) saveThrough(each, "disc", fillTheDisk, makeRoom);
}

TEST_F(WindowFaultsOfAFile, OnADatabaseThatMayOnlyBeReadEachWindowKeepsWhatWasTypedAndSaysWhy) {
    const ReadOnlyDatabase readOnly(*this, aliasFile());
    // Only a program that opens it again can write to it once it may.
    for (const WritingWindow& each : writingWindows()) saveThrough(each, "permisos", [] {}, {});
}

TEST_F(WindowFaultsOfAFile, OnADatabaseThatMayOnlyBeReadTheServicesDeskSaysOnceThatItCannotCountDownAndStillServes) {
    // A booking whose stored minutes left are not those of now, so that each count would write.
    library.update("Serveis.db", {{"hora_inici", now().time().addSecs(-600)},
                                  {"hora_final", now().time().addSecs(1200)},
                                  {"lector", "Puig, Marta"},
                                  {"queda", 99}});
    const ReadOnlyDatabase readOnly(*this, aliasFile());
    expectBox("No es pot escriure a la carpeta de dades. Comproveu-ne els permisos.");
    auto desk = open("menu_gestio_de_serveis");
    // Each count writes, every half a minute: only the first tells.
    wait(95'000);
    EXPECT_THAT(desk.column("DBGrid1", "Lector"), ElementsAre("Puig, Marta"));
    EXPECT_THAT(desk.column("DBGrid1", "Queda"), ElementsAre("99"));
    EXPECT_TRUE(desk.row("DBGrid1", "PC 1").isEnabled("BtnVist"));
    desk.click("BntSortir");
    EXPECT_FALSE(desk.isOpen());
}

TEST_F(WindowFaults, WhenTheServerIsLostEachWindowKeepsWhatWasTypedAndSavesOnceItIsBack) {
    OwnServer server;
    stop();
    const QTemporaryDir folder;
    const QString alias = folder.filePath("alias.conf");
    createLibrary(
        folder.filePath("biblioteca"), alias,
        [&] {
            library.addUser("ANNA", "clau");
            fillLibrary(library);
        },
        server.newDatabase());
    db::close();
    start(alias);
    logInAgain();
    for (const WritingWindow& each : writingWindows())
        saveThrough(
            each, "No hi ha connexió amb el servidor", [&] { server.halt(); }, [&] { server.resume(); });
}

}  // namespace
}  // namespace kelpo::test
