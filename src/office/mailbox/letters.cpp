#include "office/mailbox/letters.h"

#include "platform/system/clock.h"
#include "schema/schema.h"

namespace kelpo {

void sendLetter(const LetterToDirector& letter) {
    db::insert("Cartesdirector.db", {{"data", today()},
                                     {"titol", letter.title},
                                     {"text", letter.text},
                                     {"esperaresposta", letter.waitsForAnswer},
                                     {"dni", letter.card},
                                     {"llegida", false},
                                     {"contestada", false}});
}

KeywordCheck canReceiveAnswer(const QString& card, const std::optional<QString>& keyword) {
    if (card.isEmpty() || card == anonymousReader) return KeywordCheck::Wrong;
    if (keyword) return checkKeyword(card, *keyword);
    return db::exists("SELECT dni FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card}}) ? KeywordCheck::Right
                                                                                      : KeywordCheck::Wrong;
}

QString lettersIn(Mailbox box) {
    const QString inbox = "llegida=false OR (esperaresposta=true AND contestada=false)";
    return box == Mailbox::Inbox ? inbox : "NOT (" + inbox + ")";
}

bool isAnswerable(const db::Record& letter) {
    return letter["esperaresposta"].flag() &&
           canReceiveAnswer(letter["dni"].text(), std::nullopt) == KeywordCheck::Right;
}

void markRead(const db::Value& letter) {
    db::execute("UPDATE 'Cartesdirector.db' SET llegida=true WHERE autoindex=:autoindex AND llegida=false",
                {{"autoindex", letter}});
}

void markAnswered(const db::Value& letter) {
    db::execute("UPDATE 'Cartesdirector.db' SET contestada=true WHERE autoindex=:autoindex", {{"autoindex", letter}});
}

void removeLetter(const db::Value& letter) {
    db::execute("DELETE FROM 'Cartesdirector.db' WHERE autoindex=:autoindex", {{"autoindex", letter}});
}

}  // namespace kelpo
