#pragma once

#include <QStringList>
#include <optional>

#include "platform/database/value.h"

/// The tree of a parsed statement. It says nothing about any engine.
namespace kelpo::db::syntax {

struct Select;

struct Expression {
    enum Kind {
        Literal,     ///< value
        Parameter,   ///< parameter
        Column,      ///< qualifier.name
        And,         ///< any number of operands
        Or,          ///< any number of operands
        Not,         ///< one operand
        Comparison,  ///< name is the operator
        Between,     ///< value, from, to
        Arithmetic,  ///< name is the operator
        Like,        ///< text, pattern
        IsNull,      ///< one operand
        In,          ///< the first operand among the others, or in select
        Exists,      ///< select
        Subquery,    ///< select
        Call,        ///< name(operands): an aggregate, UPPER, LOWER, TRIM, COALESCE, YEAR, MONTH or DAY
        Cast,        ///< one operand, to target
        Case,        ///< condition, result, condition, result... and the ELSE result last
    };
    Kind kind = Literal;
    QString name;
    std::vector<Expression> operands;
    QString qualifier;
    Value value;
    int parameter = -1;
    bool distinct = false;
    ColumnDef target;
    std::shared_ptr<const Select> select;
};

struct Source {
    QString table;
    QString alias;
    bool leftJoin = false;
    std::optional<Expression> on;
};

struct SelectItem {
    std::optional<Expression> expression;  ///< None for * and A.*
    QString name;                          ///< The alias; for A.*, the A.
};

struct Ordering {
    Expression expression;
    bool descending = false;
};

struct Select {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<Source> sources;
    std::optional<Expression> where;
    std::vector<Expression> groups;
    std::optional<Expression> having;
    std::vector<Ordering> order;
    std::optional<Expression> limit, offset;
};

struct Insert {
    QString table;
    QStringList columns;  ///< Empty for all, in table order.
    std::vector<Expression> values;
    std::optional<Select> select;
};

struct Update {
    Source target;
    std::vector<std::pair<QString, Expression>> assignments;
    std::optional<Expression> where;
};

struct Delete {
    Source target;
    std::optional<Expression> where;
};

struct CreateTable {
    QString table;
    std::vector<ColumnDef> columns;
    QString key;
};

struct AlterTable {
    QString table;
    /// In order; a column without a type is dropped.
    std::vector<ColumnDef> changes;
};

struct DropTable {
    QString table;
};

struct CreateIndex {
    QString table;
    QStringList columns;
    /// For UPPER(column) LIKE '%...%': the one column, in capitals, searched anywhere in its text.
    bool capitals = false;
};

struct Statement {
    std::variant<Select, Insert, Update, Delete, CreateTable, AlterTable, DropTable, CreateIndex> body;
    QStringList parameters;  ///< Each name once, case folded.
};

}  // namespace kelpo::db::syntax
