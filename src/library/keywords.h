#pragma once

#include <QString>

namespace kelpo {

/// How a card's keyword fared at this terminal. Refused: no keyword of the card is taken for now, at any terminal;
/// TerminalRefused: no keyword of any card is taken at this terminal for now.
enum class KeywordCheck { Right, Wrong, Refused, TerminalRefused };

/// The one rule of every window of the reader mode that asks for a card's keyword. After five wrong keywords for a
/// card within ten minutes, its keyword is refused for the next ten, the right one too, at every terminal of the
/// library; the right one starts the card's count again. After twenty wrong keywords at one terminal within ten
/// minutes, whatever their cards, that terminal takes none for the next ten. The database keeps the count, so that
/// starting the program again resets nothing. An empty keyword is wrong, but is no try: it guesses nothing. A card that
/// is no reader's, or whose reader has no keyword, has none that is right.
KeywordCheck checkKeyword(const QString& card, const QString& keyword);
/// What the reader is told when the card's keyword is refused.
inline const QString refusedKeyword =
    "S'han escrit massa paraules clau equivocades per a aquest carnet. No se n'acceptarà cap durant deu minuts.";
/// What the reader is told when this terminal takes no keyword.
inline const QString refusedAtTerminal =
    "S'han escrit massa paraules clau equivocades en aquest ordinador. Durant deu minuts no s'hi acceptarà la de cap "
    "carnet: demaneu ajuda al taulell.";
/// What the reader is told of a keyword that is not right: why it is refused, or else `wrong`.
QString toldOf(KeywordCheck check, const QString& wrong);

/// Whether what the card's reader has done may be shown to whoever is at this desk: in the reader mode only with the
/// card's keyword, under `checkKeyword`; the staff need none, and get Right for any reader's card.
KeywordCheck unlocksOwnRecord(const QString& card, const QString& keyword);

}  // namespace kelpo
