#pragma once

#include <QString>

/// Readers and documents by their loans of the last `ranquings` days, most first; ties go by card or register number.
/// The first call of a day counts the whole period. Later ones are cheap, and see every desk's loans and undos.
namespace kelpo {

struct RankingPlace {
    int position = 0;  ///< From 1; 0 without a loan in the period.
    int total = 0;     ///< How many are ranked.
    QString text;      ///< "Posició en el ranquing de lectors: 3 de 120"; empty without a position.
};

RankingPlace PosicioRanquingLector(const QString& card);
RankingPlace PosicioRanquingDocument(const QString& registerNumber);

}  // namespace kelpo
