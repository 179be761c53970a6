#pragma once

#include <cstdint>

#include "litho/LithologyPatterns.h"

struct COLORITEM;

// What the printed lithology column draws for each kind: the screen catalogue's entry (its fill
// colours and the kinds that keep a rock and its varieties together) with the printed values
// beside it. Printed glyphs are sized from the printed cell width I and row height R.
namespace litho_pattern {

// When the block's fill is drawn on paper.
enum class PrintedFill : uint8_t {
    Blank,      // never; the blank's double boundary line, once per printed row
    Never,
    InColour,   // only when the log is printed in colour
    Always,
};

enum class PrintedGlyph : uint8_t {
    None,
    Diagonal,         // (x, y + R) to (x + I, y)
    LongDiagonal,     // (x, y + R) to (x + I + 1, y - 1)
    MidBar,
    Edge,             // with the pen in hand
    Peak,
    Vee,
    Tick,
    Cross,            // the letter "x"
    SandDot,
    CementDot,
    Ooid,             // the argument 1 pulls its right edge to 0.75 I on even rows
    Zigzag,
    Fossil,
    Pebble,
    GraniteMark,
    SquareOrDot,      // a small square on odd rows, a small dot on even rows
    FractureMark,     // the item's own fracture mark in place of the symbol
    Accessory,        // the accessory symbol numbered by the argument, cell width I
    PatternBitmap,    // the pattern bitmap numbered by the argument
    Wash,             // the argument is the wash block's WashLimit on even rows
    BentoniteWave,
    CoalLines,        // the cell filled again with upright lines of the pen in hand
    PlusSign,         // across the printed lithology cell, whatever the track's cell
    HeavyLine,        // (x, m) to (x + 1.5 I, m) with the heavy pen
};

struct PrintedSymbol {
    constexpr PrintedSymbol() = default;
    constexpr PrintedSymbol(PrintedGlyph g, Cells c, bool s = false, int8_t a = 0)
        : glyph(g), cells(c), single(s), argument(a)
    {
    }
    PrintedGlyph glyph = PrintedGlyph::None;
    Cells cells = Cells::Never;
    bool single = false;              // a single-cell kind gets it whatever the cells say
    int8_t argument = 0;
};

// The mid-height dash of the shales, drawn once over the kind's cells before them.
enum class PrintedDash : uint8_t { None, Pattern, Heavy };

enum class PrintedModifierCells : uint8_t {
    None,
    M4,               // even: c 2, 7; odd: c 0, 4, 9; at (x - 3, y - 3)
    Sandstone,        // even: c 2, 6; odd: c 1, 5, 9; at (x - 3, y - 3)
    AnhydriteSilt,    // even: c 2, 7 at (x, y); odd: c 0, 4, 9 at (x + 1, y)
};

enum class PrintedBoundary : uint8_t {
    None,
    Boundary,         // the boundary pen over the cell
    ShortBoundary,     // the boundary pen from x to x + 6
    PatternLine,      // one line with the pattern pen
    PatternDouble,    // lines at y and y + 1 with the pattern pen
    InHandDouble,     // lines at y and y + 1 with the pen in hand
};

struct PrintedKindPattern {
    Fill colours = Fill::Blank;       // the screen's fill colours of the kind
    PrintedFill fill = PrintedFill::Blank;
    bool topLine = false;
    bool penInHand = false;           // top line and symbols keep the fill's pen
    PrintedDash dash = PrintedDash::None;
    PrintedSymbol symbol;
    PrintedSymbol secondSymbol;
    PrintedModifierCells modifier = PrintedModifierCells::M4;
    bool fractureMarks = true;
    PrintedBoundary boundary = PrintedBoundary::Boundary;
    KindSet noBoundaryBelow = 0;      // kinds above that draw no boundary line
    KindSet noSeparatorBefore = 0;    // next kinds that draw no separator
};

// The printed pattern of a kind; anhydrite follows the site profile. Custom lithologies (30 to
// 35) are described by their colour items; out-of-range kinds answer the blank.
PrintedKindPattern PrintedKindPatternOf(LithologyKind kind, uint16_t siteProfile);
PrintedKindPattern PrintedCustomKindPattern(const COLORITEM& item);

} // namespace litho_pattern
