#pragma once

#include <cstdint>
#include <string>

#include "wellfile/records/FormatText.h"

// A colour as the dialogs show it beside their colour buttons: its red, green and blue parts.
inline std::string ColourText(uint32_t colour)
{
    return FormatText("RD=%d  GN=%d BL=%d", static_cast<int>(colour & 0xFF),
                      static_cast<int>((colour >> 8) & 0xFF),
                      static_cast<int>((colour >> 16) & 0xFF));
}
