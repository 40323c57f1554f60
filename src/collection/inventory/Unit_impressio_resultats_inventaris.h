#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Prints the summary of an inventory or, for the one finished last, one of its lists of incidents.
class Tform_impressio_resultats_inventaris : public Form {
public:
    /// `isLast`: the results are those of the inventory finished last.
    Tform_impressio_resultats_inventaris(db::Record results, bool isLast);

private:
    void print();

    db::Record results_;
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Button* BitBtn1 = make<Button>("BitBtn1", "Imprimir");
    Button* BtnSortir = make<Button>("BtnSortir", "Sortir");
};

inline QPointer<Tform_impressio_resultats_inventaris> form_impressio_resultats_inventaris;

}  // namespace kelpo
