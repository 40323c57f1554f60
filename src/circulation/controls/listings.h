#pragma once

#include <QTextDocument>

#include "circulation/controls/reservation_lists.h"
#include "reports/letters/letter_batch.h"

/// What the two controls and the list of copies print.
namespace kelpo {

/// The loans that are due a reminder, by reader.
struct Tform_llistat_control_no_devolucions {
    db::Records loans;

    void print() const;
};

struct Tform_llistat_control_reserves {
    const ReservationList& list;
    db::Records rows;

    void print() const;
};

/// The merged reminders of a run, one page to each reader.
struct Tform_llistat_reclamacio2 : LetterBatch {
    explicit Tform_llistat_reclamacio2(int readers);
};

/// The stored copy of a letter.
struct Tform_llistat_duplicat {
    const QTextDocument& letter;

    void print() const;
};

}  // namespace kelpo
