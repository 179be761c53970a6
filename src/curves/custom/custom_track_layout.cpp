// The custom tracks laid out from the layout file, side by side from the custom track start: in
// screen pixels with their heading rectangles, or in printer pixels for a printout.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"

namespace {

// A custom track's start left of this would stand over the depth column.
constexpr int32_t kLeastScreenStartX = 40;
constexpr int32_t kScreenStartXFallback = 5;
// The heading rectangles stand this many rows above the log's first row.
constexpr int32_t kHeadingRows = 17;
constexpr uint16_t kTotalGasCurve = 1;
constexpr uint16_t kFirstColourBandCurve = 47;
constexpr uint16_t kLastColourBandCurve = 50;

// Pixel values from the file's block counts and widths, which a damaged file makes as large as
// it likes: kept within 32 bits instead of overflowing.
int32_t SaturatedPixels(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

// Places one entry from left with block width wd, and its curves' pixels per unit.
void PlaceTrack(CUSTOMTRACKENTRY& entry, int32_t left, int32_t wd)
{
    entry.wd = wd;
    entry.xLeft = left;
    entry.xRight =
        SaturatedPixels(static_cast<double>(left) + static_cast<double>(entry.blks) * wd);
    const auto span = static_cast<float>(static_cast<double>(entry.xRight) - entry.xLeft);
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
        const float min = entry.Min[c];
        const float max = entry.Max[c];
        entry.sf[c] = max > min ? span / (max - min) : 1.0f;
    }
}

// Printer pixels per screen pixel: the print unit a tenth, one less for a resolution that is
// not a multiple of ten (the probe's unit is the resolution's tenth, rounded down).
double PrintFactor(const LogWindow& w)
{
    const int32_t unit = w.printDotsPerInch % 10 != 0 ? w.printWidthUnit - 1 : w.printWidthUnit;
    return unit * 0.1 * w.printScaleFactor;
}

} // namespace

void CUSTOMDATA::LayOutTracks()
{
    LogWindow& w = owner_;
    CUSTCHARTCFGEX block;
    if (!ReadLayout(block)) {
        MakeDefaultLayout(block);
        FillTrackEntries();
        return;
    }
    screenTrack = TrackArray{};
    printTrack = TrackArray{};
    std::copy(std::begin(block.track), std::end(block.track), screenTrack.begin());
    printTrack = screenTrack;
    drawCount = 0;
    w.colourBandLeftX = 0;
    w.colourBandRightX = 0;

    const double p = PrintFactor(w);
    const int32_t screenStart = geometry_.Tracks().customAreaX < kLeastScreenStartX
                                    ? kScreenStartXFallback
                                    : geometry_.Tracks().customAreaX;
    const int32_t printStart =
        w.printCustomAreaX + (w.pdfPrinter ? static_cast<int32_t>(0.4 * w.printWidthUnit) : 0);
    const int32_t headingTop = geometry_.LogTopY() - kHeadingRows * geometry_.RowHeight();

    int32_t laidOut = CUSTCHARTCFGEX::kTracks;
    for (int i = 0; i < CUSTCHARTCFGEX::kTracks; ++i) {
        if (screenTrack[i].blks == 0 || screenTrack[i].wd == 0) {
            laidOut = i;
            break;
        }
        CUSTOMTRACKENTRY& entry = printing ? printTrack[i] : screenTrack[i];
        const int32_t left = i == 0 ? (printing ? printStart : screenStart)
                                    : (printing ? printTrack[i - 1] : screenTrack[i - 1]).xRight;
        PlaceTrack(entry, left, printing ? SaturatedPixels(entry.wd * p) : entry.wd);
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            const uint16_t id = entry.Id[c];
            if (id == kFirstColourBandCurve)
                w.colourBandLeftX = entry.xLeft;
            if (id >= kFirstColourBandCurve && id <= kLastColourBandCurve)
                w.colourBandRightX = entry.xRight;
            if (printing) {
                if (entry.penWidth[c] < 1)
                    entry.penWidth[c] = 1;
                const gfx::Color colour = w.printInColour ? entry.color[c] : gfx::kBlack;
                printPen[i][c] = gfx::Pen{gfx::PenStyle::Solid,
                                          SaturatedPixels(entry.penWidth[c] * p + 1), colour};
                continue;
            }
            if (id == kTotalGasCurve)
                w.customTotalGasX = entry.xLeft;
            screenPen[i][c] = gfx::Pen{gfx::PenStyle::Solid, entry.penWidth[c], entry.color[c]};
        }
        if (!printing)
            w.customTrackHeaders[static_cast<std::size_t>(i)] =
                gfx::Rect{entry.xLeft, headingTop, entry.xRight, geometry_.LogTopY()};
    }
    drawCount = laidOut;
    trackCount = laidOut;
    FillTrackEntries();
}

void CUSTOMDATA::FillTrackEntries()
{
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const CUSTOMTRACKENTRY& entry = screenTrack[i];
        TrackEntry& shown = tracks[i];
        shown = TrackEntry{};
        shown.left = entry.xLeft;
        shown.right = entry.xRight;
        shown.type = entry.trackType;
        for (std::size_t c = 0; c < shown.curveIds.size(); ++c) {
            shown.curveIds[c] = entry.Id[c];
            const std::string_view label = CurveLabel(entry, static_cast<int>(c));
            std::memcpy(shown.labels[c].data(), label.data(), label.size());
        }
    }
}
