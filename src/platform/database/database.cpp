#include "platform/database/database.h"

#include <QDir>

#include "platform/database/engine/connection.h"
#include "platform/database/engine/file_driver.h"

namespace kelpo::db {
namespace {

std::unique_ptr<Connection> current;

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
}

void create(const Place& place) {
    current = std::make_unique<Connection>(place, Driver::CreateNew);
}

void close() {
    current.reset();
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

bool exists(const QString& select, const Params& params) {
    return connection().hasRows(connection().bindSelect(select, params));
}

const Columns& columnsOf(const QString& table) {
    return connection().table(table).columns;
}

bool hasTable(const QString& table) {
    return connection().hasTable(table);
}

bool hasIndex(const QString& table, const QStringList& columns) {
    const auto same = [&](const QStringList& indexed) {
        return std::ranges::equal(indexed, columns, [](const QString& a, const QString& b) {
            return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
        });
    };
    return std::ranges::any_of(connection().driver().indexesOf(connection().table(table).name), same);
}

qint64 revision(const QString& table) {
    return connection().revision(storedName(table));
}

QString quoted(const QString& text) {
    return '\'' + QString(text).replace('\'', "''") + '\'';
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

bool isInUse(const QString& file, const QString& password) {
    try {
        FileDriver(file, password, Driver::OpenExisting).lockOthersOut();
        return false;
    } catch (const Error& error) {
        return error.kind == Error::Busy;
    }
}

void copy(const QString& file, const QString& newFile, const QString& password) {
    FileDriver source(file, password, Driver::OpenExisting);
    FileDriver target(newFile, password, Driver::CreateNew);
    source.copyInto(target);
    target.checkpoint();
}

}  // namespace kelpo::db
