// print/header: the printed log header: its units, pens and fonts, the letterhead and well
// block, the legend pieces and the short heading strip.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Pen.h"
#include "wellfile/settings/WELLHEADER.h"

// The units every position of the header is measured in, device pixels.
struct HeaderUnits {
    int32_t row = 0;                      // U: the print row unit
    int32_t width = 0;                    // W: the print width unit
    int32_t column = 0;                   // D: W, or three quarters of the doubled W
    int32_t fontBase = 0;                 // F: the font heights' unit
    int32_t lineStep = 0;                 // S: one line of the well block
    int32_t left = 0;                     // L: the print layout's left margin
    int32_t labelX = 0;                   // X0: the label column, 2D + L
};

struct HeaderPens {
    gfx::Pen fine;
    gfx::Pen medium;
    gfx::Pen heavy;
};

// One of the two font sets: the plain set for narrow and double-size headers, else the bold.
struct HeaderFonts {
    gfx::Font title;                      // scale label, letterhead titles
    gfx::Font letterhead;
    gfx::Font caption;                    // well block labels, legend titles
    gfx::Font heading;                    // well block values, track names
    gfx::Font sideCaption;                // five right-hand labels of the well block
    gfx::Font unit;                       // legend entries, rate units
    gfx::Font label;                      // column letters, the "Created By" line
    gfx::Font note;                       // the disclaimer
};

inline constexpr int kHeaderFillCount = 7;
using HeaderFills = std::array<gfx::Color, kHeaderFillCount>;

// What the blocks of one printed header share. It lives for one header: the full header lets
// it go at its end, the short header's heading strip when it has drawn.
struct PrintedHeader {
    HeaderUnits units;
    HeaderPens pens;
    HeaderFonts fonts;
    HeaderFills fills{};                  // fill colours 1 to 7 at [0] to [6]
    WELLHEADER well{};                    // its company and well name head the short strip
    int32_t rightX = 0;                   // R: the outer frame's right edge
    int32_t bottomY = 0;                  // B: the outer frame's bottom
    int32_t hdcaX = 0;                    // the HD/CA column's left edge; 0 while it is off
    bool doubleSize = false;              // site profile 25's doubled header
    bool spanish = false;                 // every label in Spanish
    bool h2s = false;                     // a custom track carries the H2S reading
    bool logoDrawn = false;               // the letterhead drew its logo
};

// The fill colours under the operator presets, applied in this order so that the magenta fill
// wins for fill colour 1.
HeaderFills HeaderFillColours(bool prefixedNames, bool headerColours, bool magentaFill);
HeaderPens MakeHeaderPens(int32_t widthUnit);
HeaderFonts MakeHeaderFonts(const HeaderUnits& units, bool plain);

// What decides the header's height besides its site profile.
struct HeaderHeightInputs {
    uint16_t profile = 0;
    int32_t rowUnit = 0;
    bool customTracks = false;            // the custom tracks are shown
    bool logo = false;                    // the letterhead drew its logo
    bool halfScale = false;               // "2.5 in. / 100 ft"
    bool variant17 = false;               // the header-variant bytes of site profiles 17 and 136
    bool variant136 = false;
};
// The height the full header takes on the page, device pixels.
int32_t PrintedHeaderHeight(const HeaderHeightInputs& in);
