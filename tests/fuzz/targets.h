#pragma once

#include <QByteArray>

/// Each takes any bytes. Refusing them is fine; a crash, a hang or any other exception is a fault.
namespace kelpo::test {

/// Parses a statement and translates it, over a table with a column of each type.
void fuzzStatement(const QByteArray& bytes);
/// Reads a Paradox or a dBase table whole: the table's bytes, then "\n--memos--\n" and those of its memo file.
void fuzzParadox(const QByteArray& bytes);
void fuzzDbase(const QByteArray& bytes);
/// Reads RTF; whatever it accepts must also be read back from what we write.
void fuzzRichText(const QByteArray& bytes);
/// Reads a classification tree file and sorts it; what it accepts must read back as the same tree from what we write.
void fuzzClassificationTree(const QByteArray& bytes);

}  // namespace kelpo::test
