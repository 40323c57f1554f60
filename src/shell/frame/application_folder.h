#pragma once

#include "platform/base/signal.h"

namespace kelpo {

/// Takes the application folder of the session from the settings row; the printed PDF files go there.
void followApplicationFolder();

/// Told after every `followApplicationFolder`, so that what was opened from the folder opens again from the new one.
inline Signal<> applicationFolderFollowed;

}  // namespace kelpo
