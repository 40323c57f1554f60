#pragma once

#include "readers/batches/reader_batch.h"

namespace kelpo {

/// Tells each reader whose card is about to expire, once for each expiry.
class Tform_avis_de_carnet_caducat : public ReaderBatch {
public:
    Tform_avis_de_carnet_caducat();

private:
    std::vector<BatchReader> select() const override;
    void update(const BatchReader& reader) override;
    std::unique_ptr<LetterBatch> letters(int readers) const override;

    Label* Label2 = make<Label>("Label2");
};

inline QPointer<Tform_avis_de_carnet_caducat> form_avis_de_carnet_caducat;

}  // namespace kelpo
