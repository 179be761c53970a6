// print/header: the second header style's width unit and its engraved-capitals fonts.
#pragma once

#include <cstdint>

#include "platform/gfx/Font.h"

class LogWindow;

// The print width unit, three quarters of it on the one- and two-inch scales unless their
// descriptions print, and also in a narrow header-only run when narrowHeaderOnly asks for it.
int32_t ShrunkWidthUnit(const LogWindow& w, bool narrowHeaderOnly);

struct SecondStyleFonts {
    gfx::Font title;
    gfx::Font block;                      // the well block
    gfx::Font heading;
    gfx::Font small;
    gfx::Font tiny;
};
// The style's fonts for width unit x.
SecondStyleFonts MakeSecondStyleFonts(int32_t x);
