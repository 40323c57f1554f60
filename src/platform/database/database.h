#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>

#include "platform/database/place.h"
#include "platform/database/rewritten_column.h"
#include "platform/database/value.h"

/// The program's one database. Statements are in our dialect: see docs/database.md.
namespace kelpo::db {

/// The database file of a data folder.
QString fileIn(const QString& dataFolder);
/// Opens the library's database; never creates one. A server's database that a library's alias file names is the moved
/// library itself: the opening takes from it the mark of an unfinished move, which a move cut off at its end can leave.
void open(const Place& place);
/// Creates an empty database, never over another, and opens it. On a server, the database must be there and hold no
/// table.
void create(const Place& place);
/// The file of a data folder.
inline void open(const QString& dataFolder, const QString& password) {
    open(Place{dataFolder, password});
}
inline void create(const QString& dataFolder, const QString& password) {
    create(Place{dataFolder, password});
}
void close();
/// Removes a database file, with the companions that it has beside it while open or after a crash.
void removeFile(const QString& file);
/// Drops every table of the open database, in one transaction; close it then.
void dropAllTables();

/// Gives the number of rows written.
int execute(const QString& statement, const Params& params = {});
/// Adds a row with these columns, and gives the value of its AUTOINC column if it has one.
int insert(const QString& table, const Params& columns);

Records all(const QString& select, const Params& params = {});
/// Gives `row` the rows one after another, in no given order, and keeps none: for counting over a selection too large
/// to hold whole.
void forEachRow(const QString& select, const Params& params, const std::function<void(const Record&)>& row);
/// The first row, or a missing one.
Record first(const QString& select, const Params& params = {});
/// The first column of the first row, or a blank.
Value scalar(const QString& select, const Params& params = {});
/// What a `SELECT COUNT(...)` gives.
inline int count(const QString& select, const Params& params = {}) {
    return scalar(select, params).integer();
}
/// The first column of every row, as text.
QStringList texts(const QString& select, const Params& params = {});
/// The same in the dictionary order, read in no order and sorted here: a server would work out the order's key row by
/// row, which over the names of a large library takes most of a second.
QStringList textsInDictionaryOrder(const QString& select, const Params& params = {});
/// The records in the dictionary order of the texts of the columns, each one breaking the ties of the one before, as an
/// `ORDER BY` of them gives them; for records read in no order, for the same reason.
void sortInDictionaryOrder(Records& records, const QStringList& columns);
/// The rows of a select without an order, read in no order and sorted so.
Records allInDictionaryOrder(const QString& select, const Params& params, const QStringList& columns);
bool exists(const QString& select, const Params& params = {});

const Columns& columnsOf(const QString& table);
bool hasTable(const QString& table);
/// Whether an index of the table covers exactly these columns, in this order, whatever their capitals.
bool hasIndex(const QString& table, const QStringList& columns);
/// The same for many indexes, from one look at the database's indexes as they are when it is made.
class Indexes {
public:
    Indexes();
    bool hasTable(const QString& table) const;
    bool has(const QString& table, const QStringList& columns) const;

private:
    std::map<QString, std::vector<QStringList>> ofEach_;
};
/// Differs from its earlier values whenever the table may have changed, here or at another desk, and in another opening
/// of a database. A write of this program moves it on by one.
qint64 revision(const QString& table);

/// A text as a literal, for the rare clause that must be stored whole. Everything else binds parameters.
QString quoted(const QString& text);
/// A table's or a column's name in brackets, a closing bracket in it doubled: how a name that comes from a file goes
/// into a statement, whatever it holds, since in an expression a quoted text is a value.
QString bracketedName(const QString& name);

/// Takes the write lock at once, and undoes everything unless it is committed. Transactions nest.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    bool committed_ = false;
};

bool inTransaction();

/// Runs the action as one transaction and gives its result.
template <class Action>
auto transaction(Action action) {
    Transaction transaction;
    if constexpr (std::is_void_v<decltype(action())>) {
        action();
        transaction.commit();
    } else {
        auto result = action();
        transaction.commit();
        return result;
    }
}

/// Throws unless the file opens with the password and passes the engine's integrity check.
void verify(const QString& file, const QString& password);
/// The same for the database of a place, which may be on a server.
void verify(const Place& place);
/// Whether some program has that database open. A file that cannot be read is not in use.
bool isInUse(const QString& file, const QString& password);
/// Writes a consistent, encrypted copy of a database, which may be in use, to a new file.
void copy(const QString& file, const QString& newFile, const QString& password);
/// The same from the database of a place, which may be on a server; the file takes the place's password.
void copy(const Place& place, const QString& newFile);
/// Whether another program has the place's database open.
bool isInUse(const Place& place);
/// Puts the tables of a file in place of those on a server, all at once, with the indexes that `makeIndexes` makes,
/// with the server's database as the open one, in the same transaction: those that a server has and a file lacks. The
/// `rewritten` columns reach the server as their rewriting gives them, from their first write.
void restoreOnServer(const QString& file, const Place& server, const std::function<void()>& makeIndexes,
                     const RewrittenColumns& rewritten);
/// Copies a library onto an empty database on a server, with its indexes and rewritten columns as in a restore, and
/// checks that every table holds the same rows there. Gives the number of rows copied. The copy bears `mark` as that
/// of an unfinished move, in its own transaction, until `finishMove`; a database that bears the same mark, which a
/// move cut off during its copy has left, is taken as empty, and its copy is replaced. Once checked, the copy's mark
/// says that it is whole, made from the file whose `fingerprint` is `copiedFrom`: from then on an alias file may name
/// it, and no move replaces it.
qint64 moveToServer(const Place& file, const Place& server, const std::function<void()>& makeIndexes,
                    const RewrittenColumns& rewritten, const QString& mark, const QString& copiedFrom = {});
/// The unfinished move whose mark a server's database bears: whose copy it is, and, once the copy is whole, the
/// fingerprint of the file that it was made from.
struct UnfinishedMove {
    QString mark, copiedFrom;
    bool isWhole() const { return !copiedFrom.isEmpty(); }
};
std::optional<UnfinishedMove> unfinishedMove(const Place& server);
/// Takes the mark of an unfinished move from the server's database, when it is `mark`: the move is done.
void finishMove(const Place& server, const QString& mark);
/// Takes a whole copy, of `mark`, for one under way again: no alias file could come to name it.
void reopenMove(const Place& server, const QString& mark);
/// What the bytes of a library's file, and of its log, say of it: the same until something writes there.
QString fingerprint(const Place& file);

}  // namespace kelpo::db
