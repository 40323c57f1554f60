#pragma once

#include "readers/batches/reader_batch.h"

namespace kelpo {

/// Moves the readers whose age has left their category's band into the category of their new age, and tells them.
class Tform_canvi_de_categoria : public ReaderBatch {
public:
    Tform_canvi_de_categoria();

private:
    std::vector<BatchReader> select() const override;
    db::Record readerRow(const BatchReader& reader) const override;
    void update(const BatchReader& reader) override;
    std::unique_ptr<LetterBatch> letters(int readers) const override;

    Memo* Memo1 = make<Memo>("Memo1");
    Label* Label3 = make<Label>("Label3");
};

inline QPointer<Tform_canvi_de_categoria> form_canvi_de_categoria;

}  // namespace kelpo
