#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <set>

#include "platform/old_files/old_table.h"
#include "platform/old_files/old_writer.h"
#include "platform/system/files.h"
#include "support/printers.h"

namespace kelpo::test {
namespace {

using namespace old_files;

std::vector<OldRow> readAll(old_files::OldTable& table) {
    std::vector<OldRow> rows;
    for (OldRow row; table.next(row);) rows.push_back(row);
    return rows;
}

const QString longMemo = QString("Primera línia d'una nota força llarga: àèéíïòóúüç ·l·").repeated(12) + "\r\nFi.";

const std::vector<OldField> everyType{
    {"nregistre", "CHAR(9)"}, {"títol", "CHAR(40)"}, {"dataalta", "DATE"},   {"numero", "INTEGER"},
    {"curt", "SMALLINT"},     {"preu", "NUMERIC"},   {"revisio", "BOOLEAN"}, {"notes", "BLOB(240,1)"},
};

TEST(OldFiles, EachKindReadsBackEveryTypeWithItsAccents) {
    QTemporaryDir folder;
    const std::vector<OldRow> rows{
        {"LLI000001", "L'àvia i el güell", QDate(2003, 2, 28), 1, 7, 12.5, true, longMemo},
        {"LLI000002", "Sense res", QDate(1899, 12, 30), 2, -3, 0.0, false, {}},
        {"LLI000003", {}, {}, {}, {}, {}, {}, "curta"},
        {"LLI000004", "Una nota de moltes pàgines", QDate(2007, 12, 31), 4, 1, 1.0, true, longMemo.repeated(9)},
    };
    for (const QString name : {"Llibres.dbf", "Documents.db"}) {
        SCOPED_TRACE(name.toStdString());
        writeOldTable(folder.filePath(name), everyType, rows, name.endsWith(".db"));
        // Behind the data password, a Paradox table's memos are encrypted too.
        if (name.endsWith(".db")) {
            EXPECT_FALSE(readFile(folder.filePath("Documents.mb")).contains(windows1252("Primera línia")));
        }
        const auto table = openOldTable(folder.filePath(name));
        EXPECT_EQ(table->name(), name);
        ASSERT_EQ(table->fields().size(), everyType.size());
        EXPECT_EQ(table->fields()[1].name.toLower(), "títol");
        EXPECT_EQ(table->fields()[1].type, db::Type::Text);
        EXPECT_EQ(table->fields()[1].size, 40);
        EXPECT_EQ(table->fields()[2].type, db::Type::Date);
        EXPECT_EQ(table->fields()[3].type, db::Type::Integer);
        EXPECT_EQ(table->fields()[5].type, db::Type::Number);
        EXPECT_EQ(table->fields()[6].type, db::Type::Flag);
        EXPECT_EQ(table->fields()[7].type, db::Type::Text);
        EXPECT_EQ(table->fields()[7].size, 0);
        EXPECT_EQ(table->key(), name.endsWith(".db") ? 0 : -1);
        EXPECT_EQ(table->rowCount(), 4);
        const std::vector<OldRow> read = readAll(*table);
        ASSERT_EQ(read.size(), rows.size());
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t field = 0; field < everyType.size(); ++field)
                EXPECT_EQ(read[row][field], rows[row][field]) << "row " << row << ", field " << field;
        EXPECT_TRUE(table->rowFault().isEmpty());
    }
}

TEST(OldFiles, ParadoxKeepsTimesAndAnEngineNumberedField) {
    QTemporaryDir folder;
    writeParadox(folder.filePath("Agenda.db"), {{"index", "AUTOINC"}, {"Hora", "TIME"}, {"fet", "CHAR(2)"}},
                 {{1, QTime(9, 5, 30), "Si"}, {2, QTime(0, 0), "No"}});
    const auto table = openOldTable(folder.filePath("Agenda.db"));
    EXPECT_TRUE(table->fields()[0].automatic);
    EXPECT_EQ(table->fields()[1].type, db::Type::Time);
    const std::vector<OldRow> read = readAll(*table);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0], (OldRow{1, QTime(9, 5, 30), "Si"}));
    EXPECT_EQ(read[1][0], db::Value(2));
}

TEST(OldFiles, ADbaseTableLeavesOutItsDeletedRecords) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Festius.dbf");
    writeDbase(path, {{"data", "DATE"}}, {{QDate(2006, 1, 6)}, {QDate(2006, 4, 17)}, {QDate(2006, 6, 24)}});
    QByteArray bytes = readFile(path);
    bytes[32 + 32 + 1 + 9] = '*';  // the second record
    writeFile(path, bytes);
    const auto table = openOldTable(path);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(readAll(*table), (std::vector<OldRow>{{QDate(2006, 1, 6)}, {QDate(2006, 6, 24)}}));
}

/// A large table is read from its file a piece at a time; records deleted at a piece's edges stay out.
TEST(OldFiles, ALargeDbaseTableComesWholeAcrossThePiecesOfItsFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Llibres.dbf");
    const int count = 10'000, recordSize = 1 + 9 + 250 + 9, perPiece = (1 << 20) / recordSize;
    writeDbase(path, {{"nregistre", "CHAR(9)"}, {"títol", "CHAR(250)"}, {"numero", "INTEGER"}}, count, [](int i) {
        return OldRow{QString("LLI%1").arg(i, 6, 10, QChar('0')), QString("Títol %1").arg(i), i};
    });
    const std::set<int> deleted{0, perPiece - 1, perPiece, 2 * perPiece + 1, count - 1};
    QByteArray bytes = readFile(path);
    const int header = 32 + 3 * 32 + 1;
    for (int record : deleted) bytes[header + record * recordSize] = '*';
    writeFile(path, bytes);

    const auto table = openOldTable(path);
    EXPECT_EQ(table->rowCount(), count - int(deleted.size()));
    std::vector<int> numbers, expected;
    for (OldRow row; table->next(row);) {
        numbers.push_back(int(row[2].integer()));
        if (row[1].text() != QString("Títol %1").arg(row[2].integer())) ADD_FAILURE() << row[1].text().toStdString();
    }
    for (int i = 0; i < count; ++i)
        if (!deleted.contains(i)) expected.push_back(i);
    EXPECT_EQ(numbers, expected);
}

/// Each damage must be refused with the file's name, before a single row is given.
TEST(OldFiles, ADamagedCutOrForeignFileIsRefusedByName) {
    QTemporaryDir folder;
    std::vector<OldRow> rows;
    for (int i = 0; i < 300; ++i) rows.push_back({QString("LLI%1").arg(i, 6, 10, QChar('0')), i});
    const std::vector<OldField> fields{{"nregistre", "CHAR(9)"}, {"numero", "INTEGER"}};
    writeParadox(folder.filePath("Sencer.db"), fields, rows);
    writeDbase(folder.filePath("Sencer.dbf"), fields, rows);
    const QByteArray paradox = readFile(folder.filePath("Sencer.db")), dbase = readFile(folder.filePath("Sencer.dbf"));
    // A header that counts more records than its blocks hold.
    QByteArray overcounted = paradox;
    qToLittleEndian<quint32>(1000, overcounted.data() + 6);
    const std::vector<OldField> twice{{"nom", "CHAR(9)"}, {"numero", "INTEGER"}, {"Nom", "CHAR(9)"}};
    writeParadox(folder.filePath("Dos.db"), twice, {{"a", 1, "b"}});
    writeDbase(folder.filePath("Dos.dbf"), twice, {{"a", 1, "b"}});

    const struct {
        const char* name;
        QByteArray bytes;
        /// What the message says of the damage, in the program's words.
        const char* says;
    } cases[] = {
        {"Tallat.db", paradox.left(paradox.size() / 2), ""},
        {"Tallat.dbf", dbase.left(dbase.size() / 2), ""},
        {"Buit.db", {}, ""},
        {"Estrany.db", QByteArray("Aquest arxiu no és cap taula, sinó una carta.\n").repeated(40), ""},
        {"Estrany.dbf", QByteArray("%PDF-1.4\n").repeated(100), ""},
        {"Capcalera.dbf", dbase.left(40), ""},
        {"Compte.db", overcounted, "la capçalera diu que té 1000 registres, però els blocs només en tenen 300"},
        {"Dos.db", readFile(folder.filePath("Dos.db")), "té dos camps que es diuen «Nom»"},
        {"Dos.dbf", readFile(folder.filePath("Dos.dbf")), "té dos camps que es diuen «NOM»"},
    };
    for (const auto& [name, bytes, says] : cases) {
        SCOPED_TRACE(name);
        writeFile(folder.filePath(name), bytes);
        try {
            const auto table = openOldTable(folder.filePath(name));
            for (OldRow row; table->next(row);) {
            }
            ADD_FAILURE() << "was read";
        } catch (const Error& error) {
            EXPECT_THAT(error.message(), Has(QString("No es pot llegir l'arxiu «%1»: %2").arg(name, says)));
        }
    }
}

/// A folder or a pipe where a table should be is no table to leave out unsaid, and a pipe is never opened.
TEST(OldFiles, AFolderOrAPipeInPlaceOfATableIsRefusedByName) {
    for (const bool pipe : {false, true}) {
        const QTemporaryDir folder;
        writeParadox(folder.filePath("Installacio.db"), {{"c", "INTEGER"}}, {{3692}});
        const QString path = folder.filePath("Lectors.db");
        ASSERT_TRUE(pipe ? mkfifo(path.toLocal8Bit().constData(), 0600) == 0 : QDir().mkdir(path));
        try {
            oldTablesIn(folder.path());
            ADD_FAILURE() << "was listed";
        } catch (const Error& error) {
            EXPECT_THAT(error.message(),
                        Has(pipe ? "«Lectors.db»: no és un arxiu normal" : "«Lectors.db»: és una carpeta"));
        }
    }
}

TEST(OldFiles, AMemoOutsideItsFileMarksOnlyThatRow) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Llibres.dbf");
    writeDbase(path, {{"nregistre", "CHAR(9)"}, {"notes", "BLOB(240,1)"}},
               {{"LLI000001", "bona"}, {"LLI000002", "dolenta"}});
    QByteArray bytes = readFile(path);
    const int second = 32 + 64 + 1 + 20;
    bytes.replace(second + 1 + 9, 10, "     99999");
    writeFile(path, bytes);

    const auto table = openOldTable(path);
    OldRow row;
    ASSERT_TRUE(table->next(row));
    EXPECT_EQ(row[1], db::Value("bona"));
    EXPECT_TRUE(table->rowFault().isEmpty());
    ASSERT_TRUE(table->next(row));
    EXPECT_EQ(row[0], db::Value("LLI000002"));
    EXPECT_TRUE(row[1].isBlank());
    EXPECT_TRUE(table->rowFault().contains("NOTES")) << table->rowFault().toStdString();
}

}  // namespace
}  // namespace kelpo::test
