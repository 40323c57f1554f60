#pragma once

#include "library/settings.h"
#include "platform/printing/report.h"

namespace kelpo {

/// The library's header picture; null when the setting names none that can be read.
QImage letterhead();

/// Puts the report on the library's stationery, then previews it or prints it at once. It returns when that is over,
/// and tells whether the pages were printed. A print that fails throws; the active window is disabled meanwhile.
bool previewOrPrint(Report& report, bool previews);

/// As the current user's preview flag for that report says.
inline bool previewOrPrint(Report& report, Preference<bool> flag) {
    return previewOrPrint(report, flag());
}

}  // namespace kelpo
