// The pens of the e-log curves, from the log's colour table, and the track scales they draw on.
#include <algorithm>
#include <array>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "paint/layout/COLORITEM.h"
#include "paint/layout/ItemPenStyle.h"

namespace {

// The colour item of each curve 1 to 13 (gamma, then the e-log curves 30 to 41).
constexpr std::array<int, 14> kCurveColourItems = {
    -1, colour_item::kGamma, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
static_assert(kCurveColourItems[2] == colour_item::kDensityPorosity);
static_assert(kCurveColourItems[9] == colour_item::kXrfGamma);

// The track scales set up with the pens, in this order: gamma, neutron porosity, sonic, density
// porosity, resistivity, offset gamma, PE and the low rate scale.
constexpr std::array<int, 8> kScaleKinds = {1, 3, 5, 2, 8, 6, 7, 32};

// Pixels of a printed curve: the colour item's width picks one of these for the row height.
int32_t PrintedWidth(int32_t itemWidth, int32_t r)
{
    const std::array<int32_t, 5> widths = {1, 2, r / 5 + 1, r / 3, r / 2};
    return widths[static_cast<std::size_t>(std::clamp(itemWidth, 0, 4))];
}

gfx::Pen PenOf(const CURVEPEN& d)
{
    return gfx::Pen{PenStyleOf(d.style), d.width, d.colour};
}

} // namespace

int Curves::SetupPens(int32_t rowHeight, int printing)
{
    CURVEPEN& dotted = descriptors[0];
    dotted.colour = gfx::kBlack;
    dotted.width = 1;
    dotted.style = static_cast<int32_t>(gfx::PenStyle::Dot);
    const ColourTable& table = window_.colourTable;
    for (std::size_t c = 1; c < kCurveColourItems.size(); ++c) {
        const COLORITEM& item = table[static_cast<std::size_t>(kCurveColourItems[c])];
        CURVEPEN& d = descriptors[c];
        d.colour = item.colour;
        d.style = item.style;
        if (!printing)
            d.width = item.width;
    }
    TrackSet& tracks = printing ? printerTracks : screenTracks;
    for (std::size_t c = 0; c < descriptors.size(); ++c)
        tracks.pens[c] = PenOf(descriptors[c]);
    if (printing)
        for (std::size_t c = 1; c < kCurveColourItems.size(); ++c)
            tracks.pens[c].width = PrintedWidth(
                table[static_cast<std::size_t>(kCurveColourItems[c])].width, rowHeight);

    for (const int kind : kScaleKinds)
        SetupTrackScale(kind, rowHeight, printing);
    return 1;
}

void Curves::UseGammaColourItem(const COLORITEM& item)
{
    CURVEPEN& gamma = descriptors[curve_value::kGamma];
    gamma.colour = item.colour;
    gamma.width = item.width;
    gamma.style = item.style;
    screenTracks.pens[curve_value::kGamma] = PenOf(gamma);
}
