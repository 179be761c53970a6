// The printed pattern of every lithology kind: when its fill is drawn on paper, its top line,
// the printed symbols and the cells that carry them, its modifier cells, fracture marks and
// boundary line. The kinds that keep a rock and its varieties together are the screen's.
#include <array>

#include "litho/PrintedLithologyPatterns.h"
#include "paint/layout/COLORITEM.h"

// The entries name only what differs from a plain printed pattern; every member left out keeps
// its default on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace litho_pattern {
namespace {

namespace kind = lithology_kind;
using G = PrintedGlyph;
using B = PrintedBoundary;
using F = PrintedFill;

// Stands in for the kinds without a printed drawing of their own (0, 7, 30 to 35 and 42 to 44) and
// is also what PrintedKindPatternOf answers for a kind outside the table. It names no symbol and
// switches off modifier cells and fracture marks, so a blank row gains no marks from those
// settings.
constexpr PrintedKindPattern kPrintedBlank{.fill = F::Blank, .modifier = PrintedModifierCells::None,
                                           .fractureMarks = false,
                                           .boundary = B::InHandDouble};

// Shared by dolomite (kind 1) and its varieties (18 to 20), so they keep the same diagonals on
// brick cells. A variety differs in its second symbol and its boundary; an empty second leaves
// plain dolomite, the one caller that passes single as true.
constexpr PrintedKindPattern PrintedDolomite(PrintedSymbol second, PrintedBoundary boundary,
                                             bool single)
{
    return {.colours = Fill::Dolomite, .fill = F::InColour, .topLine = true,
            .symbol = {G::Diagonal, Cells::Brick, single}, .secondSymbol = second,
            .boundary = boundary};
}

// The limestone family keeps its bars on brick cells while the fill varies: kind 4 passes Always,
// the shell varieties 13 to 15 InColour, and chalk (36) Never with no fill colour.
constexpr PrintedKindPattern PrintedLimestone(Fill colours, PrintedFill fill,
                                              PrintedSymbol second, bool single)
{
    return {.colours = colours, .fill = fill, .topLine = true,
            .symbol = {G::MidBar, Cells::Brick, single}, .secondSymbol = second};
}

constexpr PrintedKindPattern PrintedWash(Fill colours, WashLimit limit, bool topLine)
{
    // The symbol's fourth member depends on the glyph: here it holds the wash limit, for Accessory
    // a symbol number and for PatternBitmap a bitmap index.
    return {.colours = colours, .fill = F::InColour, .topLine = topLine,
            .symbol = {G::Wash, Cells::Every, false, limit}, .boundary = B::PatternDouble};
}

// Two symbols share the row: the sandstone's own on alternate cells and the variety's mark on the
// glauconite cells. Kind 21 passes the fracture glyph as that mark and turns the separate fracture
// marks off; kind 17 passes the zigzag and leaves them on.
constexpr PrintedKindPattern PrintedGlauconiticSandstone(PrintedGlyph mark, bool fractureMarks)
{
    return {.colours = Fill::Yellow, .fill = F::InColour,
            .symbol = {G::SquareOrDot, Cells::Alternate},
            .secondSymbol = {mark, Cells::GlauconiteMark}, .fractureMarks = fractureMarks,
            .boundary = B::PatternDouble};
}

// Shales name no symbol: the dash alone tells them apart, Heavy for kind 22 and Pattern for 8 and
// 27 to 29.
constexpr PrintedKindPattern PrintedShale(PrintedDash dash)
{
    return {.colours = Fill::KindColour, .fill = F::InColour, .dash = dash};
}

constexpr PrintedKindPattern PrintedPlain(Fill colours, PrintedFill fill, PrintedSymbol symbol,
                                          bool topLine = false, B boundary = B::Boundary)
{
    return {.colours = colours, .fill = fill, .topLine = topLine, .symbol = symbol,
            .boundary = boundary};
}

// The index is the kind less 38, so kind 40 draws bitmap 2. These kinds take no fill at all.
constexpr PrintedKindPattern PrintedBitmap(int8_t bitmap)
{
    return PrintedPlain(Fill::None, F::Never, {G::PatternBitmap, Cells::Brick, true, bitmap});
}

// Indexed directly by kind number, so an entry's position is its meaning: inserting or dropping
// one shifts every kind after it, and a short list still compiles, with default patterns at the
// end. PrintedKindPatternOf replaces the anhydrite entry by site profile and overwrites two
// neighbour flags in each entry it returns.
constexpr std::array<PrintedKindPattern, kind::kCount> kPrintedPatterns = {
    kPrintedBlank,                                                                  // 0 blank
    PrintedDolomite({}, B::Boundary, true),                                         // 1
    {.colours = Fill::Yellow, .fill = F::InColour,                                  // 2 sandstone
     .symbol = {G::SandDot, Cells::Alternate, true},
     .modifier = PrintedModifierCells::Sandstone},
    PrintedPlain(Fill::Anhydrite, F::Always, {G::Tick, Cells::Brick, true}),        // 3
    PrintedLimestone(Fill::Limestone, F::Always, {}, true),                         // 4
    PrintedPlain(Fill::Chert, F::InColour, {G::Peak, Cells::Brick, true}, true),    // 5 chert
    PrintedPlain(Fill::Silt, F::InColour, {G::Accessory, Cells::Silt, true, 6}),    // 6 silt
    kPrintedBlank,                                                                  // 7
    PrintedShale(PrintedDash::Pattern),                                             // 8 shale
    {.colours = Fill::Coal, .fill = F::Always, .penInHand = true,                   // 9 coal
     .symbol = {G::CoalLines, Cells::Every}, .modifier = PrintedModifierCells::None,
     .fractureMarks = false, .boundary = B::InHandDouble},
    {.colours = Fill::Salt, .fill = F::Always, .topLine = true, .penInHand = true,  // 10 salt
     .symbol = {G::Edge, Cells::Every}},
    PrintedPlain(Fill::Red, F::InColour, {G::GraniteMark, Cells::LocalAlternate},   // 11
                 false, B::PatternDouble),
    PrintedPlain(Fill::Yellow, F::InColour, {G::Pebble, Cells::Brick, true}),       // 12
    PrintedLimestone(Fill::Limestone, F::InColour, {G::Ooid, Cells::Shell}, false), // 13
    PrintedLimestone(Fill::Limestone, F::InColour, {G::Zigzag, Cells::Shell}, false), // 14
    PrintedLimestone(Fill::Limestone, F::InColour, {G::Fossil, Cells::Shell}, false), // 15
    PrintedPlain(Fill::KindColour, F::InColour, {G::BentoniteWave, Cells::Every}),  // 16
    PrintedGlauconiticSandstone(G::Zigzag, true),                                   // 17
    PrintedDolomite({G::Fossil, Cells::Shell}, B::ShortBoundary, false),             // 18
    PrintedDolomite({G::Zigzag, Cells::Shell}, B::PatternLine, false),              // 19
    PrintedDolomite({G::Ooid, Cells::Shell, false, 1}, B::PatternDouble, false),    // 20
    PrintedGlauconiticSandstone(G::FractureMark, false),                            // 21
    PrintedShale(PrintedDash::Heavy),                                               // 22
    PrintedWash(Fill::Red, kWashLeftOfFluorescence, false),                         // 23
    PrintedWash(Fill::Yellow, kWashAlways, false),                                  // 24
    {.colours = Fill::KindColour, .fill = F::InColour,                              // 25 cement
     .symbol = {G::CementDot, Cells::Alternate, true},
     .modifier = PrintedModifierCells::None, .fractureMarks = false},
    PrintedWash(Fill::Limestone, kWashAlways, false),                               // 26
    PrintedShale(PrintedDash::Pattern),                                             // 27
    PrintedShale(PrintedDash::Pattern),                                             // 28
    PrintedShale(PrintedDash::Pattern),                                             // 29
    kPrintedBlank, kPrintedBlank, kPrintedBlank,        // 30 .. 35: from their colour items
    kPrintedBlank, kPrintedBlank, kPrintedBlank,
    PrintedLimestone(Fill::None, F::Never, {}, true),                               // 36 chalk
    PrintedPlain(Fill::KindColour, F::InColour, {G::Vee, Cells::Brick, true}, true), // 37
    PrintedBitmap(0), PrintedBitmap(1), PrintedBitmap(2), PrintedBitmap(3),         // 38 .. 41
    kPrintedBlank, kPrintedBlank, kPrintedBlank,                                    // 42 .. 44
};

// Anhydrite differs by site profile: long diagonals on silt cells with their own modifier
// cells at profiles 2, 91 and 92, the letter x at profile 116.
constexpr PrintedKindPattern kPrintedAnhydriteDiagonals{
    .colours = Fill::Anhydrite, .fill = F::Always, .symbol = {G::LongDiagonal, Cells::Silt},
    .modifier = PrintedModifierCells::AnhydriteSilt, .boundary = B::PatternDouble};
constexpr PrintedKindPattern kPrintedAnhydriteCrosses{
    .colours = Fill::Anhydrite, .fill = F::Always, .symbol = {G::Cross, Cells::Brick, true},
    .fractureMarks = false};
// Used at every site profile other than 2, 91, 92 and 116.
constexpr PrintedKindPattern kPrintedAnhydriteTicks{
    .colours = Fill::Anhydrite, .fill = F::Always, .symbol = {G::Tick, Cells::Brick, true},
    .fractureMarks = false};

// Exclusive upper bound of the custom symbol numbers: 15 still draws, 16 does not.
constexpr int32_t kPrintedNoSymbol = 16;
constexpr int32_t kPrintedAnhydriteSymbol = 3;
constexpr int32_t kPrintedEdgeSymbol = 10;

} // namespace

// Combines three sources in order: the table entry, the site profile's anhydrite pattern and the
// screen pattern's neighbour flags. The result is a copy, so changing it leaves the table as it
// was.
PrintedKindPattern PrintedKindPatternOf(LithologyKind kind, uint16_t siteProfile)
{
    // Must precede the table lookup, which checks no bounds itself.
    if (kind < 0 || kind >= kind::kCount)
        return kPrintedBlank;
    PrintedKindPattern printed = kPrintedPatterns[static_cast<std::size_t>(kind)];
    if (kind == kind::kAnhydrite) {
        if (siteProfile == 2 || siteProfile == 91 || siteProfile == 92)
            printed = kPrintedAnhydriteDiagonals;
        else if (siteProfile == 116)
            printed = kPrintedAnhydriteCrosses;
        else
            printed = kPrintedAnhydriteTicks;
    }
    // Read after the anhydrite choice, because that choice replaces the whole pattern and would
    // discard flags copied earlier.
    const KindPattern& screen = KindPatternOf(kind, siteProfile);
    printed.noBoundaryBelow = screen.noBoundaryBelow;
    printed.noSeparatorBefore = screen.noSeparatorBefore;
    // On paper cement keeps to the glauconitic and fractured sandstones beside it as well.
    if (kind == kind::kCement)
        printed.noSeparatorBefore = screen.noBoundaryBelow;
    return printed;
}

// Builds the pattern from the colour item alone, without the table or the screen's flags. The
// item's symbol number decides first; its plus and text flags count only when that number is 0.
PrintedKindPattern PrintedCustomKindPattern(const COLORITEM& item)
{
    PrintedKindPattern pattern{.colours = Fill::KindColour, .fill = F::Always, .topLine = true};
    // The symbol number comes from the colour file: anything outside the list draws none.
    const int32_t symbol = item.lithologySymbol;
    // Stands outside the chain below on purpose: symbol 3 loses its boundary line here and still
    // gets its accessory symbol from the last branch.
    if (symbol == kPrintedAnhydriteSymbol)
        pattern.boundary = B::None;
    if (symbol == 0) {
        // The plus flag wins when both flags are set, and the dash is the fallback when neither
        // is. PatternKey in the printed legend tests the same flags in the same order, so a change
        // here needs one there to keep key and column alike.
        if (item.plusSymbol != 0)
            pattern.symbol = {G::PlusSign, Cells::PlusCells, true};
        else if (item.textTransparent != 0)
            pattern.symbol = {G::HeavyLine, Cells::PlusCells, true};
        else
            pattern.dash = PrintedDash::Pattern;
    } else if (symbol == kPrintedEdgeSymbol) {
        // Symbol 10 also lies within the range tested next, so its branch has to come first; it
        // goes into every cell instead of the custom symbol cells.
        pattern.symbol = {G::Accessory, Cells::Every, false, static_cast<int8_t>(symbol)};
    } else if (symbol > 0 && symbol < kPrintedNoSymbol) {
        // The range test keeps the number within 1 to 15, so the narrowing cast loses nothing.
        // Symbol 7 becomes accessory 7, while -1 or 20 matches no branch and leaves the fill and
        // top line without symbol or dash.
        pattern.symbol = {G::Accessory, Cells::CustomSymbol, true, static_cast<int8_t>(symbol)};
    }
    return pattern;
}

} // namespace litho_pattern
