#pragma once

namespace kelpo {

/// Ties each menu item and each jump to its window. An item without one opens the placeholder.
void tieWindows();

}  // namespace kelpo
