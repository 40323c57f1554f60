#include "library/keywords.h"

#include <deque>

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

constexpr int triesAllowed = 5;
constexpr qint64 minutesRemembered = 10, minutesRefused = 10;

/// The wrong keywords of each card at this terminal, which go with the library that is open.
class KeywordTries : public QObject {
public:
    using QObject::QObject;

    struct OfACard {
        std::deque<QDateTime> wrong;
        QDateTime refusedUntil;
    };
    std::map<QString, OfACard> cards;
};

KeywordTries::OfACard& triesOf(const QString& card) {
    static QPointer<KeywordTries> tries;
    if (!tries || tries->parent() != modul_dades) tries = new KeywordTries(modul_dades);
    return tries->cards[card];
}

}  // namespace

KeywordCheck checkKeyword(const QString& typedCard, const QString& keyword) {
    const db::Record reader = db::first("SELECT dni, paraula_clau FROM 'Lectors.db' WHERE dni=:dni AND dni<>:anonymous",
                                        {{"dni", typedCard.trimmed()}, {"anonymous", anonymousReader}});
    // A card that is no reader's is tried by what was typed, so that its count is as much of a rule.
    const QString card = reader ? reader["dni"].text() : typedCard.trimmed().toUpper();
    KeywordTries::OfACard& tries = triesOf(card);
    const QDateTime moment = now();
    if (tries.refusedUntil > moment) return KeywordCheck::Refused;
    if (keyword.isEmpty()) return KeywordCheck::Wrong;

    const std::optional<QString> stored =
        openSetting(keywordColumn, reader["paraula_clau"].text(), modul_dades->alias[sealingKeyLine]);
    if (stored && !stored->isEmpty() && sameSecret(*stored, keyword)) {
        tries = {};
        return KeywordCheck::Right;
    }
    while (!tries.wrong.empty() && tries.wrong.front().secsTo(moment) >= minutesRemembered * 60)
        tries.wrong.pop_front();
    tries.wrong.push_back(moment);
    if (int(tries.wrong.size()) < triesAllowed) return KeywordCheck::Wrong;
    tries = {{}, moment.addSecs(minutesRefused * 60)};
    return KeywordCheck::Refused;
}

KeywordCheck unlocksOwnRecord(const QString& card, const QString& keyword) {
    if (!session.isReaderMode()) return readerExists(card) ? KeywordCheck::Right : KeywordCheck::Wrong;
    return checkKeyword(card, keyword);
}

}  // namespace kelpo
