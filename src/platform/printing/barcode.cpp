#include "platform/printing/barcode.h"

#include <zint.h>

#include <memory>

namespace kelpo {

Code39 Code39::of(QString text) {
    if (text.size() > 1 && text.startsWith('*') && text.endsWith('*')) text = text.mid(1).chopped(1);
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    symbol->scale = 0.5;  // One unit for each narrow bar.
    const QByteArray data = text.toUtf8();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (data.isEmpty() || ZBarcode_Encode_and_Buffer_Vector(symbol.get(), bytes, int(data.size()), 0) >= ZINT_ERROR)
        return {};

    Code39 code{{}, symbol->vector->width};
    for (const zint_vector_rect* bar = symbol->vector->rectangles; bar; bar = bar->next)
        code.bars.push_back({bar->x, bar->width});
    return code;
}

}  // namespace kelpo
