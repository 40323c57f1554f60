#include "platform/database/dialect/parser.h"

#include <QScopedValueRollback>

#include "platform/database/dialect/lexer.h"

namespace kelpo::db {
namespace {

using namespace syntax;

/// Bounds the recursion of the parser and of whoever walks its tree.
constexpr int maxDepth = 100;

bool isReserved(const QString& word) {
    static const QStringList reserved =
        QString(
            "AND AS ASC BETWEEN BY CASE CROSS DESC DISTINCT ELSE END EXISTS FROM FULL GROUP HAVING IN INNER IS JOIN "
            "LEFT LIKE LIMIT NOT NULL OFFSET ON OR ORDER RIGHT SELECT SET THEN UNION VALUES WHEN WHERE")
            .split(' ');
    return reserved.contains(word, Qt::CaseInsensitive);
}

template <class... Operands>
Expression node(Expression::Kind kind, const QString& name, Operands... operands) {
    Expression result{kind, name};
    (result.operands.push_back(std::move(operands)), ...);
    return result;
}

Expression literal(Value value) {
    Expression result;
    result.value = std::move(value);
    return result;
}

Expression negatedIf(bool negated, Expression expression) {
    return negated ? node(Expression::Not, {}, std::move(expression)) : expression;
}

class Parser {
public:
    explicit Parser(const QString& text) : tokens_(tokenize(text)) {}

    Statement statement() {
        Statement result;
        if (sees("SELECT")) {
            result.body = select();
        } else if (accept("INSERT")) {
            result.body = insert();
        } else if (accept("UPDATE")) {
            result.body = update();
        } else if (accept("DELETE")) {
            expect("FROM");
            result.body = Delete{source(), clause("WHERE")};
        } else if (accept("ALTER")) {
            result.body = alterTable();
        } else if (accept("DROP")) {
            expect("TABLE");
            result.body = DropTable{tableName()};
        } else {
            expect("CREATE");
            if (accept("INDEX")) {
                expect("ON");
                result.body = createIndex();
            } else {
                result.body = createTable();
            }
        }
        accept(";");
        if (peek().kind != Token::End) unexpected();
        result.parameters = parameters_;
        return result;
    }

private:
    const Token& peek(size_t ahead = 0) const { return tokens_[std::min(at_ + ahead, tokens_.size() - 1)]; }
    QString take() { return tokens_[std::min(at_++, tokens_.size() - 1)].text; }

    bool sees(const char* word, size_t ahead = 0) const {
        const Token& token = peek(ahead);
        return (token.kind == Token::Word || token.kind == Token::Symbol) &&
               token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    bool accept(const char* word) { return sees(word) && ++at_; }

    void expect(const char* word) {
        if (!accept(word)) unexpected();
    }

    [[noreturn]] void unexpected() const {
        refuseStatement(peek().kind == Token::End ? "és incompleta"
                                                  : QString("no s'esperava «%1»").arg(peek().text.left(40)));
    }

    void descend() {
        if (++depth_ > maxDepth) refuseStatement("és massa complexa");
    }

    bool seesBareName() const {
        return peek().kind == Token::BracketedName || (peek().kind == Token::Word && !isReserved(peek().text));
    }

    /// Where only a name can stand, quotes enclose a name.
    QString name() {
        if (!seesBareName() && peek().kind != Token::Text) unexpected();
        return take();
    }

    QString columnName() {
        const QString first = name();
        return accept(".") ? name() : first;
    }

    CreateIndex createIndex() {
        const QString table = tableName();
        if (peek().text != "(" || peek(1).text.compare("UPPER", Qt::CaseInsensitive) != 0) return {table, nameList()};
        expect("(");
        expect("UPPER");
        const QStringList column = nameList();
        expect(")");
        return {table, column, true};
    }

    QStringList nameList() {
        QStringList names;
        expect("(");
        do names << columnName();
        while (accept(","));
        expect(")");
        return names;
    }

    QString tableName() {
        const QString file = name();
        return accept(".") ? file + '.' + name() : file;
    }

    QString alias() { return accept("AS") || seesBareName() ? name() : QString(); }
    Source source() { return {tableName(), alias()}; }

    std::optional<Expression> clause(const char* keyword) {
        return accept(keyword) ? std::optional(expression()) : std::nullopt;
    }

    std::vector<Expression> expressionList() {
        std::vector<Expression> list;
        do list.push_back(expression());
        while (accept(","));
        return list;
    }

    Select select() {
        Select result;
        expect("SELECT");
        result.distinct = accept("DISTINCT");
        do result.items.push_back(selectItem());
        while (accept(","));
        expect("FROM");
        result.sources = sources();
        result.where = clause("WHERE");
        if (accept("GROUP")) {
            expect("BY");
            result.groups = expressionList();
            result.having = clause("HAVING");
        }
        if (accept("ORDER")) {
            expect("BY");
            do result.order.push_back({expression(), !accept("ASC") && accept("DESC")});
            while (accept(","));
        }
        result.limit = clause("LIMIT");
        if (result.limit) result.offset = clause("OFFSET");
        return result;
    }

    SelectItem selectItem() {
        if (accept("*")) return {};
        if (!sees(".", 1) || !sees("*", 2)) return {expression(), alias()};
        const QString qualifier = name();
        at_ += 2;
        return {std::nullopt, qualifier};
    }

    std::vector<Source> sources() {
        std::vector list{source()};
        for (;;) {
            if (accept(",")) {
                list.push_back(source());
                continue;
            }
            const bool left = accept("LEFT");
            if (!left && !accept("INNER") && !sees("JOIN")) return list;
            if (left) accept("OUTER");
            expect("JOIN");
            list.push_back(source());
            list.back().leftJoin = left;
            expect("ON");
            list.back().on = expression();
        }
    }

    Insert insert() {
        expect("INTO");
        Insert result{tableName()};
        if (sees("(")) result.columns = nameList();
        if (accept("VALUES")) {
            expect("(");
            result.values = expressionList();
            expect(")");
        } else {
            result.select = select();
        }
        return result;
    }

    Update update() {
        Update result{source()};
        expect("SET");
        do {
            const QString column = columnName();
            expect("=");
            result.assignments.emplace_back(column, expression());
        } while (accept(","));
        result.where = clause("WHERE");
        return result;
    }

    CreateTable createTable() {
        expect("TABLE");
        CreateTable result{tableName()};
        expect("(");
        do {
            if (!sees("PRIMARY")) result.columns.push_back(typed(columnName()));
            if (!accept("PRIMARY")) continue;
            expect("KEY");
            const QStringList key =
                sees("(") || result.columns.empty() ? nameList() : QStringList{result.columns.back().name};
            if (key.size() != 1 || !result.key.isEmpty()) refuseStatement("la clau ha de ser un sol camp");
            result.key = key.first();
        } while (accept(","));
        expect(")");
        return result;
    }

    AlterTable alterTable() {
        expect("TABLE");
        AlterTable result{tableName()};
        do {
            const bool adds = accept("ADD");
            if (!adds) expect("DROP");
            accept("COLUMN");
            const QString column = columnName();
            result.changes.push_back(adds ? typed(column) : ColumnDef{column});
        } while (accept(","));
        return result;
    }

    /// Reads a type name with its sizes.
    ColumnDef typed(const QString& column) {
        static const QHash<QString, Type> types{
            {"CHAR", Type::Text},       {"CHARACTER", Type::Text},   {"VARCHAR", Type::Text},
            {"BLOB", Type::Text},       {"SMALLINT", Type::Integer}, {"INTEGER", Type::Integer},
            {"AUTOINC", Type::Integer}, {"NUMERIC", Type::Number},   {"FLOAT", Type::Number},
            {"BOOLEAN", Type::Flag},    {"DATE", Type::Date},        {"TIME", Type::Time}};
        const QString word = peek().text.toUpper();
        if (peek().kind != Token::Word || !types.contains(word)) unexpected();
        take();
        ColumnDef result{column, types[word], 0, word == "AUTOINC"};
        if (accept("(")) {
            const int size = count();
            if (accept(",")) count();
            expect(")");
            if (word.contains("CHAR")) result.size = size;
        }
        return result;
    }

    int count() {
        if (peek().kind != Token::Number) unexpected();
        return take().toInt();
    }

    Expression expression() {
        const QScopedValueRollback depth(depth_);
        descend();
        return chain(Expression::Or, "OR", &Parser::conjunction);
    }

    Expression conjunction() { return chain(Expression::And, "AND", &Parser::negation); }

    Expression chain(Expression::Kind kind, const char* keyword, Expression (Parser::*operand)()) {
        Expression first = (this->*operand)();
        if (!sees(keyword)) return first;
        Expression result = node(kind, {}, std::move(first));
        while (accept(keyword)) result.operands.push_back((this->*operand)());
        return result;
    }

    Expression negation() {
        bool negated = false;
        while (accept("NOT")) negated = !negated;
        return negatedIf(negated, predicate());
    }

    Expression predicate() {
        Expression left = sum();
        for (const char* comparison : {"=", "<>", "<", "<=", ">", ">="})
            if (accept(comparison)) return node(Expression::Comparison, comparison, std::move(left), sum());
        if (accept("IS")) {
            const bool negated = accept("NOT");
            expect("NULL");
            return negatedIf(negated, node(Expression::IsNull, {}, std::move(left)));
        }
        const bool negated = accept("NOT");
        if (accept("LIKE")) return negatedIf(negated, node(Expression::Like, {}, std::move(left), sum()));
        if (accept("IN")) return negatedIf(negated, membership(std::move(left)));
        if (accept("BETWEEN")) {
            Expression from = sum();
            expect("AND");
            return negatedIf(negated, node(Expression::Between, {}, std::move(left), std::move(from), sum()));
        }
        if (negated) unexpected();
        return left;
    }

    Expression membership(Expression left) {
        Expression result = node(Expression::In, {}, std::move(left));
        expect("(");
        if (sees("SELECT")) {
            result.select = subselect();
        } else {
            for (Expression& member : expressionList()) result.operands.push_back(std::move(member));
        }
        expect(")");
        return result;
    }

    std::shared_ptr<const Select> subselect() {
        const QScopedValueRollback depth(depth_);
        descend();
        return std::make_shared<Select>(select());
    }

    Expression sum() { return operations("+", "-", &Parser::product); }
    Expression product() { return operations("*", "/", &Parser::signedTerm); }

    Expression operations(const char* one, const char* other, Expression (Parser::*operand)()) {
        const QScopedValueRollback depth(depth_);
        Expression left = (this->*operand)();
        while (sees(one) || sees(other)) {
            descend();
            const QString sign = take();
            left = node(Expression::Arithmetic, sign, std::move(left), (this->*operand)());
        }
        return left;
    }

    Expression signedTerm() {
        if (!accept("-")) return term();
        return peek().kind == Token::Number ? number("-" + take())
                                            : node(Expression::Arithmetic, "-", literal(0), term());
    }

    static Expression number(const QString& digits) {
        bool whole = false;
        const qint64 integer = digits.toLongLong(&whole);
        return literal(whole ? Value(integer) : Value(digits).as(Type::Number));
    }

    Expression term() {
        if (peek().kind == Token::Number) return number(take());
        if (peek().kind == Token::Parameter) return parameter(take().toCaseFolded());
        if (peek().kind == Token::Text && !sees(".", 1)) return literal(take());
        if (accept("NULL")) return literal({});
        if (accept("TRUE")) return literal(true);
        if (accept("FALSE")) return literal(false);
        if (accept("CASE")) return choice();
        if (const bool exists = accept("EXISTS"); exists || sees("(")) {
            expect("(");
            Expression result{exists ? Expression::Exists : Expression::Subquery};
            if (exists || sees("SELECT")) {
                result.select = subselect();
            } else {
                result = expression();
            }
            expect(")");
            return result;
        }
        if (peek().kind == Token::Word && sees("(", 1)) return call();
        Expression column{Expression::Column, name()};
        if (accept(".")) column.qualifier = std::exchange(column.name, name());
        return column;
    }

    Expression parameter(const QString& folded) {
        if (!parameters_.contains(folded)) parameters_ << folded;
        Expression result{Expression::Parameter, folded};
        result.parameter = int(parameters_.indexOf(folded));
        return result;
    }

    Expression choice() {
        Expression result{Expression::Case};
        do {
            expect("WHEN");
            result.operands.push_back(expression());
            expect("THEN");
            result.operands.push_back(expression());
        } while (sees("WHEN"));
        result.operands.push_back(clause("ELSE").value_or(literal({})));
        expect("END");
        return result;
    }

    Expression call() {
        static const QStringList functions{"COUNT", "SUM",  "AVG",      "MIN",  "MAX",    "UPPER",
                                           "LOWER", "TRIM", "COALESCE", "CAST", "EXTRACT"};
        Expression result{Expression::Call, peek().text.toUpper()};
        if (!functions.contains(result.name)) unexpected();
        at_ += 2;
        if (result.name == "CAST") {
            result = node(Expression::Cast, {}, expression());
            expect("AS");
            result.target = typed({});
        } else if (result.name == "EXTRACT") {
            if (!sees("YEAR") && !sees("MONTH") && !sees("DAY") && !sees("DOW")) unexpected();
            result.name = take().toUpper();
            expect("FROM");
            result.operands.push_back(expression());
        } else if (result.name == "COALESCE") {
            result.operands = expressionList();
        } else if (result.name != "COUNT" || !accept("*")) {
            result.distinct = result.name == "COUNT" && accept("DISTINCT");
            result.operands.push_back(expression());
        }
        expect(")");
        return result;
    }

    std::vector<Token> tokens_;
    size_t at_ = 0;
    int depth_ = 0;
    QStringList parameters_;
};

}  // namespace

syntax::Statement parse(const QString& statement) {
    return Parser(statement).statement();
}

}  // namespace kelpo::db
