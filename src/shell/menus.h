#pragma once

#include "platform/forms/menu.h"

namespace kelpo {

extern const std::vector<MenuEntry> staffMenu, readerMenu;
/// Items that exist, with their rights, but that no menu shows.
extern const QStringList hiddenItems;

}  // namespace kelpo
