#pragma once

#include "support/program_test.h"

namespace kelpo::test {

inline const QString byAuthor = "Autor (Escriptor, Director, Fotògraf...)";

/// The catalogue query, open on three books, a film and a photograph.
class QueryTest : public ProgramTest {
protected:
    QueryTest() : ProgramTest(addCatalogue) {}

    static void addCatalogue() {
        Library library;
        library.addDocument("La plaça del Diamant", {{"autor", "Rodoreda, Mercè"},
                                                     {"editorial", "Club Editor"},
                                                     {"descriptors", "Guerra; Barcelona; Dones; Novel·la"},
                                                     {"ciutat", "L'Hospitalet"},
                                                     {"isbn", "84-7329-X"},
                                                     {"signatura", "N ROD"}});
        library.addDocument("Aloma", {{"autor", "Rodoreda, Mercè; Pla, Josep"},
                                      {"sub_titol2", "Dona d'aigua"},
                                      {"descriptors", "Barcelona; Amor"},
                                      {"disponibilitat", "Cap de setmana"}});
        library.addDocument("L'hora violeta", {{"autor", "Roig, Montserrat"},
                                               {"cdu", "849.9-31"},
                                               {"colleccio", "El Balancí"},
                                               {"disponibilitat", "Consulta"}});
        library.addDocument("Mirall trencat",
                            {{"nregistre", "DVD000001"}, {"suport", "DVD"}, {"autor", "Rodoreda, Mercè"}});
        library.addDocument("Plaça Major", {{"nregistre", "FOT000001"}, {"suport", "Fotografia"}});
        db::insert("Ciutat.db", {{"nom", "L'Hospitalet"}});
        db::insert("Descriptors.db", {{"principal", "Barcelona"}, {"detall", "Dones"}});
        db::insert("Estadistiques.db", {{"data", today()}, {"documents_registrats", 4}});
    }

    /// Gives the titles found.
    QStringList search(const QString& field, const QString& value) {
        query.press("Ctrl+A").choose("ComboBox1", field);
        query.control<Combo>("ComboBox2").isEditable() ? query.type("ComboBox2", value)
                                                       : query.choose("ComboBox2", value);
        query.press("Enter");
        return titles();
    }

    QStringList refine(const QString& field, const QString& value) {
        query.press("Ctrl+A").choose("RadioGroup1", "Cerca sobre el resultat anterior");
        search(field, value);
        query.control<RadioGroup>("RadioGroup1").setIndex(0);
        return titles();
    }

    void chooseFons(const QString& name) { query.press("Ctrl+A").choose("ComboBox3", name); }
    Window& turnTo(const QString& page) { return query.choose("PageControl1", page); }
    QStringList titles() const { return query.column("DBGrid1", "Títol"); }

    Window query = open("menu_consulta_de_documents");
};

}  // namespace kelpo::test
