#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The responsible person and the second address of the register's card, which is saved or cancelled there.
class Tform_registre_lectors2 : public Form {
public:
    explicit Tform_registre_lectors2(db::DataSet& card);
};

inline QPointer<Tform_registre_lectors2> form_registre_lectors2;

}  // namespace kelpo
