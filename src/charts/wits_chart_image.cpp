// The WITS chart's image of the whole day: grid, curves, times and depths; and the headings and
// the rows in view on the window.
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/LogWindow.h"
#include "charts/ChartPens.h"
#include "charts/WitsChartDlg.h"
#include "charts/WitsChartHeadings.h"
#include "charts/WitsCurveValues.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Draws the whole day once into image_, one pixel row a slot, and copies the rows in view to
// surface_. DrawChartImage sets the order: white fill, grid, curves over the grid, headings, then
// the copy. The headings go straight to surface_, so they stay put while currentSlot moves the
// image beneath them. DrawCurves also places the times, hole depths and lag depths, and leaves the
// day's first and largest depths in members.
constexpr int32_t kFirstRowY = 10;        // slot i is drawn at y 11 + i
constexpr int32_t kGridRowSpacing = 10;   // a grid row a minute
constexpr int32_t kMostGridRows = 1440;
constexpr int32_t kBlockTickLength = 20;
constexpr int32_t kSlotsPerHalfHour = 300;
constexpr int32_t kTimeX = 15;
constexpr int32_t kHeadingBandTop = 25;
const gfx::Font kChartFont{"Arial", -11, 0, 0, 400};

// The x of a value on a curve, kept inside its chart.
int32_t CurveX(const WITSCHARTENTRY& chart, int curve, float value)
{
    // The value arrives with the curve's minimum already taken off, so it is a distance from the
    // starting edge. In a chart from 100 to 200 at 2 pixels a unit, 30 lands on 160 with direction
    // 1 and on 140 otherwise.
    const double offset = static_cast<double>(value) * chart.pixelsPerUnit[curve];
    const double x = chart.direction[curve] == 1 ? chart.leftX + offset : chart.rightX - offset;
    // Written as a negation so that a NaN also ends here; converting one to an integer is
    // undefined.
    if (!(x >= chart.leftX))
        return chart.leftX + 1;
    if (x > chart.rightX)
        return chart.rightX - 1;
    return static_cast<int32_t>(x);
}

} // namespace

void WitsChartDlg::DrawChartImage()
{
    if (image_.IsNull())
        return;
    image_.Fill(gfx::kWhite);
    DrawGrid();
    DrawCurves();
    DrawHeadings();
    ShowImage();
}

void WitsChartDlg::DrawGrid()
{
    if (image_.IsNull())
        return;
    gfx::Canvas dc(image_);
    for (int32_t row = 1, y = kGridRowSpacing; y < kDaySlots && row <= kMostGridRows;
         ++row, y += kGridRowSpacing) {
        for (const WITSCHARTENTRY& chart : working) {
            dc.SetPen(row % 10 == 0 ? chart_pens::kBlueGrid : chart_pens::kSolidGrid);
            dc.MoveTo(chart.leftX, y);
            dc.LineTo(chart.rightX, y);
            // At least one pixel, so a zero width cannot stack the ticks on one x; 12.4 becomes
            // 12.
            const int32_t blockStep = static_cast<int32_t>(std::lround(std::clamp(chart.blockWidth, 1.0f, 1e4f)));
            for (int32_t k = 0; k <= chart.blockCount; ++k) {
                const int32_t x = chart.leftX + k * blockStep;
                dc.SetPen(k % 5 == 0 ? chart_pens::kBlueGrid : chart_pens::kSolidGrid);
                dc.MoveTo(x, y);
                // A tick is twice as long as the row spacing, so those of neighbouring rows join
                // into unbroken vertical lines.
                dc.LineTo(x, y + kBlockTickLength);
            }
        }
    }
}

void WitsChartDlg::DrawCurves()
{
    if (image_.IsNull())
        return;
    // An exclusive end: today's curves stop before the clock's slot, and no day is drawn past its
    // records.
    const int32_t lastSlot =
        std::clamp(ShowsToday() ? ClockSlot() : kDaySlots, 0, recordCount);
    gfx::Canvas dc(image_);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetFont(kChartFont);
    // Without the reset, a day spent at one depth would lose its mark on the second drawing, as
    // that depth would equal the one left over.
    lastDepth = 0;
    lastLagDepth = 0;

    dc.SetTextColor(gfx::kBlack);
    // Ten slots a minute, 600 an hour: slot 900 reads 01:30.
    for (int32_t i = 0; i < lastSlot; i += kSlotsPerHalfHour)
        dc.TextOut(kTimeX, kFirstRowY + i - 14, FormatText("%02d:%02d", i / 600, i % 600 / 10));

    std::vector<gfx::Point> points;
    for (std::size_t c = 0; c < working.size(); ++c) {
        const WITSCHARTENTRY& chart = working[c];
        bool firstCurve = true;
        for (int k = 0; k < kWitsCurves; ++k) {
            const auto item = static_cast<WitsItem>(chart.dataItem[k]);
            if (item == WitsItem::None)
                continue;
            // Values fills gaps in day itself, so a later curve on the same field meets the filled
            // samples. The printout passes a copy to avoid this. The hole depths and lags read
            // below are not among the fields it fills.
            const std::vector<float> values =
                wits_curve::Values(day, lastSlot, item, chart.minimum[k]);
            points.clear();
            points.push_back({chart.originX, kFirstRowY});
            for (std::size_t i = 0; i < values.size(); ++i)
                points.push_back({CurveX(chart, k, values[i]), kFirstRowY + 1 + static_cast<int32_t>(i)});
            dc.SetPen(curvePens[c][static_cast<std::size_t>(k)]);
            dc.Polyline(points);
            // Tied to the first curve in use so that the depths are drawn once; a first chart with
            // no item set gets none.
            if (firstCurve && c == 0) {
                for (int32_t i = 0; i < lastSlot; ++i) {
                    const int32_t depth = Whole(day[static_cast<std::size_t>(i)].holeDepth);
                    // Marks a change of whole depth: 4999, 5000, 5000, 5001 give three ticks and
                    // one number, at 5000. Going back from 5001 to 5000 marks 5000 again.
                    if (depth <= 0 || depth == lastDepth)
                        continue;
                    const int32_t row = kFirstRowY + 1 + i;
                    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kRed});
                    dc.MoveTo(chart.rightX - 2 * blockWidth, row);
                    dc.LineTo(chart.rightX, row);
                    if (depth % 10 == 0) {
                        dc.SetTextColor(gfx::kBlack);
                        dc.TextOut(chart.rightX - 7 * blockWidth, row - 8, FormatText("%d", depth));
                    }
                    lastDepth = depth;
                }
            }
            if (firstCurve && c == working.size() - 1) {
                dc.SetTextColor(gfx::kRed);
                for (int32_t i = 1; i < lastSlot; ++i) {
                    const WITSSAMPLE& s = day[static_cast<std::size_t>(i)];
                    const uint32_t lag = s.lagDepth;
                    // Only multiples of ten reach lastLagDepth, so 4950, 4951, 4950 is labelled
                    // once. The upper limit also keeps the cast to a signed number in range.
                    if (lag == 0 || lag > 1000000 || lag % 10 != 0 ||
                        static_cast<int32_t>(lag) == lastLagDepth)
                        continue;
                    const int32_t row = kFirstRowY + 1 + i;
                    dc.TextOut(chart.rightX - 5 * blockWidth, row - 8, FormatText("%u", lag));
                    const float lagTime = s.lagTimeMinutes;
                    // Every fifth label can carry the lag time too: 4950 does when its time is
                    // positive, 4960 does not.
                    if (lag % 50 == 0 && lagTime > 0)
                        dc.TextOut(chart.rightX - 25 * blockWidth, row - 10, FormatText("%.1f", static_cast<double>(lagTime)));
                    lastLagDepth = static_cast<int32_t>(lag);
                }
            }
            firstCurve = false;
        }
    }

    firstDepth = 0;
    largestDepth = 0;
    // Runs over all records, not just those drawn. firstDepth is the earliest positive depth, not
    // the smallest: 0, 4990, 4980, 5005 give 4990 and 5005.
    for (int32_t i = 0; i < recordCount; ++i) {
        const int32_t depth = Whole(day[static_cast<std::size_t>(i)].holeDepth);
        if (depth > 0 && firstDepth == 0)
            firstDepth = depth;
        largestDepth = std::max(largestDepth, depth);
    }
}

void WitsChartDlg::DrawHeadings()
{
    if (surface_.IsNull())
        return;
    gfx::Canvas dc(surface_);
    dc.SetFont(kChartFont);
    const int32_t left = working.front().originX + PanelWidth();
    const int32_t right = working.back().rightX + PanelWidth();
    // Clears the old headings first, since the image copied by ShowImage starts below this band.
    dc.FillRect({left, client.top + kHeadingBandTop, right + 1, client.top + kChartTop},
                gfx::Brush::Solid(chart_pens::kButtonFace));
    DrawWitsHeadings(dc, working, {PanelWidth(), static_cast<double>(client.top + kChartTop), 17.5, 15});
    Window()->update();
}

void WitsChartDlg::ShowImage()
{
    if (image_.IsNull() || surface_.IsNull() || visibleHeight <= 0)
        return;
    gfx::Canvas dc(surface_);
    // currentSlot is the image row at the top of the view, so scrolling needs only this copy and
    // no redrawing. With currentSlot at 600, slot 600 itself shows 11 rows down.
    dc.BitBlt(PanelWidth(), client.top + kChartTop, imageWidth, visibleHeight, image_, 0,
              currentSlot, gfx::BlitOp::SrcCopy);
    Window()->update();
}
