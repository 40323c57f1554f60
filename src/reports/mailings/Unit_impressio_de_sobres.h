#pragma once

#include "reports/mailings/reader_groups.h"

namespace kelpo {

/// Prints envelopes for a group of readers.
class Tform_impressio_de_sobres : public Form {
public:
    Tform_impressio_de_sobres();

private:
    ReaderGroupChoice choice{*this, ReaderGroupChoice::Typed};
    Label* Label2 = make<Label>("Label2", "|<------------  A  ----------->|");
    Label* Label3 = make<Label>("Label3", "Cognom, Nom ");
    Label* Label4 = make<Label>("Label4", "Adreça");
    Label* Label5 = make<Label>("Label5", "B");
    Label* Label6 = make<Label>("Label6", "^");
    Label* Label7 = make<Label>("Label7", "v");
    Label* Label8 = make<Label>("Label8");
    Label* Label9 = make<Label>("Label9");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_impressio_de_sobres> form_impressio_de_sobres;

}  // namespace kelpo
