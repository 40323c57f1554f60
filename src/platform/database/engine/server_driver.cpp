#include "platform/database/engine/server_driver.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <charconv>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRegularExpression>

#include "platform/database/engine/catalog.h"
#include "platform/database/engine/server_route.h"

namespace kelpo::db {
namespace {

/// The table whose one row every writer updates first, in the same transaction: the writers' lock, and the count of
/// the writes that other desks see.
const QString writersTable = "_kelpo_writers";
const QString hiddenRowId = "_rowid_";
/// The tables of our own, which the library's list of tables leaves out.
const QString textsPrefix = "_kelpo_";
constexpr const char* busyMessage = "Un altre lloc de treball té ocupada la base de dades. Torneu-ho a provar.";
constexpr const char* lostMessage =
    "No hi ha connexió amb el servidor de la base de dades. No s'ha gravat res; torneu-ho a provar quan hi torni a "
    "haver connexió.";

/// Our functions, for this session only. The dictionary order is ours on both engines: signs, then digits, then
/// letters without their accent, the middle dot aside, and then the bytes. Conversions are those of Value::as.
/// The order's key is in PL/pgSQL, which keeps its expression's plan for the whole session: written in SQL, it cost
/// each statement that ordered by it some 60 µs more, as much again as a lookup of one row.
const char* const sessionFunctions = R"sql(
CREATE FUNCTION pg_temp.dictionary_key(t text) RETURNS bytea IMMUTABLE STRICT LANGUAGE plpgsql AS $$
BEGIN
  RETURN convert_to(regexp_replace(regexp_replace(regexp_replace(
    upper(regexp_replace(normalize(t, NFD), '[\u0300-\u036f\u00b7]', '', 'g') COLLATE "C.utf8"),
    '([^[:alnum:]])', E'\x01\\1', 'g'), '([[:digit:]])', E'\x02\\1', 'g'), '([[:alpha:]])', E'\x03\\1', 'g'), 'UTF8')
    || '\x00'::bytea || convert_to(t, 'UTF8');
END $$;
CREATE FUNCTION pg_temp.parsed_number(t text) RETURNS double precision IMMUTABLE LANGUAGE plpgsql AS $$
DECLARE n double precision;
BEGIN
  n := replace(t, ',', '.')::double precision;
  RETURN CASE WHEN n IN ('Infinity', '-Infinity', 'NaN') THEN NULL ELSE n END;
EXCEPTION WHEN others THEN RETURN NULL;
END $$;
CREATE FUNCTION pg_temp.as_value(x text, source int, wanted int) RETURNS text IMMUTABLE LANGUAGE plpgsql AS $$
DECLARE
  shown text;
  n double precision;
  numeric_ boolean;
  parts text[];
  y int;
BEGIN
  IF x IS NULL THEN RETURN NULL; END IF;
  shown := CASE source WHEN 1 THEN CASE WHEN x = 'true' THEN 'True' ELSE 'False' END
                       WHEN 3 THEN replace(x, '.', ',')
                       WHEN 5 THEN to_char(x::date, 'DD/MM/YYYY')
                       WHEN 6 THEN to_char(x::time, 'FMHH24:MI:SS')
                       ELSE x END;
  IF wanted = 4 THEN RETURN shown; END IF;
  IF source = wanted THEN RETURN x; END IF;
  IF source = 4 AND trim(x) = '' THEN RETURN NULL; END IF;
  n := CASE WHEN source IN (2, 3) THEN x::double precision WHEN source = 4 THEN pg_temp.parsed_number(x) END;
  numeric_ := n IS NOT NULL;
  IF wanted = 1 THEN
    IF source = 4 AND lower(x) = 'true' OR source <> 4 AND coalesce(n, 0) <> 0 THEN RETURN 'true'; END IF;
    IF lower(shown) = 'false' OR source <> 4 AND numeric_ THEN RETURN 'false'; END IF;
    RAISE EXCEPTION USING ERRCODE = 'KL001', MESSAGE = format('«%s» no és ni cert ni fals.', left(shown, 60));
  ELSIF wanted = 2 THEN
    IF NOT numeric_ OR abs(n) > 2147483647 OR source = 4 AND n <> trunc(n) THEN
      RAISE EXCEPTION USING ERRCODE = 'KL001', MESSAGE = format('«%s» no és un nombre enter vàlid.', left(shown, 60));
    END IF;
    RETURN trunc(n)::bigint::text;
  ELSIF wanted = 3 THEN
    IF NOT numeric_ THEN
      RAISE EXCEPTION USING ERRCODE = 'KL001', MESSAGE = format('«%s» no és un nombre vàlid.', left(shown, 60));
    END IF;
    RETURN n::text;
  ELSIF wanted = 5 THEN
    IF source = 4 THEN
      parts := regexp_match(x, '^\s*(\d{1,2})[/.-](\d{1,2})[/.-](\d{4}|\d{2})(\s+[\d:]+)?\s*$');
      IF parts IS NULL THEN parts := regexp_match(x, '^\s*(\d{2})(\d{2})(\d{4}|\d{2})\s*$'); END IF;
      IF parts IS NOT NULL THEN
        y := parts[3]::int;
        IF length(parts[3]) = 2 THEN y := y + CASE WHEN y < 50 THEN 2000 ELSE 1900 END; END IF;
        BEGIN
          RETURN make_date(y, parts[2]::int, parts[1]::int)::text;
        EXCEPTION WHEN others THEN NULL;
        END;
      END IF;
    END IF;
    RAISE EXCEPTION USING ERRCODE = 'KL001', MESSAGE = format('«%s» no és una data vàlida (dd/mm/aaaa).', left(shown, 60));
  ELSE
    IF source = 4 THEN
      parts := regexp_match(x, '^\s*(\d{1,2}):(\d{1,2})(:(\d{1,2}))?\s*$');
      IF parts IS NOT NULL THEN
        BEGIN
          RETURN make_time(parts[1]::int, parts[2]::int, coalesce(parts[4], '0')::int)::text;
        EXCEPTION WHEN others THEN NULL;
        END;
      END IF;
    END IF;
    RAISE EXCEPTION USING ERRCODE = 'KL001', MESSAGE = format('«%s» no és una hora vàlida (hh:mm).', left(shown, 60));
  END IF;
END $$;
)sql";

QString indexName(const QString& table, const QStringList& columns);

/// A table of more than 40 columns holds records, such as documents, that a change of one name may rewrite by the
/// thousand; narrower tables stay dense.
bool hasWideRows(const Columns& columns) {
    return columns.size() > 40;
}

/// The table that keeps the texts of a searched column of a table of wide rows, beside their row ids.
QString textsTable(const QString& table, const QString& column) {
    return indexName(textsPrefix + table, {"texts", column});
}

/// The trigger function that brings the changes of a table of wide rows to the tables of its searched texts.
QString textsFunction(const QString& table) {
    return indexName(textsPrefix + table, {"texts"});
}

QString typeName(Type type) {
    switch (type) {
        case Type::Flag: return "boolean";
        case Type::Integer: return "bigint";
        case Type::Number: return "double precision";
        case Type::Date: return "date";
        case Type::Time: return "time";
        default: return "text";
    }
}

class ServerWords : public Words {
public:
    QString parameter(int position, Type type) const override {
        return '$' + QString::number(position) + "::" + typeName(type);
    }
    QString literal(const Value& value) const override {
        switch (value.type()) {
            case Type::Flag: return value.flag() ? "TRUE" : "FALSE";
            case Type::Date: return "DATE " + Words::literal(value);
            case Type::Time: return "TIME " + Words::literal(value);
            default: return Words::literal(value);
        }
    }
    QString ordered(const QString& text) const override { return "pg_temp.dictionary_key(" + text + ')'; }
    QString extreme(const QString& function, const QString& text) const override {
        return "(array_agg(" + text + " ORDER BY " + ordered(text) + (function == "MAX" ? " DESC" : "") +
               ") FILTER (WHERE " + text + " IS NOT NULL))[1]";
    }
    QString converted(const QString& sql, Type from, Type to) const override {
        if (from == Type::Integer && to == Type::Number) return "(" + sql + ")::double precision";
        if (from == Type::Flag && (to == Type::Integer || to == Type::Number))
            return "CASE WHEN " + sql + " THEN 1 WHEN NOT " + sql + " THEN 0 END";
        return QString("pg_temp.as_value((%1)::text, %2, %3)::%4")
            .arg(sql)
            .arg(int(from))
            .arg(int(to))
            .arg(typeName(to));
    }
    // Letter by letter, as the program does, whatever the database's own collation; written out, so that a search
    // index over a column in capitals serves it.
    QString upper(const QString& text) const override { return "upper((" + text + ") COLLATE \"C.utf8\")"; }
    QString lower(const QString& text) const override { return "lower((" + text + ") COLLATE \"C.utf8\")"; }
    /// A text that matches a pattern matches it in capitals too, since the server puts a text in capitals letter by
    /// letter, and no letter becomes % or _. So a test of the text as it is comes with that one in capitals, which the
    /// column's one search index serves; the first keeps the result exact.
    QString like(const QString& subject, const QStringList& patterns, Like kind) const override {
        QStringList tests;
        for (const QString& pattern : patterns)
            tests << (kind == Like::Capitals ? capitalsLike(subject, pattern)
                                             : '(' + subject + " LIKE " + pattern + " ESCAPE '' AND " +
                                                   capitalsLike(subject, upper(pattern)) + ')');
        return tests.join(" OR ");
    }
    /// The texts of a column that a table of wide rows keeps apart (`createSearchIndex`) are searched there, and the
    /// row ids found bring the rows.
    QString searchedRows(const QStringList& patterns, Like kind, const Searched& searched,
                         const QStringList& unequal) const override {
        QString rows = "SELECT id FROM " + quotedName(textsTable(searched.table, searched.column)) + " WHERE (" +
                       like("v", patterns, kind) + ')';
        for (const QString& value : unequal) rows += " AND v <> " + value;
        return rows;
    }
    QString capitalsLike(const QString& subject, const QString& pattern) const {
        return upper(subject) + " LIKE " + pattern + " ESCAPE ''";
    }
    QString daysBetween(const QString& later, const QString& earlier) const override {
        return "(" + later + " - " + earlier + ")::bigint";
    }
    QString movedDate(const QString& day, const QString& sign, const QString& days) const override {
        return "(" + day + ' ' + sign + " (" + days + ")::integer)";
    }
    QString datePart(const QString& part, const QString& date) const override {
        return "EXTRACT(" + part + " FROM " + date + ")::bigint";
    }
    QString crossJoin() const override { return " CROSS JOIN "; }
    QString unindexed(const QString& key) const override { return key; }
    bool groupsDistinct() const override { return true; }
    /// The server's own count sorts values that come in order already, which still beats hashing them apart.
    bool countsDistinctApart() const override { return false; }
    QString anyValue(const QString& column, Type type) const override {
        return (type == Type::Flag ? "bool_or(" : "MIN(") + column + ')';
    }
    QString direction(bool descending) const override { return descending ? " DESC NULLS LAST" : " NULLS FIRST"; }
    QString returning(const QString& rowId) const override { return " RETURNING " + rowId; }
};

/// The number written in `count` digits from `at`.
int digits(std::string_view text, size_t at, size_t count) {
    int number = 0;
    for (size_t i = at; i < at + count && i < text.size(); ++i) number = number * 10 + (text[i] - '0');
    return number;
}

QByteArray parameterText(const Value& value) {
    switch (value.type()) {
        case Type::Flag: return value.flag() ? "true" : "false";
        case Type::Integer: return QByteArray::number(value.wideInteger());
        case Type::Number: return QByteArray::number(value.number(), 'g', 17);
        default: return storedText(value);
    }
}

using ResultHandle = std::unique_ptr<PGresult, void (*)(PGresult*)>;

ResultHandle owned(PGresult* result) {
    return {result, PQclear};
}

bool succeeded(const PGresult* result) {
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

/// A statement of the engine, prepared on the server when it first runs. Its parameters are renumbered from 1 in
/// the order of their first use, since the server refuses a statement that skips one.
class ServerPrepared : public Prepared {
public:
    ServerPrepared(ServerDriver& driver, const QString& sql)
        : driver_(driver), driverLifetime_(driver.lifetime()), result_(nullptr, PQclear) {
        static const QRegularExpression placeholder(R"('(?:[^']|'')*'|"(?:[^"]|"")*"|\$(\d+))");
        QString renumbered;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(sql)) {
            if (match.capturedLength(1) == 0) continue;
            const int given = match.captured(1).toInt();
            const auto known = std::ranges::find(positions_, given);
            const auto own = int(known - positions_.begin()) + 1;
            if (known == positions_.end()) positions_.push_back(given);
            renumbered += sql.mid(done, match.capturedStart() - done) + '$' + QString::number(own);
            done = match.capturedEnd();
        }
        sql_ = (renumbered + sql.mid(done)).toUtf8();
        values_.resize(positions_.size());
        isInsert_ = sql_.startsWith("INSERT");
        static const QRegularExpression oneRow(
            R"(^INSERT INTO ("(?:[^"]|"")*") (?:\((?1)(?:, (?1))*\) VALUES \(|DEFAULT VALUES))");
        addsOneRow_ = oneRow.match(QString::fromUtf8(sql_)).hasMatch();
        plans_ = choiceOfPlans();
    }

    ~ServerPrepared() override {
        if (!driverLifetime_.expired() && !name_.isEmpty() && session_ == driver_.session() &&
            PQstatus(driver_.handle()) == CONNECTION_OK && PQtransactionStatus(driver_.handle()) == PQTRANS_IDLE)
            PQclear(PQexec(driver_.handle(), "DEALLOCATE " + name_));
    }

    void bind(int parameter, const Value& value) override {
        const auto known = std::ranges::find(positions_, parameter);
        if (known == positions_.end()) return;
        values_[known - positions_.begin()] =
            value.isBlank() ? std::nullopt : std::optional<QByteArray>(parameterText(value));
    }

    Value value(int column, Type type) const override {
        if (PQgetisnull(result_.get(), row_, column)) return {};
        const std::string_view text = bytes(column);
        switch (type) {
            case Type::Flag: return text == "t" || text == "true" || text == "1";
            case Type::Integer:
                if (text == "t" || text == "f") return qint64(text == "t");
                return QByteArray(text.data(), qsizetype(text.size())).toLongLong();
            case Type::Number: return QByteArray(text.data(), qsizetype(text.size())).toDouble();
            case Type::Date: return QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
            case Type::Time: return QTime(digits(text, 0, 2), digits(text, 3, 2), digits(text, 6, 2));
            default: return QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
    }

    /// Read in place, without a copy: a table's ids come by the hundred thousand.
    qint64 integer(int column) const override {
        const std::string_view text = bytes(column);
        qint64 number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    std::string_view bytes(int column) const override {
        return {PQgetvalue(result_.get(), row_, column), size_t(PQgetlength(result_.get(), row_, column))};
    }

protected:
    bool step() override {
        if (!result_) {
            execute();
            row_ = 0;
        } else {
            ++row_;
        }
        return row_ < rows_;
    }

    void reset() override {
        result_.reset();
        rows_ = 0;
    }

private:
    void execute() {
        driver_.reconnectIfLost();
        try {
            executeOnce();
        } catch (const Error& error) {
            // Outside a transaction a statement only reads, and is tried once more on a new session.
            if (error.kind != Error::Disconnected || !driver_.reconnectIfLost()) throw;
            executeOnce();
        }
    }

    void executeOnce() {
        PGconn* handle = driver_.handle();
        const bool queued = addsOneRow_ && driver_.mayQueue();
        if (!queued || name_.isEmpty() || session_ != driver_.session()) driver_.settle();
        if (name_.isEmpty() || session_ != driver_.session()) {
            session_ = driver_.session();
            name_ = "k" + QByteArray::number(driver_.nextStatementNumber());
            const ResultHandle prepared = owned(PQprepare(handle, name_, sql_, int(positions_.size()), nullptr));
            if (!succeeded(prepared.get())) {
                name_.clear();
                driver_.fail(prepared.get());
            }
        }
        std::vector<const char*> values;
        for (const std::optional<QByteArray>& value : values_) values.push_back(value ? value->constData() : nullptr);
        if (queued) {
            driver_.queue(name_, values);
            rows_ = 0;
            return;
        }
        if (const char* change = driver_.changeOfPlans(plans_)) {
            result_ = driver_.runWithPlans(change, name_, values);
        } else {
            result_ = owned(PQexecPrepared(handle, name_, int(values.size()), values.data(), nullptr, nullptr, 0));
        }
        if (!succeeded(result_.get())) {
            const ResultHandle failed = std::move(result_);
            result_ = owned(nullptr);
            driver_.fail(failed.get());
        }
        rows_ = PQntuples(result_.get());
        const char* changed = PQcmdTuples(result_.get());
        if (*changed) {
            // What an INSERT returns is the id of its rows, not rows of its own.
            std::optional<qint64> lastId;
            if (isInsert_ && rows_ > 0) lastId = QByteArray(PQgetvalue(result_.get(), rows_ - 1, 0)).toLongLong();
            driver_.noteWrite(QByteArray(changed).toInt(), lastId);
            if (isInsert_) rows_ = 0;
        }
    }

    /// A statement whose values are only tested for equality plans about as well without them, and so takes its
    /// general plan from its first run: the server would otherwise plan it afresh with its values for its first five
    /// runs, which for a join of the loans or the documents costs more than running it. A search, or a range, is
    /// planned as the server chooses.
    ServerDriver::Plans choiceOfPlans() const {
        if (positions_.empty() || isInsert_) return ServerDriver::Plans::Either;
        static const QRegularExpression placeholder(R"('(?:[^']|'')*'|"(?:[^"]|"")*"|(.?.?.?)\$\d)");
        static const QRegularExpression equality(R"((?:^|[^<>!])= $)");
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(QString::fromUtf8(sql_)))
            if (match.capturedStart(1) >= 0 && !equality.match(match.captured(1)).hasMatch())
                return ServerDriver::Plans::Chosen;
        return ServerDriver::Plans::General;
    }

    ServerDriver& driver_;
    std::weak_ptr<const bool> driverLifetime_;
    QByteArray sql_, name_;
    int session_ = 0;
    bool isInsert_ = false, addsOneRow_ = false;
    ServerDriver::Plans plans_ = ServerDriver::Plans::Either;
    std::vector<int> positions_;
    std::vector<std::optional<QByteArray>> values_;
    ResultHandle result_;
    int row_ = 0, rows_ = 0;
};

QString declaration(const ColumnDef& column, bool isKey) {
    const QString name = quotedName(column.name);
    if (column.automatic) return name + " bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    const QString type = column.size ? QString("varchar(%1)").arg(column.size) : typeName(column.type);
    return name + ' ' + type + (isKey ? " NOT NULL PRIMARY KEY" : "");
}

ColumnDef declaredColumn(const QString& name, const QString& type, bool identity) {
    static const QHash<QString, Type> types{{"boolean", Type::Flag},
                                            {"bigint", Type::Integer},
                                            {"double precision", Type::Number},
                                            {"date", Type::Date},
                                            {"time without time zone", Type::Time}};
    static const QRegularExpression sized(R"(^character varying\((\d+)\)$)");
    const QRegularExpressionMatch size = sized.match(type);
    return {name, types.value(type, Type::Text), size.hasMatch() ? size.captured(1).toInt() : 0, identity};
}

/// The server shortens longer names, which could then meet.
QString indexName(const QString& table, const QStringList& columns) {
    const QString name = table + "_by_" + columns.join('_').toCaseFolded();
    if (name.toUtf8().size() <= 63) return name;
    return table.left(20) + "_by_" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
}

/// Throws unless libpq can read the connection string: not a lost server, since trying again would not help.
void requireReadable(const QByteArray& connection) {
    char* fault = nullptr;
    PQconninfoOption* options = PQconninfoParse(connection.constData(), &fault);
    if (options) {
        PQconninfoFree(options);
        return;
    }
    const QString detail = fault ? QString::fromUtf8(fault).trimmed() : QString();
    PQfreemem(fault);
    throw Error(Error::Unreadable,
                "L'arxiu d'àlies no diu bé com arribar al servidor de la base de dades (data_server): " + detail);
}

/// Whether a failed connection was refused for the server's certificate, or for its lack of TLS, rather than lost on
/// the way: a server that went during the handshake says "SSL SYSCALL error: EOF detected", and is only lost.
bool isUntrusted(const QString& detail) {
    return detail.contains("certificate") || detail.contains("does not match host name") ||
           detail.contains("does not support SSL");
}

/// Takes the connection from its start to its end, within the time that a desk waits for a server, and has each
/// socket that it connects proven before anything is sent on it.
bool completeConnection(pg_conn* connection, const route::Options& options) {
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    for (PostgresPollingStatusType polled = PGRES_POLLING_WRITING;;) {
        if (PQstatus(connection) == CONNECTION_MADE)
            route::requireProvenListener(PQsocket(connection), options, deadline);
        if (polled == PGRES_POLLING_OK) return true;
        if (polled == PGRES_POLLING_FAILED) return false;
        pollfd socket{PQsocket(connection), short(polled == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int ready = ::poll(&socket, 1, int(deadline.remainingTime()));
        if (ready == 0 || (ready < 0 && errno != EINTR)) return false;
        polled = PQconnectPoll(connection);
    }
}

}  // namespace

ServerDriver::ServerDriver(const QString& connection, const QString& password, const QString& account, Mode mode)
    : handle_(nullptr, PQfinish), connection_(connection), password_(password), account_(account) {
    connect();
    prepareSession(mode);
}

bool ServerDriver::reconnectIfLost() {
    if (PQstatus(handle()) == CONNECTION_OK && !lost_) return false;
    if (writing_) throw undoneTransaction();
    // The server came back, or another one took its place: a new session, with nothing of the old one.
    connect();
    prepareSession(OpenExisting);
    return true;
}

ServerDriver::~ServerDriver() = default;

void ServerDriver::connect() {
    const QByteArray connection = connection_.toUtf8(), password = password_.toUtf8(), account = account_.toUtf8();
    requireReadable(connection);
    route::Keywords given{{"dbname", "fallback_application_name"}, {connection.constData(), "kelpo"}};
    if (!password.isEmpty()) {
        given.keywords.push_back("password");
        given.values.push_back(password.constData());
    }
    if (!account.isEmpty()) {
        given.keywords.push_back("requirepeer");
        given.values.push_back(account.constData());
    }
    given.keywords.push_back(nullptr);
    given.values.push_back(nullptr);
    // The route is decided on the options that libpq will use, before any socket is opened.
    const route::Options options = route::resolved(given);
    route::requireSafeRoute(options);
    const QByteArray server = options["requirepeer"].toUtf8();
    given.keywords.insert(given.keywords.end() - 1, "requirepeer");
    given.values.insert(given.values.end() - 1, server.constData());
    handle_.reset(PQconnectStartParams(given.keywords.data(), given.values.data(), 1));
    if (!handle()) throw std::bad_alloc();
    ++session_;
    plans_ = Plans::Unknown;
    try {
        if (PQstatus(handle()) != CONNECTION_BAD && completeConnection(handle(), options) &&
            PQstatus(handle()) == CONNECTION_OK) {
            lost_ = false;
            return;
        }
    } catch (...) {
        handle_.reset();
        throw;
    }

    QString detail = QString::fromUtf8(PQerrorMessage(handle())).trimmed();
    if (detail.isEmpty()) detail = "temps esgotat";
    if (std::optional<Error> refused = route::refusalOf(detail, QString::fromUtf8(PQhost(handle())), options))
        throw *refused;
    if (detail.contains("password authentication failed") || detail.contains("no password supplied") ||
        detail.contains("no pg_hba.conf entry"))
        throw Error(Error::Unreadable,
                    "El servidor de la base de dades no accepta l'usuari o la contrasenya de l'arxiu d'àlies.");
    if (detail.contains("does not exist") && detail.contains("database"))
        throw Error(Error::Missing, "El servidor no té la base de dades que diu l'arxiu d'àlies: " + detail);
    if (isUntrusted(detail))
        throw Error(
            Error::Unreadable,
            "No es pot confiar en el servidor de la base de dades: el seu certificat no és vàlid (" + detail + ").");
    throw Error(Error::Disconnected, QString(lostMessage) + " (" + detail + ')');
}

void ServerDriver::prepareSession(Mode mode) {
    execute(
        "SET client_min_messages = warning; SET DateStyle = ISO; SET lock_timeout = '20s'; "
        "SET extra_float_digits = 1; SET standard_conforming_strings = on");
    execute(sessionFunctions);
    const bool ours = storedTable(writersTable).columns.size() > 0;
    if (mode == CreateNew) {
        // A creation that failed leaves only this table behind.
        if (!tableNames().isEmpty())
            throw Error(Error::Statement, "La base de dades del servidor ja té taules, i no s'ha tocat.");
        if (!ours)
            execute("CREATE TABLE " + quotedName(writersTable) + " (version bigint NOT NULL); INSERT INTO " +
                    quotedName(writersTable) + " VALUES (0)");
    } else if (!ours) {
        throw Error(Error::Unreadable, "La base de dades del servidor no és d'una biblioteca de Kèlpo.");
    }
}

qint64 ServerDriver::execute(const QString& sql) {
    settle();
    const ResultHandle result = owned(PQexec(handle(), sql.toUtf8().constData()));
    if (!succeeded(result.get())) fail(result.get());
    return PQntuples(result.get()) > 0 ? QByteArray(PQgetvalue(result.get(), 0, 0)).toLongLong() : 0;
}

void ServerDriver::fail(const PGresult* result) const {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QString code = state ? state : "";
    const QString detail = QString::fromUtf8(result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr);
    // An error without a state is libpq's own, and they all are of the connection.
    if (PQstatus(handle()) != CONNECTION_OK || code.isEmpty() || code.startsWith("08") || code == "57P01" ||
        code == "57P02" || code == "57P03") {
        lost_ = true;
        throw Error(Error::Disconnected, lostMessage);
    }
    if (code == "23505") throw Error(Error::DuplicateKey, "Ja existeix un registre amb aquesta clau.");
    if (code == "23502")
        throw Error(Error::BadValue, QString("Cal omplir el camp «%1».")
                                         .arg(QString::fromUtf8(PQresultErrorField(result, PG_DIAG_COLUMN_NAME))));
    if (code == "KL001" || code.startsWith("22")) throw Error(Error::BadValue, detail);
    if (code == "55P03" || code == "40P01" || code == "40001") throw Error(Error::Busy, busyMessage);
    if (code == "53100") throw Error(Error::DiskFull, "El disc del servidor és ple i no s'ha gravat res.");
    if (code == "25P02") throw undoneTransaction();
    if (code == "42501") throw Error(Error::ReadOnly, "El servidor no deixa escriure a aquest usuari: " + detail);
    throw Error(Error::Statement,
                QString("Error de la base de dades: %1").arg(detail.isEmpty() ? PQerrorMessage(handle()) : detail));
}

std::unique_ptr<Prepared> ServerDriver::prepare(const QString& sql) {
    return std::make_unique<ServerPrepared>(*this, sql);
}

const Words& serverWords() {
    static const ServerWords words;
    return words;
}

const Words& ServerDriver::words() const {
    return serverWords();
}

QString ServerDriver::integrityVerdict() {
    return storedTable(writersTable).columns.size() > 0 ? "ok" : "no és d'una biblioteca";
}

void ServerDriver::lockOthersOut() {
    if (run("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()")
            .integer() > 0)
        throw Error(Error::Busy, busyMessage);
}

bool ServerDriver::inTransaction() const {
    if (lost_) return false;
    const PGTransactionStatusType status = PQtransactionStatus(handle());
    return status == PQTRANS_INTRANS || status == PQTRANS_ACTIVE;
}

Error ServerDriver::undoneTransaction() const {
    if (PQstatus(handle()) != CONNECTION_OK || lost_) return {Error::Disconnected, lostMessage};
    return {Error::Statement, "L'operació s'ha desfet per un error i no s'ha gravat res."};
}

void ServerDriver::noteWrite(int changed, std::optional<qint64> lastId) {
    changed_ = changed;
    if (lastId) lastId_ = *lastId;
}

/// A long run of rows goes in batches: the server's answers wait in the socket until they are read, and must not
/// fill it.
constexpr int mostQueued = 256;

void ServerDriver::queue(const QByteArray& name, const std::vector<const char*>& values) {
    PGconn* handle = this->handle();
    if (queued_ == 0 && !PQenterPipelineMode(handle)) fail();
    if (!PQsendQueryPrepared(handle, name, int(values.size()), values.data(), nullptr, nullptr, 0)) {
        settle();
        fail();
    }
    ++queued_;
    noteWrite(1, std::nullopt);
    if (queued_ >= mostQueued) settle();
}

const char* ServerDriver::changeOfPlans(Plans wanted) const {
    if (wanted == Plans::Either || wanted == plans_) return nullptr;
    return wanted == Plans::General ? "SET plan_cache_mode = force_generic_plan" : "SET plan_cache_mode = auto";
}

ResultHandle ServerDriver::runWithPlans(const char* change, const QByteArray& name,
                                        const std::vector<const char*>& values) {
    PGconn* handle = this->handle();
    // The setting travels with the statement, in the same round trip.
    if (!PQenterPipelineMode(handle)) fail();
    ResultHandle setting = owned(nullptr), result = owned(nullptr);
    if (PQsendQueryParams(handle, change, 0, nullptr, nullptr, nullptr, nullptr, 0) &&
        PQsendQueryPrepared(handle, name, int(values.size()), values.data(), nullptr, nullptr, 0) &&
        PQpipelineSync(handle)) {
        setting = owned(PQgetResult(handle));
        PQclear(PQgetResult(handle));
        result = owned(PQgetResult(handle));
        PQclear(PQgetResult(handle));
        // The end of the batch.
        PQclear(PQgetResult(handle));
    }
    const bool ended = PQexitPipelineMode(handle);
    if (!ended || PQstatus(handle) != CONNECTION_OK) fail();
    if (!succeeded(setting.get())) {
        plans_ = Plans::Unknown;
        fail(setting.get());
    }
    // Outside a transaction the two are one of their own, and a failed statement takes the setting with it.
    plans_ = !succeeded(result.get())                     ? Plans::Unknown
             : std::string_view(change).ends_with("auto") ? Plans::Chosen
                                                          : Plans::General;
    return result;
}

void ServerDriver::settle() {
    if (queued_ == 0) return;
    PGconn* handle = this->handle();
    const int sent = std::exchange(queued_, 0);
    ResultHandle failure = owned(nullptr);
    if (PQpipelineSync(handle)) {
        for (int statement = 0; statement < sent; ++statement) {
            while (PGresult* answer = PQgetResult(handle)) {
                ResultHandle result = owned(answer);
                if (PQresultStatus(answer) == PGRES_TUPLES_OK && PQntuples(answer) > 0)
                    lastId_ = QByteArray(PQgetvalue(answer, 0, 0)).toLongLong();
                else if (PQresultStatus(answer) == PGRES_FATAL_ERROR && !failure)
                    failure = std::move(result);
            }
        }
        // The end of the batch.
        PQclear(PQgetResult(handle));
    }
    const bool ended = PQexitPipelineMode(handle);
    if (failure) fail(failure.get());
    if (!ended || PQstatus(handle) != CONNECTION_OK) fail();
}

void ServerDriver::begin(int depth) {
    if (depth > 0) {
        execute("SAVEPOINT inner_action");
        return;
    }
    reconnectIfLost();
    const QString start = "BEGIN; UPDATE " + quotedName(writersTable) + " SET version = version + 1 RETURNING version";
    try {
        versionInTransaction_ = execute(start);
    } catch (const Error& error) {
        if (PQstatus(handle()) == CONNECTION_OK) PQclear(PQexec(handle(), "ROLLBACK"));
        // Nothing was done yet, so a server that restarted since the last action costs nothing.
        if (error.kind != Error::Disconnected || !reconnectIfLost()) throw;
        versionInTransaction_ = execute(start);
    }
    writing_ = true;
}

void ServerDriver::commit(int depth) {
    if (depth > 0) {
        execute("RELEASE inner_action");
        return;
    }
    if (!inTransaction()) throw undoneTransaction();
    execute("COMMIT");
    writing_ = false;
    ++ownWrites_;
}

void ServerDriver::rollback(int depth) {
    // The server undoes a setting made in what it rolls back.
    plans_ = Plans::Unknown;
    try {
        settle();
    } catch (const Error&) {
        // The rows that were queued go with the action.
    }
    if (depth > 0) {
        execute("ROLLBACK TO inner_action; RELEASE inner_action");
        return;
    }
    writing_ = false;
    if (PQstatus(handle()) == CONNECTION_OK && !lost_ && PQtransactionStatus(handle()) != PQTRANS_IDLE)
        execute("ROLLBACK");
}

qint64 ServerDriver::othersVersion() {
    if (writing_) return versionInTransaction_ - ownWrites_ - 1;
    reconnectIfLost();
    return execute("SELECT version FROM " + quotedName(writersTable)) - ownWrites_;
}

void ServerDriver::beginSnapshot() {
    execute("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

void ServerDriver::refreshStatistics() {
    // The visibility map too, so that a count can be read from an index alone.
    QStringList tables;
    for (const QString& name : tableNames()) {
        tables << quotedName(name);
        for (const QString& column : storedTable(name).searched) tables << quotedName(textsTable(name, column));
    }
    if (!tables.isEmpty()) execute("VACUUM (ANALYZE) " + tables.join(", "));
}

qint64 ServerDriver::counter(const StoredTable& table) {
    const auto last = prepare(
        "SELECT coalesce(pg_sequence_last_value(pg_get_serial_sequence(quote_ident($1::text), $2::text)::regclass), 0)");
    last->bind(1, table.name);
    last->bind(2, table.rowId);
    return last->firstValue(Type::Integer).wideInteger();
}

void ServerDriver::setCounter(const StoredTable& table, qint64 last) {
    const auto statement = prepare(
        "SELECT setval(pg_get_serial_sequence(quote_ident($1::text), $2::text), greatest($3::bigint, 1), "
        "$3::bigint > 0)");
    statement->bind(1, table.name);
    statement->bind(2, table.rowId);
    statement->bind(3, last);
    statement->run();
}

StoredTable ServerDriver::storedTable(const QString& name) {
    StoredTable result{name};
    const auto columns = prepare(
        "SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attidentity <> '', "
        "a.attnum = ANY (SELECT unnest(conkey) FROM pg_constraint WHERE conrelid = a.attrelid AND contype = 'p') "
        "FROM pg_attribute a WHERE a.attrelid = to_regclass(quote_ident($1::text)) AND a.attnum > 0 "
        "AND NOT a.attisdropped ORDER BY a.attnum");
    columns->bind(1, name);
    columns->forEachRow([&] {
        const QString column = columns->value(0, Type::Text).text();
        if (column == hiddenRowId) return true;
        const ColumnDef definition =
            declaredColumn(column, columns->value(1, Type::Text).text(), columns->value(2, Type::Flag).flag());
        if (definition.automatic) result.rowId = column;
        if (columns->value(3, Type::Flag).flag()) result.key = result.columns.size();
        result.columns.add(definition);
        return true;
    });
    if (hasWideRows(result.columns)) result.searched = searchedApart(result);
    return result;
}

/// Of the table's columns, those whose texts a table of their own keeps.
QStringList ServerDriver::searchedApart(const StoredTable& table) {
    QStringList names;
    for (const ColumnDef& column : table.columns)
        names << '"' + textsTable(table.name, column.name).replace('"', "\\\"") + '"';
    const auto found = prepare(
        "SELECT relname FROM pg_class WHERE relnamespace = current_schema()::regnamespace AND relkind = 'r' "
        "AND relname = ANY ($1::text[])");
    found->bind(1, '{' + names.join(',') + '}');
    const QStringList present = found->texts();
    QStringList searched;
    for (const ColumnDef& column : table.columns)
        if (present.contains(textsTable(table.name, column.name))) searched << column.name;
    return searched;
}

QStringList ServerDriver::tableNames() {
    return prepare("SELECT tablename FROM pg_tables WHERE schemaname = current_schema() AND tablename NOT LIKE '" +
                   QString(textsPrefix).replace("_", "\\_") + "%' ORDER BY 1")
        ->texts();
}

/// A table without a counter of its own gets a hidden row id, which the key's index also holds: reading a table in key
/// order then needs only the index, as it does in the file, where every index holds the row id.
///
/// A table of wide rows keeps half of each page free. The server writes a changed row anew, and where the page has no
/// room for the new version it goes to another page, which every index of the table must then be told; with the room,
/// a statement that changes an unindexed column of every row, such as a document's language, leaves the indexes
/// alone.
void ServerDriver::createTable(const QString& name, const Columns& columns, int key) {
    const bool automatic = std::ranges::any_of(columns, [](const ColumnDef& column) { return column.automatic; });
    QStringList declarations;
    for (int i = 0; i < columns.size(); ++i)
        declarations << (automatic || i != key ? declaration(columns[i], i == key)
                                               : declaration(columns[i], false) + " NOT NULL");
    if (!automatic) {
        declarations << quotedName(hiddenRowId) + " bigint GENERATED BY DEFAULT AS IDENTITY UNIQUE";
        if (key >= 0)
            declarations << "PRIMARY KEY (" + quotedName(columns[key].name) + ") INCLUDE (" + quotedName(hiddenRowId) +
                                ')';
    }
    execute("CREATE TABLE " + quotedName(name) + " (" + declarations.join(", ") + ')' +
            (hasWideRows(columns) ? " WITH (fillfactor = 50)" : ""));
}

/// Blanks first, as every ORDER BY puts them (`direction`): read forwards the index gives an ascending order, and
/// backwards a descending one, where an index of the server's own null order could give neither. An index of that
/// order, which earlier builds made, goes first.
void ServerDriver::createIndex(const QString& table, const QStringList& columns) {
    QStringList list;
    for (const QString& column : columns) list << quotedName(column) + " NULLS FIRST";
    const QString name = quotedName(indexName(table, columns));
    execute("DROP INDEX IF EXISTS " + name + "; CREATE INDEX " + name + " ON " + quotedName(table) + " (" +
            list.join(", ") + ')');
}

/// A trigram index over the column in capitals, as the statements write it, so that the planner sees it as the same
/// expression. It serves the tests of the column as it is too (`like`): each trigram index costs every changed row
/// some forty entries, so a column has one.
///
/// A table of wide rows keeps each searched column's texts in a narrow table of their own, by row id, which holds
/// that index: a document whose writer changes then enters the writers' index alone, not those of its titles too, and
/// its own row, which no index covers any longer, is rewritten in place. Triggers of the table keep those tables
/// right, once for each statement. Earlier builds put the trigram indexes in the wide table itself; they go.
void ServerDriver::createSearchIndex(const QString& table, const QString& column) {
    execute("CREATE EXTENSION IF NOT EXISTS pg_trgm");
    const StoredTable stored = storedTable(table);
    const QString trigrams = " USING gin ((upper(%1 COLLATE \"C.utf8\")) gin_trgm_ops)";
    if (!hasWideRows(stored.columns)) {
        execute("CREATE INDEX IF NOT EXISTS " + quotedName(indexName(table, {"capitals", column})) + " ON " +
                quotedName(table) + trigrams.arg(quotedName(column)));
        return;
    }
    execute("DROP INDEX IF EXISTS " + quotedName(indexName(table, {"capitals", column})) + ", " +
            quotedName(indexName(table, {"search", column})));
    if (stored.searched.contains(column)) return;
    const QString texts = textsTable(table, column);
    execute("CREATE TABLE " + quotedName(texts) + " (id bigint PRIMARY KEY, v text NOT NULL); INSERT INTO " +
            quotedName(texts) + " SELECT " + quotedName(stored.rowId) + ", " + quotedName(column) + " FROM " +
            quotedName(table) + " WHERE " + quotedName(column) + " IS NOT NULL; CREATE INDEX " +
            quotedName(indexName(texts, {"capitals"})) + " ON " + quotedName(texts) + trigrams.arg("v") + "; ANALYZE " +
            quotedName(texts));
    keepTextsApart(table);
}

/// The trigger function of a table of wide rows, which brings the changes of each statement to the tables that keep
/// its searched texts. Its statements are planned afresh each time, for the number of rows that changed.
void ServerDriver::keepTextsApart(const QString& table) {
    const StoredTable stored = storedTable(table);
    const QString function = quotedName(textsFunction(table));
    if (stored.searched.isEmpty()) {
        execute("DROP FUNCTION IF EXISTS " + function + " CASCADE");
        return;
    }
    const QString id = quotedName(stored.rowId);
    QStringList inserted, deleted, changes, changed, written;
    for (qsizetype i = 0; i < stored.searched.size(); ++i) {
        const QString texts = quotedName(textsTable(table, stored.searched[i])), name = quotedName(stored.searched[i]);
        const QString value = QString("v%1").arg(i), isChanged = QString("c%1").arg(i);
        inserted << "INSERT INTO " + texts + " SELECT " + id + ", " + name + " FROM new_rows WHERE " + name +
                        " IS NOT NULL";
        deleted << "DELETE FROM " + texts + " t USING old_rows o WHERE t.id = o." + id;
        changes << "n." + name + " AS " + value + ", o." + name + " IS DISTINCT FROM n." + name + " AS " + isChanged;
        changed << "o." + name + " IS DISTINCT FROM n." + name;
        written << QString(
                       "d%1 AS (DELETE FROM %2 t USING c WHERE c.%3 AND c.%4 IS NULL AND t.id = c.id), "
                       "u%1 AS (INSERT INTO %2 SELECT id, %4 FROM c WHERE %3 AND %4 IS NOT NULL "
                       "ON CONFLICT (id) DO UPDATE SET v = excluded.v)")
                       .arg(i)
                       .arg(texts, isChanged, value);
    }
    // The rows whose searched texts changed, read once for all of them; a row keeps its row id.
    const QString updated = "WITH c AS MATERIALIZED (SELECT n." + id + " AS id, " + changes.join(", ") +
                            " FROM new_rows n JOIN old_rows o ON o." + id + " = n." + id + " WHERE " +
                            changed.join(" OR ") + "), " + written.join(", ") + " SELECT 1";
    const auto executed = [](const QStringList& statements) {
        QString list;
        for (const QString& statement : statements)
            list += "    EXECUTE '" + QString(statement).replace('\'', "''") + "';\n";
        return list;
    };
    // Run through EXECUTE, each statement is planned for the rows of its own call, which may be one or all; without
    // compiling, which the planner asks for when the rows are many, and which takes longer than the rows.
    execute("CREATE OR REPLACE FUNCTION " + function +
            "() RETURNS trigger LANGUAGE plpgsql SET jit = off SET work_mem = '64MB' AS $f$\nBEGIN\n" +
            "  IF TG_OP = 'INSERT' THEN\n" + executed(inserted) + "  ELSIF TG_OP = 'DELETE' THEN\n" +
            executed(deleted) + "  ELSE\n" + executed({updated}) + "  END IF;\n  RETURN NULL;\nEND $f$");
    const QString on = " ON " + quotedName(table);
    for (const auto& [event, tables] :
         std::initializer_list<std::pair<QString, QString>>{{"INSERT", "NEW TABLE AS new_rows"},
                                                            {"UPDATE", "OLD TABLE AS old_rows NEW TABLE AS new_rows"},
                                                            {"DELETE", "OLD TABLE AS old_rows"}})
        execute("CREATE OR REPLACE TRIGGER " + quotedName(indexName(textsPrefix + table, {event.toLower()})) +
                " AFTER " + event + on + " REFERENCING " + tables + " FOR EACH STATEMENT EXECUTE FUNCTION " + function +
                "()");
}

/// The opening asks for each searched column: a wide table already says which of its columns have texts apart.
bool ServerDriver::hasSearchIndex(const StoredTable& table, const QString& column) {
    if (hasWideRows(table.columns)) return table.searched.contains(column);
    const auto found =
        prepare("SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema() AND indexname = $1::text");
    found->bind(1, indexName(table.name, {"capitals", column}));
    return found->firstValue(Type::Integer).integer() == 1;
}

/// With the tables that keep its searched texts, and its trigger function.
void ServerDriver::dropTable(const QString& name) {
    const StoredTable stored = storedTable(name);
    Driver::dropTable(name);
    for (const QString& column : stored.searched) execute("DROP TABLE " + quotedName(textsTable(name, column)));
    execute("DROP FUNCTION IF EXISTS " + quotedName(textsFunction(name)));
}

namespace {

/// Of the indexes that statements made: each one's table and its columns, parted by \x01. An index that puts blanks
/// last serves no ORDER BY of ours: it is as good as missing.
constexpr const char* madeIndexes =
    "SELECT c.relname, array_to_string(ARRAY(SELECT a.attname FROM unnest(i.indkey) WITH ORDINALITY k(n, o) "
    "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.n ORDER BY k.o), E'\\x01') "
    "FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
    "WHERE c.relnamespace = current_schema()::regnamespace AND NOT i.indisprimary AND NOT i.indisunique "
    "AND 0 <> ALL (i.indkey) AND 2 = ALL (SELECT o & 2 FROM unnest(i.indoption::int2[]) o)";

}  // namespace

std::vector<QStringList> ServerDriver::indexesOf(const QString& table) {
    std::vector<QStringList> indexes;
    const auto list = prepare(QString(madeIndexes) + " AND c.relname = $1::text ORDER BY i.indexrelid");
    list->bind(1, table);
    list->forEachRow([&] {
        indexes.push_back(list->value(1, Type::Text).text().split(QChar(1)));
        return true;
    });
    return indexes;
}

/// One statement, where one for each table would cost a round trip each.
std::map<QString, std::vector<QStringList>> ServerDriver::indexesOfEach() {
    std::map<QString, std::vector<QStringList>> indexes;
    for (const QString& table : tableNames()) indexes[table];
    const auto list = prepare(QString(madeIndexes) + " ORDER BY i.indexrelid");
    list->forEachRow([&] {
        indexes[list->value(0, Type::Text).text()].push_back(list->value(1, Type::Text).text().split(QChar(1)));
        return true;
    });
    return indexes;
}

/// The server changes a table in place, rows, counters and all, within the transaction.
void ServerDriver::rebuildTable(const StoredTable& old, const Columns& changed, int, const QStringList& kept) {
    QStringList changes;
    for (const ColumnDef& column : old.columns)
        if (!kept.contains(column.name)) changes << "DROP COLUMN " + quotedName(column.name);
    for (const ColumnDef& column : changed)
        if (!kept.contains(column.name)) changes << "ADD COLUMN " + declaration(column, false);
    if (!changes.isEmpty()) execute("ALTER TABLE " + quotedName(old.name) + ' ' + changes.join(", "));
    // The texts of a column that goes go with it.
    bool dropped = false;
    for (const QString& column : old.searched)
        if (!kept.contains(column)) {
            execute("DROP TABLE " + quotedName(textsTable(old.name, column)));
            dropped = true;
        }
    if (dropped) keepTextsApart(old.name);
}

QString ServerDriver::rowInsertSql(const StoredTable& table, const QStringList& columns) {
    return Driver::rowInsertSql(table, columns) + " RETURNING " + quotedName(table.rowId);
}

QString ServerDriver::rowParameter(int position) const {
    return '$' + QString::number(position);
}

}  // namespace kelpo::db
