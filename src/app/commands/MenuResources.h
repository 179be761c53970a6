#pragma once

#include <span>

#include "platform/ui/MenuResource.h"

// The main window's three menus: 1 standard (a well site outside drilling mode), 2 office,
// 3 drilling. Any other number answers the standard menu.
std::span<const ui::MenuEntry> MainMenuResource(int resource);
