#include "platform/database/database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <utility>

#include "platform/base/text.h"
#include "platform/database/engine/connection.h"
#include "platform/database/engine/file_driver.h"

namespace kelpo::db {
namespace {

std::unique_ptr<Connection> current;

/// The table of a move's copy until the alias file points at it, whose one row says whose copy it is, and, once the
/// copy is whole and checked, the fingerprint of the file that it was made from.
const QString unfinishedMoveTable = "_kelpo_unfinished_move";

/// A server's database that a library's alias file names holds the moved library itself, whatever mark of its copy a
/// move cut off at its end has left there; without the mark, no later move takes it for a copy to replace.
void dropMoveMark(Driver& driver) {
    try {
        if (driver.storedTable(unfinishedMoveTable).columns.size() > 0)
            driver.run("DROP TABLE " + quotedName(unfinishedMoveTable));
    } catch (const Error&) {
        // An account that may not drop it still works on the library.
    }
}

}  // namespace

Connection& connection() {
    if (!current) throw Error(Error::Missing, "La base de dades no és oberta.");
    return *current;
}

QString fileIn(const QString& dataFolder) {
    return QDir(dataFolder).filePath("kelpo.db");
}

void open(const Place& place) {
    current = std::make_unique<Connection>(place, Driver::OpenExisting);
    if (!place.isFile()) dropMoveMark(current->driver());
}

void create(const Place& place) {
    current = std::make_unique<Connection>(place, Driver::CreateNew);
}

void close() {
    current.reset();
}

void removeFile(const QString& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(file + suffix);
}

void dropAllTables() {
    Driver& driver = connection().driver();
    transaction([&] {
        for (const QString& name : driver.tableNames()) driver.dropTable(name);
    });
}

int execute(const QString& statement, const Params& params) {
    return connection().execute(statement, params);
}

int insert(const QString& table, const Params& columns) {
    QString names, marks;
    Params params;
    for (const auto& [column, value] : columns) {
        params.emplace_back('p' + QString::number(params.size()), value);
        names += ',' + quoted(column);
        marks += ",:" + params.back().first;
    }
    execute("INSERT INTO " + quoted(table) + " (" + names.mid(1) + ") VALUES (" + marks.mid(1) + ')', params);
    return int(connection().driver().lastRowId());
}

Records all(const QString& select, const Params& params) {
    return connection().fetch(connection().bindSelect(select, params));
}

void forEachRow(const QString& select, const Params& params, const std::function<void(const Record&)>& row) {
    connection().forEachUnorderedRow(connection().bindSelect(select, params), row);
}

Record first(const QString& select, const Params& params) {
    Records records = connection().fetch(connection().bindSelect(select, params), 1);
    return records.empty() ? Record() : std::move(records.front());
}

Value scalar(const QString& select, const Params& params) {
    return first(select, params).at(0);
}

QStringList texts(const QString& select, const Params& params) {
    QStringList list;
    for (const Record& record : all(select, params)) list << record.at(0).text();
    return list;
}

QStringList textsInDictionaryOrder(const QString& select, const Params& params) {
    std::vector<std::string> texts;
    forEachRow(select, params, [&](const Record& record) { texts.push_back(record.at(0).text().toStdString()); });
    std::ranges::sort(
        texts, [](const std::string& left, const std::string& right) { return dictionaryCompare(left, right) < 0; });
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (const std::string& text : texts) list << QString::fromStdString(text);
    return list;
}

void sortInDictionaryOrder(Records& records, const QStringList& columns) {
    if (records.empty()) return;
    // Each text made once, where a comparison of records would make both of its texts again.
    struct Keyed {
        std::vector<std::string> keys;
        size_t index;
    };
    std::vector<int> positions;
    for (const QString& column : columns) positions.push_back(records.front().columns().indexOf(column));
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (size_t index = 0; index < records.size(); ++index) {
        Keyed& entry = keyed.emplace_back(Keyed{{}, index});
        for (const int position : positions) entry.keys.push_back(records[index].at(position).text().toStdString());
    }
    std::ranges::stable_sort(keyed, [](const Keyed& left, const Keyed& right) {
        for (size_t key = 0; key < left.keys.size(); ++key)
            if (const int order = dictionaryCompare(left.keys[key], right.keys[key]); order != 0) return order < 0;
        return false;
    });
    Records sorted;
    sorted.reserve(records.size());
    for (const Keyed& entry : keyed) sorted.push_back(std::move(records[entry.index]));
    records = std::move(sorted);
}

Records allInDictionaryOrder(const QString& select, const Params& params, const QStringList& columns) {
    Records records;
    forEachRow(select, params, [&](const Record& record) { records.push_back(record); });
    sortInDictionaryOrder(records, columns);
    return records;
}

bool exists(const QString& select, const Params& params) {
    return connection().hasRows(connection().bindSelect(select, params));
}

const Columns& columnsOf(const QString& table) {
    return connection().table(table).columns;
}

bool hasTable(const QString& table) {
    return connection().hasTable(table);
}

namespace {

/// Whether one of the indexes, or else the search index that `UPPER(column)` asks for, covers the columns.
bool covers(const StoredTable& stored, const QStringList& columns,
            const std::function<std::vector<QStringList>()>& indexes) {
    if (const QString only = columns.value(0).trimmed();
        columns.size() == 1 && only.startsWith("UPPER(", Qt::CaseInsensitive) && only.endsWith(')')) {
        const QString column = only.mid(6).chopped(1).trimmed();
        return connection().driver().hasSearchIndex(stored, stored.columns[stored.columns.indexOf(column)].name);
    }
    const auto same = [&](const QStringList& indexed) {
        return std::ranges::equal(indexed, columns, [](const QString& a, const QString& b) {
            return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
        });
    };
    return std::ranges::any_of(indexes(), same);
}

}  // namespace

bool hasIndex(const QString& table, const QStringList& columns) {
    const StoredTable& stored = connection().table(table);
    return covers(stored, columns, [&] { return connection().driver().indexesOf(stored.name); });
}

Indexes::Indexes() : ofEach_(connection().driver().indexesOfEach()) {}

bool Indexes::hasTable(const QString& table) const {
    return ofEach_.contains(storedName(table));
}

bool Indexes::has(const QString& table, const QStringList& columns) const {
    const StoredTable& stored = connection().table(table);
    return covers(stored, columns, [&] {
        const auto found = ofEach_.find(stored.name);
        return found == ofEach_.end() ? std::vector<QStringList>{} : found->second;
    });
}

qint64 revision(const QString& table) {
    return connection().revision(storedName(table));
}

QString quoted(const QString& text) {
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

QString bracketedName(const QString& name) {
    return '[' + QString(name).replace(']', "]]") + ']';
}

Transaction::Transaction() {
    connection().begin();
}

Transaction::~Transaction() {
    if (!committed_ && current) current->rollback();
}

void Transaction::commit() {
    connection().commit();
    committed_ = true;
}

bool inTransaction() {
    return current && current->inTransaction();
}

void verify(const QString& file, const QString& password) {
    const QString verdict = FileDriver(file, password, Driver::OpenExisting).integrityVerdict();
    if (verdict != "ok")
        throw Error(Error::Damaged, QString("La base de dades %1 està malmesa: %2").arg(file, verdict));
}

void verify(const Place& place) {
    if (place.isFile()) return verify(fileIn(place.folder), place.password);
    const QString verdict = Driver::open(place, Driver::OpenExisting)->integrityVerdict();
    if (verdict != "ok") throw Error(Error::Damaged, "La base de dades del servidor està malmesa: " + verdict);
}

bool isInUse(const QString& file, const QString& password) {
    try {
        FileDriver(file, password, Driver::OpenExisting).lockOthersOut();
        return false;
    } catch (const Error& error) {
        return error.kind == Error::Busy;
    }
}

void copy(const Place& place, const QString& newFile) {
    if (place.isFile()) return copy(fileIn(place.folder), newFile, place.password);
    const auto source = Driver::open(place, Driver::OpenExisting);
    FileDriver target(newFile, place.password, Driver::CreateNew);
    target.begin(0);
    try {
        copyTables(*source, target);
    } catch (...) {
        target.rollback(0);
        throw;
    }
    target.commit(0);
    target.checkpoint();
}

bool isInUse(const Place& place) {
    if (place.isFile()) return isInUse(fileIn(place.folder), place.password);
    try {
        Driver::open(place, Driver::OpenExisting)->lockOthersOut();
        return false;
    } catch (const Error& error) {
        return error.kind == Error::Busy;
    }
}

namespace {

/// A database open as the current one for a while, in place of the one that was, which is current again after.
class OpenInstead {
public:
    OpenInstead(const Place& place, Driver::Mode mode)
        : before_(std::exchange(current, std::make_unique<Connection>(place, mode))) {}
    OpenInstead(const OpenInstead&) = delete;
    OpenInstead& operator=(const OpenInstead&) = delete;
    ~OpenInstead() { current = std::move(before_); }

private:
    std::unique_ptr<Connection> before_;
};

/// Onto the open database of a server, in one transaction: the tables of the source, and then the indexes that only
/// a server keeps, which `makeIndexes` makes as the opening of a library would, so that the library opens with none
/// left to make. Then the statistics of every table, those of the searched texts too, which leaves the server's own
/// vacuuming nothing to do. Gives the number of rows of each table.
std::map<QString, qint64> copyOntoServer(Driver& source, bool replacing, const std::function<void()>& makeIndexes,
                                         const RewrittenColumns& rewritten, const QString& moveMark = {}) {
    Driver& target = connection().driver();
    std::map<QString, qint64> copied;
    transaction([&] {
        copied = copyTables(source, target, replacing, rewritten);
        makeIndexes();
        if (moveMark.isEmpty()) return;
        target.run("DROP TABLE IF EXISTS " + quotedName(unfinishedMoveTable));
        target.run("CREATE TABLE " + quotedName(unfinishedMoveTable) + " (mark text NOT NULL, copied text)");
        const auto mark = target.prepare("INSERT INTO " + quotedName(unfinishedMoveTable) + " VALUES (" +
                                         target.rowParameter(1) + ')');
        mark->bind(1, moveMark);
        mark->run();
    });
    target.refreshStatistics();
    return copied;
}

}  // namespace

void restoreOnServer(const QString& file, const Place& server, const std::function<void()>& makeIndexes,
                     const RewrittenColumns& rewritten) {
    FileDriver source(file, server.password, Driver::OpenExisting);
    const OpenInstead target(server, Driver::OpenExisting);
    copyOntoServer(source, true, makeIndexes, rewritten);
    dropMoveMark(connection().driver());
}

std::optional<UnfinishedMove> unfinishedMove(const Place& server) {
    std::unique_ptr<Driver> driver;
    try {
        driver = Driver::open(server, Driver::OpenExisting);
    } catch (const Error& error) {
        // Not a library's, nor a move's: an empty database among them.
        if (error.kind == Error::Unreadable) return std::nullopt;
        throw;
    }
    const StoredTable table = driver->storedTable(unfinishedMoveTable);
    if (table.columns.size() == 0) return std::nullopt;
    const QString mark = driver->run("SELECT mark FROM " + quotedName(unfinishedMoveTable)).text();
    // The mark of an earlier build tells no stage: it is taken, as that build took it, for a copy under way.
    const bool staged =
        std::ranges::any_of(table.columns, [](const ColumnDef& column) { return column.name == "copied"; });
    return UnfinishedMove{
        mark, staged ? driver->run("SELECT copied FROM " + quotedName(unfinishedMoveTable)).text() : QString()};
}

void finishMove(const Place& server, const QString& mark) {
    if (const std::optional<UnfinishedMove> found = unfinishedMove(server); !found || found->mark != mark) return;
    Driver::open(server, Driver::OpenExisting)->run("DROP TABLE IF EXISTS " + quotedName(unfinishedMoveTable));
}

void reopenMove(const Place& server, const QString& mark) {
    if (const std::optional<UnfinishedMove> found = unfinishedMove(server); !found || found->mark != mark) return;
    Driver::open(server, Driver::OpenExisting)->run("UPDATE " + quotedName(unfinishedMoveTable) + " SET copied = NULL");
}

qint64 moveToServer(const Place& file, const Place& server, const std::function<void()>& makeIndexes,
                    const RewrittenColumns& rewritten, const QString& mark, const QString& copiedFrom) {
    const auto source = Driver::open(file, Driver::OpenExisting);
    const std::optional<UnfinishedMove> found = unfinishedMove(server);
    if (found && found->mark != mark)
        throw Error(Error::Statement,
                    "La base de dades del servidor té la còpia inacabada del trasllat d'una altra biblioteca, i aquest "
                    "trasllat no hi ha escrit res.");
    // A whole copy may be the library itself, which an alias file already names: it is never replaced, and the
    // creation of a new copy refuses a database with tables.
    const bool again = found && !found->isWhole();
    const OpenInstead target(server, again ? Driver::OpenExisting : Driver::CreateNew);
    const std::map<QString, qint64> copied = copyOntoServer(*source, again, makeIndexes, rewritten, mark);
    if (rowCounts(connection().driver()) != copied || rowCounts(*source) != copied)
        throw Error(Error::Damaged, "Les taules del servidor no tenen les mateixes files que l'arxiu.");
    // From here on, whichever alias file names the server, the copy stays.
    if (!mark.isEmpty()) {
        const auto whole = connection().driver().prepare("UPDATE " + quotedName(unfinishedMoveTable) +
                                                         " SET copied = " + connection().driver().rowParameter(1));
        whole->bind(1, copiedFrom);
        whole->run();
    }
    qint64 rows = 0;
    for (const auto& [table, count] : copied) rows += count;
    return rows;
}

QString fingerprint(const Place& file) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QString database = fileIn(file.folder);
    for (const QString& part : {database, database + "-wal"}) {
        QFile bytes(part);
        // A log that is not there, or holds nothing, is no write.
        if (!bytes.exists() && part != database) continue;
        if (!bytes.open(QIODevice::ReadOnly) || !hash.addData(&bytes))
            throw Error(Error::Unreadable, "No es pot llegir " + part + ": " + bytes.errorString());
    }
    return QString::fromLatin1(hash.result().toHex());
}

void copy(const QString& file, const QString& newFile, const QString& password) {
    FileDriver source(file, password, Driver::OpenExisting);
    FileDriver target(newFile, password, Driver::CreateNew);
    source.copyInto(target);
    target.checkpoint();
}

}  // namespace kelpo::db
