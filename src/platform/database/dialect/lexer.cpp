#include "platform/database/dialect/lexer.h"

#include "platform/database/value.h"

namespace kelpo::db {
namespace {

bool isNameCharacter(QChar character) {
    return character.isLetterOrNumber() || character == '_' || character == u'·';
}

bool isDigit(QChar character) {
    return character >= '0' && character <= '9';
}

class Lexer {
public:
    explicit Lexer(const QString& source) : source_(source) {}

    Token next() {
        skipBlanksAndComments();
        if (at_ >= source_.size()) return {Token::End, {}};
        const QChar first = peek();
        if (first == '\'' || first == '"') return {Token::Text, enclosed(first)};
        if (first == '[') return {Token::BracketedName, enclosed(']')};
        if (isDigit(first)) {
            const QString digits = number();
            // 1e5 or 0x10 would otherwise read as a number and an alias.
            if (isNameCharacter(peek())) refuseStatement(QString("no s'esperava «%1%2»").arg(digits, peek()));
            return {Token::Number, digits};
        }
        if (isNameCharacter(first)) return {Token::Word, run(isNameCharacter)};
        if (first == ':' && isNameCharacter(peek(1))) {
            ++at_;
            return {Token::Parameter, run(isNameCharacter)};
        }
        for (const QLatin1String symbol : symbols) {
            if (!QStringView(source_).mid(at_).startsWith(symbol)) continue;
            at_ += symbol.size();
            return {Token::Symbol, symbol == QLatin1String("!=") ? QString("<>") : QString(symbol)};
        }
        refuseStatement(QString("no s'esperava «%1»").arg(first));
    }

private:
    using L = QLatin1String;
    static constexpr L symbols[] = {L("<="), L(">="), L("<>"), L("!="), L("="), L("<"), L(">"), L("+"),
                                    L("-"),  L("*"),  L("/"),  L("("),  L(")"), L(","), L("."), L(";")};

    QChar peek(int ahead = 0) const { return at_ + ahead < source_.size() ? source_[at_ + ahead] : QChar(); }

    QString run(bool (*belongs)(QChar)) {
        const qsizetype start = at_;
        while (belongs(peek())) ++at_;
        return source_.mid(start, at_ - start);
    }

    QString number() {
        const QString whole = run(isDigit);
        if (peek() != '.' || !isDigit(peek(1))) return whole;
        ++at_;
        return whole + '.' + run(isDigit);
    }

    /// The closing mark, doubled, stands for itself; nothing else is an escape.
    QString enclosed(QChar closing) {
        QString text;
        for (++at_; at_ < source_.size(); ++at_) {
            if (peek() == closing && (++at_, peek() != closing)) return text;
            text += peek();
        }
        refuseStatement("hi ha un text sense tancar");
    }

    void skipBlanksAndComments() {
        for (;;) {
            while (peek().isSpace()) ++at_;
            if (peek() != '/' || peek(1) != '*') return;
            const qsizetype end = source_.indexOf("*/", at_ + 2);
            if (end < 0) refuseStatement("hi ha un comentari sense tancar");
            at_ = end + 2;
        }
    }

    const QString& source_;
    qsizetype at_ = 0;
};

}  // namespace

std::vector<Token> tokenize(const QString& statement) {
    Lexer lexer(statement);
    std::vector<Token> tokens;
    do tokens.push_back(lexer.next());
    while (tokens.back().kind != Token::End);
    return tokens;
}

void refuseStatement(const QString& reason) {
    throw Error(Error::Statement, QString("La instrucció a la base de dades no és vàlida: %1.").arg(reason));
}

}  // namespace kelpo::db
