// The colours of a kind's block and the cell sets of the patterns, shared by the screen and the
// printed kind painters.
#include "litho/LithologyKindFills.h"

#include "paint/LogPainter.h"
#include "litho/LithologyColours.h"

namespace litho_pattern {

namespace kind = lithology_kind;
using namespace lithology_colour;

// A kind's settings stand 17 places further on in the colour table, so kind 5 would read entry 22.
// There is no range check: the caller must pass a kind that has an entry.
const COLORITEM& SettingsItem(const LogPainter& w, LithologyKind k)
{
    return w.colourTable[static_cast<std::size_t>(k + 17)];
}

gfx::Color KindColour(const LogPainter& w, LithologyKind k)
{
    if (k == kind::kCarbonaceousShale)
        return kCarbonaceousGrey;
    if (k >= kind::kRedShale && k <= kind::kCustom6)
        return SettingsItem(w, k).colour;
    if (k == kind::kVolcanics)
        return Volcanics(w);
    // The pattern bitmap kinds read the table at k + 15, not k + 17, and the last kind before
    // kCount is left out. Kinds that match no test get the shale grey.
    if (k >= kind::kPatternBitmap1 && k < kind::kCount - 1)
        return w.colourTable[static_cast<std::size_t>(k + 15)].colour;
    return ShaleGrey(w);
}

// Dolomite is the one fill whose outline and inside differ; the others return one colour twice.
// Blank and None come out white.
FillColours ColoursOf(const LogPainter& w, Fill fill, LithologyKind k)
{
    const auto same = [](gfx::Color c) { return FillColours{c, c}; };
    switch (fill) {
    case Fill::Dolomite: return {Limestone(w), Dolomite(w)};
    case Fill::Limestone: return same(Limestone(w));
    case Fill::Yellow: return same(kYellow);
    case Fill::Red: return same(gfx::kRed);
    case Fill::Anhydrite: return same(Anhydrite(w));
    case Fill::Salt: return same(Salt(w));
    case Fill::Chert: return same(Chert(w));
    case Fill::Silt: return same(SiltstoneOutline(w));
    case Fill::Coal: return {gfx::kBlack, gfx::kBlack};
    case Fill::KindColour: return same(KindColour(w, k));
    case Fill::Blank:
    case Fill::None: break;
    }
    return same(gfx::kWhite);
}

// The cell c is counted from the start of the row, z from the start of the kind. Sets on c keep
// their rhythm across kinds; only LocalAlternate restarts with each kind.
bool InCells(Cells cells, int32_t c, int32_t z, bool odd)
{
    switch (cells) {
    case Cells::Never: return false;
    case Cells::Every: return true;
    // Odd rows sit two cells over from even ones, 2 and 6 against 0, 4 and 8, which staggers the
    // joints like brickwork.
    case Cells::Brick: return odd ? (c == 2 || c == 6) : (c == 0 || c == 4 || c == 8);
    case Cells::Alternate: return odd ? c % 2 == 0 : c % 2 == 1;
    case Cells::Silt: return odd ? c % 2 == 1 : c % 2 == 0;
    case Cells::LocalAlternate: return odd ? z % 2 == 1 : z % 2 == 0;
    case Cells::Shell: return odd ? (c == 1 || c == 5) : (c == 3 || c == 7);
    case Cells::CustomSymbol: return odd ? (c == 3 || c == 7) : (c == 1 || c == 5 || c == 9);
    case Cells::GlauconiteMark: return odd ? c == 7 : c == 3;
    case Cells::FractureCells: return odd ? c == 7 : c == 1;
    // Every third cell, one further on odd rows: 1, 4, 7 and then 2, 5, 8.
    case Cells::PlusCells: return odd ? c % 3 == 2 : c % 3 == 1;
    }
    return false;
}

} // namespace litho_pattern
