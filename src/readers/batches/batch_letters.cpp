#include "readers/batches/batch_letters.h"

#include "reports/letters/letter.h"
#include "shell/settings.h"

namespace kelpo {

// Expiry notices go by the category change's preview flag: the library sets both at once.
void Tform_llistat_avis_carnet_caducat3::print() const {
    printLetter("Kèlpo Avís de carnet caducat", letter, preferences::pre_canvi_categoria());
}

void Tform_llistat_canvi_categoria2::print() const {
    printLetter("Kèlpo Canvi de categoria", letter, preferences::pre_canvi_categoria());
}

void Tform_llistat_felicitacio::print() const {
    printLetter("Kèlpo - Felicitació d'aniversari", letter, preferences::pre_felicitacio());
}

}  // namespace kelpo
