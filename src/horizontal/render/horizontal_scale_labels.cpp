// The full-scale labels of the view's curves written along the tracks, and the lithology strip
// above the rate and gamma track.
#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/layers/HorizontalCurves.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kSonicCurveNumber = 5;
constexpr int kSonicColourItem = 33;
// The furthest label starts at x + 200. One reaching past x + 400 would be left out of a range
// that shows only its tail, so this must grow with the labels.
constexpr int32_t kScaleLabelReach = 400;

using horizontal_curves::ScaleEntry;

} // namespace

// Writes the labels side by side, each at its own offset from x. The rate, gas and gamma numbers
// are left out when their track is logarithmic. The two records matter only for the gas label,
// where a differing scale code turns the number into a change notice.
void HorzDlg::DrawScaleLabels(const RECORD& record, const RECORD& previous, int32_t x)
{
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    // The labels leave black text selected whether or not this range shows them; the longest,
    // a scale change, runs a few hundred pixels right of x.
    if (!RangeReaches(x, x + kScaleLabelReach)) {
        dc.SetTextColor(gfx::kBlack);
        return;
    }
    const HorizontalTrackLayout& l = layout;
    dc.Save();
    dc.SetFont(boldFont);
    // One index picks both pen and text colour, so an item needs an entry in both tables.
    const auto useItem = [&](int item) {
        dc.SetPen(w.colourPens[static_cast<std::size_t>(item)]);
        dc.SetTextColor(w.colourTable[static_cast<std::size_t>(item)].colour);
    };
    // The labels in the rate and gamma track are kept, so that its curves pass under them.
    const auto rateTrackText = [&](int32_t textX, int32_t y, const std::string& text) {
        dc.TextOut(textX, y, text);
        rateTrackLabels.push_back(dc.TextCell(textX, y, text));
    };

    if (settings.logarithmicRop == 0) {
        useItem(colour_item::kRates);
        if (!w.Options().rateFeetPerHour)
            rateTrackText(x + 50, l.rateTop,
                          FormatText(" %.1f ", static_cast<double>(
                                                   ScaleEntry(kRateFactors, settings.rateScale))));
        else
            // The full scale stands at the end the rates deflect towards.
            rateTrackText(x + 50, w.rateFromBottom ? l.rateTop : l.bottomLine - 20,
                          FormatText(" %d ", ScaleEntry(kRateScales, rateScaleCode)));
    }

    if (settings.logrithmicGas == 0) {
        useItem(colour_item::kTotalGas);
        const bool vertical = settings.useVerticalGasScales != 0;
        const int32_t index = vertical ? record.gasScaleCode : settings.gasScale;
        // Without vertical gas scales both values are the setting, so no change is ever announced.
        // With them, codes 2 and then 3 give the "from ... to" text.
        const int32_t before = vertical ? previous.gasScaleCode : index;
        if (index == before) {
            dc.TextOut(x + 100, l.customTracksHeight + 10,
                       FormatText(" %d ", ScaleEntry(gasScales, index)));
        } else {
            dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
            dc.SetBkMode(gfx::BkMode::Opaque);
            dc.TextOut(x + 10, l.customTracksHeight + 30,
                       FormatText("Scale change from %d to %d ", ScaleEntry(gasScales, before),
                                  ScaleEntry(gasScales, index)));
            // The labels further down are written with this mode and alignment, so both are set
            // again before going on.
            dc.SetBkMode(gfx::BkMode::Transparent);
            dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
        }
    }

    // The scale reads downwards: 0 at the image's top, the full scale two blocks above the gas
    // track's bottom.
    if (geometry.SwitchOn(LogPainter::kSwitchCo2)) {
        useItem(colour_item::kCo2);
        dc.TextOut(x + 120, l.gasBottom / 2, " % Co2 ");
        dc.TextOut(x + 130, 0, "0");
        dc.TextOut(x + 130, l.gasBottom - 2 * l.blockHeight,
                   FormatText("%.1f", static_cast<double>(ScaleEntry(kCo2Factors, co2ScaleIndex))));
    }

    if (settings.logarithmicGamma == 0) {
        useItem(colour_item::kGamma);
        rateTrackText(x + 150, l.rateTop,
                      FormatText(" %d ", ScaleEntry(kGammaScales, settings.gammaScale)));
    }

    // These end values are fixed text, not looked up like the others, so a change of the curve's
    // scale must be made here too.
    if (w.curves && w.curves->CurvePenOn(kSonicCurveNumber)) {
        useItem(kSonicColourItem);
        rateTrackText(x + 200, l.rateTop, " -.10 ");
        rateTrackText(x + 200, l.bottomLine - 2 * l.blockHeight, " .30 ");
    }
    dc.Restore();
    // Black comes after Restore, which would otherwise bring back the earlier colour.
    dc.SetTextColor(gfx::kBlack);
}

// Paints one cell per ten of depth at the smaller scales and one per row at scale 5. The walk
// hands out the starting place and can end either loop early.
void HorzDlg::DrawLithologyStrip(std::span<const RECORD> rows)
{
    if (settings.drawLithologyOnWellTrack != 0)
        return;
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const int32_t y = layout.lithologyStripTop;
    const int32_t current = w.currentDepth;
    // A row spans two of depth: 2 pixels at scale 1, 4 at scale 2, 10 at scale 5.
    const int32_t step = scale * 2;
    LithologyRowWalk& walk = stripLithologyWalk_;
    const auto keeper = [this] { return KeepLithologyRows(); };
    if (scale != 5) {
        // The row, its x, and the row whose lithology it paints.
        LithologyRowWalk::Place at =
            walk.Start({0, leftMargin, 0}, DrawnColumns(), w.Printing(), keeper);
        for (; at.row < rows.size() && walk.WalkOn(at); ++at.row, at.x += step) {
            // With an even left margin x meets a multiple of 10 every fifth row, at scale 1 and 2
            // alike. With an odd one it never would.
            if (at.x % 10 != 0 || at.x <= 40)
                continue;
            // A reference, so the row found stays in the walk's place for the next cell.
            std::size_t& p = at.index;
            p = std::max(p, at.row);
            // Looks ahead to a depth divisible by 10: from 1002 it stops at 1010. It also stops at
            // the last row or within ten of the current depth, where nothing is painted.
            while (p + 1 < rows.size() && rows[p].depth % 10 != 0 && rows[p].depth < current - 10)
                ++p;
            if (rows[p].depth < current - 10)
                w.PaintLithologyRowCoarse(dc, rows[p], at.x, y, true);
        }
        walk.Finish();
        return;
    }
    // The first even depth beyond the current one: 1500 and 1501 both give 1502, so the row at
    // 1500 is still painted.
    const int32_t through = current - (current % 2) + 2;
    LithologyRowWalk::Place at =
        walk.Start({1, leftMargin + step, 0}, DrawnColumns(), w.Printing(), keeper);
    for (; at.row < rows.size() && walk.WalkOn(at); ++at.row, at.x += step) {
        if (at.x <= 40 || rows[at.row].depth >= through)
            break;
        (void)w.PaintLithologyRow(dc, rows[at.row], at.x, y, true, false);
    }
    // Reached after a break as well, so the walk is finished however the loop ended.
    walk.Finish();
}
