#include "platform/database/engine/emitter.h"

#include <deque>

#include "platform/base/text.h"
#include "platform/database/dialect/lexer.h"

namespace kelpo::db {
namespace {

using namespace syntax;

constexpr qsizetype longestCondition = 1'000'000;

/// A translated expression. A constant is written only once the type that its place asks for is known.
struct Term {
    QString sql;
    Type type = Type::Blank;
    int size = 0;
    const Expression* constant = nullptr;
    QString origin;  ///< The column, when it is nothing more.
    bool neverNull = false;
};

struct Range {
    const StoredTable* table;
    QString alias;   ///< The statement's, folded.
    QString engine;  ///< The engine's.

    QString rowId() const { return engine + '.' + quotedName(table->rowId); }
    Term column(int index) const {
        const ColumnDef& column = table->columns[index];
        return {engine + '.' + quotedName(column.name), column.type, column.size, nullptr, column.name};
    }
    bool isCalled(const QString& qualifier) const {
        return alias.isEmpty() ? table->name == storedName(qualifier) : alias == qualifier.toCaseFolded();
    }
};

struct Scope {
    std::vector<Range> ranges;
    const Select* select = nullptr;
    bool aggregates = false;
};

struct Output {
    QString name;
    Term term;
};

/// The clauses of a translated selection.
struct Selection {
    std::vector<Output> outputs;
    QString head, from, where, groups, order, limit;
    std::optional<Range> plainRange;  ///< Set when each result row is one row of this table.
    QStringList sortTerms;            ///< The terms of the whole order, when the caller sorts by them.
    std::vector<Plan::SortTerm> sortTypes;
    QString distinctlyCounted;  ///< The column of a lone COUNT(DISTINCT column), which is counted apart.
};

/// A selection of nothing but COUNT(DISTINCT column) over its rows.
bool countsDistinctValuesOnly(const Select& select) {
    if (select.distinct || !select.groups.empty() || select.having || select.limit || select.items.size() != 1)
        return false;
    const std::optional<Expression>& item = select.items.front().expression;
    return item && item->kind == Expression::Call && item->name == "COUNT" && item->distinct &&
           item->operands.size() == 1 && item->operands.front().kind == Expression::Column;
}

bool isNumeric(Type type) {
    return type == Type::Integer || type == Type::Number;
}

/// A date written in a statement has its month first.
Value literalAs(const Value& value, Type type, int size) {
    if (type != Type::Date || value.type() != Type::Text) return value.as(type, size);
    QStringList parts = value.text().split('/');
    if (parts.size() == 3) parts.swapItemsAt(0, 1);
    return Value(parts.join('/')).as(type);
}

/// What a LIKE tests, and how: the column within UPPER in capitals; else from any start when its pattern, as written,
/// begins with %, and from the start, which an index serves, otherwise.
struct LikeTest {
    const Expression& subject;
    Words::Like kind;
};

LikeTest likeTest(const Expression& like) {
    const Expression& subject = like.operands[0];
    if (subject.kind == Expression::Call && subject.name == "UPPER")
        return {subject.operands.front(), Words::Like::Capitals};
    const Expression& pattern = like.operands[1];
    const bool anyStart = pattern.kind == Expression::Literal && pattern.value.text().startsWith('%');
    return {subject, anyStart ? Words::Like::Exact : Words::Like::Indexed};
}

class Emitter {
public:
    Emitter(const std::vector<Type>& parameterTypes, const Catalog& catalog, const Words& words)
        : parameterTypes_(parameterTypes), catalog_(catalog), words_(words) {}

    Plan plan;

    void operator()(const Select& select) {
        const Selection s = selection(select, true);
        auto columns = std::make_shared<Columns>();
        QStringList list;
        for (const auto& [name, term] : s.outputs) {
            columns->add({name, term.type, term.size});
            list << sql(term);
            plan.origins << term.origin;
        }
        plan.columns = columns;
        plan.sql = assemble(s, list);
        plan.unorderedSql = s.head + list.join(", ") + s.from + s.where + s.groups + s.limit;
        if (!s.distinctlyCounted.isEmpty()) {
            // The engine counts distinct values in a temporary index, even when an index already orders them; a
            // distinct selection walks that index once, comparing each value with the one before.
            plan.sql = plan.unorderedSql = "SELECT COUNT(v) FROM (SELECT DISTINCT " + s.distinctlyCounted + " AS v" +
                                           s.from + s.where + ") AS distinct_values";
        }
        if (!s.plainRange) return;

        const Range& range = *s.plainRange;
        plan.table = range.table->name;
        plan.rowSql = "SELECT " + list.join(", ") + s.from + " WHERE " + range.rowId() + " = " +
                      words_.parameter(int(plan.slotList.size()) + 1, Type::Integer);
        QStringList ids;
        for (int id = 1; id <= Plan::rowsAtOnce; ++id)
            ids << words_.parameter(int(plan.slotList.size()) + id, Type::Integer);
        plan.rowsSql = "SELECT " + list.join(", ") + ", " + range.rowId() + s.from + " WHERE " + range.rowId() +
                       " IN (" + ids.join(", ") + ')';
        plan.sortTerms = s.sortTypes;
        if (plan.sortTerms.empty()) {
            plan.rowIdsSql = assemble(s, {range.rowId()});
            return;
        }
        plan.rowIdsSql = "SELECT " + range.rowId() + ", " + s.sortTerms.join(", ") + s.from + s.where;
        // Every order ends with the key, so a lone text is that.
        plan.readsKeyIndex = plan.sortTerms.size() == 1 && !plan.sortTerms.front().descending && s.where.isEmpty();
        if (!plan.readsKeyIndex) return;
        const QString key = range.column(range.table->key).sql;
        plan.rowIdsSql += " ORDER BY " + key;
        plan.firstRowIdsSql = plan.rowIdsSql + " LIMIT " + QString::number(Plan::firstIds);
        plan.firstKeyFromSql = "SELECT " + key + s.from + " WHERE " + key +
                               " >= " + words_.parameter(int(plan.slotList.size()) + 1, Type::Text) + " ORDER BY " +
                               key + " LIMIT 1";
    }

    void operator()(const Insert& insert) {
        const StoredTable& table = catalog_(insert.table);
        std::vector<ColumnDef> targets;
        for (const QString& name : insert.columns) targets.push_back(table.columns[table.columns.indexOf(name)]);
        if (targets.empty()) targets.assign(table.columns.begin(), table.columns.end());

        Selection source;
        if (insert.select) source = selection(*insert.select, true);
        for (const Expression& value : insert.values) source.outputs.push_back({{}, term(value)});
        if (source.outputs.size() != targets.size()) refuseStatement("no hi ha tants valors com camps");

        QStringList names, values;
        for (size_t i = 0; i < targets.size(); ++i) {
            names << quotedName(targets[i].name);
            values << stored(source.outputs[i].term, targets[i]);
        }
        plan.table = table.name;
        plan.sql = "INSERT INTO " + quotedName(table.name) + " (" + names.join(", ") + ") " +
                   (insert.select ? assemble(source, values) : "VALUES (" + values.join(", ") + ')') +
                   words_.returning(quotedName(table.rowId));
    }

    void operator()(const Update& update) {
        const Range range = enterTarget(update.target);
        QStringList assignments;
        for (const auto& [name, value] : update.assignments) {
            const ColumnDef& column = range.table->columns[range.table->columns.indexOf(name)];
            assignments << quotedName(column.name) + " = " + stored(term(value), column);
        }
        finishWrite("UPDATE " + range.engine + " SET " + assignments.join(", "), range, update.where);
    }

    void operator()(const Delete& removal) {
        const Range range = enterTarget(removal.target);
        finishWrite("DELETE FROM " + range.engine, range, removal.where);
    }

    void operator()(const auto&) { refuseStatement("no és una consulta"); }

private:
    Range enterTarget(const Source& target) {
        const StoredTable& table = catalog_(target.table);
        scopes_.push_back({{{&table, target.alias.toCaseFolded(), quotedName(table.name)}}});
        return scopes_.back().ranges.front();
    }

    void finishWrite(const QString& head, const Range& range, const std::optional<Expression>& where) {
        const QString filter = where ? " WHERE " + condition(*where) : QString();
        plan.table = range.table->name;
        plan.sql = head + filter;
        plan.rowIdsSql = "SELECT " + quotedName(range.table->rowId) + " FROM " + range.engine + filter;
    }

    // Selections

    static QString assemble(const Selection& s, const QStringList& list) {
        return s.head + list.join(", ") + s.from + s.where + s.groups + s.order + s.limit;
    }

    Selection selection(const Select& select, bool orderMatters) {
        Selection s;
        Scope& scope = scopes_.emplace_back(Scope{{}, &select});
        for (const Source& source : select.sources) {
            const StoredTable& table = catalog_(source.table);
            scope.ranges.push_back({&table, source.alias.toCaseFolded(), "t" + QString::number(++rangeCount_)});
            s.from += s.from.isEmpty()  ? " FROM "
                      : source.leftJoin ? " LEFT JOIN "
                      : source.on       ? " JOIN "
                                        : words_.crossJoin();
            s.from += quotedName(table.name) + ' ' + scope.ranges.back().engine;
            if (source.on) s.from += " ON " + condition(*source.on);
        }
        s.head = select.distinct ? "SELECT DISTINCT " : "SELECT ";
        for (const SelectItem& item : select.items) addOutputs(item, s.outputs);
        if (select.where) s.where = " WHERE " + condition(*select.where);

        QStringList groups, ties;
        if (select.distinct && select.groups.empty() && words_.groupsDistinct() && !scope.aggregates) {
            s.head = "SELECT ";
            for (const auto& [name, output] : s.outputs)
                if (!output.constant) groups << output.sql;
        }
        for (const Expression& expression : select.groups) {
            const Term group = outputOrTerm(expression, s.outputs);
            groups << sql(group);
            if (!group.constant) ties << ordered(groups.last(), group.type);
        }
        if (!groups.isEmpty()) s.groups = " GROUP BY " + groups.join(", ");
        for (auto& [name, output] : s.outputs) {
            if ((groups.isEmpty() && !scope.aggregates) || output.origin.isEmpty() || groups.contains(output.sql))
                continue;
            if (const QString any = words_.anyValue(output.sql, output.type); !any.isEmpty()) output.sql = any;
        }
        if (select.having) s.groups += " HAVING " + condition(*select.having);
        if (select.limit) s.limit = " LIMIT " + sql(term(*select.limit), Type::Integer);
        if (select.offset) s.limit += " OFFSET " + sql(term(*select.offset), Type::Integer);

        const bool plain = !select.distinct && groups.isEmpty() && !scope.aggregates;
        if (plain) {
            for (size_t index = 0; index < scope.ranges.size(); ++index)
                if (!isPinned(index, select)) ties << naturalOrder(scope.ranges[index], select);
        } else if (select.groups.empty() && select.distinct) {
            for (const auto& [name, output] : s.outputs)
                if (!output.constant) ties << ordered(output.sql, output.type);
        }
        const QStringList order = orderMatters || select.limit ? ordering(select, s.outputs, ties) : QStringList();
        if (!order.isEmpty()) s.order = " ORDER BY " + order.join(", ");
        if (countsDistinctValuesOnly(select) && words_.countsDistinctApart())
            s.distinctlyCounted = sql(term(select.items.front().expression->operands.front()));
        if (plain && scope.ranges.size() == 1) {
            s.plainRange = scope.ranges.front();
            // The engine would order texts through our function or collation, row by row.
            const auto known = [this](const QString& term) { return orderTerms_.contains(term); };
            const auto isText = [this](const QString& term) { return orderTerms_[term].type == Type::Text; };
            if (!select.limit && std::ranges::all_of(order, known) && std::ranges::any_of(order, isText)) {
                for (const QString& term : order) {
                    const RawTerm& raw = orderTerms_[term];
                    s.sortTerms << raw.sql;
                    s.sortTypes.push_back({raw.type, raw.descending});
                }
            }
        }
        scopes_.pop_back();
        return s;
    }

    void addOutputs(const SelectItem& item, std::vector<Output>& outputs) {
        if (item.expression) {
            const Term value = term(*item.expression);
            const QString& fallback = value.origin.isEmpty() ? item.expression->name : value.origin;
            outputs.push_back({item.name.isEmpty() ? fallback : item.name, value});
            return;
        }
        const size_t before = outputs.size();
        for (const Range& range : scopes_.back().ranges) {
            if (!item.name.isEmpty() && !range.isCalled(item.name)) continue;
            for (int i = 0; i < range.table->columns.size(); ++i)
                outputs.push_back({range.table->columns[i].name, range.column(i)});
        }
        if (outputs.size() == before) refuseStatement(QString("no hi ha cap taula «%1»").arg(item.name));
    }

    /// Whether the range's key is equated, in the WHERE or in its own ON, to a constant or to a column of the ranges
    /// before it: the range then gives one row at most for each row of those, and ordering by its key adds nothing but
    /// the cost, which for a text is our dictionary function row by row.
    bool isPinned(size_t index, const Select& select) const {
        const Scope& scope = scopes_.back();
        const Range& range = scope.ranges[index];
        if (range.table->key < 0) return false;
        const Term key = range.column(range.table->key);
        const auto isKey = [&](const Expression& e) {
            return e.kind == Expression::Column && column(e).sql == key.sql;
        };
        const auto isGiven = [&](const Expression& e) {
            if (e.kind == Expression::Literal) return e.value.type() != Type::Blank;
            if (e.kind == Expression::Parameter) return parameterTypes_[e.parameter] != Type::Blank;
            if (e.kind != Expression::Column) return false;
            const Term other = column(e);
            if (other.type != key.type) return false;
            // A column of this range or of a later one is not given yet.
            for (size_t later = index; later < scope.ranges.size(); ++later)
                if (other.sql.startsWith(scope.ranges[later].engine + '.')) return false;
            return true;
        };
        const auto pins = [&](const Expression& e) {
            return e.kind == Expression::Comparison && e.name == "=" &&
                   ((isKey(e.operands[0]) && isGiven(e.operands[1])) ||
                    (isKey(e.operands[1]) && isGiven(e.operands[0])));
        };
        const auto anyConjunct = [&](const std::optional<Expression>& condition) {
            if (!condition) return false;
            if (condition->kind != Expression::And) return pins(*condition);
            return std::ranges::any_of(condition->operands, pins);
        };
        return anyConjunct(select.where) || anyConjunct(select.sources[index].on);
    }

    /// Key order, else insertion order. The plus keeps the planner from giving up an index for the sake of that order.
    QString naturalOrder(const Range& range, const Select& select) {
        const Term key = range.table->key < 0 ? Term{range.rowId(), Type::Integer} : range.column(range.table->key);
        const QString written = key.type == Type::Text ? ordered(key.sql, key.type)
                                : select.where         ? words_.unindexed(key.sql)
                                                       : key.sql;
        orderTerms_.insert(written + words_.direction(false), {key.sql, key.type, false});
        return written;
    }

    QStringList ordering(const Select& select, const std::vector<Output>& outputs, const QStringList& ties) {
        QStringList order;
        for (const auto& [expression, descending] : select.order) {
            const Term by = outputOrTerm(expression, outputs);
            if (by.constant) continue;
            order << ordered(by.sql, by.type) + words_.direction(descending);
            orderTerms_.insert(order.last(), {by.sql, by.type, descending});
        }
        for (const QString& tie : ties)
            if (!order.contains(tie + words_.direction(false)) && !order.contains(tie + words_.direction(true)))
                order << tie + words_.direction(false);
        return order;
    }

    /// GROUP BY and ORDER BY may name or number a result column.
    Term outputOrTerm(const Expression& expression, const std::vector<Output>& outputs) {
        if (expression.kind == Expression::Literal) {
            const qint64 position = expression.value.wideInteger();
            if (position < 1 || position > qint64(outputs.size())) refuseStatement("no hi ha aquesta columna");
            return outputs[position - 1].term;
        }
        if (expression.kind == Expression::Column && expression.qualifier.isEmpty())
            for (const Output& output : outputs)
                if (output.name.compare(expression.name, Qt::CaseInsensitive) == 0) return output.term;
        return term(expression);
    }

    /// A selection of one column, as a term of that column's type or of the wanted one.
    Term subquery(const Select& select, bool orderMatters, Type wanted = Type::Blank) {
        const Selection s = selection(select, orderMatters);
        if (s.outputs.size() != 1) refuseStatement("la subconsulta ha de donar un sol camp");
        const Term& output = s.outputs.front().term;
        const Type type = wanted == Type::Blank ? output.type : wanted;
        return {'(' + assemble(s, {sql(output, type)}) + ')', type};
    }

    // Conversions

    /// A term in the dictionary order when it is a text.
    QString ordered(const QString& sql, Type type) { return type == Type::Text ? words_.ordered(sql) : sql; }

    QString constantSql(const Expression& constant, Type type, int size) {
        if (constant.kind == Expression::Literal) return words_.literal(literalAs(constant.value, type, size));
        plan.slotList.push_back({constant.parameter, type, size});
        return words_.parameter(int(plan.slotList.size()), type);
    }

    QString sql(const Term& term) { return sql(term, term.type); }

    QString sql(const Term& term, Type type) {
        if (term.type == Type::Blank) return "NULL";
        if (isNumeric(term.type) && isNumeric(type)) type = term.type;
        if (term.constant) return constantSql(*term.constant, type, 0);
        if (term.type == type) return term.sql;
        if (term.type == Type::Integer && type == Type::Text) return "CAST(" + term.sql + " AS TEXT)";
        return converted(term, type);
    }

    QString converted(const Term& term, Type type) const { return words_.converted(term.sql, term.type, type); }

    /// The term as a column of that definition holds it.
    QString stored(const Term& term, const ColumnDef& column) {
        if (term.type == Type::Blank) return "NULL";
        if (term.constant) return constantSql(*term.constant, column.type, column.size);
        if (column.type != Type::Text) return term.type == column.type ? term.sql : converted(term, column.type);
        const QString text = sql(term, Type::Text);
        return "nullif(" + (column.size ? "substr(" + text + ", 1, " + QString::number(column.size) + ')' : text) +
               ", '')";
    }

    /// As a text in which a blank counts as "".
    QString textOrEmpty(const Term& term) {
        if (term.type == Type::Blank) return "''";
        const QString text = sql(term, Type::Text);
        return term.constant || term.neverNull ? text : "coalesce(" + text + ", '')";
    }

    /// The type in which two terms meet: a constant yields to a column, and a text to anything else.
    static Type commonType(const Term& left, const Term& right) {
        if (left.type == Type::Blank) return right.type;
        if (right.type == Type::Blank) return left.type;
        if (isNumeric(left.type) && isNumeric(right.type)) return std::max(left.type, right.type);
        if (bool(left.constant) != bool(right.constant)) return left.constant ? right.type : left.type;
        if (left.type != right.type && left.type != Type::Text && right.type != Type::Text)
            refuseStatement("compara valors de tipus diferents");
        return left.type == Type::Text ? right.type : left.type;
    }

    // Expressions

    QString condition(const Expression& expression) {
        const Term result = term(expression);
        if (result.type != Type::Flag && result.type != Type::Blank) refuseStatement("s'esperava una condició");
        return sql(result);
    }

    static Term truth(const QString& sql) {
        // BETWEEN and IN write an operand twice, so nesting them doubles the text at each level.
        if (sql.size() > longestCondition) refuseStatement("és massa complexa");
        return {'(' + sql + ')', Type::Flag};
    }

    Term term(const Expression& e) {
        switch (e.kind) {
            case Expression::Literal: return {{}, e.value.type(), 0, &e};
            case Expression::Parameter: return {{}, parameterTypes_[e.parameter], 0, &e};
            case Expression::Column: return column(e);
            case Expression::And: {
                QStringList conditions;
                for (const Expression& operand : e.operands)
                    conditions << (operand.kind == Expression::Like ? sql(like(operand, e.operands))
                                                                    : condition(operand));
                return truth(conditions.join(" AND "));
            }
            case Expression::Or: return anyOf(e.operands);
            case Expression::Not: {
                if (e.operands[0].kind == Expression::IsNull) return isBlank(term(e.operands[0].operands[0]), false);
                ++negations_;
                const QString negated = condition(e.operands[0]);
                --negations_;
                return truth("NOT " + negated);
            }
            case Expression::Comparison: return comparison(term(e.operands[0]), e.name, term(e.operands[1]));
            case Expression::Between: {
                const Term value = term(e.operands[0]);
                return truth(comparison(value, ">=", term(e.operands[1])).sql + " AND " +
                             comparison(value, "<=", term(e.operands[2])).sql);
            }
            case Expression::Arithmetic: return arithmetic(e);
            case Expression::Like: return like(e);
            case Expression::IsNull: return isBlank(term(e.operands[0]), true);
            case Expression::In: return membership(e);
            case Expression::Exists: {
                const Selection s = selection(*e.select, false);
                return truth("EXISTS (" + assemble(s, {sql(s.outputs.front().term)}) + ')');
            }
            case Expression::Subquery: return subquery(*e.select, true);
            case Expression::Call: return call(e);
            case Expression::Cast: return {stored(term(e.operands[0]), e.target), e.target.type, e.target.size};
            case Expression::Case: return choice(e);
        }
        refuseStatement("no es coneix una expressió");
    }

    /// Whether the selection lists that column of the range.
    static bool selects(const Select* select, const Range& range, const QString& name) {
        return select && std::ranges::any_of(select->items, [&](const SelectItem& item) {
                   if (!item.expression) return !item.name.isEmpty() && range.isCalled(item.name);
                   const Expression& e = *item.expression;
                   return e.kind == Expression::Column && !e.qualifier.isEmpty() && range.isCalled(e.qualifier) &&
                          e.name.compare(name, Qt::CaseInsensitive) == 0;
               });
    }

    Term column(const Expression& e) const {
        const auto [range, index] = rangeOf(e);
        return range->column(index);
    }

    /// The range of a column, and the column's place in its table.
    std::pair<const Range*, int> rangeOf(const Expression& e) const {
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            std::optional<std::pair<const Range*, int>> first;
            for (const Range& range : scope->ranges) {
                const int index = range.table->columns.find(e.name);
                if (index < 0 || (!e.qualifier.isEmpty() && !range.isCalled(e.qualifier))) continue;
                if (selects(scope->select, range, e.name)) return {&range, index};
                if (!first) first = {&range, index};
            }
            if (first) return *first;
        }
        refuseStatement(QString("el camp «%1» no existeix").arg(e.name));
    }

    /// A column whose texts the engine keeps apart for searching. The rows found there are those whose test is true,
    /// where a blank's is unknown; under a NOT the column is tested in place.
    std::optional<Words::Searched> searched(const Expression& e) const {
        if (e.kind != Expression::Column || negations_ > 0) return std::nullopt;
        const auto [range, index] = rangeOf(e);
        const QString& name = range->table->columns[index].name;
        if (!range->table->searched.contains(name)) return std::nullopt;
        return Words::Searched{range->table->name, name, range->rowId()};
    }

    /// A column whose texts are kept apart is searched there, with the conjuncts that tell it from a value (`like`).
    QString like(const Expression& subject, const QStringList& patterns, Words::Like kind,
                 const std::vector<Expression>& conjuncts = {}) {
        if (const std::optional<Words::Searched> apart = searched(subject))
            return apart->rowId + " IN (" +
                   words_.searchedRows(patterns, kind, *apart, unequalValues(conjuncts, *apart)) + ')';
        return words_.like(sql(term(subject), Type::Text), patterns, kind);
    }

    /// A LIKE of a column whose texts are kept apart, with its kind; the column is in capitals for Capitals.
    std::optional<std::pair<Words::Searched, Words::Like>> searchedLike(const Expression& e) const {
        if (e.kind != Expression::Like) return std::nullopt;
        const auto [subject, kind] = likeTest(e);
        const std::optional<Words::Searched> apart = searched(subject);
        if (!apart) return std::nullopt;
        return std::pair{*apart, kind};
    }

    Term isBlank(const Term& term, bool blank) {
        const bool mayBeEmpty = term.type == Type::Text && term.origin.isEmpty();
        return truth((mayBeEmpty ? "nullif(" + sql(term) + ", '')" : sql(term)) +
                     (blank ? " IS NULL" : " IS NOT NULL"));
    }

    Term comparison(const Term& left, const QString& sign, const Term& right) {
        const bool equality = sign == "=" || sign == "<>";
        if (equality && (left.type == Type::Blank || right.type == Type::Blank))
            return isBlank(left.type == Type::Blank ? right : left, sign == "=");
        const Type type = commonType(left, right);
        if (equality || type != Type::Text) return truth(sql(left, type) + ' ' + sign + ' ' + sql(right, type));
        const auto side = [this](const Term& t) { return t.type == Type::Blank ? "''" : sql(t, Type::Text); };
        return truth(ordered(side(left), type) + ' ' + sign + ' ' + ordered(side(right), type));
    }

    /// A parameter, or a text written as a whole number, may be added to a date; a column of texts may not.
    static bool countsDays(const Term& term) {
        if (term.type != Type::Text) return true;
        if (!term.constant) return false;
        bool whole = term.constant->kind == Expression::Parameter;
        if (!whole) term.constant->value.text().trimmed().toInt(&whole);
        return whole;
    }

    Term arithmetic(const Expression& e) {
        const Term left = term(e.operands[0]), right = term(e.operands[1]);
        const bool adds = e.name == "+";
        if (left.type == Type::Date && right.type == Type::Date && e.name == "-")
            return {words_.daysBetween(sql(left), sql(right)), Type::Integer};
        // A date moves by a number of days; beside a text that cannot be one, such as a label, + joins the two.
        const bool movesLeft = left.type == Type::Date && (!adds || countsDays(right));
        if (movesLeft || (adds && right.type == Type::Date && countsDays(left))) {
            const Term &day = movesLeft ? left : right, &days = movesLeft ? right : left;
            return {words_.movedDate(sql(day), e.name, sql(days, Type::Integer)), Type::Date};
        }

        // A bound text takes the type of a number beside it; any other text makes + a concatenation.
        const auto joins = [](const Term& t, const Term& other) {
            const bool bound = t.constant && t.constant->kind == Expression::Parameter;
            return t.type == Type::Text && !(bound && isNumeric(other.type) && !other.constant);
        };
        if (adds && (joins(left, right) || joins(right, left)))
            return {textOrEmpty(left) + " || " + textOrEmpty(right), Type::Text, 0, nullptr, {}, true};

        const bool whole = e.name != "/" && left.type != Type::Number && right.type != Type::Number;
        const Type type = whole ? Type::Integer : Type::Number;
        const QString divisor = sql(right, type);
        if (e.name == "/") return {"(" + sql(left, type) + " * 1.0 / nullif(" + divisor + ", 0))", type};
        return {'(' + sql(left, type) + ' ' + e.name + ' ' + divisor + ')', type};
    }

    static bool isCapitalLike(const Expression& e) {
        if (e.kind != Expression::Like) return false;
        const Expression& subject = e.operands[0];
        return subject.kind == Expression::Call && subject.name == "UPPER" &&
               subject.operands.front().kind == Expression::Column;
    }

    /// The engine reads a column again for each test of it, so the LIKEs of one column in capitals are one call.
    Term anyOf(const std::vector<Expression>& operands) {
        QStringList conditions;
        struct Patterns {
            qsizetype condition;
            const Expression* column;
            QStringList pattern;
        };
        std::vector<Patterns> patterns;  // Of each condition that is a LIKE in capitals.
        QHash<QString, size_t> likeOf;
        // The tests of one row's columns whose texts are kept apart: one lookup of all their row ids.
        std::vector<std::pair<qsizetype, QStringList>> apart;
        QHash<QString, size_t> apartOf;
        for (const Expression& operand : operands) {
            if (const auto searched = searchedLike(operand)) {
                const auto& [columnApart, kind] = *searched;
                const QString rows =
                    words_.searchedRows({sql(term(operand.operands[1]), Type::Text)}, kind, columnApart);
                if (const auto known = apartOf.constFind(columnApart.rowId); known != apartOf.cend()) {
                    apart[*known].second << rows;
                } else {
                    apartOf.insert(columnApart.rowId, apart.size());
                    apart.push_back({conditions.size(), {rows}});
                    conditions << columnApart.rowId;
                }
                continue;
            }
            if (!isCapitalLike(operand)) {
                conditions << condition(operand);
                continue;
            }
            const Expression& column = operand.operands[0].operands[0];
            const QString subject = sql(term(column), Type::Text);
            const QString pattern = sql(term(operand.operands[1]), Type::Text);
            if (const auto known = likeOf.constFind(subject); known != likeOf.cend()) {
                patterns[*known].pattern << pattern;
            } else {
                likeOf.insert(subject, patterns.size());
                patterns.push_back({conditions.size(), &column, {pattern}});
                conditions << subject;
            }
        }
        for (const auto& [index, column, list] : patterns)
            conditions[index] = like(*column, list, Words::Like::Capitals);
        for (const auto& [index, rows] : apart) conditions[index] += " IN (" + rows.join(" UNION ALL ") + ')';
        return truth(conditions.join(" OR "));
    }

    /// A LIKE of a column whose texts are kept apart takes along its conjuncts that tell the column from a value, so
    /// that the lookup brings only the rows that pass them too: the documents that hold a writer among others, when
    /// most hold that writer alone, are then found without reading the others.
    Term like(const Expression& e, const std::vector<Expression>& conjuncts = {}) {
        const auto [subject, kind] = likeTest(e);
        return truth(like(subject, {sql(term(e.operands[1]), Type::Text)}, kind, conjuncts));
    }

    /// The texts that the conjuncts tell a column kept apart from (`column <> value`), as its lookup takes them.
    QStringList unequalValues(const std::vector<Expression>& conjuncts, const Words::Searched& apart) {
        QStringList values;
        for (const Expression& conjunct : conjuncts) {
            if (conjunct.kind != Expression::Comparison || conjunct.name != "<>") continue;
            for (const int side : {0, 1}) {
                const Expression &column = conjunct.operands[side], &value = conjunct.operands[1 - side];
                if (value.kind != Expression::Literal && value.kind != Expression::Parameter) continue;
                const std::optional<Words::Searched> same = searched(column);
                if (!same || same->rowId != apart.rowId || same->column != apart.column) continue;
                // A blank, or a value of another type, is compared otherwise.
                if (const Term text = term(value); text.type == Type::Text) values << sql(text, Type::Text);
            }
        }
        return values;
    }

    Term membership(const Expression& e) {
        const Term left = term(e.operands[0]);
        if (e.select) {
            const Term members = subquery(*e.select, false, left.constant ? Type::Blank : left.type);
            return truth(sql(left, members.type) + " IN " + members.sql);
        }
        QStringList members;
        QString orBlank;
        for (size_t i = 1; i < e.operands.size(); ++i) {
            const Term member = term(e.operands[i]);
            if (member.type == Type::Blank) {
                orBlank = " OR " + isBlank(left, true).sql;
            } else {
                members << sql(member, left.type);
            }
        }
        return truth(sql(left) + " IN (" + members.join(", ") + ')' + orBlank);
    }

    /// Terms that stand for one value, each written in their common type.
    std::pair<QStringList, Type> alternatives(const std::vector<Term>& terms) {
        Term common = terms.front();
        for (const Term& each : terms) {
            common.type = commonType(common, each);
            if (!each.constant) common.constant = nullptr;
        }
        QStringList list;
        for (const Term& each : terms) list << sql(each, common.type);
        return {list, common.type};
    }

    Term choice(const Expression& e) {
        std::vector<Term> results;
        for (size_t i = 1; i < e.operands.size(); i += 2) results.push_back(term(e.operands[i]));
        results.push_back(term(e.operands.back()));
        const auto [list, type] = alternatives(results);
        QString text = "CASE";
        for (int i = 0; i < list.size() - 1; ++i) text += " WHEN " + condition(e.operands[2 * i]) + " THEN " + list[i];
        return {text + " ELSE " + list.last() + " END", type};
    }

    Term call(const Expression& e) {
        static const QStringList aggregates{"COUNT", "SUM", "AVG", "MIN", "MAX"};
        static const QStringList textFunctions{"UPPER", "LOWER", "TRIM"}, dateParts{"YEAR", "MONTH", "DAY", "DOW"};

        if (aggregates.contains(e.name) && !scopes_.empty()) scopes_.back().aggregates = true;
        std::vector<Term> arguments;
        for (const Expression& operand : e.operands) arguments.push_back(term(operand));
        if (arguments.empty()) return {"COUNT(*)", Type::Integer};

        const Term& first = arguments.front();
        if (e.name == "COALESCE") {
            const auto [list, type] = alternatives(arguments);
            return {"coalesce(" + list.join(", ") + ", NULL)", type};
        }
        if (e.name == "COUNT") return {(e.distinct ? "COUNT(DISTINCT " : "COUNT(") + sql(first) + ')', Type::Integer};
        if (e.name == "MIN" || e.name == "MAX")
            return {first.type == Type::Text ? words_.extreme(e.name, sql(first)) : e.name + '(' + sql(first) + ')',
                    first.type};
        if (textFunctions.contains(e.name)) {
            if (first.type == Type::Blank) return first;
            const QString text = sql(first, Type::Text);
            return {e.name == "UPPER"   ? words_.upper(text)
                    : e.name == "LOWER" ? words_.lower(text)
                                        : "trim(" + text + ')',
                    Type::Text};
        }
        if (dateParts.contains(e.name)) return {words_.datePart(e.name, sql(first, Type::Date)), Type::Integer};
        const Type type = e.name == "SUM" && first.type == Type::Integer ? Type::Integer : Type::Number;
        return {e.name + '(' + sql(first, type) + ')', type};
    }

    const std::vector<Type>& parameterTypes_;
    const Catalog& catalog_;
    const Words& words_;
    /// A term of an order as it is written for the engine, and as the caller sorts by it.
    struct RawTerm {
        QString sql;
        Type type = Type::Blank;
        bool descending = false;
    };
    QHash<QString, RawTerm> orderTerms_;
    std::deque<Scope> scopes_;
    int negations_ = 0;  ///< How many NOTs the condition being written is under.
    int rangeCount_ = 0;
};

}  // namespace

Plan emitPlan(const Statement& statement, const std::vector<Type>& parameterTypes, const Catalog& catalog,
              const Words& words) {
    Emitter emitter(parameterTypes, catalog, words);
    std::visit(emitter, statement.body);
    return std::move(emitter.plan);
}

}  // namespace kelpo::db
