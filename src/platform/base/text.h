#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <string_view>

namespace kelpo {

/// "07/03/2025"; empty for no date.
QString dateText(QDate date);
/// Reads day/month/year, with a year of two or four digits, split by / . - or by nothing; no date when the text is
/// none.
QDate parseDate(const QString& text);
/// "Dilluns" to "Diumenge".
QString weekdayName(QDate date);
/// "9:05:00"; empty for no time.
QString timeText(QTime time);
QTime parseTime(const QString& text);
/// Plain digits with a decimal comma: no exponent, no grouping, no ",0".
QString numberText(double number);
/// With exactly that many decimals.
QString numberText(double number, int decimals);

/// Capitals, accents kept, one character for one.
QString upperCase(QString text);
char32_t upperCase(char32_t character);

/// The order of a Catalan dictionary, over UTF-8: case, accents and the dot of "l·l" only break ties.
int dictionaryCompare(std::string_view left, std::string_view right);
bool dictionaryLess(const QString& left, const QString& right);
/// Signs below the digits, digits and capitals without accent: texts made of these bytes alone are in the dictionary
/// order exactly when they are in the order of their bytes.
constexpr bool sortsAsByte(char byte) {
    return (byte >= 0 && byte <= '9') || (byte >= 'A' && byte <= 'Z');
}

/// The characters of a UTF-8 text, in capitals when asked.
std::u32string decodedText(std::string_view text, bool inCapitals);
/// The same into a buffer that is kept, for texts read one after another.
void decodeCharacters(std::string_view text, bool inCapitals, std::u32string& characters);
/// Whether the text matches a pattern in which % is any run of characters and _ any one.
bool likeMatches(std::u32string_view text, std::u32string_view pattern);

/// UTF-8 when the bytes are valid as such, else Windows-1252.
QString decodeText(const QByteArray& bytes);
QChar fromWindows1252(unsigned char byte);

}  // namespace kelpo
