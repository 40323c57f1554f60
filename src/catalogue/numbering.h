#pragma once

#include <QString>

/// Register numbers. The card pads them, but a quick registration stores what was scanned, so a stored number may have
/// any form, and two documents of a series may share their `numero`.
namespace kelpo {

inline const QString invalidRegisterNumber = "Atenció! Aquest nº de registre no és vàlid.";
inline const QString takenRegisterNumber = "Atenció! Aquest nº de registre ja exixteix.";
inline const QString unknownRegisterNumber = "No s'ha trobat el Nº de Registre del document!";

/// "LLI" and "42" give "LLI000042".
QString registerNumber(const QString& series, const QString& digits);
bool isRegisterNumberTaken(const QString& number);

/// Why a card that had the number `former` (none, if it is new) cannot be saved with this one; empty when it can.
QString registerNumberRefusal(const QString& series, const QString& digits, const QString& former);

/// The series' highest number plus 1 or, with recovery, its lowest free one. Call it in the transaction that inserts
/// the document. Throws when the series is full.
int NumeracioAutomatica(const QString& series, bool recovers);

}  // namespace kelpo
