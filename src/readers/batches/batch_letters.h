#pragma once

#include "reports/letters/letter_batch.h"

/// The letters of the batches, as the current user prints them.
namespace kelpo {

struct Tform_llistat_avis_carnet_caducat3 : LetterBatch {
    explicit Tform_llistat_avis_carnet_caducat3(int readers);
};

struct Tform_llistat_canvi_categoria2 : LetterBatch {
    explicit Tform_llistat_canvi_categoria2(int readers);
};

struct Tform_llistat_felicitacio : LetterBatch {
    explicit Tform_llistat_felicitacio(int readers);
};

}  // namespace kelpo
