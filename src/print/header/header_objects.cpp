// The printed header's fill colours, pens and fonts.
#include "platform/gfx/Trunc.h"
#include "print/header/PrintedHeader.h"

namespace {

// Builds the drawing objects of the full header from plain inputs, without touching a canvas or
// keeping state. Fill colours start from a default set that up to three switches overwrite, pens
// scale with the width unit, and fonts scale with the column and font base units in a plain or a
// bold set.
constexpr int32_t kNormalWeight = 400;
constexpr int32_t kBoldWeight = 700;

gfx::Font HeaderFont(const char* face, int32_t height, int32_t width, int32_t weight)
{
    return gfx::Font{face, height, width, 0, weight};
}

} // namespace

// The legend's Fill(n) reads fills[n - 1], so the positions are fixed. The switches apply in
// order: when both are on, magentaFill replaces the first colour that headerColours has just set.
HeaderFills HeaderFillColours(bool prefixedNames, bool headerColours, bool magentaFill)
{
    HeaderFills fills = {gfx::Rgb(0, 192, 248),   gfx::Rgb(0, 128, 255),   gfx::Rgb(255, 128, 0),
                         gfx::Rgb(255, 255, 135), gfx::Rgb(192, 192, 192), gfx::kWhite,
                         gfx::kWhite};
    if (prefixedNames) {
        fills[5] = gfx::Rgb(131, 56, 163);
        fills[6] = gfx::Rgb(255, 170, 255);
    }
    if (headerColours) {
        fills[0] = gfx::Rgb(198, 217, 241);
        fills[1] = gfx::Rgb(64, 129, 210);
        fills[2] = gfx::Rgb(242, 0, 0);
        fills[3] = gfx::Rgb(188, 175, 168);
        fills[4] = gfx::Rgb(127, 127, 127);
    }
    if (magentaFill)
        fills[0] = gfx::Rgb(255, 0, 248);
    return fills;
}

// Widths truncate: a unit of 36 gives 3, 5 and 9, and a unit below 10 gives the first pen a width
// of 0.
HeaderPens MakeHeaderPens(int32_t widthUnit)
{
    const auto black = [&](double share) {
        return gfx::Pen{gfx::PenStyle::Solid, Trunc(share * widthUnit), gfx::kBlack};
    };
    return {black(0.1), black(0.15), black(0.25)};
}

// The title scales with the column unit, the other fonts with fontBase. Title, side caption and
// note are set before the split, so both sets share them.
HeaderFonts MakeHeaderFonts(const HeaderUnits& units, bool plain)
{
    const int32_t D = units.column;
    const int32_t F = units.fontBase;
    const auto of = [&](double share) { return Trunc(share * F); };
    HeaderFonts fonts;
    fonts.title = HeaderFont("Arial Bold", -Trunc(3.5 * D), Trunc(1.8 * D), kNormalWeight);
    // The side captions and the disclaimer have plain fonts only; the bold set borrows them.
    fonts.sideCaption = HeaderFont("Arial Bold", of(2.2), 0, kNormalWeight);
    // Rows under 31 pixels get the larger share: with F 20 the height is 30 instead of 28.
    fonts.note = HeaderFont("Arial", units.row < 31 ? of(1.5) : of(1.4), 0, kNormalWeight);
    if (plain) {
        fonts.letterhead = HeaderFont("Arial Bold", of(2.8), 0, kNormalWeight);
        fonts.caption = HeaderFont("Arial Bold", of(2.4), 0, kNormalWeight);
        fonts.heading = HeaderFont("Arial", of(2.2), 0, kNormalWeight);
        fonts.unit = HeaderFont("Arial", of(1.8), 0, kNormalWeight);
        fonts.label = HeaderFont("Arial", of(1.8), 0, kNormalWeight);
        return fonts;
    }
    fonts.letterhead = HeaderFont("Arial Bold", of(2.8), of(1.3), kBoldWeight);
    fonts.caption = HeaderFont("Arial Bold", 2 * F, 0, kBoldWeight);
    fonts.heading = HeaderFont("Arial Bold", 2 * F, 0, kBoldWeight);
    fonts.unit = HeaderFont("Arial Bold", of(1.6), 0, kBoldWeight);
    fonts.label = HeaderFont("Arial Bold", of(1.5), 0, kBoldWeight);
    return fonts;
}
