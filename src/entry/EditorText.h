#pragma once

#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/TextLayout.h"

// Text measures of the in-place editors, taken outside any paint: the keys place the caret by
// them between paints.
gfx::Size EditorTextExtent(const gfx::Font& font, std::string_view text);
gfx::TextMetrics EditorFontMetrics(const gfx::Font& font);
