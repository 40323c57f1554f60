#include "office/address_book/address_book.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class AddressBook : public ProgramTest {
protected:
    static void contact(const QString& name, const QString& letters, const db::Params& columns = {}) {
        db::Params row{{"Nom", name}, {"Lletresclau", letters}, {"Categoria", "de " + name}};
        row.insert(row.end(), columns.begin(), columns.end());
        db::insert("Llibreta adreces.db", row);
    }

    /// "A>B" for each row of B in A's list.
    static QStringList relationRows() {
        QStringList rows;
        for (const db::Record& row :
             db::all("SELECT relacionat, nom, categoria FROM 'Relacionsllibreta.db' ORDER BY relacionat, nom"))
            rows << row["relacionat"].text() + ">" + row["nom"].text() + " (" + row["categoria"].text() + ")";
        return rows;
    }
};

TEST_F(AddressBook, ContactsAreBrowsedInNameOrderSavedWithSearchLettersAndRefusedWithoutAName) {
    contact("Editorial Bromera", "EB");
    contact("Ajuntament", "A");
    contact("Sense lletres", "");
    auto book = open("menu_llibreta").shot();
    EXPECT_FALSE(menuEnabled("menu_llibreta"));
    EXPECT_EQ(book.text("DBEdit1"), "Ajuntament");
    EXPECT_FALSE(book.isEnabled("BtnPrimer") || book.isEnabled("BtnAnterior"));
    book.click("BtnSeguent");
    EXPECT_EQ(book.text("DBEdit1"), "Editorial Bromera");
    EXPECT_FALSE(book.isEnabled("BtnSeguent"));

    book.press("Ctrl+Ins");
    EXPECT_FALSE(book.isEnabled("BtnSortir") || book.isEnabled("BtnCercar"));
    expectBox("Cal escriure el nom del contacte.");
    book.type("DBEdit14", "Escola").press("Ctrl+G");
    EXPECT_TRUE(book.isEnabled("BtnVist"));
    book.type("DBEdit1", "escola Pia").type("DBEdit8", "938861234").press("Ctrl+G");
    EXPECT_EQ(db::first("SELECT * FROM 'Llibreta adreces.db' WHERE Nom='escola Pia'")["Lletresclau"], "e");
    EXPECT_TRUE(book.isEnabled("BtnSortir"));

    // A name that another contact has is refused, and nothing else changes.
    expectBox("");
    book.type("DBEdit1", "Ajuntament").press("Ctrl+G");
    EXPECT_TRUE(book.isEnabled("BtnVist"));
    book.press("Esc");
    EXPECT_EQ(library.count("Llibreta adreces.db"), 4);
}

TEST_F(AddressBook, RelationsGoBothWaysFollowNamesAndGoWithTheContact) {
    contact("Anna Roca", "AR");
    contact("Biblioteca Central", "BC");
    contact("Consell Comarcal", "CC");
    auto book = open("menu_llibreta");
    book.click("BtnRelacions");
    auto relations = window("form_llibreta_relacions").shot();
    EXPECT_TRUE(book.form().isHeld());
    EXPECT_THAT(relations.column("DBGrid1", "Nom"), ElementsAre("Biblioteca Central", "Consell Comarcal"));
    relations.row("DBGrid1", "Biblioteca Central").press("Enter");
    relations.row("DBGrid1", "Biblioteca Central").press("Enter");
    relations.row("DBGrid1", "Consell Comarcal").press("Enter");
    EXPECT_THAT(relations.column("DBGrid2", "Nom"), ElementsAre("Biblioteca Central", "Consell Comarcal"));
    relations.press("Esc");
    EXPECT_THAT(book.column("DBGrid1", "Nom"), ElementsAre("Biblioteca Central", "Consell Comarcal"));
    EXPECT_THAT(relationRows(), ElementsAre("Anna Roca>Biblioteca Central (de Biblioteca Central)",
                                            "Anna Roca>Consell Comarcal (de Consell Comarcal)",
                                            "Biblioteca Central>Anna Roca (de Anna Roca)",
                                            "Consell Comarcal>Anna Roca (de Anna Roca)"));

    // Renamed and described anew, the contact is so in both rows of each relation.
    book.type("DBEdit1", "Anna Roca i Puig").type("DBEdit14", "Bibliotecària").press("Ctrl+G");
    EXPECT_THAT(relationRows(), ElementsAre("Anna Roca i Puig>Biblioteca Central (de Biblioteca Central)",
                                            "Anna Roca i Puig>Consell Comarcal (de Consell Comarcal)",
                                            "Biblioteca Central>Anna Roca i Puig (Bibliotecària)",
                                            "Consell Comarcal>Anna Roca i Puig (Bibliotecària)"));

    // A related contact is reached from the list; removed from either side, the relation goes whole.
    book.row("DBGrid1", "Consell Comarcal").press("Enter");
    EXPECT_EQ(book.text("DBEdit1"), "Consell Comarcal");
    book.click("BtnRelacions");
    window("form_llibreta_relacions").row("DBGrid2", "Anna Roca i Puig").press("Enter").press("Esc");
    EXPECT_THAT(book.column("DBGrid1", "Nom"), IsEmpty());
    db::execute("DELETE FROM 'Relacionsllibreta.db' WHERE relacionat='Biblioteca Central'");
    book.click("BtnPrimer").click("BtnRelacions");
    window("form_llibreta_relacions").row("DBGrid2", "Biblioteca Central").press("Enter").press("Esc");
    EXPECT_THAT(relationRows(), IsEmpty());

    book.click("BtnRelacions");
    window("form_llibreta_relacions").row("DBGrid1", "Consell Comarcal").press("Enter").press("Esc");
    expectBox("Segur que voleu eliminar aquesta fitxa de la llibreta d'adreces?", Yes);
    book.press("Ctrl+Del");
    EXPECT_THAT(relationRows(), IsEmpty());
    EXPECT_EQ(book.focused(), "BtnCercar");
}

TEST_F(AddressBook, RelationsOfANewContactAreNamedWhenItIsSavedAndGoneWhenItIsCancelled) {
    contact("Biblioteca Central", "BC");
    auto book = open("menu_llibreta").press("Ctrl+Ins");
    book.click("BtnRelacions");
    window("form_llibreta_relacions").row("DBGrid1", "Biblioteca Central").press("Enter").press("Esc");
    EXPECT_THAT(relationRows(), ElementsAre("Biblioteca Central>fitxa nova (fitxa nova)",
                                            "fitxa nova>Biblioteca Central (de Biblioteca Central)"));
    book.press("Esc");
    EXPECT_THAT(relationRows(), IsEmpty());

    book.press("Ctrl+Ins").click("BtnRelacions");
    window("form_llibreta_relacions").row("DBGrid1", "Biblioteca Central").press("Enter").press("Esc");
    book.type("DBEdit1", "Llibreria Ona").type("DBEdit14", "Proveïdor").press("Ctrl+G");
    EXPECT_THAT(relationRows(), ElementsAre("Biblioteca Central>Llibreria Ona (Proveïdor)",
                                            "Llibreria Ona>Biblioteca Central (de Biblioteca Central)"));
}

TEST_F(AddressBook, AnEmptyBookOffersOnlyANewContact) {
    auto book = open("menu_llibreta");
    for (const char* button : {"BtnMenys", "BtnRelacions", "BtnCercar", "BtnSeguent", "BtnVist"})
        EXPECT_FALSE(book.isEnabled(button)) << button;
    EXPECT_TRUE(book.isEnabled("BtnMes"));
    EXPECT_FALSE(book.isEnabled("DBEdit1"));
    book.press("Ctrl+Ins");
    EXPECT_TRUE(book.isEnabled("BtnRelacions") && book.isEnabled("DBEdit1"));
}

TEST_F(AddressBook, AnUnknownTelephoneTypeIsOfferedForTheList) {
    db::insert("Tipustelefons.db", {{"telefons", "Mòbil"}});
    contact("Ajuntament", "A", {{"Tipustel1", "Mòbil"}});
    auto book = open("menu_llibreta");
    EXPECT_THAT(book.control<Combo>("DBComboBox1").items(), ElementsAre("Mòbil"));
    book.focus("DBComboBox1").press("Tab");
    EXPECT_TRUE(book.isEnabled("BtnVist"));
    book.press("Esc");

    expectBox("Aquest tipus de telèfon no existeix. El voleu afegir a la llista?", No);
    book.type("DBComboBox2", "Fax").press("Tab");
    expectBox("Aquest tipus de telèfon no existeix. El voleu afegir a la llista?", Yes);
    book.type("DBComboBox3", "Centraleta").press("Tab").press("Ctrl+G");
    EXPECT_THAT(db::texts("SELECT telefons FROM 'Tipustelefons.db' ORDER BY telefons"),
                ElementsAre("Centraleta", "Mòbil"));
    const db::Record saved = db::first("SELECT * FROM 'Llibreta adreces.db'");
    EXPECT_EQ(saved["Tipustel2"], "Fax");
    EXPECT_EQ(saved["Tipustel3"], "Centraleta");
}

TEST_F(AddressBook, TheSearchFindsByLettersAndTabsAndMovesTheBook) {
    contact("Anna Roca", "JM");
    contact("Escola Pia", "és");
    contact("Biblioteca Central", "BC");
    contact("Ñandú", "Ñ");
    contact("Sense lletres", "");
    auto book = open("menu_llibreta");
    book.press("Ctrl+A");
    auto search = window("form_cerca_llibreta").shot();
    EXPECT_TRUE(book.form().isHeld());
    EXPECT_THAT(search.column("DBGrid1", "Nom"),
                ElementsAre("Anna Roca", "Biblioteca Central", "Escola Pia", "Ñandú", "Sense lletres"));

    struct Case {
        QString key;
        QStringList found;
        QString tab;
    };
    for (const Case& each :
         {Case{"j", {"Anna Roca"}, "J"}, Case{"M", {"Anna Roca"}, "M"}, Case{"a", {}, "A"},
          Case{"E", {"Escola Pia"}, "E"}, Case{"s", {"Escola Pia"}, "S"}, Case{"c", {"Biblioteca Central"}, "C"}}) {
        search.press(each.key);
        SCOPED_TRACE(each.key.toStdString());
        EXPECT_EQ(search.column("DBGrid1", "Nom"), each.found);
        EXPECT_EQ(search.text("TabControl1"), each.tab);
        EXPECT_EQ(search.isEnabled("BtnVist"), !each.found.isEmpty());
    }
    // A tab looks for its capital only.
    for (const auto& [tab, found] : {std::pair{"S", QStringList{}},
                                     {"J", {"Anna Roca"}},
                                     {"Ñ", {"Ñandú"}},
                                     {"Tots", {"Anna Roca", "Biblioteca Central", "Escola Pia", "Ñandú"}}}) {
        search.choose("TabControl1", tab);
        EXPECT_EQ(search.column("DBGrid1", "Nom"), found) << std::string(tab);
    }
    search.row("DBGrid1", "Escola Pia").press("Enter");
    EXPECT_FALSE(search.isOpen());
    EXPECT_EQ(book.text("DBEdit1"), "Escola Pia");

    // One without search letters is not in the browsed book.
    book.press("Ctrl+A");
    expectBox("No s'ha trobat el nom!");
    window("form_cerca_llibreta").row("DBGrid1", "Sense lletres").click("BtnVist");
    EXPECT_FALSE(window("form_cerca_llibreta").isOpen());
    EXPECT_EQ(book.text("DBEdit1"), "Escola Pia");
}

TEST_F(AddressBook, ATelephoneTypeIsRenamedMergedOrTakenOffTheList) {
    for (const char* type : {"Mòbil", "Fax", "Feina"}) db::insert("Tipustelefons.db", {{"telefons", type}});
    contact("Ajuntament", "A", {{"Tipustel1", "Fax"}, {"Tipustel5", "Fax"}, {"Tipustel2", "Mòbil"}});
    contact("Escola", "E", {{"Tipustel3", "Fax"}});
    auto types = open("menu_tipus_telefons").shot();
    EXPECT_FALSE(menuEnabled("menu_tipus_telefons"));
    EXPECT_FALSE(types.isEnabled("BtnVist"));
    EXPECT_THAT(types.control<Combo>("ComboBox1").items(), ElementsAre("Fax", "Feina", "Mòbil"));

    types.choose("ComboBox1", "Fax").type("Edit1", "Feina").click("BtnVist");
    EXPECT_THAT(db::texts("SELECT telefons FROM 'Tipustelefons.db' ORDER BY telefons"), ElementsAre("Feina", "Mòbil"));
    EXPECT_EQ(library.count("Llibreta adreces.db", "tipustel1='Feina' AND tipustel5='Feina' AND tipustel2='Mòbil'"), 1);
    EXPECT_EQ(library.count("Llibreta adreces.db", "tipustel3='Feina'"), 1);
    EXPECT_EQ(types.text("Edit1"), "");
    EXPECT_FALSE(types.isEnabled("BtnVist"));

    expectBox("Segur que vol borrar aquest TIPUS de la llista?", Cancel);
    types.choose("ComboBox1", "Mòbil").click("BtnVist");
    expectBox("Segur que vol borrar aquest TIPUS de la llista?", Ok);
    types.choose("ComboBox1", "Mòbil").click("BtnVist");
    EXPECT_THAT(db::texts("SELECT telefons FROM 'Tipustelefons.db'"), ElementsAre("Feina"));
    EXPECT_EQ(library.count("Llibreta adreces.db", "tipustel2='Mòbil'"), 1);
    types.click("BtnSortir");
    EXPECT_TRUE(menuEnabled("menu_tipus_telefons"));
}

}  // namespace
}  // namespace kelpo::test
