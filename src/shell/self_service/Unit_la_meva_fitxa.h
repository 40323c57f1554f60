#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The personal data that the library holds of a reader, only to be read.
class Tform_la_meva_fitxa : public Form {
public:
    explicit Tform_la_meva_fitxa(const QString& card);
};

inline QPointer<Tform_la_meva_fitxa> form_la_meva_fitxa;

}  // namespace kelpo
