#pragma once

#include "platform/database/data_set.h"
#include "support/database_place.h"
#include "support/program_test.h"

namespace kelpo::test {

/// Four readers, put in against the order of their keys, and their loans.
class SmallDatabase : public testing::Test {
protected:
    explicit SmallDatabase(Engine engine = Engine::OfTheRun) : place(newPlace(folder.path(), "clau", engine)) {
        db::create(place);
        for (
            const char* statement :
            {"CREATE TABLE 'Lectors.db' (dni CHAR(4), nom CHAR(10), ADREÇA1 CHAR(20), 'Codi postal' CHAR(5), telefon NUMERIC,"
             " actiu BOOLEAN, data DATE, hora TIME, text BLOB(240,1), PRIMARY KEY (dni))",
             "CREATE TABLE Prestecs.db (autoindex AUTOINC, dni CHAR(4), dies INTEGER, n_avis CHAR(1), index SMALLINT)",
             "CREATE INDEX ON 'Prestecs.db' (dni)",
             "INSERT INTO 'Lectors.db' VALUES ('D', 'Zoe', 'c\\', '08500', 938851234, 'True', '12/25/2006', '9:05:00', \"l'u\")",
             "INSERT INTO 'Lectors.db' (dni, nom, actiu, data, hora) VALUES ('Ç', 'Àngel', false, '01/02/2007', '15:00:00')",
             "INSERT INTO 'Lectors.db' (dni, nom, actiu, hora) VALUES ('b', 'anna ', \"False\", '0:00:00')",
             "INSERT INTO 'Lectors.db' (dni, nom) VALUES ('A', '')",
             "INSERT INTO 'Prestecs.db' (dni, dies, n_avis) VALUES ('D', 7, '0')",
             "INSERT INTO 'Prestecs.db' (dni, dies, n_avis) VALUES ('A', 30, '2')",
             "INSERT INTO 'Prestecs.db' (dni, dies, n_avis) VALUES ('D', 10, '1')"})
            db::execute(statement);
    }
    ~SmallDatabase() override { db::close(); }

    /// Columns joined by commas, rows by bars.
    static QString shown(const db::Records& rows) {
        QStringList lines;
        for (const db::Record& row : rows) {
            QStringList cells;
            for (int column = 0; column < row.columns().size(); ++column) cells << row.at(column).text();
            lines << cells.join(',');
        }
        return lines.join('|');
    }

    /// Runs the engine's own SQL in another process: the plain shell.
    ToolResult shell(const QString& sql) const { return runElsewhere(place, sql); }

    QTemporaryDir folder;
    const db::Place place;
};

}  // namespace kelpo::test
