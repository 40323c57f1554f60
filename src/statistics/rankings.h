#pragma once

#include <QDate>
#include <functional>

#include "platform/database/value.h"

namespace kelpo {

/// The kinds of ranking, in the order that the window offers them.
enum class RankingKind { Loans, Consultations, LoansOrConsultations, Readers };

struct Ranking {
    /// The first 25, most first: `titol`, `nombre` and `pos_anterior`, as Ranquing_llibres.db held them.
    db::Records places;
    /// How many documents, or readers, the period ranks.
    int ranked = 0;
};

/// The move of an entry from its place in the earlier period: "(?)" when it had none there, "(=)", "(+3)" or "(-3)".
QString moveText(int place, int earlierPlace);

/// Ranks the period, and compares each of the first 25 with its place in the period `shift` days earlier. The places
/// pass through Ranquing_llibres.db in one transaction that leaves it empty, so two desks never see each other's.
/// `placed` is told of each place stored.
Ranking rankPeriod(RankingKind kind, QDate first, QDate last, int shift, const std::function<void(int)>& placed = {});

}  // namespace kelpo
