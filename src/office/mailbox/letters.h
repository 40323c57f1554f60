#pragma once

#include "library/keywords.h"
#include "platform/database/database.h"

/// The letters that readers and staff write to the library's director.
namespace kelpo {

struct LetterToDirector {
    QString title, text;
    bool waitsForAnswer = false;
    QString card;  ///< As typed; it may be empty or no reader's.
};

/// Stores it, unread and unanswered, dated today. Throws when it cannot be stored.
void sendLetter(const LetterToDirector& letter);

/// An answer goes into a reader's notices, so the card must be a reader's, and not the anonymous one. In the reader
/// mode the keyword must match too, under the rule of `checkKeyword`, so that nobody can ask for an answer in another
/// reader's name.
KeywordCheck canReceiveAnswer(const QString& card, const std::optional<QString>& keyword);

/// The mailbox's two lists: what is unread or waits for an answer, and the rest.
enum class Mailbox { Inbox, History };
/// The condition on Cartesdirector.db of the letters in that list.
QString lettersIn(Mailbox box);

/// A letter may be answered when its writer asked for it and is still a reader.
bool isAnswerable(const db::Record& letter);

void markRead(const db::Value& letter);
void markAnswered(const db::Value& letter);
void removeLetter(const db::Value& letter);

}  // namespace kelpo
