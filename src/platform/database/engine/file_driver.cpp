#include "platform/database/engine/file_driver.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "platform/base/text.h"
#include "platform/database/engine/catalog.h"

namespace kelpo::db {
namespace {

[[noreturn]] void fail(sqlite3* handle, int code) {
    const QString detail = QString::fromUtf8(sqlite3_errmsg(handle));
    switch (code & 0xFF) {
        case SQLITE_CONSTRAINT:
            if (detail.startsWith("NOT NULL"))
                throw Error(Error::BadValue, QString("Cal omplir el camp «%1».").arg(detail.section('.', -1)));
            throw Error(Error::DuplicateKey, "Ja existeix un registre amb aquesta clau.");
        case SQLITE_MISMATCH: throw Error(Error::BadValue, detail);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw Error(Error::Busy, "Un altre lloc de treball té ocupada la base de dades. Torneu-ho a provar.");
        case SQLITE_FULL:
            throw Error(Error::DiskFull, "El disc és ple i no s'ha gravat res. Allibereu espai i torneu-ho a provar.");
        case SQLITE_IOERR:
            throw Error(Error::DiskFull, "No s'ha pogut llegir o escriure al disc. Comproveu que no sigui ple.");
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            throw Error(Error::ReadOnly, "No es pot escriure a la carpeta de dades. Comproveu-ne els permisos.");
        case SQLITE_NOTADB:
            throw Error(
                Error::Unreadable,
                "No es pot obrir la base de dades: la contrasenya de les dades no és correcta o l'arxiu està malmès.");
        case SQLITE_CORRUPT:
            throw Error(Error::Damaged, "La base de dades està malmesa. Cal restaurar-ne una còpia de seguretat.");
        default: throw Error(Error::Statement, QString("Error de la base de dades: %1").arg(detail));
    }
}

std::string_view bytesOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text ? text : "", size_t(sqlite3_value_bytes(value))};
}

QString textOf(sqlite3_value* value) {
    const std::string_view bytes = bytesOf(value);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

/// The number written in `count` digits from `at`.
int digits(std::string_view text, size_t at, size_t count) {
    int number = 0;
    for (size_t i = at; i < at + count && i < text.size(); ++i) number = number * 10 + (text[i] - '0');
    return number;
}

Value valueOf(sqlite3_value* value, Type type) {
    if (sqlite3_value_type(value) == SQLITE_NULL) return {};
    switch (type) {
        case Type::Flag: return sqlite3_value_int(value) != 0;
        case Type::Integer: return sqlite3_value_int64(value);
        case Type::Number: return sqlite3_value_double(value);
        case Type::Date: {
            const std::string_view text = bytesOf(value);
            return QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
        }
        case Type::Time: {
            const std::string_view text = bytesOf(value);
            return QTime(digits(text, 0, 2), digits(text, 3, 2), digits(text, 6, 2));
        }
        default: return textOf(value);
    }
}

void setResult(sqlite3_context* context, const Value& value) {
    switch (value.type()) {
        case Type::Blank: return sqlite3_result_null(context);
        case Type::Flag:
        case Type::Integer: return sqlite3_result_int64(context, value.wideInteger());
        case Type::Number: return sqlite3_result_double(context, value.number());
        default:
            const QByteArray text = storedText(value);
            sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

void convertValue(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto from = Type(sqlite3_value_int(arguments[1])), to = Type(sqlite3_value_int(arguments[2]));
    try {
        setResult(context, valueOf(arguments[0], from).as(to));
    } catch (const Error& error) {
        sqlite3_result_error(context, error.what(), -1);
        sqlite3_result_error_code(context, SQLITE_MISMATCH);
    }
}

void toUpper(sqlite3_context* context, int, sqlite3_value** arguments) {
    setResult(context, upperCase(textOf(arguments[0])));
}

void toLower(sqlite3_context* context, int, sqlite3_value** arguments) {
    setResult(context, textOf(arguments[0]).toLower());
}

/// The pattern of an argument, decoded once for the whole scan.
const std::u32string& patternOf(sqlite3_context* context, sqlite3_value** arguments, int argument,
                                std::u32string& unkept) {
    if (const auto* kept = static_cast<std::u32string*>(sqlite3_get_auxdata(context, argument))) return *kept;
    auto decoded = std::make_unique<std::u32string>(textOf(arguments[argument]).toStdU32String());
    sqlite3_set_auxdata(context, argument, decoded.release(),
                        [](void* kept) { delete static_cast<std::u32string*>(kept); });
    // The engine may decline to keep it, and has then already deleted it.
    if (const auto* kept = static_cast<std::u32string*>(sqlite3_get_auxdata(context, argument))) return *kept;
    return unkept = textOf(arguments[argument]).toStdU32String();
}

/// LIKE of a text against one pattern or more: true when one matches, and blank as OR gives it. The text is decoded
/// once for all the patterns of its row.
template <bool inCapitals>
void like(sqlite3_context* context, int count, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return;
    thread_local std::string subject;
    thread_local std::u32string characters;
    if (const std::string_view text = bytesOf(arguments[0]); text != subject) {
        subject.assign(text);
        decodeCharacters(text, inCapitals, characters);
    }
    bool blank = false;
    std::u32string unkept;
    for (int argument = 1; argument < count; ++argument) {
        if (sqlite3_value_type(arguments[argument]) == SQLITE_NULL) {
            blank = true;
        } else if (likeMatches(characters, patternOf(context, arguments, argument, unkept))) {
            return sqlite3_result_int(context, 1);
        }
    }
    if (!blank) sqlite3_result_int(context, 0);
}

int collate(void*, int leftSize, const void* left, int rightSize, const void* right) {
    return dictionaryCompare({static_cast<const char*>(left), size_t(leftSize)},
                             {static_cast<const char*>(right), size_t(rightSize)});
}

/// Short, even naps: the engine's own growing ones let a busy desk starve the others.
int waitForOtherDesk(void*, int tries) {
    QThread::msleep(1);
    return tries < 20'000;
}

void addFunctions(sqlite3* handle) {
    const auto add = [handle](const char* name, int arguments,
                              void (*function)(sqlite3_context*, int, sqlite3_value**)) {
        sqlite3_create_function(handle, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function, nullptr,
                                nullptr);
    };
    add("convert_value", 3, convertValue);
    add("to_upper", 1, toUpper);
    add("to_lower", 1, toLower);
    add("upper_like", -1, like<true>);
    add("exact_like", 2, like<false>);
    sqlite3_create_collation(handle, "dictionary", SQLITE_UTF8, nullptr, collate);
}

/// The engine's declaration of a column, from which `declaredColumn` gets it back.
QString declaration(const ColumnDef& column, bool isKey) {
    const QString name = quotedName(column.name);
    if (column.automatic) return name + " INTEGER PRIMARY KEY AUTOINCREMENT";
    // INT, since an INTEGER key would be the engine's row id and number itself.
    static const char* const types[] = {"", "BOOLEAN", "INT", "DOUBLE", "TEXT", "DATE", "TIME"};
    const QString type = column.size ? QString("CHAR(%1)").arg(column.size) : types[int(column.type)];
    return name + ' ' + type + (isKey ? " NOT NULL PRIMARY KEY" : "");
}

ColumnDef declaredColumn(const QString& name, const QString& declaredType) {
    static const QHash<QString, Type> types{{"BOOLEAN", Type::Flag},    {"INT", Type::Integer},
                                            {"INTEGER", Type::Integer}, {"DOUBLE", Type::Number},
                                            {"DATE", Type::Date},       {"TIME", Type::Time}};
    const int size = declaredType.startsWith("CHAR(") ? declaredType.mid(5).chopped(1).toInt() : 0;
    return {name, types.value(declaredType, Type::Text), size, declaredType == "INTEGER"};
}

class FileWords : public Words {
public:
    QString parameter(int position, Type) const override { return '?' + QString::number(position); }
    QString ordered(const QString& text) const override { return '(' + text + ") COLLATE dictionary"; }
    QString extreme(const QString& function, const QString& text) const override {
        return function + '(' + ordered(text) + ')';
    }
    QString converted(const QString& sql, Type from, Type to) const override {
        return "convert_value(" + sql + QString(", %1, %2)").arg(int(from)).arg(int(to));
    }
    QString upper(const QString& text) const override { return "to_upper(" + text + ')'; }
    QString lower(const QString& text) const override { return "to_lower(" + text + ')'; }
    QString like(const QString& subject, const QStringList& patterns, Like kind) const override {
        // The engine's own LIKE can use an index, but it refuses long patterns and takes exponential time over some.
        if (kind == Like::Indexed) return subject + " LIKE " + patterns.front();
        return (kind == Like::Capitals ? "upper_like(" : "exact_like(") + subject + ", " + patterns.join(", ") + ')';
    }
    QString daysBetween(const QString& later, const QString& earlier) const override {
        return "CAST(julianday(" + later + ") - julianday(" + earlier + ") AS INT)";
    }
    QString movedDate(const QString& day, const QString& sign, const QString& days) const override {
        return "date(julianday(" + day + ") " + sign + ' ' + days + ')';
    }
    QString datePart(const QString& part, const QString& date) const override {
        if (part == "DOW") return "CAST(strftime('%w', " + date + ") AS INT)";
        static const QHash<QString, QString> places{{"YEAR", "1, 4"}, {"MONTH", "6, 2"}, {"DAY", "9, 2"}};
        return "CAST(substr(" + date + ", " + places[part] + ") AS INT)";
    }
    QString crossJoin() const override { return ", "; }
    QString unindexed(const QString& key) const override { return '+' + key; }
    bool groupsDistinct() const override { return false; }
    bool countsDistinctApart() const override { return true; }
    QString anyValue(const QString&, Type) const override { return {}; }
    QString direction(bool descending) const override { return descending ? " DESC" : ""; }
    QString returning(const QString&) const override { return {}; }
};

class FilePrepared : public Prepared {
public:
    FilePrepared(sqlite3* handle, const QString& sql);

    void bind(int parameter, const Value& value) override;
    Value value(int column, Type type) const override;
    qint64 integer(int column) const override;
    std::string_view bytes(int column) const override;

protected:
    bool step() override;
    void reset() override;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

}  // namespace

FileDriver::FileDriver(const QString& file, const QString& password, Mode mode) : handle_(nullptr, sqlite3_close_v2) {
    const QFileInfo info(file);
    if (mode == CreateNew && info.exists()) throw Error(Error::Statement, "Ja hi ha una base de dades a " + file);
    if (mode == OpenExisting && !info.isFile()) throw Error(Error::Missing, "No es troba la base de dades " + file);
    if (mode == OpenExisting && info.size() == 0) fail(nullptr, SQLITE_CORRUPT);
    if (password.isEmpty()) throw Error(Error::Unreadable, "Falta la contrasenya de les dades.");

    // A new database, a library's or a backup, is its owner's alone, as the folder allows; the engine gives its
    // companion files the same permissions. Whatever stops this stops the engine too, and it says why.
    if (mode == CreateNew)
        (void)QFile(file).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == CreateNew ? SQLITE_OPEN_CREATE : 0);
    const int code = sqlite3_open_v2(file.toUtf8().constData(), &handle, flags, nullptr);
    handle_.reset(handle);
    if (code != SQLITE_OK) fail(handle, code);

    // Plain SQLite answers nothing here, and would write the file in the clear.
    if (run("PRAGMA cipher_version").isBlank())
        throw Error(Error::Unreadable, "El motor de base de dades d'aquest ordinador no sap xifrar.");
    const QByteArray key = password.toUtf8();
    sqlite3_key(handle, key.constData(), int(key.size()));
    run("PRAGMA cipher_compatibility = 3");
    sqlite3_busy_handler(handle, waitForOtherDesk, nullptr);
    addFunctions(handle);
    run("SELECT count(*) FROM sqlite_master");
    for (const char* pragma :
         {"journal_mode = WAL", "synchronous = FULL", "cache_size = -131072", "temp_store = MEMORY",
          "case_sensitive_like = ON", "wal_autocheckpoint = 4000", "journal_size_limit = 16777216"})
        run(QString("PRAGMA ") + pragma);
}

QString FileDriver::integrityVerdict() {
    return run("PRAGMA integrity_check(1)").text();
}

void FileDriver::checkpoint() {
    run("PRAGMA wal_checkpoint(TRUNCATE)");
}

void FileDriver::copyInto(FileDriver& other) {
    sqlite3_backup* backup = sqlite3_backup_init(other.handle(), "main", handle(), "main");
    if (!backup) fail(other.handle(), sqlite3_errcode(other.handle()));
    const int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) fail(other.handle(), code);
}

void FileDriver::lockOthersOut() {
    sqlite3_busy_handler(handle(), nullptr, nullptr);
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("BEGIN EXCLUSIVE");
}

FileDriver::~FileDriver() = default;

Prepared& FileDriver::cached(const QString& sql) {
    std::unique_ptr<Prepared>& statement = statements_[sql];
    if (!statement) statement = prepare(sql);
    return *statement;
}

void FileDriver::begin(int depth) {
    cached(depth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT inner_action").run();
}

void FileDriver::commit(int depth) {
    cached(depth == 0 ? "COMMIT" : "RELEASE inner_action").run();
}

void FileDriver::rollback(int depth) {
    run(depth == 0 ? "ROLLBACK" : "ROLLBACK TO inner_action");
    if (depth > 0) run("RELEASE inner_action");
}

qint64 FileDriver::othersVersion() {
    Prepared& version = cached("PRAGMA data_version");
    qint64 others = 0;
    version.forEachRow([&] {
        others = version.integer(0);
        return false;
    });
    return others;
}

void FileDriver::beginSnapshot() {
    run("BEGIN");
    run("SELECT count(*) FROM sqlite_master");
}

qint64 FileDriver::counter(const StoredTable& table) {
    const auto last = prepare("SELECT seq FROM sqlite_sequence WHERE name = ?");
    last->bind(1, table.name);
    return last->firstValue(Type::Integer).wideInteger();
}

void FileDriver::setCounter(const StoredTable& table, qint64 last) {
    for (const char* sql :
         {"DELETE FROM sqlite_sequence WHERE name = ?1", "INSERT INTO sqlite_sequence VALUES (?1, ?2)"}) {
        const auto statement = prepare(sql);
        statement->bind(1, table.name);
        statement->bind(2, last);
        statement->run();
    }
}

StoredTable FileDriver::storedTable(const QString& name) {
    StoredTable result{name};
    const auto info = prepare("PRAGMA table_info(" + quotedName(name) + ')');
    info->forEachRow([&] {
        if (info->integer(5)) result.key = result.columns.size();
        result.columns.add(declaredColumn(info->value(1, Type::Text).text(), info->value(2, Type::Text).text()));
        return true;
    });
    return result;
}

QStringList FileDriver::tableNames() {
    return prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")->texts();
}

void FileDriver::createTable(const QString& name, const Columns& columns, int key) {
    QStringList declarations;
    for (int i = 0; i < columns.size(); ++i) declarations << declaration(columns[i], i == key);
    run("CREATE TABLE " + quotedName(name) + " (" + declarations.join(", ") + ')');
}

void FileDriver::createIndex(const QString& table, const QStringList& columns) {
    QStringList list;
    for (const QString& column : columns) list << quotedName(column);
    const QString index = table + "_by_" + columns.join('_').toCaseFolded();
    // A table changed in place keeps its indexes.
    run("CREATE INDEX IF NOT EXISTS " + quotedName(index) + " ON " + quotedName(table) + " (" + list.join(", ") + ')');
}

std::vector<QStringList> FileDriver::indexesOf(const QString& table) {
    std::vector<QStringList> indexes;
    const auto names = prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND sql NOT NULL AND tbl_name = ?");
    names->bind(1, table);
    names->forEachRow([&] {
        const auto info = prepare("PRAGMA index_info(" + quotedName(names->value(0, Type::Text).text()) + ')');
        QStringList& columns = indexes.emplace_back();
        info->forEachRow([&] {
            columns << info->value(2, Type::Text).text();
            return true;
        });
        return true;
    });
    return indexes;
}

/// The engine cannot drop a column, so the table is made anew; columns that are only added go to its end in place,
/// which on a large table is far faster.
void FileDriver::rebuildTable(const StoredTable& old, const Columns& changed, int key, const QStringList& kept) {
    const bool onlyAdds = kept.size() == old.columns.size() && key == old.key &&
                          std::all_of(changed.begin() + old.columns.size(), changed.end(),
                                      [](const ColumnDef& column) { return !column.automatic; });
    if (onlyAdds) {
        for (int i = old.columns.size(); i < changed.size(); ++i)
            run("ALTER TABLE " + quotedName(old.name) + " ADD COLUMN " + declaration(changed[i], false));
        return;
    }
    createTable("altered", changed, key);
    if (key >= 0 && changed[key].automatic) {
        const auto counter =
            prepare("INSERT INTO sqlite_sequence SELECT 'altered', seq FROM sqlite_sequence WHERE name = ?");
        counter->bind(1, old.name);
        counter->run();
    }
    QStringList copied;
    for (const QString& column : kept) copied << quotedName(column);
    if (copied.isEmpty()) copied << "_rowid_";
    const QString name = quotedName(old.name);
    run("INSERT INTO altered (" + copied.join(", ") + ") SELECT " + copied.join(", ") + " FROM " + name +
        " ORDER BY _rowid_");
    dropTable(old.name);
    run("ALTER TABLE altered RENAME TO " + name);
}

void FileDriver::dropTable(const QString& name) {
    // Emptied first, the table's pages go without a copy of each being kept for the statement's undo, which would be
    // held in memory: a large table drops in a fraction of the memory, and sooner.
    run("DELETE FROM " + quotedName(name));
    Driver::dropTable(name);
}

QString FileDriver::rowParameter(int position) const {
    return '?' + QString::number(position);
}

int FileDriver::changedRows() const {
    return sqlite3_changes(handle());
}

qint64 FileDriver::lastRowId() {
    return sqlite3_last_insert_rowid(handle());
}

bool FileDriver::inTransaction() const {
    return !sqlite3_get_autocommit(handle());
}

/// On a full disk the engine undoes the whole transaction itself.
Error FileDriver::undoneTransaction() const {
    return {Error::DiskFull, "L'operació s'ha desfet per un error del disc i no s'ha gravat res."};
}

std::unique_ptr<Prepared> FileDriver::prepare(const QString& sql) {
    return std::make_unique<FilePrepared>(handle(), sql);
}

const Words& fileWords() {
    static const FileWords words;
    return words;
}

const Words& FileDriver::words() const {
    return fileWords();
}

FilePrepared::FilePrepared(sqlite3* handle, const QString& sql) : statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr);
    statement_.reset(statement);
    if (code != SQLITE_OK) fail(handle, code);
}

void FilePrepared::bind(int parameter, const Value& value) {
    sqlite3_stmt* statement = statement_.get();
    if (parameter > sqlite3_bind_parameter_count(statement)) return;
    int code = SQLITE_OK;
    switch (value.type()) {
        case Type::Blank: code = sqlite3_bind_null(statement, parameter); break;
        case Type::Flag:
        case Type::Integer: code = sqlite3_bind_int64(statement, parameter, value.wideInteger()); break;
        case Type::Number: code = sqlite3_bind_double(statement, parameter, value.number()); break;
        default:
            const QByteArray text = storedText(value);
            code = sqlite3_bind_text(statement, parameter, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (code != SQLITE_OK) fail(sqlite3_db_handle(statement), code);
}

bool FilePrepared::step() {
    const int code = sqlite3_step(statement_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) fail(sqlite3_db_handle(statement_.get()), code);
    return code == SQLITE_ROW;
}

void FilePrepared::reset() {
    sqlite3_reset(statement_.get());
}

Value FilePrepared::value(int column, Type type) const {
    return valueOf(sqlite3_column_value(statement_.get(), column), type);
}

qint64 FilePrepared::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string_view FilePrepared::bytes(int column) const {
    return bytesOf(sqlite3_column_value(statement_.get(), column));
}

}  // namespace kelpo::db
