#pragma once

#include "platform/base/signal.h"
#include "platform/database/database.h"

namespace kelpo::db {

class Result;

/// Rows with a cursor: what grids and data-aware controls show. Rows of one table can also be edited.
class DataSet : public QObject {
public:
    enum class State { Closed, Browse, Edit, Insert };

    /// Work that belongs in the transaction of a post. If any of it throws, nothing is written and the edit goes on.
    struct Alongside {
        std::function<void()> before;  ///< May still set columns, such as an automatic number.
        std::function<void()> after;
    };

    ~DataSet() override;

    /// Reads the rows, again if it is open, and stands on the first. When that fails it stays as it was.
    void open();
    /// Reads the rows again and stays on the same row, or else at the same place.
    void refresh();
    /// The same, where the same row is the one that holds the current value of the column `key`: for rows that the
    /// engine gives no id of their own, such as those of a statement that joins.
    void refresh(const QString& key);
    void close();
    bool isOpen() const { return state_ != State::Closed; }

    int count() const;
    bool isEmpty() const { return !reaches(0); }
    /// From 0; -1 without rows.
    int index() const { return index_; }
    int recordNumber() const { return index_ + 1; }
    const Columns& columns() const;

    /// The current row with its unsaved changes; a missing row when there is none.
    const Record& current() const { return current_; }
    const Value& operator[](const QString& column) const { return current_[column]; }
    /// The current row as it was before the edit; a missing row during an insertion.
    const Record& original() const { return isEditing() ? original_ : current_; }
    /// Any row, without moving.
    Record at(int index) const;
    Records records() const;

    // Moving posts a pending edit. bof() and eof() turn true only when a move fails, or without rows.
    void first();
    void last();
    bool next();
    bool prior();
    void moveTo(int index);
    /// Goes to the first row that holds the value, or stays put.
    bool locate(const QString& column, const Value& value);
    bool bof() const { return bof_ || isEmpty(); }
    bool eof() const { return eof_ || isEmpty(); }
    bool hasPrior() const { return index_ > 0; }
    bool hasNext() const { return reaches(index_ + 1); }

    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    bool isInserting() const { return state_ == State::Insert; }
    /// On a row, and not editing it.
    bool isBrowsing() const { return state_ == State::Browse && !isEmpty(); }

    /// Re-reads the current row and starts editing it; without rows it starts a new one. It holds no lock.
    void edit();
    void append();
    /// Starts editing if need be. Throws when the column cannot hold the value.
    void set(const QString& column, const Value& value);
    /// Like `set`, for a text that is still being typed: if it is not yet a valid value, only `post` refuses it.
    void type(const QString& column, const QString& text);
    bool isChanged(const QString& column) const { return current_[column] != original()[column]; }
    /// Writes the changed columns. Does nothing when no edit is pending.
    void post(const Alongside& alongside = {});
    void cancel();
    /// Deletes the current row, in one transaction with what goes `before` it.
    void remove(const std::function<void()>& before = {});

    Signal<> rowsChanged;    ///< Opened, closed, or rows written.
    Signal<> valuesChanged;  ///< Anything that changes what current() holds.
    Signal<> scrolled;       ///< Another stored row is shown, or the same one was read again, saved or restored.
    Signal<> editStarted;    ///< After edit() or append(); the place for a new row's defaults.

protected:
    DataSet();
    virtual std::unique_ptr<Result> select() = 0;
    /// Brings the rows up to date after one was written, and gives its index, or -1 when it is no longer among them.
    virtual int placeWritten(qint64 id);
    /// Lets a table catch up with the writes of others before a move.
    virtual void catchUp() {}
    /// Runs inside the transaction of a post or a removal, around its own write.
    virtual void aroundWrite(const std::function<void()>& write) { write(); }

    /// Reads the rows again and gives the index to stand on.
    int reload();
    void standOn(int index, bool rowsDiffer);

    std::unique_ptr<Result> result_;

private:
    /// Whether there is a row at that index, without reading every row of a table to know.
    bool reaches(int index) const;
    void requireLive() const;
    void store(int column, Value value);
    Params changes() const;

    State state_ = State::Closed;
    int index_ = -1;
    bool bof_ = false, eof_ = false;
    Record current_, original_;
};

/// The result of a selection as it was when opened. Its condition and its order can be replaced; its parameters stay.
class Query : public DataSet {
public:
    Query() = default;
    Query(std::initializer_list<QString> lines) : lines_(lines) {}

    Query& setLines(const QStringList& lines);
    /// Replaces the line that starts with WHERE, or adds one before GROUP BY or ORDER BY; empty means every row.
    Query& where(const QString& condition);
    /// Replaces or adds the line that starts with ORDER BY; empty columns mean the natural order.
    Query& orderBy(const QString& columns);
    Query& bind(const QString& name, const Value& value);
    Value parameter(const QString& name) const;
    QString text() const { return lines_.join('\n'); }

    using DataSet::open;
    void open(const Params& params);

private:
    std::unique_ptr<Result> select() override;

    QStringList lines_;
    Params params_;
};

/// A table in key order, which shows each row as it is stored when the cursor reaches it.
class Table : public DataSet {
public:
    explicit Table(QString name, QString filter = {}) : name_(std::move(name)), filter_(std::move(filter)) {}

    /// A condition, or empty for all rows. An open table is opened again.
    void setFilter(const QString& condition, const Params& params = {});
    const QString& filter() const { return filter_; }
    /// Goes to the row with that key, or stays put.
    bool findKey(const Value& key);

private:
    std::unique_ptr<Result> select() override;
    int placeWritten(qint64 id) override;
    void catchUp() override;
    void aroundWrite(const std::function<void()>& write) override;
    QString keyColumn() const;
    /// The id of the row with that key, if the filter lets it through.
    std::optional<qint64> idOf(const Value& key) const;
    int place(qint64 id, const Value& key);

    QString name_, filter_;
    Params params_;
    qint64 revision_ = 0;
};

}  // namespace kelpo::db
