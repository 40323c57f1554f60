#include "readers/batches/Unit_avis_de_carnet_caducat.h"

#include "library/readers_due.h"
#include "readers/batches/batch_letters.h"

namespace kelpo {

Tform_avis_de_carnet_caducat::Tform_avis_de_carnet_caducat()
    : ReaderBatch("form_avis_de_carnet_caducat", "Avís de carnet caducat",
                  {notices::expiringCard, "Avís de carnet caducat", {}, {}}) {
    Label2->look(Look::Heading).wrap().shows([this] {
        return QString("S'han detectat  %1  lectors amb el carnet apunt de caducar").arg(count());
    });
    recount();

    setLeastSize(520, 0);
    setContent(Column{
        Toolbar{Spacer, BtnSortir},
        Card(Column{Label2, actions()}),
    });
}

std::vector<BatchReader> Tform_avis_de_carnet_caducat::select() const {
    std::vector<BatchReader> readers;
    for (const QString& card : expiringCards()) readers.push_back({card});
    return readers;
}

void Tform_avis_de_carnet_caducat::update(const BatchReader& reader) {
    markCardTold(reader.card);
}

std::unique_ptr<LetterBatch> Tform_avis_de_carnet_caducat::letters(int readers) const {
    return std::make_unique<Tform_llistat_avis_carnet_caducat3>(readers);
}

}  // namespace kelpo
