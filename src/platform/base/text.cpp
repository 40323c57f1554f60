#include "platform/base/text.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace kelpo {
namespace {

constexpr char32_t middleDot = 0xB7;

bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

inline char32_t nextCharacter(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0xC0) return lead;
    char32_t character = lead & (lead < 0xE0 ? 0x1F : lead < 0xF0 ? 0x0F : 0x07);
    for (int more = 3; more && at < text.size() && continuesCharacter(text[at]); --more)
        character = character << 6 | (text[at++] & 0x3F);
    return std::min<char32_t>(character, QChar::LastValidCodePoint);
}

/// Signs come first, then digits, then letters without their accent.
unsigned computeWeight(char32_t character) {
    while (QChar::decompositionTag(character) == QChar::Canonical)
        character = QChar::decomposition(character).toUcs4().first();
    const unsigned rank = QChar::isLetter(character) ? 3 : QChar::isDigit(character) ? 2 : 1;
    return rank << 24 | QChar::toUpper(character);
}

const auto latinWeights = [] {
    std::array<unsigned, 0x180> weights{};
    for (char32_t character = 0; character < weights.size(); ++character) weights[character] = computeWeight(character);
    return weights;
}();

/// 0 at the end of the text.
inline unsigned nextWeight(std::string_view text, size_t& at) {
    while (at < text.size()) {
        const char32_t character = nextCharacter(text, at);
        if (character == middleDot) continue;
        return character < latinWeights.size() ? latinWeights[character] : computeWeight(character);
    }
    return 0;
}

}  // namespace

QString dateText(QDate date) {
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year()) : QString();
}

QDate parseDate(const QString& text) {
    static const QRegularExpression form(R"(^\s*(\d{1,2})[/.-](\d{1,2})[/.-](\d{4}|\d{2})(\s+[\d:]+)?\s*$)");
    // At the desk a date is often typed as its bare digits: 11031990 or 110390.
    static const QRegularExpression digits(R"(^\s*(\d{2})(\d{2})(\d{4}|\d{2})\s*$)");
    auto match = form.match(text);
    if (!match.hasMatch()) match = digits.match(text);
    if (!match.hasMatch()) return {};
    int year = match.captured(3).toInt();
    if (match.capturedLength(3) == 2) year += year < 50 ? 2000 : 1900;
    return {year, match.captured(2).toInt(), match.captured(1).toInt()};
}

QString weekdayName(QDate date) {
    static const QString names[] = {"Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte", "Diumenge"};
    return date.isValid() ? names[date.dayOfWeek() - 1] : QString();
}

QString timeText(QTime time) {
    return time.toString("H:mm:ss");
}

QTime parseTime(const QString& text) {
    const QTime time = QTime::fromString(text.trimmed(), "H:m:s");
    return time.isValid() ? time : QTime::fromString(text.trimmed(), "H:m");
}

QString numberText(double number) {
    return numberText(number, QLocale::FloatingPointShortest);
}

QString numberText(double number, int decimals) {
    return QString::number(number, 'f', decimals).replace('.', ',');
}

char32_t upperCase(char32_t character) {
    static const auto latinCapitals = [] {
        std::array<char32_t, 0x180> capitals{};
        for (char32_t c = 0; c < capitals.size(); ++c) capitals[c] = QChar::toUpper(c);
        return capitals;
    }();
    return character < latinCapitals.size() ? latinCapitals[character] : QChar::toUpper(character);
}

QString upperCase(QString text) {
    for (QChar& character : text) character = character.toUpper();
    return text;
}

int dictionaryCompare(std::string_view left, std::string_view right) {
    size_t same = std::ranges::mismatch(left, right).in1 - left.begin();
    while (same > 0 && same < left.size() && continuesCharacter(left[same])) --same;
    for (size_t l = same, r = same;;) {
        const unsigned a = nextWeight(left, l), b = nextWeight(right, r);
        if (a != b) return a < b ? -1 : 1;
        if (a == 0) return left.compare(right);
    }
}

bool dictionaryLess(const QString& left, const QString& right) {
    return dictionaryCompare(left.toStdString(), right.toStdString()) < 0;
}

void decodeCharacters(std::string_view text, bool inCapitals, std::u32string& characters) {
    characters.clear();
    characters.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            ++at;
            characters.push_back(inCapitals && unsigned(byte - 'a') < 26 ? byte - 32 : byte);
            continue;
        }
        const char32_t character = nextCharacter(text, at);
        characters.push_back(inCapitals ? upperCase(character) : character);
    }
}

std::u32string decodedText(std::string_view text, bool inCapitals) {
    std::u32string characters;
    decodeCharacters(text, inCapitals, characters);
    return characters;
}

bool likeMatches(std::u32string_view text, std::u32string_view pattern) {
    // Most patterns are a piece of text with % on either side, which a plain search settles.
    const size_t first = pattern.find_first_not_of(U'%'), last = pattern.find_last_not_of(U'%');
    if (first == pattern.npos) return !pattern.empty() || text.empty();
    const std::u32string_view piece = pattern.substr(first, last - first + 1);
    if (piece.find_first_of(U"%_") == piece.npos) {
        const bool anyBefore = first > 0, anyAfter = last + 1 < pattern.size();
        if (anyBefore && anyAfter) return text.find(piece) != text.npos;
        if (anyBefore) return text.ends_with(piece);
        if (anyAfter) return text.starts_with(piece);
        return text == piece;
    }
    // Only the last % is ever retried, so no pattern takes more than text × pattern steps.
    size_t t = 0, p = 0, retryText = 0, retryPattern = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '%') {
            if (++p == pattern.size()) return true;
            retryPattern = p;
            retryText = t;
            continue;
        }
        if (p < pattern.size() && (pattern[p] == text[t] || pattern[p] == '_')) {
            ++p;
            ++t;
        } else if (retryPattern == 0) {
            return false;
        } else if (p == retryPattern) {
            retryText = ++t;
        } else {
            t = ++retryText;
            p = retryPattern;
        }
    }
    return pattern.find_first_not_of(U'%', p) == pattern.npos;
}

QChar fromWindows1252(unsigned char byte) {
    static constexpr std::u16string_view upperRange = u"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
    return byte >= 0x80 && byte < 0xA0 ? QChar(upperRange[byte - 0x80]) : QChar(byte);
}

QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    text.clear();
    for (const char byte : bytes) text += fromWindows1252(byte);
    return text;
}

}  // namespace kelpo
