#include "platform/database/engine/connection.h"
#include "platform/database/small_database.h"

namespace kelpo::test {
namespace {

class Dialect : public SmallDatabase {
protected:
    struct Case {
        QString select, rows;
        db::Params params;
    };

    /// Each through both roads: read whole, and as a query that reads its rows by their ids.
    static void check(const std::vector<Case>& cases) {
        for (const auto& [select, rows, params] : cases) {
            SCOPED_TRACE(select.left(200).toStdString());
            const QString statement = select.startsWith("WHERE") ? "SELECT dni FROM 'Lectors.db' " + select : select;
            db::Query query{statement};
            ASSERT_NO_THROW(query.open(params));
            EXPECT_EQ(shown(query.records()), rows);
            EXPECT_EQ(shown(db::all(statement, params)), rows);
        }
    }
};

TEST_F(Dialect, Names) {
    db::execute("CREATE TABLE 'Lectors.dbf' (dni CHAR(4))");
    check({
        {"select adreça1, [codi postal], C. 'Codi Postal', text FROM \"LECTORS.DB\" C /* c */ WHERE(dni=:ADREÇA)AND actiu",
         "c\\,08500,08500,l'u",
         {{"adreça", "D"}}},
        {"SELECT COUNT(*) FROM 'Lectors'", "4"},
        {"SELECT COUNT(*) FROM Lectors.dbf", "0"},
        {"SELECT (nom+\"!\")crit FROM Lectors.db WHERE UPPER (nom) LIKE'Z%' ORDER BY crit", "Zoe!"},
        {"SELECT B.dni FROM 'Lectors.db' A, 'Prestecs.db' B WHERE dni='A' AND A.dni='D'", "A"},
        {"SELECT dies FROM 'Lectors.db' A, 'Prestecs.db' B WHERE dni='Ç'", "7|30|10"},
    });
    const db::Record twice = db::first("SELECT A.*, B.* FROM 'Prestecs.db' A, 'Lectors.db' B WHERE B.dni='b'");
    EXPECT_EQ(twice["DNI"].text(), "D");
    EXPECT_EQ(twice["Adreça1"], db::Value());
}

TEST_F(Dialect, Blanks) {
    check({
        {"WHERE nom IS NULL", "A"},
        {"WHERE nom=''", "A"},
        {"WHERE nom=:n", "A", {{"n", ""}}},
        {"WHERE nom=:n", "D", {{"n", "Zoe"}}},
        {"WHERE NOT nom=:n", "b|Ç", {{"n", "Zoe"}}},
        {"WHERE nom<>\"\"", "b|Ç|D"},
        {"WHERE NOT actiu=true", "b|Ç"},
        {"WHERE nom IN ('', 'Zoe')", "A|D"},
        {"WHERE nom+text=''", "A"},
        {"WHERE nom LIKE '%'+:n+'%'", "b|Ç|D", {{"n", ""}}},
    });
    const db::Record missing = db::first("SELECT * FROM 'Lectors.db' WHERE dni='?'");
    EXPECT_TRUE(!missing && missing["nom"].text().isEmpty() && missing["telefon"].integer() == 0 &&
                !missing["actiu"].flag());
}

TEST_F(Dialect, TypesAndPlus) {
    check({
        {"SELECT dni+', '+nom FROM 'Lectors.db' WHERE dni<'b'", "A, "},
        {"SELECT telefon, actiu, data, hora, 'T'+telefon, CAST(telefon AS CHAR(4)) FROM 'Lectors.db' WHERE dni='D'",
         "938851234,True,25/12/2006,9:05:00,T938851234,9388"},
        {"SELECT data+dies, dies+1, dies/2, dies+:n FROM 'Lectors.db' A, 'Prestecs.db' B WHERE A.dni=B.dni AND dies=7",
         "01/01/2007,8,3,5,9",
         {{"n", "2"}}},
        {"SELECT 'Data: '+data, nom+data, '7'+data, :n+data FROM 'Lectors.db' WHERE dni='Ç'",
         "Data: 02/01/2007,Àngel02/01/2007,09/01/2007,04/01/2007",
         {{"n", "2"}}},
        {"WHERE data='01/02/2007'", "Ç"},
        {"WHERE data=:d", "Ç", {{"d", "2/1/2007"}}},
        {"WHERE data+:n<:d", "D", {{"n", "7"}, {"d", QDate(2007, 1, 2)}}},
        {"WHERE actiu='False' AND NOT actiu=:f", "b|Ç", {{"f", "True"}}},
        {"WHERE hora<'10:00:00'", "b|D"},
        {"WHERE data BETWEEN '12/25/2006' AND :d", "D", {{"d", "1/1/2007"}}},
        {"WHERE hora=:h", "b", {{"h", "0:00:00"}}},
        {"WHERE EXTRACT(MONTH FROM data)=:m AND EXTRACT(DAY FROM data)=25", "D", {{"m", "12"}}},
        // A Monday, a Tuesday and a Sunday.
        {"WHERE EXTRACT(DOW FROM data)=1", "D"},
        {"SELECT EXTRACT(DOW FROM data), EXTRACT(DOW FROM data+6) FROM 'Lectors.db' WHERE dni='Ç'", "2,1"},
        {"SELECT EXTRACT(DOW FROM data+6) FROM 'Lectors.db' WHERE dni='D'", "0"},
        {"SELECT dies FROM 'Prestecs.db' WHERE dies>:n", "30|10", {{"n", "9"}}},
        {"SELECT dies FROM 'Prestecs.db' WHERE n_avis=:n OR n_avis=CAST(dies-9 AS CHAR (2))", "30|10", {{"n", 2}}},
    });
    db::execute(
        "UPDATE 'Prestecs.db' A SET A.n_avis=CAST((CAST (A.n_avis AS NUMERIC) + 1) AS CHARACTER(1)) WHERE A.dni='D'");
    db::execute("UPDATE 'Lectors.db' SET nom=nom+:more WHERE dni='Ç'", {{"more", " Guimerà"}});
    db::execute("UPDATE 'Lectors.db' SET nom=:long WHERE dni='D'", {{"long", "çççççççççççç"}});
    check({{"SELECT n_avis FROM 'Prestecs.db'", "1|2|2"},
           {"SELECT nom FROM 'Lectors.db' WHERE dni>'b'", "Àngel Guim|çççççççççç"}});
}

/// A NUL means nothing in a text, and the server would end the text at it: neither engine keeps one, whichever way
/// the text comes, and what follows it stays.
TEST_F(Dialect, ATextLosesItsNulCharactersAndNothingAfterThem) {
    const QString nul = QString("ab") + QChar(0) + "cd";
    db::execute("UPDATE 'Lectors.db' SET nom=:n, text=:n WHERE dni='D'", {{"n", nul}});
    db::insert("Lectors.db", {{"dni", "E"}, {"nom", nul}, {"text", QString(QChar(0)) + 'x' + QChar(0)}});
    db::execute("INSERT INTO 'Lectors.db' (dni, nom) VALUES ('F', " + db::quoted(nul) + ')');
    db::Table readers("Lectors.db");
    readers.open();
    readers.append();
    readers.set("dni", "G");
    readers.set("nom", nul);
    readers.post();
    check({{"SELECT dni, nom, text FROM 'Lectors.db' WHERE nom LIKE 'ab%d' AND nom=:n",
            "D,abcd,abcd|E,abcd,x|F,abcd,|G,abcd,",
            {{"n", nul}}}});
}

TEST_F(Dialect, TextComparisons) {
    check({
        {"WHERE nom='zoe' OR nom='Angel' OR nom='anna' OR nom LIKE 'z%' OR nom LIKE 'A%'", ""},
        {"WHERE nom LIKE '_ngel'", "Ç"},
        {"WHERE UPPER(nom)='ÀNGEL'", "Ç"},
        {"WHERE UPPER(nom) LIKE '_N%L' OR UPPER(nom) LIKE '%N_ '", "b|Ç"},
        {"WHERE UPPER(nom) LIKE '%e%'", ""},
        {"WHERE nom>='A' AND nom<'B'", "b|Ç"},
        {"WHERE text=" + db::quoted("l'u") + " AND NOT nom=" + db::quoted("' OR 1=1 /* :x \""), "D"},
        {"SELECT MAX(nom), MIN(nom) FROM 'Lectors.db'", "Zoe,Àngel"},
    });
}

TEST_F(Dialect, LikeOverEveryKindOfPattern) {
    const struct {
        const char *text, *pattern;
        bool matches;
    } cases[] = {
        {"Rodoreda, Mercè", "%MERCÈ%", true},
        {"Rodoreda, Mercè", "%MERCE%", false},
        {"Rodoreda, Mercè", "RODO%", true},
        {"Rodoreda, Mercè", "%RODO", false},
        {"Rodoreda, Mercè", "%RCÈ", true},
        {"l·lí", "L·LÍ", true},
        {"l·lí", "L·L_", true},
        {"l·lí", "L·L", false},
        {"abcabd", "%A_D", true},
        {"abcabd", "A%C%D", true},
        {"abcabd", "%B%B%C", false},
        {"abcabd", "%C_B%", true},
        {"ab", "%%", true},
        {"aaa", "%A%A%A%A%", false},
        {"Wzyxqvw", "%QVW%", true},
    };
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(db::exists("SELECT dni FROM 'Lectors.db' WHERE UPPER(:text) LIKE :pattern",
                             {{"text", text}, {"pattern", pattern}}),
                  matches)
            << text << " ~ " << pattern;
    }
    // One row read against several patterns, rows that follow with another text, and the case kept; an index for
    // searching anywhere in a text changes no answer.
    db::execute("CREATE INDEX ON 'Lectors.db' (UPPER(nom))");
    EXPECT_THROW(db::execute("CREATE INDEX ON 'Lectors.db' (LOWER(nom))"), db::Error);
    check({{"WHERE UPPER(nom) LIKE '%NN%' OR UPPER(nom) LIKE 'Z%' OR UPPER(nom) LIKE '_NGEL'", "b|Ç|D"},
           {"WHERE UPPER(nom) LIKE 'Z%' OR nom LIKE '%o%'", "D"},
           {"WHERE nom LIKE '%ngel' OR nom LIKE '%NGEL' OR nom LIKE '%o_'", "Ç|D"},
           {"WHERE NOT (UPPER(nom) LIKE 'Z%' OR dni='D' OR UPPER(nom) LIKE 'A%')", "Ç"},
           {"WHERE NOT (UPPER(nom) LIKE 'Z%' OR UPPER(nom) LIKE :blank)", "", {{"blank", db::Value()}}},
           {"WHERE UPPER(nom) LIKE 'Z%' OR UPPER(nom) LIKE :blank", "D", {{"blank", db::Value()}}}});
}

TEST_F(Dialect, ASortedQueryKeepsTheEnginesDictionaryOrder) {
    // An order with a text in it, which a query sorts itself, ends with the key: a text, or a number in the table
    // without a key of its own.
    db::execute(
        "CREATE TABLE 'Noms.db' (id CHAR(4), nom CHAR(20), cognom CHAR(20), data DATE, punts NUMERIC, soci BOOLEAN, "
        "PRIMARY KEY (id))");
    db::execute(
        "CREATE TABLE 'Altres noms.db' (nom CHAR(20), cognom CHAR(20), data DATE, punts INTEGER, soci BOOLEAN)");
    const QStringList names{"col·lecció", "collecció",    "Col·lecció",   "coll",       "Àngel",    "angel",
                            "ANGEL",      "Ángel",        "ángel",        "9 vides",    "10 vides", "-guió",
                            "Œuvre",      "oeuvre",       "Ñandú",        "nandu",      "Zoe",      "zoé",
                            "",           "d'Or",         "Dor",          "Émile",      "émile",    "Ελένη",
                            "Élena",      "l'Hospitalet", "L'Hospitalet", "lhospitalet"};
    int id = 9999;
    for (const QString& name : names) {
        for (const char* surname : {"Puig", "puig", "Pérez"}) {
            // Blanks among the dates and numbers, and ties that the texts settle.
            const db::Value day = id % 4 ? db::Value(QDate(2025, 3, 1 + id % 3)) : db::Value();
            const db::Value points = id % 5 ? db::Value(id % 3 - 1.5) : db::Value();
            db::insert("Noms.db", {{"id", QString::number(id--)},
                                   {"nom", name},
                                   {"cognom", surname},
                                   {"data", day},
                                   {"punts", points},
                                   {"soci", id % 2 == 0}});
            db::insert(
                "Altres noms.db",
                {{"nom", name}, {"cognom", surname}, {"data", day}, {"punts", id % 7 - 3}, {"soci", id % 3 == 0}});
        }
    }
    for (const QString order : {"nom", "cognom, nom", "nom, cognom", "nom DESC", "data, nom", "data DESC, cognom",
                                "punts DESC, nom", "soci, cognom DESC, nom", "punts, data DESC, nom"}) {
        for (const char* table : {"'Noms.db'", "'Altres noms.db'"}) {
            const QString select = QString("SELECT nom, data FROM %1 WHERE NOT nom='x' ORDER BY ").arg(table) + order;
            SCOPED_TRACE(select.toStdString());
            db::Query sortedHere{select};
            sortedHere.open();
            // A LIMIT leaves the sorting to the engine and its collation.
            EXPECT_EQ(shown(sortedHere.records()), shown(db::all(select + " LIMIT 1000")));
        }
    }
}

TEST_F(Dialect, Order) {
    check({
        {"SELECT dni FROM 'Lectors.db'", "A|b|Ç|D"},
        {"SELECT nom FROM 'Lectors.db' ORDER BY nom", "|Àngel|anna |Zoe"},
        {"SELECT dni FROM 'Lectors.db' ORDER BY actiu DESC", "D|b|Ç|A"},
        {"SELECT dies FROM 'Prestecs.db' WHERE dni IN ('A', 'D')", "7|30|10"},
        {"SELECT DISTINCT dni FROM 'Prestecs.db'", "A|D"},
        {"SELECT COUNT(DISTINCT dni) FROM 'Prestecs.db' WHERE dies>:n", "2", {{"n", 7}}},
        {"SELECT COUNT(DISTINCT data), COUNT(DISTINCT nom) FROM 'Lectors.db'", "2,3"},
        {"SELECT COUNT(DISTINCT data) FROM 'Lectors.db'", "2"},
        {"SELECT COUNT(DISTINCT nom) FROM 'Lectors.db'", "3"},
        {"SELECT dni, COUNT(*) AS xx, SUM(dies) FROM 'Prestecs.db' GROUP BY dni ORDER BY xx DESC LIMIT 1", "D,2,17"},
        {"SELECT dies FROM 'Prestecs.db' ORDER BY dies LIMIT :n OFFSET 1", "10|30", {{"n", 2}}},
        {"SELECT dni FROM 'Lectors.db' LIMIT 1 OFFSET 4", ""},
        {"SELECT * FROM 'Prestecs.db' WHERE dies>7 GROUP BY dni", "2,A,30,2,|3,D,10,1,"},
        {"SELECT A.dni, COUNT(B.dni) FROM 'Lectors.db' A LEFT JOIN 'Prestecs.db' B ON A.dni=B.dni GROUP BY A.dni",
         "A,1|b,0|Ç,0|D,2"},
        {"WHERE NOT dni IN (SELECT dni FROM 'Prestecs.db')", "b|Ç"},
        {"SELECT dni FROM 'Lectors.db' A WHERE EXISTS (SELECT * FROM 'Prestecs.db' B WHERE B.dni=A.dni AND dies>:n)",
         "A",
         {{"n", 10}}},
    });
}

TEST_F(Dialect, WhatIsNotOursIsRefused) {
    for (const QString& statement : QStringList{
             "PRAGMA key", "SELECT sqlite_version() FROM Lectors.db", "SELECT * FROM Lectors.db; DROP TABLE Lectors.db",
             "SELECT dni||nom FROM Lectors.db", "SELECT * FROM Lectors.db -- c", "SELECT 1e5 FROM Lectors.db",
             "SELECT rowid FROM Lectors.db", "SELECT * FROM 'Cap.db'", "SELECT * FROM Lectors.db WHERE nom='a",
             "SELECT * FROM Lectors.db WHERE nom=:unbound", "SELECT * FROM Lectors.db WHERE data='25/12/2006'",
             "SELECT CAST(nom AS INTEGER) FROM Lectors.db", "SELECT * FROM Lectors.db WHERE " + QString(50'000, '('),
             "DELETE FROM Lectors.db"})
        EXPECT_THROW(db::all(statement), db::Error) << statement.left(80).toStdString();
}

TEST_F(Dialect, AnAlterIsAllOrNothingAndKeepsRowsIndexesAndTheCounter) {
    db::execute("DELETE FROM 'Prestecs.db' WHERE autoindex=3");
    for (const char* statement :
         {"ALTER TABLE 'Prestecs.db' ADD nou DATE, DROP cap", "ALTER TABLE 'Prestecs.db' DROP dies, ADD DNI CHAR(2)",
          "CREATE TABLE 'PRESTECS.DB' (a DATE)", "DROP TABLE 'Cap.db'"})
        EXPECT_THROW(db::execute(statement), db::Error) << statement;
    check({{"SELECT * FROM 'Prestecs.db'", "1,D,7,0,|2,A,30,2,"}});

    db::execute("ALTER TABLE 'Prestecs.db' DROP n_avis, ADD n_avis CHAR(2), DROP COLUMN index");
    EXPECT_EQ(db::insert("Prestecs.db", {{"n_avis", "123"}}), 4);
    check({{"SELECT * FROM 'Prestecs.db'", "1,D,7,|2,A,30,|4,,,12"}});
    EXPECT_THAT(db::connection().driver().indexesOf("prestecs"), ElementsAre(QStringList{"dni"}));
}

}  // namespace
}  // namespace kelpo::test
