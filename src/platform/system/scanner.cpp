#include "platform/system/scanner.h"

#include <sane/sane.h>

#include <QByteArray>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/base/error.h"

namespace kelpo {
namespace {

QString statusText(SANE_Status status) {
    switch (status) {
        case SANE_STATUS_CANCELLED: return "s'ha cancel·lat";
        case SANE_STATUS_DEVICE_BUSY: return "està ocupat";
        case SANE_STATUS_JAMMED: return "el paper s'ha encallat";
        case SANE_STATUS_NO_DOCS: return "no hi ha cap document";
        case SANE_STATUS_COVER_OPEN: return "la tapa és oberta";
        case SANE_STATUS_IO_ERROR: return "no respon";
        case SANE_STATUS_NO_MEM: return "no hi ha prou memòria";
        case SANE_STATUS_ACCESS_DENIED: return "no hi teniu accés";
        default: return QString("ha fallat (%1)").arg(QString::fromUtf8(sane_strstatus(status)));
    }
}

[[noreturn]] void fail(const QString& device, SANE_Status status) {
    if (status == SANE_STATUS_CANCELLED) throw Error("S'ha cancel·lat l'escanejat a l'escàner " + device + ".");
    throw Error("L'escàner " + device + " " + statusText(status) + ".");
}

/// Ends a scan. The backend's reader may still be finishing when the last bytes arrive, and more so when a scan stops
/// early; cancelling it in the middle of a call into the C library can leave one of its locks held (the program then
/// hangs when it ends) or its buffers never freed. So it first gets a moment to finish.
struct Closer {
    void operator()(void* handle) const {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sane_cancel(handle);
        sane_close(handle);
    }
};

/// The bytes of one frame, as lines of the frame's format.
QImage pictureOf(const SANE_Parameters& frame, const QByteArray& bytes) {
    const int width = frame.pixels_per_line, perLine = frame.bytes_per_line;
    const int lines = perLine > 0 ? int(bytes.size() / perLine) : 0;
    if (width <= 0 || lines <= 0) return {};
    const bool colour = frame.format == SANE_FRAME_RGB;
    if (!colour && frame.format != SANE_FRAME_GRAY)
        throw Error("Aquest escàner dóna les imatges en un format que no es pot llegir.");

    QImage picture(width, lines, QImage::Format_RGB32);
    for (int y = 0; y < lines; ++y) {
        const auto* line = reinterpret_cast<const uchar*>(bytes.constData()) + qsizetype(y) * perLine;
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto sample = [&](int channel) -> int {
                const int index = colour ? x * 3 + channel : x;
                if (frame.depth == 1) return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
                if (frame.depth == 16) return line[index * 2 + 1];  // The high byte, little-endian.
                return line[index];
            };
            pixels[x] = colour ? qRgb(sample(0), sample(1), sample(2)) : qRgb(sample(0), sample(0), sample(0));
        }
    }
    return picture;
}

}  // namespace

Scanners::Scanners() {
    SANE_Int version = 0;
    if (sane_init(&version, nullptr) != SANE_STATUS_GOOD) throw Error("No s'han pogut carregar els escàners (SANE).");
}

Scanners::~Scanners() {
    sane_exit();
}

std::vector<ScannerDevice> Scanners::devices() const {
    const SANE_Device** list = nullptr;
    if (const SANE_Status status = sane_get_devices(&list, SANE_FALSE); status != SANE_STATUS_GOOD)
        throw Error("No s'han pogut buscar els escàners: " + statusText(status) + ".");
    std::vector<ScannerDevice> devices;
    for (; list && *list; ++list) {
        const SANE_Device& device = **list;
        devices.push_back(
            {QString::fromUtf8(device.name), QString("%1 %2 (%3)")
                                                 .arg(QString::fromUtf8(device.vendor), QString::fromUtf8(device.model),
                                                      QString::fromUtf8(device.name))});
    }
    return devices;
}

QImage Scanners::scan(const QString& device) const {
    SANE_Handle opened = nullptr;
    if (const SANE_Status status = sane_open(device.toUtf8().constData(), &opened); status != SANE_STATUS_GOOD) {
        if (status == SANE_STATUS_INVAL) throw Error("L'escàner " + device + " ja no hi és.");
        fail(device, status);
    }
    const std::unique_ptr<void, Closer> handle(opened);
    if (const SANE_Status status = sane_start(handle.get()); status != SANE_STATUS_GOOD) fail(device, status);
    SANE_Parameters frame{};
    if (const SANE_Status status = sane_get_parameters(handle.get(), &frame); status != SANE_STATUS_GOOD)
        fail(device, status);
    if (!frame.last_frame) throw Error("Aquest escàner dóna les imatges en un format que no es pot llegir.");

    QByteArray bytes;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        SANE_Int read = 0;
        const SANE_Status status =
            sane_read(handle.get(), reinterpret_cast<SANE_Byte*>(chunk.data()), SANE_Int(chunk.size()), &read);
        if (status == SANE_STATUS_EOF) break;
        if (status != SANE_STATUS_GOOD) fail(device, status);
        bytes.append(chunk.constData(), read);
    }
    return pictureOf(frame, bytes);
}

}  // namespace kelpo
