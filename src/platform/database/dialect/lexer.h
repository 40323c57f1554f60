#pragma once

#include <QString>
#include <vector>

namespace kelpo::db {

struct Token {
    enum Kind { Word, BracketedName, Text, Number, Parameter, Symbol, End };
    Kind kind;
    QString text;
};

/// The tokens of a statement, the last being End. Throws on anything that is not of the dialect.
std::vector<Token> tokenize(const QString& statement);

[[noreturn]] void refuseStatement(const QString& reason);

}  // namespace kelpo::db
