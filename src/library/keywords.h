#pragma once

#include <QString>

namespace kelpo {

/// How a card's keyword fared at this terminal.
enum class KeywordCheck { Right, Wrong, Refused };

/// The one rule of every window of the reader mode that asks for a card's keyword: after five wrong keywords for a
/// card within ten minutes, its keyword is refused at this terminal for the next ten, the right one too; the right one
/// starts the count again. An empty keyword is wrong, but is no try: it guesses nothing. A card that is no reader's, or
/// whose reader has no keyword, has none that is right.
KeywordCheck checkKeyword(const QString& card, const QString& keyword);
/// What the reader is told when the card's keyword is refused.
inline const QString refusedKeyword =
    "S'han escrit massa paraules clau equivocades per a aquest carnet. En aquest terminal no se n'acceptarà cap "
    "durant deu minuts.";

/// Whether what the card's reader has done may be shown to whoever is at this desk: in the reader mode only with the
/// card's keyword, under `checkKeyword`; the staff need none, and get Right for any reader's card.
KeywordCheck unlocksOwnRecord(const QString& card, const QString& keyword);

}  // namespace kelpo
