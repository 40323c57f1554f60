#pragma once

#include <QString>

#include "platform/base/signal.h"

/// What a window tells the windows of the frame that it may not include. Whichever of them is open listens.
namespace kelpo {

/// A notice that came up over the work at a desk is put off until later, as that pending task: the cover lists the
/// task, and stays behind the desk.
inline Signal<const QString&> noticePutOff;

/// A management task is due: the cover lists it, unless it is there already, and starts the reminder.
inline Signal<const QString&> taskPending;

}  // namespace kelpo
