#include "platform/database/engine/connection.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/base/text.h"
#include "platform/database/dialect/lexer.h"
#include "platform/database/dialect/parser.h"

namespace kelpo::db {
namespace {

/// Statements built at run time, such as searches, must not fill the memory.
constexpr size_t mostCachedStatements = 600;

Record readRow(const Prepared& statement, const std::shared_ptr<const Columns>& columns) {
    std::vector<Value> values;
    values.reserve(columns->size());
    for (const ColumnDef& column : *columns) values.push_back(statement.value(int(values.size()), column.type));
    return {columns, std::move(values)};
}

const Value& valueNamed(const QString& name, const Params& params) {
    for (const auto& [given, value] : params)
        if (given.compare(name, Qt::CaseInsensitive) == 0) return value;
    refuseStatement(QString("falta el valor de «%1»").arg(name));
}

QStringList namesOf(const Params& values) {
    QStringList names;
    for (const auto& [name, value] : values) names << name;
    return names;
}

/// The key index is in byte order, which for register and card numbers is nearly always the dictionary's too; then no
/// key needs keeping. It gives up at the first row that is out of place, and leaves the last key it read in `previous`.
std::optional<std::vector<RowId>> idsIfInKeyOrder(Prepared& statement, std::string& previous) {
    std::optional<std::vector<RowId>> ids{std::in_place};
    statement.forEachRow([&] {
        const std::string_view key = statement.bytes(1);
        if (dictionaryCompare(previous, key) > 0) return bool(ids = std::nullopt);
        previous = key;
        ids->push_back(statement.integer(0));
        return true;
    });
    return ids;
}

/// Sorts the ids by the terms that follow each: texts in the dictionary order, numbers by their value, and dates,
/// times and flags by their stored form, which both engines write in order. A blank comes first, or last when
/// descending. The engine would take several times as long, since it orders texts row by row through our own order.
std::vector<RowId> sortedIds(Prepared& statement, const std::vector<Plan::SortTerm>& terms) {
    struct Entry {
        RowId id;
        size_t first;
    };
    const auto isNumeric = [](Type type) { return type == Type::Integer || type == Type::Number; };
    std::vector<Entry> entries;
    std::string texts;
    std::vector<size_t> bounds{0};
    std::vector<double> numbers;
    statement.forEachRow([&] {
        entries.push_back({statement.integer(0), numbers.size()});
        for (int column = 1; column <= int(terms.size()); ++column) {
            const Type type = terms[column - 1].type;
            if (isNumeric(type)) {
                const Value value = statement.value(column, type);
                numbers.push_back(value.isBlank() ? -std::numeric_limits<double>::infinity() : value.number());
            } else {
                numbers.push_back(0);
                texts += statement.bytes(column);
            }
            bounds.push_back(texts.size());
        }
        return true;
    });
    const auto text = [&](size_t index) {
        return std::string_view(texts.data() + bounds[index], bounds[index + 1] - bounds[index]);
    };
    const auto compare = [&](size_t a, size_t b, Type type) {
        if (isNumeric(type)) return numbers[a] < numbers[b] ? -1 : numbers[a] > numbers[b] ? 1 : 0;
        const std::string_view left = text(a), right = text(b);
        if (left == right) return 0;
        return type == Type::Text ? dictionaryCompare(left, right) : left < right ? -1 : 1;
    };
    const auto less = [&](const Entry& a, const Entry& b) {
        for (size_t term = 0; term < terms.size(); ++term) {
            const int order = compare(a.first + term, b.first + term, terms[term].type);
            if (order != 0) return terms[term].descending ? order > 0 : order < 0;
        }
        return false;
    };
    if (!std::ranges::is_sorted(entries, less)) std::ranges::stable_sort(entries, less);
    std::vector<RowId> ids(entries.size());
    std::ranges::transform(entries, ids.begin(), &Entry::id);
    return ids;
}

}  // namespace

Connection::Parsed& Connection::parsed(const QString& statement) {
    if (const auto known = statements_.find(statement); known != statements_.end()) return known->second;
    if (statements_.size() >= mostCachedStatements) statements_.clear();
    return statements_.emplace(statement, Parsed{parse(statement)}).first->second;
}

Bound Connection::bind(Parsed& parsed, const Params& params) {
    Bound bound;
    for (const QString& name : std::as_const(parsed.statement.parameters))
        bound.values.push_back(valueNamed(name, params));
    for (const auto& [types, compiled] : parsed.variants) {
        if (!std::ranges::equal(types, bound.values, {}, {}, &Value::type)) continue;
        bound.compiled = compiled;
        return bound;
    }
    std::vector<Type> types(bound.values.size());
    std::ranges::transform(bound.values, types.begin(), &Value::type);
    const Catalog catalog = [this](const QString& name) -> const StoredTable& { return table(name); };
    bound.compiled = std::make_shared<Compiled>(Compiled{emitPlan(parsed.statement, types, catalog, driver_->words())});
    parsed.variants.emplace_back(std::move(types), bound.compiled);
    return bound;
}

Bound Connection::bindSelect(const QString& statement, const Params& params) {
    Parsed& select = parsed(statement);
    if (!std::holds_alternative<syntax::Select>(select.statement.body)) refuseStatement("no és una consulta");
    return bind(select, params);
}

Prepared& Connection::ready(std::unique_ptr<Prepared>& prepared, const QString& sql, const Bound& bound) {
    if (!prepared) prepared = driver_->prepare(sql);
    int position = 0;
    for (const auto& [parameter, type, size] : bound.plan().slotList)
        prepared->bind(++position, bound.values[parameter].as(type, size));
    return *prepared;
}

/// A write outside a transaction is one of its own, so that it too waits for the writer at another desk.
template <class Write>
int Connection::alone(Write write) {
    if (depth_ > 0) return write();
    begin();
    try {
        const int changed = write();
        commit();
        return changed;
    } catch (...) {
        rollback();
        throw;
    }
}

int Connection::execute(const QString& statement, const Params& params) {
    checkTransactionAlive();
    Parsed& entry = parsed(statement);
    const auto& body = entry.statement.body;
    if (std::holds_alternative<syntax::Select>(body)) refuseStatement("una consulta no canvia res");
    if (!std::holds_alternative<syntax::Insert>(body) && !std::holds_alternative<syntax::Update>(body) &&
        !std::holds_alternative<syntax::Delete>(body)) {
        changeStructure(syntax::Statement(entry.statement));
        return 0;
    }
    const Bound bound = bind(entry, params);
    const Plan& plan = bound.plan();
    return alone([&] {
        if (!plan.rowIdsSql.isEmpty() && unreadResults[plan.table] > 0) beforeChange[plan.table](fetchIds(bound));
        ++writes_[plan.table];
        ready(bound.compiled->whole, plan.sql, bound).run();
        return driver_->changedRows();
    });
}

Records Connection::fetch(const Bound& select, size_t most) {
    Records records;
    Prepared& statement = ready(select.compiled->whole, select.plan().sql, select);
    statement.forEachRow([&] {
        records.push_back(readRow(statement, select.plan().columns));
        return records.size() < most;
    });
    return records;
}

void Connection::forEachUnorderedRow(const Bound& select, const std::function<void(const Record&)>& each) {
    Prepared& statement = ready(select.compiled->anyRow, select.plan().unorderedSql, select);
    statement.forEachRow([&] {
        each(readRow(statement, select.plan().columns));
        return true;
    });
}

bool Connection::hasRows(const Bound& select) {
    bool found = false;
    ready(select.compiled->anyRow, select.plan().unorderedSql, select).forEachRow([&] { return !(found = true); });
    return found;
}

std::vector<RowId> Connection::fetchIds(const Bound& bound) {
    Prepared& statement = ready(bound.compiled->rowIds, bound.plan().rowIdsSql, bound);
    if (bound.plan().readsKeyIndex) {
        std::string last;
        if (auto ids = idsIfInKeyOrder(statement, last)) return std::move(*ids);
        ready(bound.compiled->rowIds, bound.plan().rowIdsSql, bound);
    }
    if (!bound.plan().sortTerms.empty()) return sortedIds(statement, bound.plan().sortTerms);
    std::vector<RowId> ids;
    statement.forEachRow([&] {
        ids.push_back(statement.integer(0));
        return true;
    });
    return ids;
}

std::optional<std::vector<RowId>> Connection::fetchFirstIds(const Bound& bound, bool& whole) {
    if (!bound.plan().readsKeyIndex) return std::nullopt;
    Prepared& statement = ready(bound.compiled->firstIds, bound.plan().firstRowIdsSql, bound);
    std::string last;
    std::optional<std::vector<RowId>> ids = idsIfInKeyOrder(statement, last);
    whole = ids && ids->size() < size_t(Plan::firstIds);
    if (!ids || whole) return ids;
    // A later key comes after the last of these in the dictionary order too when, where it first differs from it, both
    // have a byte that sorts as itself. So only keys that go on from a start of the last one with another byte could
    // come before it, and the key index finds those at once.
    if (!std::ranges::all_of(last, sortsAsByte)) return std::nullopt;
    const auto anyBetween = [&](const std::string& from, const std::string& below) {
        const std::optional<std::string> key = firstKeyFrom(bound, from);
        return key && (below.empty() || *key < below);
    };
    for (size_t length = 0; length < last.size(); ++length) {
        const std::string start = last.substr(0, length);
        std::string next = start;
        if (!next.empty()) ++next.back();
        if ((last[length] <= '9' && anyBetween(start + ':', start + 'A')) || anyBetween(start + '[', next))
            return std::nullopt;
    }
    return ids;
}

std::optional<std::string> Connection::firstKeyFrom(const Bound& bound, const std::string& from) {
    Prepared& statement = ready(bound.compiled->firstKeyFrom, bound.plan().firstKeyFromSql, bound);
    statement.bind(int(bound.plan().slotList.size()) + 1, QString::fromStdString(from));
    std::optional<std::string> key;
    statement.forEachRow([&] {
        key = statement.bytes(0);
        return false;
    });
    return key;
}

Record Connection::fetchRow(const Bound& select, RowId id) {
    Prepared& statement = ready(select.compiled->row, select.plan().rowSql, select);
    statement.bind(int(select.plan().slotList.size()) + 1, id);
    Record record;
    statement.forEachRow([&] {
        record = readRow(statement, select.plan().columns);
        return false;
    });
    return record;
}

std::vector<std::pair<RowId, Record>> Connection::fetchRows(const Bound& select, std::span<const RowId> ids) {
    std::vector<std::pair<RowId, Record>> rows;
    const int slots = int(select.plan().slotList.size()), idColumn = int(select.plan().columns->size());
    for (size_t first = 0; first < ids.size(); first += Plan::rowsAtOnce) {
        Prepared& statement = ready(select.compiled->rows, select.plan().rowsSql, select);
        for (int id = 0; id < Plan::rowsAtOnce; ++id) {
            const size_t index = first + id;
            statement.bind(slots + id + 1, index < ids.size() ? Value(ids[index]) : Value());
        }
        statement.forEachRow([&] {
            rows.emplace_back(statement.integer(idColumn), readRow(statement, select.plan().columns));
            return true;
        });
    }
    return rows;
}

bool Connection::writeRow(const QString& name, const QString& sql, const Params& values, std::optional<RowId> id) {
    checkTransactionAlive();
    if (id) beforeChange[name]({*id});
    const Columns& columns = table(name).columns;
    const auto statement = driver_->prepare(sql);
    int position = 0;
    for (const auto& [column, value] : values) {
        const ColumnDef& definition = columns[columns.indexOf(column)];
        statement->bind(++position, value.as(definition.type, definition.size));
    }
    if (id) statement->bind(++position, *id);
    return alone([&] {
               ++writes_[name];
               statement->run();
               return driver_->changedRows();
           }) > 0;
}

RowId Connection::insertRow(const QString& table, const Params& values) {
    writeRow(table, driver_->rowInsertSql(this->table(table), namesOf(values)), values, std::nullopt);
    return driver_->lastRowId();
}

bool Connection::updateRow(const QString& table, RowId id, const Params& values) {
    return writeRow(table, driver_->rowUpdateSql(this->table(table), namesOf(values)), values, id);
}

bool Connection::deleteRow(const QString& table, RowId id) {
    return writeRow(table, driver_->rowDeleteSql(this->table(table)), {}, id);
}

/// When the engine has undone the whole transaction itself, what follows must not be written on its own.
void Connection::checkTransactionAlive() const {
    if (depth_ > 0 && !driver_->inTransaction()) throw driver_->undoneTransaction();
}

void Connection::begin() {
    checkTransactionAlive();
    driver_->begin(depth_);
    ++depth_;
}

void Connection::commit() {
    checkTransactionAlive();
    driver_->commit(depth_ - 1);
    if (--depth_ == 0) structureChanged_ = false;
}

void Connection::rollback() noexcept {
    ++rollbacks_;
    --depth_;
    if (structureChanged_) {
        statements_.clear();
        tables_.clear();
    }
    try {
        driver_->rollback(depth_);
    } catch (const Error&) {
        // The error that caused the rollback is the one to report, and nothing uncommitted outlives the connection.
    }
}

qint64 Connection::nextFirstRevision() {
    static std::atomic<qint64> connections = 0;
    return ++connections << 40;
}

qint64 Connection::revision(const QString& table) {
    return firstRevision_ + driver_->othersVersion() + writes_[table] + rollbacks_;
}

}  // namespace kelpo::db
