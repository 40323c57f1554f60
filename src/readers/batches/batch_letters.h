#pragma once

#include <QTextDocument>

/// The letters of the batches, one reader's at a time.
namespace kelpo {

struct Tform_llistat_avis_carnet_caducat3 {
    const QTextDocument& letter;

    void print() const;
};

struct Tform_llistat_canvi_categoria2 {
    const QTextDocument& letter;

    void print() const;
};

struct Tform_llistat_felicitacio {
    const QTextDocument& letter;

    void print() const;
};

}  // namespace kelpo
