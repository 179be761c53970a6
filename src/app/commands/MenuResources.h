#pragma once

#include <span>

#include "common/MainMenuIds.h"
#include "platform/ui/menus/MenuResource.h"

// The menu of a main menu id; any other number answers the standard menu.
std::span<const ui::MenuEntry> MainMenuResource(int resource);
