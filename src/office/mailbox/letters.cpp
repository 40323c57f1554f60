#include "office/mailbox/letters.h"

#include "platform/system/clock.h"
#include "upgrade/schema.h"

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

bool canReceiveAnswer(const QString& card, const std::optional<QString>& keyword) {
    if (card.isEmpty() || card == anonymousReader || (keyword && keyword->isEmpty())) return false;
    if (!keyword) return db::exists("SELECT dni FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card}});
    return db::exists("SELECT dni FROM 'Lectors.db' WHERE dni=:dni AND paraula_clau=:paraula_clau",
                      {{"dni", card}, {"paraula_clau", *keyword}});
}

QString lettersIn(Mailbox box) {
    const QString inbox = "llegida=false OR (esperaresposta=true AND contestada=false)";
    return box == Mailbox::Inbox ? "WHERE " + inbox : "WHERE NOT (" + inbox + ")";
}

bool isAnswerable(const db::Record& letter) {
    return letter["esperaresposta"].flag() && canReceiveAnswer(letter["dni"].text(), std::nullopt);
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
