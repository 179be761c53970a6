#pragma once

#include <cstdint>
#include <initializer_list>

#include "wellfile/records/LithologyText.h"

struct COLORITEM;

// What the lithology column draws for each kind: one entry per kind, read by the one kind
// painter (lithology_kind_painter.cpp). Cell sets are named by the row's parity and the row-wide
// cell index c, or the index z of the cell within the kind.
namespace litho_pattern {

enum class Fill : uint8_t {
    Blank,      // the device context's brush, no outline, once per row counter value
    None,       // the cells keep the background
    Dolomite,   // dolomite brush, limestone-blue outline
    Limestone,
    Yellow,
    Red,
    Anhydrite,  // drawn also in black-and-white images
    Chert,
    Silt,
    Coal,       // black block with the pattern pen's outline, also in black-and-white images
    Salt,       // drawn also in black-and-white images
    KindColour,
};

enum class Glyph : uint8_t {
    None,
    Diagonal,
    Check,
    Cross,            // the letter "x"
    LongDiagonal,     // (x, y + R) to (x + I + 1, y - 1)
    Peak,
    Vee,
    Bar,
    MidBar,
    Edge,
    SandDot,
    SmallDot,
    CementDot,
    Ooid,
    Zigzag,
    Shell,
    Fossil,
    Pebble,
    GraniteMark,
    Accessory,        // the accessory symbol numbered by the argument, cell size I
    FractureMark,     // the item's own fracture mark
    PatternBitmap,    // the pattern bitmap numbered by the argument, at (x + 1, y)
    ShaleDashes,
    BentoniteDashes,
    Wash,             // the argument is the wash block's WashLimit
    HeavyDash,
    PlusSigns,
};

enum class Cells : uint8_t {
    Never,
    Every,
    Brick,            // odd: c 2, 6; even: c 0, 4, 8
    Alternate,        // odd: c even; even: c odd
    Silt,             // odd: c odd; even: c even
    LocalAlternate,   // odd: z odd; even: z even
    Shell,            // odd: c 1, 5; even: c 3, 7
    CustomSymbol,     // odd: c 3, 7; even: c 1, 5, 9
    GlauconiteMark,   // odd: c 7; even: c 3
    FractureCells,    // odd: c 7; even: c 1
    PlusCells,        // odd: c 2, 5, 8; even: c 1, 4, 7 (paper)
};

// Where the wash block stands on even rows (odd rows: in every cell but the kind's last).
enum WashLimit : int8_t { kWashAlways, kWashLeftOfFluorescence, kWashLeftOfLastCell };

enum class ModifierCells : uint8_t { None, M1, M1Plus, M2, M3, M4, M4c };

// How a stacked pile walks the kind's n cells.
enum class Step : uint8_t {
    Halving,          // n / 2 cells (1 stays 1), y steps I
    HalvingNoSingle,  // n / 2 cells (1 gives none), y steps I
    HalfStep,         // n cells, y steps I / 2
    FullStep,         // n cells, y steps I
};

enum class TopLine : uint8_t { None, Share, WithNextCell };

struct Symbol {
    constexpr Symbol() = default;
    constexpr Symbol(Glyph g, Cells c, bool s = false, int8_t a = 0)
        : glyph(g), cells(c), single(s), argument(a)
    {
    }
    Glyph glyph = Glyph::None;
    Cells cells = Cells::Never;
    bool single = false;              // a single-cell kind gets it whatever the cells say
    int8_t argument = 0;
};

// A set of kinds as bits.
using KindSet = uint64_t;
constexpr KindSet Kinds(std::initializer_list<LithologyKind> kinds)
{
    KindSet set = 0;
    for (LithologyKind k : kinds)
        set |= KindSet{1} << k;
    return set;
}
constexpr bool Contains(KindSet set, LithologyKind kind)
{
    return kind >= 0 && kind < lithology_kind::kCount && ((set >> kind) & 1) != 0;
}

struct KindPattern {
    Fill fill = Fill::Blank;
    TopLine topLine = TopLine::None;
    Symbol symbol;
    Symbol secondSymbol;
    ModifierCells modifier = ModifierCells::None;
    bool fractureMarks = false;
    int8_t markOffset = 0;            // x offset of the fracture marks
    bool boundaryLines = true;
    int8_t boundaryLength = 0;        // 0: the whole cell
    KindSet noBoundaryBelow = 0;      // kinds above that draw no boundary line
    KindSet noSeparatorBefore = 0;    // next kinds that draw no separator
    Step step = Step::Halving;
    bool tallerStackedFill = false;
};

// The pattern of a kind; anhydrite follows the site profile. Custom lithologies (30 to 35) are
// described by their colour items instead; out-of-range kinds answer the blank.
const KindPattern& KindPatternOf(LithologyKind kind, uint16_t siteProfile);
// The pattern a custom lithology's colour item chooses.
KindPattern CustomKindPattern(const COLORITEM& item);

} // namespace litho_pattern
