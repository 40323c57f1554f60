#pragma once

#include "readers/reader_list.h"

namespace kelpo {

/// The loan desk's reader picker, a subordinate window.
class Tform_cerca_lectors2 : public Form {
public:
    /// `chosen` gets the card number once the picker has closed, so that its opener is enabled again.
    explicit Tform_cerca_lectors2(std::function<void(const QString&)> chosen);

private:
    ReaderList list{*this, "cognoms, nom"};
    Button* BtnVist = make<Button>("BtnVist", "Cercar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_cerca_lectors2> form_cerca_lectors2;

}  // namespace kelpo
