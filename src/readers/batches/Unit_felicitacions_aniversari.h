#pragma once

#include "readers/batches/reader_batch.h"

namespace kelpo {

/// Greets the readers of the categories that send greetings, a few days before their birthday and each birthday once.
class Tform_felicitacions_aniversari : public ReaderBatch {
public:
    Tform_felicitacions_aniversari();

private:
    std::vector<BatchReader> select() const override;
    MergeValues values(const db::Record& row) const override;
    void starting(const BatchReader& reader) override;
    void update(const BatchReader&) override {}
    void finish() override;
    std::unique_ptr<LetterBatch> letters(int readers) const override;

    Label* Label2 = make<Label>("Label2");
};

inline QPointer<Tform_felicitacions_aniversari> form_felicitacions_aniversari;

}  // namespace kelpo
