#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Chooses the days whose counters to print, one after another.
class Tform_impressio_estadistiques : public Form {
public:
    Tform_impressio_estadistiques();

private:
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnCancelar = make<ToolButton>("BtnCancelar");
};

inline QPointer<Tform_impressio_estadistiques> form_impressio_estadistiques;

}  // namespace kelpo
