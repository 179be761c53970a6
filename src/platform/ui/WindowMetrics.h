#pragma once

#include <cstdint>

namespace ui {

// The height of a window's caption bar in the desktop's style, pixels.
int32_t CaptionHeight();

} // namespace ui
