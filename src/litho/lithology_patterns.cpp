// The pattern of every lithology kind: fill, top line, cell symbols, modifier cells, fracture
// marks, the exceptions that keep a rock and its varieties together, and the stacked step.
#include <array>

#include "litho/LithologyPatterns.h"
#include "paint/layout/COLORITEM.h"

// The entries name only what differs from a plain pattern; every member left out keeps its
// default on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace litho_pattern {
namespace {

namespace kind = lithology_kind;

// This serves both as the filler for kinds without a pattern in the table and as the answer of
// KindPatternOf for a number outside it.
constexpr KindPattern kBlankPattern{.fill = Fill::Blank, .step = Step::FullStep};

constexpr KindSet kDolomites = Kinds({kind::kDolomite, kind::kFossiliferousDolomite,
                                      kind::kGlauconiticDolomite, kind::kOoliticDolomite});
constexpr KindSet kLimestoneVarieties = Kinds({kind::kOoliticLimestone,
                                               kind::kGlauconiticLimestone,
                                               kind::kFossiliferousLimestone});
// Plain limestone is added apart because its own pattern must name the varieties without itself,
// while each variety names this full set less itself.
constexpr KindSet kLimestones = kLimestoneVarieties | Kinds({kind::kLimestone});

// Every kind but itself of a family keeps the family together.
constexpr KindSet Others(KindSet family, LithologyKind self)
{
    // For ooliticDolomite within the dolomites this leaves plain, fossiliferous and glauconitic. A
    // kind outside the family removes nothing, so the whole set comes back.
    return family & ~Kinds({self});
}

// Plain dolomite and its three varieties differ only in the arguments and in the symbol's third
// member, which is true for the plain kind alone. An empty second symbol leaves that member at its
// defaults. A kind added to the family must also join kDolomites, or its relatives will not name
// it in their exceptions.
constexpr KindPattern Dolomite(LithologyKind self, Symbol second, int8_t boundaryLength)
{
    return {.fill = Fill::Dolomite, .topLine = TopLine::Share,
            .symbol = {Glyph::Diagonal, Cells::Brick, self == kind::kDolomite},
            .secondSymbol = second, .modifier = ModifierCells::M1, .fractureMarks = true,
            .boundaryLength = boundaryLength, .noBoundaryBelow = Others(kDolomites, self),
            .noSeparatorBefore = Others(kDolomites, self), .step = Step::Halving};
}

// The varieties share the limestone fill and brick cells but use MidBar where plain limestone uses
// Bar, and are told apart by the glyph on the shell cells.
constexpr KindPattern LimestoneVariety(LithologyKind self, Glyph shellCellGlyph)
{
    return {.fill = Fill::Limestone, .topLine = TopLine::Share,
            .symbol = {Glyph::MidBar, Cells::Brick},
            .secondSymbol = {shellCellGlyph, Cells::Shell}, .modifier = ModifierCells::M1,
            .fractureMarks = true, .noBoundaryBelow = Others(kLimestones, self),
            .noSeparatorBefore = Others(kLimestones, self), .step = Step::Halving};
}

// Limestone and chalk share this builder. Chalk passes Fill::None, which also turns off
// tallerStackedFill, since that is true only for the limestone fill.
constexpr KindPattern Limestone(Fill fill)
{
    return {.fill = fill, .topLine = TopLine::Share, .symbol = {Glyph::Bar, Cells::Brick, true},
            .modifier = ModifierCells::M1Plus, .fractureMarks = true,
            .noBoundaryBelow = kLimestoneVarieties, .noSeparatorBefore = kLimestoneVarieties,
            .step = Step::HalfStep, .tallerStackedFill = fill == Fill::Limestone};
}

// The symbol's fourth member is a number whose meaning goes with the glyph: the limit for a wash,
// the pen width for shale dashes, the index for a pattern bitmap and the symbol number for an
// accessory. A changed glyph therefore needs its number changed as well.
constexpr KindPattern Wash(Fill fill, WashLimit limit)
{
    return {.fill = fill, .symbol = {Glyph::Wash, Cells::Every, false, limit},
            .modifier = ModifierCells::M1, .step = Step::Halving};
}

// The argument is the dash pen's width: 1 is the pattern pen, wider a black pen of its own.
constexpr KindPattern Shale(int8_t dashWidth)
{
    return {.fill = Fill::KindColour, .symbol = {Glyph::ShaleDashes, Cells::Every, false, dashWidth},
            .modifier = ModifierCells::M4, .fractureMarks = true, .markOffset = -3,
            .step = Step::Halving};
}

// The exceptions name sandstone alone, while the sandstone entry names this kind and the fractured
// one. The two are thus each tied to sandstone but not to one another.
constexpr KindPattern GlauconiticSandstone()
{
    return {.fill = Fill::Yellow, .symbol = {Glyph::SmallDot, Cells::Alternate},
            .secondSymbol = {Glyph::Zigzag, Cells::GlauconiteMark},
            .modifier = ModifierCells::M1, .fractureMarks = true,
            .noBoundaryBelow = Kinds({kind::kSandstone}),
            .noSeparatorBefore = Kinds({kind::kSandstone}), .step = Step::Halving};
}

// The fracture marks come from the second symbol on cells of their own, so fractureMarks is left
// at its default, unlike in the glauconitic sandstone.
constexpr KindPattern Fractured()
{
    return {.fill = Fill::Yellow, .symbol = {Glyph::SmallDot, Cells::Alternate},
            .secondSymbol = {Glyph::FractureMark, Cells::FractureCells},
            .modifier = ModifierCells::M1, .noBoundaryBelow = Kinds({kind::kSandstone}),
            .noSeparatorBefore = Kinds({kind::kSandstone}), .step = Step::Halving};
}

// Kinds 38 to 41 use bitmaps 0 to 3, so the index is the kind less 38. There is no fill of the
// pattern's own.
constexpr KindPattern PatternBitmap(int8_t bitmap)
{
    return {.fill = Fill::None, .symbol = {Glyph::PatternBitmap, Cells::Brick, true, bitmap},
            .modifier = ModifierCells::M1, .fractureMarks = true, .step = Step::Halving};
}

// This covers patterns without a second symbol or exceptions. The flag can choose only between
// Share and None, so salt, whose top line is WithNextCell, is written out in the table.
constexpr KindPattern Plain(Fill fill, Symbol symbol, bool topLine, ModifierCells modifier,
                            bool fractureMarks, Step step)
{
    return {.fill = fill, .topLine = topLine ? TopLine::Share : TopLine::None, .symbol = symbol,
            .modifier = modifier, .fractureMarks = fractureMarks, .step = step};
}

using M = ModifierCells;

// The position of an entry is its kind number, so one inserted or dropped in the middle gives
// every later kind the wrong pattern. Too many entries fail to compile, but too few do not: the
// remaining kinds would silently get default patterns. Keep the numbers at the right in step with
// the entries.
constexpr std::array<KindPattern, kind::kCount> kPatterns = {
    kBlankPattern,                                                                  // 0 blank
    Dolomite(kind::kDolomite, {}, 0),                                               // 1
    {.fill = Fill::Yellow, .symbol = {Glyph::SandDot, Cells::Alternate, true},      // 2 sandstone
     .modifier = M::M2, .fractureMarks = true,
     .noBoundaryBelow = Kinds({kind::kGlauconiticSandstone, kind::kFractured}),
     .noSeparatorBefore = Kinds({kind::kGlauconiticSandstone, kind::kFractured}),
     .step = Step::HalfStep},
    Plain(Fill::Anhydrite, {Glyph::Check, Cells::Brick, true}, false, M::M1, true,  // 3
          Step::HalfStep),
    Limestone(Fill::Limestone),                                                     // 4
    Plain(Fill::Chert, {Glyph::Peak, Cells::Brick, true}, true, M::M1, true,        // 5 chert
          Step::Halving),
    Plain(Fill::Silt, {Glyph::Accessory, Cells::Silt, true, 6}, false, M::M3, true, // 6 silt
          Step::HalfStep),
    kBlankPattern,                                                                  // 7
    Shale(1),                                                                       // 8 shale
    {.fill = Fill::Coal, .step = Step::FullStep},                                   // 9 coal
    {.fill = Fill::Salt, .topLine = TopLine::WithNextCell,                          // 10 salt
     .symbol = {Glyph::Edge, Cells::Every}, .modifier = M::M1, .step = Step::Halving},
    Plain(Fill::Red, {Glyph::GraniteMark, Cells::LocalAlternate}, false, M::M1,     // 11
          false, Step::FullStep),
    Plain(Fill::Yellow, {Glyph::Pebble, Cells::Brick, true}, false, M::M4, false,   // 12
          Step::Halving),
    LimestoneVariety(kind::kOoliticLimestone, Glyph::Ooid),                         // 13
    LimestoneVariety(kind::kGlauconiticLimestone, Glyph::Zigzag),                   // 14
    LimestoneVariety(kind::kFossiliferousLimestone, Glyph::Shell),                  // 15
    Plain(Fill::KindColour, {Glyph::BentoniteDashes, Cells::Every}, false, M::None, // 16
          true, Step::Halving),
    GlauconiticSandstone(),                                                         // 17
    Dolomite(kind::kFossiliferousDolomite, {Glyph::Fossil, Cells::Shell}, 6),       // 18
    Dolomite(kind::kGlauconiticDolomite, {Glyph::Zigzag, Cells::Shell}, 6),         // 19
    Dolomite(kind::kOoliticDolomite, {Glyph::Ooid, Cells::Shell}, 0),               // 20
    Fractured(),                                                                    // 21
    Shale(2),                                                                       // 22
    Wash(Fill::Red, kWashLeftOfFluorescence),                                       // 23
    Wash(Fill::Yellow, kWashAlways),                                                // 24
    {.fill = Fill::KindColour, .symbol = {Glyph::CementDot, Cells::Alternate, true}, // 25 cement
     .noBoundaryBelow = Kinds({kind::kGlauconiticSandstone, kind::kFractured}),
     .step = Step::HalvingNoSingle},
    Wash(Fill::Limestone, kWashLeftOfLastCell),                                     // 26
    Shale(1),                                                                       // 27
    Shale(1),                                                                       // 28
    Shale(1),                                                                       // 29
    kBlankPattern, kBlankPattern, kBlankPattern,        // 30 .. 35: from their colour items
    kBlankPattern, kBlankPattern, kBlankPattern,
    Limestone(Fill::None),                                                          // 36 chalk
    Plain(Fill::KindColour, {Glyph::Vee, Cells::Brick, true}, true, M::M1, true,    // 37
          Step::Halving),
    PatternBitmap(0), PatternBitmap(1), PatternBitmap(2), PatternBitmap(3),         // 38 .. 41
    kBlankPattern, kBlankPattern, kBlankPattern,                                    // 42 .. 44
};

// Anhydrite differs by site profile: a long diagonal on silt cells at profiles 2, 91 and 92, the
// letter x at profile 116.
constexpr KindPattern kAnhydriteDiagonals =
    Plain(Fill::Anhydrite, {Glyph::LongDiagonal, Cells::Silt}, false, M::M1, true,
          Step::FullStep);
// Only the glyph differs from the table's anhydrite, Cross for Check. The diagonals above also
// change the cells, drop the symbol's third flag and use a full step.
constexpr KindPattern kAnhydriteCrosses =
    Plain(Fill::Anhydrite, {Glyph::Cross, Cells::Brick, true}, false, M::M1, true,
          Step::HalfStep);

// This is the exclusive upper bound of the symbol numbers a custom item can draw: 15 is accepted,
// 16 is not.
constexpr int32_t kNoSymbol = 16;
constexpr int32_t kAnhydriteSymbol = 3;
constexpr int32_t kEdgeSymbol = 10;

} // namespace

// The profile matters for anhydrite only. Every path returns a reference to a constant of this
// file, so the caller may keep it. Custom kinds 30 to 35 come back blank here; their pattern has
// to be built with CustomKindPattern.
const KindPattern& KindPatternOf(LithologyKind kind, uint16_t siteProfile)
{
    // The range test must precede the cast below, which would turn a negative kind into a huge
    // index.
    if (kind < 0 || kind >= kind::kCount)
        return kBlankPattern;
    if (kind == kind::kAnhydrite) {
        if (siteProfile == 2 || siteProfile == 91 || siteProfile == 92)
            return kAnhydriteDiagonals;
        if (siteProfile == 116)
            return kAnhydriteCrosses;
    }
    return kPatterns[static_cast<std::size_t>(kind)];
}

// The pattern depends on the colour item, so it is built anew and returned by value. The starting
// values match the shale builder in fill, fracture marks, mark offset and step, but use the M4c
// modifier cells.
KindPattern CustomKindPattern(const COLORITEM& item)
{
    KindPattern pattern{.fill = Fill::KindColour, .modifier = ModifierCells::M4c,
                        .fractureMarks = true, .markOffset = -3, .step = Step::Halving};
    // The dash flag takes precedence: the early return ignores the symbol number and the plus
    // flag, and leaves the top line and boundary lines at their defaults.
    if (item.textTransparent != 0) {
        pattern.symbol = {Glyph::HeavyDash, Cells::Alternate, true};
        return pattern;
    }
    // The symbol number comes from the colour file: anything outside the list draws none.
    const int32_t symbol = item.lithologySymbol;
    const bool plusSigns = item.plusSymbol != 0;
    pattern.topLine = symbol == kAnhydriteSymbol ? TopLine::None : TopLine::Share;
    // Either the plus flag or symbol 3 takes the boundary lines away, but only symbol 3 also
    // removes the top line. Symbol 5 without the flag keeps both; with it, the top line stays and
    // the boundary lines go, even though no plus signs are drawn for a nonzero symbol.
    pattern.boundaryLines = !plusSigns && symbol != kAnhydriteSymbol;
    // Symbol 0 gives plus signs or shale dashes, 10 an accessory on every cell, and the rest of 1
    // to 15 an accessory on the custom symbol cells. The test for 10 must come before the range
    // test, which would also accept it. A negative number or one from 16 up leaves the default
    // symbol, and the accepted values fit the int8_t casts.
    if (symbol == 0)
        pattern.symbol = {plusSigns ? Glyph::PlusSigns : Glyph::ShaleDashes, Cells::Every};
    else if (symbol == kEdgeSymbol)
        pattern.symbol = {Glyph::Accessory, Cells::Every, false, static_cast<int8_t>(symbol)};
    else if (symbol > 0 && symbol < kNoSymbol)
        pattern.symbol = {Glyph::Accessory, Cells::CustomSymbol, true,
                          static_cast<int8_t>(symbol)};
    return pattern;
}

} // namespace litho_pattern
