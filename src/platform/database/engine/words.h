#pragma once

#include <QStringList>

#include "platform/database/value.h"

namespace kelpo::db {

/// The pieces of SQL in which the engines differ, for the one emitter. Every other piece is written alike for both.
class Words {
public:
    virtual ~Words() = default;

    /// The engine's placeholder of the statement's parameter at `position`, from 1, which holds a value of that type.
    virtual QString parameter(int position, Type type) const = 0;
    virtual QString literal(const Value& value) const;
    /// A text as the dictionary orders it, for ORDER BY and for comparing with a text in the same form.
    virtual QString ordered(const QString& text) const = 0;
    /// MIN or MAX of a text, in the dictionary order.
    virtual QString extreme(const QString& function, const QString& text) const = 0;
    /// A value of one type as another, as Value::as converts it.
    virtual QString converted(const QString& sql, Type from, Type to) const = 0;
    virtual QString upper(const QString& text) const = 0;
    virtual QString lower(const QString& text) const = 0;

    enum class Like { Capitals, Exact, Indexed };
    /// Whether the subject, in capitals for Capitals, matches one of the patterns; Indexed has one pattern, which
    /// does not begin with %.
    virtual QString like(const QString& subject, const QStringList& patterns, Like kind) const = 0;
    /// A searched column whose texts the engine also keeps in a table of their own: the column's stored table and
    /// name, and the row id of the statement's row.
    struct Searched {
        QString table, column, rowId;
    };
    /// The row ids whose texts of that column match one of the patterns and differ from each of the unequal values, as
    /// a selection of one column, for an engine that keeps texts apart.
    virtual QString searchedRows(const QStringList&, Like, const Searched&, const QStringList& = {}) const {
        return {};
    }

    virtual QString daysBetween(const QString& later, const QString& earlier) const = 0;
    /// The date that many days later, or earlier for "-".
    virtual QString movedDate(const QString& day, const QString& sign, const QString& days) const = 0;
    /// "YEAR", "MONTH", "DAY" or "DOW" (the weekday, from 0 on Sunday to 6 on Saturday) of a date, as an integer.
    virtual QString datePart(const QString& part, const QString& date) const = 0;

    /// A key as a term of ORDER BY that does not lead the engine to read the rows in the order of the key's index.
    virtual QString unindexed(const QString& key) const = 0;
    /// What stands between two tables of FROM that a comma separates.
    virtual QString crossJoin() const = 0;
    /// Whether a DISTINCT selection is written as a grouping, so that it can be ordered by the dictionary.
    virtual bool groupsDistinct() const = 0;
    /// Whether a lone COUNT(DISTINCT column) is better written as a count of a distinct selection, which walks the
    /// column's index once where the engine's own count would first copy the values aside.
    virtual bool countsDistinctApart() const = 0;
    /// A column of a grouped selection that is not one of its groups, as the value of one of the group's rows; empty
    /// when the engine takes the bare column so.
    virtual QString anyValue(const QString& column, Type type) const = 0;
    /// What follows a term of ORDER BY, so that blanks come first, and last when descending.
    virtual QString direction(bool descending) const = 0;
    /// Written after an INSERT, so that the driver learns the id of the row.
    virtual QString returning(const QString& rowId) const = 0;
};

/// Each engine's.
const Words& fileWords();
const Words& serverWords();

}  // namespace kelpo::db
