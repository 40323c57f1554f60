#include "library/keywords.h"

#include <QSysInfo>

#include "library/Unit_modul_dades.h"
#include "library/records.h"
#include "library/session.h"
#include "platform/database/database.h"
#include "platform/system/clock.h"
#include "platform/system/secrets.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

constexpr int triesOfACard = 5, triesOfATerminal = 20;
/// A try is remembered as long as what it shuts stays shut, so that a count never spans a shut time.
constexpr qint64 secondsRemembered = 10 * 60, secondsShut = secondsRemembered;

QString thisTerminal() {
    return QSysInfo::machineHostName();
}

/// Whether the wrong tries, oldest first, shut their keyword at that moment: some try of the last ten minutes was at
/// least the `allowed`-th within the ten minutes up to it. A try is only counted when nothing was shut, so after
/// shutting, the count starts again.
bool shutBy(const QList<qint64>& tries, int allowed, qint64 moment) {
    for (qsizetype last = 0; last < tries.size(); ++last) {
        if (moment - tries[last] >= secondsShut) continue;
        const auto within = std::ranges::count_if(tries.begin(), tries.begin() + last + 1, [&](qint64 earlier) {
            return tries[last] - earlier < secondsRemembered;
        });
        if (within >= allowed) return true;
    }
    return false;
}

QList<qint64> triesOf(const QString& column, const QString& value, qint64 moment) {
    QList<qint64> tries;
    db::forEachRow("SELECT moment FROM 'Paraules_clau_errades.db' WHERE " + column +
                       "=:value AND moment>:since "
                       "ORDER BY moment",
                   {{"value", value}, {"since", moment - secondsShut - secondsRemembered}},
                   [&](const db::Record& row) { tries << row["moment"].wideInteger(); });
    return tries;
}

/// Counts a wrong keyword for the card at this terminal, forgets what no longer counts, and says what it shuts.
KeywordCheck countWrongTry(const QString& card, qint64 moment) {
    return db::transaction([&] {
        db::execute("DELETE FROM 'Paraules_clau_errades.db' WHERE moment<=:forgotten",
                    {{"forgotten", moment - secondsShut - secondsRemembered}});
        db::insert("Paraules_clau_errades.db", {{"dni", card}, {"terminal", thisTerminal()}, {"moment", moment}});
        if (shutBy(triesOf("terminal", thisTerminal(), moment), triesOfATerminal, moment))
            return KeywordCheck::TerminalRefused;
        return shutBy(triesOf("dni", card, moment), triesOfACard, moment) ? KeywordCheck::Refused : KeywordCheck::Wrong;
    });
}

}  // namespace

KeywordCheck checkKeyword(const QString& typedCard, const QString& keyword) {
    const db::Record reader = db::first("SELECT dni, paraula_clau FROM 'Lectors.db' WHERE dni=:dni AND dni<>:anonymous",
                                        {{"dni", typedCard.trimmed()}, {"anonymous", anonymousReader}});
    // A card that is no reader's is tried by what was typed, so that its count is as much of a rule.
    const QString card = reader ? reader["dni"].text() : typedCard.trimmed().toUpper().left(40);
    const qint64 moment = now().toSecsSinceEpoch();
    if (shutBy(triesOf("terminal", thisTerminal(), moment), triesOfATerminal, moment))
        return KeywordCheck::TerminalRefused;
    if (shutBy(triesOf("dni", card, moment), triesOfACard, moment)) return KeywordCheck::Refused;
    if (keyword.isEmpty()) return KeywordCheck::Wrong;

    const std::optional<QString> stored =
        openSetting(keywordColumn, reader["paraula_clau"].text(), modul_dades->alias[sealingKeyLine]);
    if (stored && !stored->isEmpty() && sameSecret(*stored, keyword)) {
        db::execute("DELETE FROM 'Paraules_clau_errades.db' WHERE dni=:card", {{"card", card}});
        return KeywordCheck::Right;
    }
    return countWrongTry(card, moment);
}

QString toldOf(KeywordCheck check, const QString& wrong) {
    switch (check) {
        case KeywordCheck::Refused: return refusedKeyword;
        case KeywordCheck::TerminalRefused: return refusedAtTerminal;
        default: return wrong;
    }
}

KeywordCheck unlocksOwnRecord(const QString& card, const QString& keyword) {
    if (!session.isReaderMode()) return readerExists(card) ? KeywordCheck::Right : KeywordCheck::Wrong;
    return checkKeyword(card, keyword);
}

}  // namespace kelpo
