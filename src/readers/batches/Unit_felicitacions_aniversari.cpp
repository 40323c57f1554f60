#include "readers/batches/Unit_felicitacions_aniversari.h"

#include "library/readers_due.h"
#include "readers/batches/batch_letters.h"

namespace kelpo {

Tform_felicitacions_aniversari::Tform_felicitacions_aniversari()
    : ReaderBatch("form_felicitacions_aniversari", "Felicitacions d'aniversari",
                  {notices::birthday, "Felicitació d'aniversari", "Carta", "e-Mail"}) {
    Label2->look(Look::Heading).wrap().shows([this] {
        return QString("S'han detectat  %1  lectors que cal felicitar").arg(count());
    });
    recount();
    // Nothing to greet in those days: they are done.
    if (count() == 0) moveBirthdaysTo(birthdaysUntil());

    setLeastSize(520, 0);
    setContent(Column{
        Toolbar{Spacer, BtnSortir},
        Card(Column{Label2, actions()}),
    });
}

std::vector<BatchReader> Tform_felicitacions_aniversari::select() const {
    std::vector<BatchReader> readers;
    for (const PendingBirthday& each : pendingBirthdays()) readers.push_back({each.card, {}, each.day});
    return readers;
}

MergeValues Tform_felicitacions_aniversari::values(const db::Record& row) const {
    MergeValues values = readerValues(row);
    values[Tag::dnaixement] = row["dnaixement"].text();
    return values;
}

/// Once the first reader of a later day is reached, the days before it are done, even if the run stops.
void Tform_felicitacions_aniversari::starting(const BatchReader& reader) {
    moveBirthdaysTo(reader.day);
}

void Tform_felicitacions_aniversari::finish() {
    moveBirthdaysTo(birthdaysUntil());
}

std::unique_ptr<LetterBatch> Tform_felicitacions_aniversari::letters(int readers) const {
    return std::make_unique<Tform_llistat_felicitacio>(readers);
}

}  // namespace kelpo
