#include "readers/batches/batch_letters.h"

#include "library/settings.h"

namespace kelpo {

// Expiry notices go by the category change's preview flag: the library sets both at once.
Tform_llistat_avis_carnet_caducat3::Tform_llistat_avis_carnet_caducat3(int readers)
    : LetterBatch("Kèlpo Avís de carnet caducat", preferences::pre_canvi_categoria(), readers) {}

Tform_llistat_canvi_categoria2::Tform_llistat_canvi_categoria2(int readers)
    : LetterBatch("Kèlpo Canvi de categoria", preferences::pre_canvi_categoria(), readers) {}

Tform_llistat_felicitacio::Tform_llistat_felicitacio(int readers)
    : LetterBatch("Kèlpo - Felicitació d'aniversari", preferences::pre_felicitacio(), readers) {}

}  // namespace kelpo
