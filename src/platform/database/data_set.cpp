#include "platform/database/data_set.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/database/engine/result.h"

namespace kelpo::db {
namespace {

bool startsWithClause(const QString& line, const QString& clause) {
    return line.startsWith(clause, Qt::CaseInsensitive) && (line.size() == clause.size() || line[clause.size()] == ' ');
}

Error rowGone() {
    return {Error::RowGone, "Aquest registre ja no existeix: s'ha eliminat des d'una altra finestra."};
}

bool keyLess(const Value& left, const Value& right) {
    if (right.type() == Type::Text) return dictionaryLess(left.text(), right.text());
    return right.type() == Type::Date ? left.date() < right.date() : left.number() < right.number();
}

}  // namespace

DataSet::DataSet() = default;
DataSet::~DataSet() = default;

void DataSet::open() {
    result_ = select();
    standOn(0, true);
}

int DataSet::reload() {
    const bool onRow = result_ && result_->hasIds() && index_ >= 0;
    const RowId id = onRow ? result_->id(index_) : 0;
    result_ = select();
    const int same = onRow ? result_->indexOf(id) : -1;
    return same >= 0 ? same : index_;
}

void DataSet::refresh() {
    standOn(reload(), true);
}

void DataSet::refresh(const QString& key) {
    const Value value = isEmpty() ? Value() : current_[key];
    refresh();
    if (!value.isBlank()) locate(key, value);
}

void DataSet::close() {
    if (!isOpen()) return;
    result_.reset();
    state_ = State::Closed;
    index_ = -1;
    current_ = original_ = {};
    rowsChanged();
    valuesChanged();
}

void DataSet::standOn(int index, bool rowsDiffer) {
    state_ = State::Browse;
    index = std::max(index, 0);
    index_ = reaches(index) ? index : count() - 1;
    bof_ = eof_ = false;
    current_ = at(index_);
    if (rowsDiffer) rowsChanged();
    valuesChanged();
    scrolled();
}

int DataSet::count() const {
    return result_ ? result_->size() : 0;
}

bool DataSet::reaches(int index) const {
    return index >= 0 && result_ && result_->reaches(index);
}

const Columns& DataSet::columns() const {
    return result_ ? *result_->plan().columns : current_.columns();
}

Record DataSet::at(int index) const {
    return reaches(index) ? result_->at(index) : Record();
}

Records DataSet::records() const {
    Records all;
    for (int index = 0; index < count(); ++index) all.push_back(at(index));
    return all;
}

void DataSet::moveTo(int index) {
    if (!isOpen()) return;
    post();
    standOn(index, false);
}

void DataSet::first() {
    post();
    catchUp();
    moveTo(0);
}

void DataSet::last() {
    post();
    catchUp();
    moveTo(count() - 1);
}

bool DataSet::next() {
    post();
    catchUp();
    if (!hasNext()) return !(eof_ = true);
    moveTo(index_ + 1);
    return true;
}

bool DataSet::prior() {
    post();
    catchUp();
    if (!hasPrior()) return !(bof_ = true);
    moveTo(index_ - 1);
    return true;
}

bool DataSet::locate(const QString& column, const Value& value) {
    if (!isOpen()) return false;
    post();
    const int position = columns().indexOf(column);
    const Value wanted = value.as(columns()[position].type);
    for (int index = 0; index < count(); ++index) {
        if (at(index).at(position) != wanted) continue;
        moveTo(index);
        return true;
    }
    return false;
}

void DataSet::requireLive() const {
    if (!result_ || !result_->hasIds()) throw Error(Error::Statement, "Aquestes dades no es poden modificar.");
}

void DataSet::edit() {
    if (isEditing()) return;
    requireLive();
    if (isEmpty()) return append();
    const Record stored = result_->reread(result_->id(index_));
    if (!stored) throw rowGone();
    current_ = original_ = stored;
    state_ = State::Edit;
    valuesChanged();
    editStarted();
}

void DataSet::append() {
    post();
    requireLive();
    original_ = {};
    current_ = {result_->plan().columns, std::vector<Value>(columns().size())};
    state_ = State::Insert;
    valuesChanged();
    editStarted();
}

void DataSet::store(int column, Value value) {
    edit();
    current_.set(column, std::move(value));
    valuesChanged();
}

void DataSet::set(const QString& column, const Value& value) {
    const int position = columns().indexOf(column);
    store(position, value.as(columns()[position].type, columns()[position].size));
}

void DataSet::type(const QString& column, const QString& text) {
    const int position = columns().indexOf(column);
    Value value = text;
    try {
        value = value.as(columns()[position].type, columns()[position].size);
    } catch (const Error&) {
        // Half a date, say. It is kept as typed.
    }
    store(position, value);
}

Params DataSet::changes() const {
    Params values;
    const QStringList& origins = result_->plan().origins;
    for (int column = 0; column < origins.size(); ++column)
        if (!origins[column].isEmpty() && current_.at(column) != original_.at(column))
            values.emplace_back(origins[column], current_.at(column));
    return values;
}

void DataSet::post(const Alongside& alongside) {
    if (!isEditing()) return;
    const QString table = result_->plan().table;
    RowId id = isInserting() ? 0 : result_->id(index_);
    const Record typed = current_;
    try {
        Transaction transaction;
        if (alongside.before) alongside.before();
        aroundWrite([&] {
            if (isInserting()) {
                id = connection().insertRow(table, changes());
            } else if (!connection().updateRow(table, id, changes())) {
                throw rowGone();
            }
        });
        if (alongside.after) alongside.after();
        transaction.commit();
    } catch (...) {
        current_ = typed;
        valuesChanged();
        throw;
    }
    state_ = State::Browse;
    const int placed = placeWritten(id);
    standOn(placed >= 0 ? placed : index_, true);
}

int DataSet::placeWritten(RowId id) {
    result_ = select();
    return result_->indexOf(id);
}

void DataSet::cancel() {
    if (isEditing()) standOn(index_, false);
}

void DataSet::remove(const std::function<void()>& before) {
    if (isInserting() || isEmpty()) return cancel();
    requireLive();
    Transaction transaction;
    if (before) before();
    aroundWrite([this] {
        if (!connection().deleteRow(result_->plan().table, result_->id(index_))) throw rowGone();
    });
    transaction.commit();
    result_->erase(index_);
    standOn(index_, true);
}

Query& Query::setLines(const QStringList& lines) {
    lines_ = lines;
    return *this;
}

Query& Query::where(const QString& condition) {
    const auto found =
        std::ranges::find_if(lines_, [](const QString& line) { return startsWithClause(line, "WHERE"); });
    if (condition.isEmpty()) {
        if (found != lines_.end()) lines_.erase(found);
    } else if (found != lines_.end()) {
        *found = "WHERE " + condition;
    } else {
        const auto after = std::ranges::find_if(lines_, [](const QString& line) {
            return startsWithClause(line, "GROUP BY") || startsWithClause(line, "ORDER BY");
        });
        lines_.insert(after, "WHERE " + condition);
    }
    return *this;
}

Query& Query::orderBy(const QString& columns) {
    lines_.removeIf([](const QString& line) { return line.startsWith("ORDER BY", Qt::CaseInsensitive); });
    if (!columns.isEmpty()) lines_ << "ORDER BY " + columns;
    return *this;
}

Query& Query::bind(const QString& name, const Value& value) {
    std::erase_if(params_, [&](const auto& param) { return param.first.compare(name, Qt::CaseInsensitive) == 0; });
    params_.emplace_back(name, value);
    return *this;
}

Value Query::parameter(const QString& name) const {
    for (const auto& [given, value] : params_)
        if (given.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

void Query::open(const Params& params) {
    for (const auto& [name, value] : params) bind(name, value);
    open();
}

std::unique_ptr<Result> Query::select() {
    return std::make_unique<Result>(connection().bindSelect(text(), params_), Result::Snapshot);
}

std::unique_ptr<Result> Table::select() {
    const QString where = filter_.isEmpty() ? QString() : " WHERE " + filter_;
    const qint64 before = revision(name_);
    auto result = std::make_unique<Result>(connection().bindSelect("SELECT * FROM " + quoted(name_) + where, params_),
                                           Result::Current);
    revision_ = before;
    return result;
}

void Table::setFilter(const QString& condition, const Params& params) {
    const QString formerFilter = std::exchange(filter_, condition);
    const Params formerParams = std::exchange(params_, params);
    try {
        if (isOpen()) open();
    } catch (const Error&) {
        filter_ = formerFilter;
        params_ = formerParams;
        throw;
    }
}

QString Table::keyColumn() const {
    const StoredTable& table = connection().table(name_);
    return table.key < 0 ? QString() : table.columns[table.key].name;
}

std::optional<RowId> Table::idOf(const Value& key) const {
    Params params = params_;
    params.emplace_back("wanted_key", key);
    const QString select = "SELECT * FROM " + quoted(name_) + " WHERE [" + keyColumn() + "]=:wanted_key" +
                           (filter_.isEmpty() ? QString() : " AND (" + filter_ + ')');
    const std::vector<RowId> ids = connection().fetchIds(connection().bindSelect(select, params));
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

/// Adds a row to the result where its key belongs, without reading the other rows again. It reads only the keys of
/// rows spread evenly over the part still in question, a few dozen at once, so that among 200,000 rows it takes four
/// readings.
int Table::place(RowId id, const Value& key) {
    const QString column = keyColumn();
    const Bound keys = connection().bindSelect("SELECT [" + column + "] FROM " + quoted(name_), {});
    // The row goes before the first whose key does not come before its own, or at `high`, which is such a row or the
    // end.
    int low = 0;
    for (int high = count(); low < high;) {
        const int span = high - low, probes = std::min(span, Plan::rowsAtOnce);
        std::vector<RowId> ids;
        for (int probe = 0; probe < probes; ++probe) ids.push_back(result_->id(low + probe * span / probes));
        QHash<RowId, Value> stored;
        for (const auto& [probed, record] : connection().fetchRows(keys, ids)) stored[probed] = record.at(0);
        int before = 0;  // How many probes have a key that comes first; a row gone meanwhile counts as a blank.
        while (before < probes && keyLess(stored.value(ids[before]), key)) ++before;
        if (before == 0) break;
        const int lastBefore = low + (before - 1) * span / probes;
        if (before < probes) high = low + before * span / probes;
        low = lastBefore + 1;
    }
    result_->insert(low, id);
    return low;
}

bool Table::findKey(const Value& key) {
    post();
    const std::optional<RowId> id = isOpen() ? idOf(key) : std::nullopt;
    if (!id) return false;
    const int index = result_->indexOf(*id);
    standOn(index >= 0 ? index : place(*id, result_->reread(*id)[keyColumn()]), index < 0);
    return true;
}

int Table::placeWritten(RowId id) {
    if (keyColumn().isEmpty()) return DataSet::placeWritten(id);
    if (const int former = result_->indexOf(id); former >= 0) result_->erase(former);
    const Value key = result_->reread(id)[keyColumn()];
    return idOf(key) ? place(id, key) : -1;
}

/// The table knows what its own write changes, so that one does not make it read its rows again.
void Table::aroundWrite(const std::function<void()>& write) {
    // Meanwhile another desk may have changed the row's key, or deleted it and had its id given to a new row.
    if (const QString key = keyColumn(); !isInserting() && !key.isEmpty()) {
        const Record stored = result_->reread(result_->id(index()));
        if (stored && stored[key] != original()[key]) throw rowGone();
    }
    const bool upToDate = revision_ == revision(name_);
    write();
    if (upToDate) revision_ = revision(name_);
}

void Table::catchUp() {
    if (isOpen() && revision_ != revision(name_)) refresh();
}

}  // namespace kelpo::db
