#include "collection/inventory/inventory.h"
#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "schema/new_library.h"
#include "schema/schema.h"
#include "statistics/daily_counters.h"
#include "support/mail_server.h"
#include "support/program_test.h"
#include "system/soak.h"
#include "system/strikes.h"
#include "upgrade/upgrade_test.h"

namespace kelpo::test {
namespace {

/// Each row of a selection as one text.
QStringList rowTexts(const QString& select) {
    QStringList rows;
    for (const db::Record& row : db::all(select)) {
        QStringList values;
        for (const db::ColumnDef& column : row.columns()) values << row[column.name].text();
        rows << values.join('|');
    }
    return rows;
}

/// A desk of another process is killed at random moments of one long task, over and over; after each kill the
/// library must hold all that the desk told as done, and nothing half done.
class Kills : public ProgramTest {
protected:
    /// Runs `check` on the library as the killed desk left it.
    template <class Check>
    void afterTheKill(const Check& check) {
        ASSERT_NO_THROW(db::verify(place));
        db::open(place);
        check();
        db::close();
    }

    QString lateLoanOf(const QString& card) {
        const QString document = library.addDocument("Solitud");
        library.lend(document, card, {{"datapreste", today().addDays(-40)}, {"dataretorn", today().addDays(-10)}});
        return document;
    }

    const int kills = rounds(4, 1000);
    const db::Place place = libraryPlace(modul_dades->alias);
    Strikes strikes{aliasFile(), seed()};
};

/// Told: how many readers of the batch are done. Half: a reader whose loans do not all have the reminder, or one with
/// a reminder and no letter. A letter can only be recorded once the server took it, so the letter of the reader under
/// way when the desk died may have gone unrecorded, and goes again with the next batch: that one, and no other.
TEST_F(Kills, AMailBatchRecordsEveryLetterThatLeftOnceAndNoneThatDidNot) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    QStringList cards;
    db::transaction([&] {
        for (int reader = 0; reader < 6; ++reader) {
            cards << library.addReader("Puig", "Marta", {{"e_correu", QString("lector%1@a.example").arg(reader)}});
            lateLoanOf(cards.last());
            if (reader % 2) lateLoanOf(cards.last());
        }
    });
    stop();
    QMap<QString, int> before;
    for (int round = 0; round <= kills && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const QByteArrayList told = strikes.run({"remind"});
        // A letter that the desk had sent whole before it died may still be on its way into the server's folder.
        QStringList recipients, settled = server.received("recipients");
        while (settled != recipients) {
            recipients = settled;
            QThread::msleep(150);
            settled = server.received("recipients");
        }
        QMap<QString, int> letters;
        for (const QString& recipient : recipients) ++letters[recipient];
        const qsizetype done = told.contains("done") ? cards.size() : told.isEmpty() ? 0 : told.last().toInt();
        afterTheKill([&] {
            int unrecorded = 0;
            for (qsizetype index = 0; index < cards.size(); ++index) {
                const QString address = QString("lector%1@a.example").arg(index);
                QList<int> reminders;
                for (const QString& level :
                     db::texts("SELECT n_avis FROM 'Prestecs.db' WHERE dni=:dni", {{"dni", cards[index]}}))
                    reminders << level.toInt();
                const int sent = letters.value(address) - before.value(address);
                ASSERT_EQ(std::ranges::count(reminders, reminders[0]), reminders.size()) << "half done " << index;
                EXPECT_LE(sent, 1) << index;
                EXPECT_EQ(reminders[0], index < done ? 1 : reminders[0]) << "told, but not recorded " << index;
                EXPECT_LE(reminders[0], sent) << "recorded, but never sent " << index;
                unrecorded += sent - reminders[0];
            }
            EXPECT_LE(unrecorded, 1);
            db::execute("UPDATE 'Prestecs.db' SET n_avis=0, data_darrer_avis=NULL");
        });
        before = letters;
    }
}

/// Told: the number of each scan kept. Half cannot be, as a scan is one row; but none may be kept twice, and only
/// the one under way when the desk died may be kept untold.
TEST_F(Kills, AnInventoryScanKeepsEachToldScanOnceAndNoOther) {
    constexpr int batch = 6;
    db::transaction([&] {
        for (int document = 0; document < (kills + 1) * batch; ++document) library.addDocument("Solitud");
    });
    startInventory({});
    stop();
    for (int first = 1; first < (kills + 1) * batch && !HasFailure(); first += batch) {
        SCOPED_TRACE(first);
        const QByteArrayList told = strikes.run({"scan", QString::number(first), QString::number(first + batch - 1)});
        afterTheKill([&] {
            int untold = 0;
            for (int number = first; number < first + batch; ++number) {
                const QString document = QString::asprintf("LLI%06d", number);
                const int kept = int(
                    db::scalar("SELECT COUNT(*) FROM 'Inventari.db' WHERE nregistre=:number", {{"number", document}})
                        .integer());
                EXPECT_EQ(kept, told.contains(document.toUtf8()) ? 1 : kept) << document.toStdString();
                EXPECT_LE(kept, 1) << document.toStdString();
                if (!told.contains(document.toUtf8())) untold += kept;
            }
            EXPECT_LE(untold, 1);
        });
    }
}

/// The range of days from the chosen one on is either all as it was or all counted again: never some days of each.
TEST_F(Kills, ARecalculationLeavesTheOldDaysOrTheNewOnes) {
    const QDate first = today().addDays(-60), chosen = today().addDays(-45);
    db::transaction([&] {
        for (int reader = 0; reader < 40; ++reader) {
            const QString card = library.addReader("Puig", "Marta");
            const QDate day = first.addDays(reader);
            library.lend(
                library.addDocument("Solitud"), card,
                {{"datapreste", day}, {"dataretorn", day.addDays(21)}, {"retornat", "Si"}, {"d_retornat", day}});
        }
    });
    const QString all = "SELECT * FROM 'Estadistiques.db' ORDER BY data";
    recomputeCountersFrom(first, 0);
    const db::Records stored = db::all(all);
    const QStringList old = rowTexts(all);
    // Loans entered late, which the recalculation counts.
    for (int late = 0; late < 10; ++late)
        library.lend(library.addDocument("Bearn"), library.addReader("Tard", "Lector"),
                     {{"datapreste", chosen.addDays(late)}, {"retornat", "No"}});
    recalculateCountersFrom(chosen);
    const QStringList recalculated = rowTexts(all);
    ASSERT_NE(recalculated, old);
    const auto putBack = [&] {
        db::transaction([&] {
            db::execute("DELETE FROM 'Estadistiques.db'");
            for (const db::Record& row : stored) {
                db::Params values;
                for (const db::ColumnDef& column : row.columns()) values.emplace_back(column.name, row[column.name]);
                db::insert("Estadistiques.db", values);
            }
        });
    };
    putBack();
    stop();
    for (int round = 0; round <= kills && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const QByteArrayList told = strikes.run({"recalculate", dateText(chosen)});
        afterTheKill([&] {
            const QStringList rows = rowTexts(all);
            EXPECT_TRUE(rows == recalculated || (rows == old && !told.contains("done")))
                << rows.join('\n').toStdString();
            putBack();
        });
    }
}

/// The loan history before the day before the chosen one is either all there or all gone, and nothing else goes.
TEST_F(Kills, APurgeRemovesTheWholeHistoryBeforeTheDayOrNothing) {
    const QDate chosen = today().addDays(-30);
    const QString marta = library.addReader("Puig", "Marta"), book = library.addDocument("Solitud");
    const auto addHistory = [&] {
        db::transaction([&] {
            // Some after the day, and some not returned yet, which stay.
            for (int day = 0; day < 300; ++day) {
                const QDate lent = chosen.addDays(-300 + day + (day % 3 == 0 ? 310 : 0));
                db::insert("Prestecs.db", {{"nregistre", book},
                                           {"dni", marta},
                                           {"datapreste", lent},
                                           {"retornat", day % 7 ? "Si" : "No"},
                                           {"d_retornat", lent.addDays(14)}});
            }
        });
    };
    const auto older = [&] {
        return int(db::scalar("SELECT COUNT(*) FROM 'Prestecs.db' WHERE retornat='Si' AND datapreste<:day",
                              {{"day", chosen.addDays(-1)}})
                       .integer());
    };
    addHistory();
    const int purged = older(), kept = library.count("Prestecs.db") - purged;
    ASSERT_GT(purged, 100);
    stop();
    for (int round = 0; round <= kills && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const QByteArrayList told = strikes.run({"purge", dateText(chosen)});
        afterTheKill([&] {
            const int left = older();
            EXPECT_EQ(library.count("Prestecs.db") - left, kept);
            EXPECT_TRUE(left == 0 || (left == purged && !told.contains("done"))) << left;
            if (left == 0) {
                db::execute("DELETE FROM 'Prestecs.db'");
                addHistory();
            }
        });
    }
}

/// The old folder is only read, whenever the upgrade dies; and the upgrade run again on it ends as one that never
/// died: today's tables, with as many rows in each.
class KilledUpgrade : public OldInstallation {
protected:
    /// Each table of today's schema: its columns and its number of rows.
    static QStringList library() {
        QStringList tables;
        for (const TableDefinition& table : schema())
            tables << QString("%1: %2 (%3)")
                          .arg(table.name, storedColumns(table.name).join(", "),
                               db::scalar("SELECT COUNT(*) FROM " + db::quoted(table.name)).text());
        return tables;
    }

    QMap<QString, QByteArray> oldFolder() const {
        QMap<QString, QByteArray> files;
        // The new database, and its journal, are not the old installation's.
        const QString database = QFileInfo(db::fileIn(dataFolder())).fileName();
        for (const QFileInfo& file : QDir(dataFolder()).entryInfoList(QDir::Files))
            if (!file.fileName().startsWith(database)) files[file.fileName()] = readFile(file.filePath());
        return files;
    }
};

TEST_F(KilledUpgrade, LeavesTheOldFolderAsItWasAndARunAgainEndsWhole) {
    // The first build whose upgrade shows no note, which would need an answer.
    writeOldFolder(dataFolder(), 3312);
    const QMap<QString, QByteArray> untouched = oldFolder();
    Strikes strikes{aliasFile(), seed()};
    ASSERT_THAT(strikes.run({"upgrade"}), testing::Contains("done"));
    db::open(libraryPlace(Alias::read(aliasFile())));
    const QStringList whole = library();
    db::close();
    // The mark of an unfinished run, left behind by one that finished, takes nothing away.
    writeFile(db::fileIn(dataFolder()) + ".actualitzant", {});
    upgrade();
    EXPECT_EQ(library(), whole);
    db::close();
    EXPECT_FALSE(QFileInfo::exists(db::fileIn(dataFolder()) + ".actualitzant"));
    for (int kill = 0; kill < rounds(4, 1000) && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        forgetLibrary();
        strikes.run({"upgrade"});
        EXPECT_EQ(oldFolder(), untouched);
        upgrade();
        EXPECT_EQ(library(), whole);
        db::close();
    }
}

}  // namespace
}  // namespace kelpo::test
