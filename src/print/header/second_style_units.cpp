// The second header style's width unit and fonts.
#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "print/header/SecondStyleUnits.h"

// Works out the second header style's width unit, cut to three quarters for scale modes 3 and 4
// without coarse descriptions or for a narrow header-only print, and derives its five fonts from
// one size, x.
int32_t ShrunkWidthUnit(const LogWindow& w, bool narrowHeaderOnly)
{
    const bool coarseWithoutDescriptions =
        (w.Request().scaleMode == 3 || w.Request().scaleMode == 4) && !w.printCoarseDescriptions;
    const bool narrow = narrowHeaderOnly && w.narrowFormat && w.headerOnlyPrint;
    // A unit of 10 becomes 7, as 7.5 is truncated.
    return coarseWithoutDescriptions || narrow ? Trunc(0.75 * w.printWidthUnit) : w.printWidthUnit;
}

SecondStyleFonts MakeSecondStyleFonts(int32_t x)
{
    constexpr const char* kFace = "Copperplate Gothic Bold";
    constexpr int32_t kBold = 700;
    const auto font = [&](int32_t height, int32_t width = 0) {
        return gfx::Font{kFace, height, width, 0, kBold};
    };
    // With x = 10 the heights are 17, 30, 20, 16 and 12; only the third font sets a width, 7.
    return {font(Trunc(1.75 * x)), font(3 * x), font(2 * x, Trunc(0.75 * x)), font(Trunc(1.6 * x)),
            font(Trunc(1.2 * x))};
}
