// The WITS chart's image of the whole day: grid, curves, times and depths, drawn into the window's
// image or onto a printed page; and the headings and the rows in view on the window.
#include "charts/wits/WitsChartImage.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/ChartPens.h"
#include "charts/wits/WitsChartDlg.h"
#include "charts/wits/WitsChartHeadings.h"
#include "charts/wits/WitsCurveValues.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int32_t kFirstRowY = 10;        // slot i is drawn at y 11 + i
constexpr int32_t kGridRowSpacing = 10;   // a grid row a minute
// The minutes in a day, 24 times 60.
constexpr int32_t kMostGridRows = 1440;
constexpr int32_t kBlockTickLength = 20;
constexpr int32_t kSlotsPerHalfHour = 300;
constexpr int32_t kTimeX = 15;
constexpr int32_t kHeadingBandTop = 25;
const gfx::Font kChartFont{"Arial", -11, 0, 0, 400};

// The x of a value on a curve, kept inside its chart.
double CurveX(const WITSCHARTENTRY& chart, int curve, float value)
{
    // The value is measured from the chart's edge, without taking off the minimum; that is passed
    // to wits_curve::Values beforehand. With edges at 50 and 250 and 2 pixels per unit, a value of
    // 30 lies at 110, or at 190 when drawn from the right.
    const double offset = static_cast<double>(value) * chart.pixelsPerUnit[curve];
    const double x = chart.direction[curve] == 1 ? chart.leftX + offset : chart.rightX - offset;
    // Written as a negated test so that a value that is not a number, which fails every
    // comparison, also ends up just inside the left edge.
    if (!(x >= chart.leftX))
        return chart.leftX + 1;
    if (x > chart.rightX)
        return chart.rightX - 1;
    return x;
}

// The top of a label that stands rise text pixels above its row; one that would stand above the
// first row drawn, and be cut off there, is put under its row instead.
int32_t LabelTop(const WitsPlotFrame& frame, int32_t row, double rise)
{
    // On an unscaled frame whose top is 0, a label with rise 14 at row 10 would start at -4, so it
    // is put at 12 instead.
    const int32_t above = frame.Y(row) - frame.TextLength(rise);
    return above < frame.Top() ? frame.Y(row) + frame.TextLength(2) : above;
}

// The half-hour times down the left of chart 1.
void DrawTimes(gfx::Canvas& dc, int32_t lastSlot, const WitsPlotFrame& frame)
{
    dc.SetTextColor(gfx::kBlack);
    for (int32_t i = 0; i < lastSlot; i += kSlotsPerHalfHour) {
        const int32_t row = kFirstRowY + i;
        if (!frame.Reaches(row, 0))
            continue;
        // Slot 8700 gives 8700 / 600 = 14 hours and 300 / 10 = 30 minutes, written as 14:30.
        dc.TextOut(frame.X(kTimeX), LabelTop(frame, row, 14),
                   FormatText("%02d:%02d", i / 600, i % 600 / 10));
    }
}

// A tick at each new hole depth beside chart 1, and the depth of every tenth foot.
int32_t DrawHoleDepths(gfx::Canvas& dc, const WitsPlotDay& day, const WITSCHARTENTRY& chart,
                       const WitsPlotFrame& frame)
{
    int32_t lastDepth = 0;
    for (int32_t i = 0; i < day.lastSlot; ++i) {
        const int32_t depth = Whole(day.records[static_cast<std::size_t>(i)].holeDepth);
        if (depth <= 0 || depth == lastDepth)
            continue;
        // Noted before the test of whether the row is drawn. A page that starts in the middle of a
        // foot therefore does not mark it as new, and the depth returned is the last of the day's
        // slots, not of the page.
        lastDepth = depth;
        const int32_t row = kFirstRowY + 1 + i;
        if (!frame.Reaches(row, 0))
            continue;
        dc.SetPen(frame.Pen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kRed}));
        dc.MoveTo(frame.X(chart.rightX - 2 * day.blockWidth), frame.Y(row));
        dc.LineTo(frame.X(chart.rightX), frame.Y(row));
        if (depth % 10 == 0) {
            dc.SetTextColor(gfx::kBlack);
            dc.TextOut(frame.X(chart.rightX - 7 * day.blockWidth), LabelTop(frame, row, 8),
                       FormatText("%d", depth));
        }
    }
    return lastDepth;
}

// Each new lag depth of ten feet in chart 4, and the lag time at every fiftieth foot.
int32_t DrawLagDepths(gfx::Canvas& dc, const WitsPlotDay& day, const WITSCHARTENTRY& chart,
                      const WitsPlotFrame& frame)
{
    int32_t lastLagDepth = 0;
    dc.SetTextColor(gfx::kRed);
    for (int32_t i = 1; i < day.lastSlot; ++i) {
        const WITSSAMPLE& s = day.records[static_cast<std::size_t>(i)];
        const uint32_t lag = s.lagDepth;
        // The upper limit throws out absurd depths and is tested before the cast, so the value
        // fits a signed number. A depth is labelled only when a record holds an exact multiple of
        // ten: 5230 gets its depth, 5250 its lag time as well.
        if (lag == 0 || lag > 1000000 || lag % 10 != 0 || static_cast<int32_t>(lag) == lastLagDepth)
            continue;
        lastLagDepth = static_cast<int32_t>(lag);
        const int32_t row = kFirstRowY + 1 + i;
        if (!frame.Reaches(row, 0))
            continue;
        dc.TextOut(frame.X(chart.rightX - 5 * day.blockWidth), LabelTop(frame, row, 8),
                   FormatText("%u", lag));
        const float lagTime = s.lagTimeMinutes;
        if (lag % 50 == 0 && lagTime > 0)
            dc.TextOut(frame.X(chart.rightX - 25 * day.blockWidth), LabelTop(frame, row, 10),
                       FormatText("%.1f", static_cast<double>(lagTime)));
    }
    return lastLagDepth;
}

} // namespace

// Maps image columns and rows first to the target rectangle and then to the page. An image 700
// wide on a target 1400 wide gets an x scale of 2; an empty width or row count falls back to 1
// rather than dividing by zero.
WitsPlotFrame::WitsPlotFrame(const PrintedChartScale& page, const gfx::Rect& target,
                             int32_t imageWidth, int32_t firstRow, int32_t rows, double textScale)
    : page_(page), left_(target.left), top_(target.top),
      xScale_(imageWidth > 0 ? static_cast<double>(target.Width()) / imageWidth : 1),
      yScale_(rows > 0 ? static_cast<double>(target.Height()) / rows : 1), textScale_(textScale),
      firstRow_(firstRow), rows_(rows)
{
}

int32_t WitsPlotFrame::X(double imageX) const
{
    return Trunc(page_.Factor() * (left_ + imageX * xScale_));
}

// The first row drawn lands on the target's top. With top 100, first row 6000 and a scale of 0.5,
// row 6200 comes to 200 before the page factor.
int32_t WitsPlotFrame::Y(double imageY) const
{
    return Trunc(page_.Factor() * (top_ + (imageY - firstRow_) * yScale_));
}

// Follows the text scale and not the row scale, so the gap between label and row keeps pace with
// the font however tightly the rows are packed.
int32_t WitsPlotFrame::TextLength(double pixels) const
{
    return Trunc(page_.Factor() * pixels * textScale_);
}

gfx::Font WitsPlotFrame::Font(gfx::Font font) const
{
    // Rounding keeps the sign of the height: -11 at a text scale of 1.5 becomes -17.
    font.height = static_cast<int32_t>(std::lround(font.height * textScale_));
    return page_.Font(font);
}

// The reach widens the drawn rows at both ends, for marks that extend beyond their own row.
bool WitsPlotFrame::Reaches(double imageY, int32_t reach) const
{
    return imageY >= firstRow_ - reach && imageY <= firstRow_ + rows_ + reach;
}

void DrawWitsGrid(gfx::Canvas& dc, const WitsChartEntries& charts, const WitsPlotFrame& frame)
{
    for (int32_t row = 1, y = kGridRowSpacing; y < WitsChartDlg::kDaySlots && row <= kMostGridRows;
         ++row, y += kGridRowSpacing) {
        // The block ticks hang 20 pixels below their row, so a row just above the part drawn can
        // still show in it.
        if (!frame.Reaches(y, kBlockTickLength))
            continue;
        for (const WITSCHARTENTRY& chart : charts) {
            // Every tenth row, one for each ten minutes, is blue.
            dc.SetPen(frame.Pen(row % 10 == 0 ? chart_pens::kBlueGrid : chart_pens::kSolidGrid));
            dc.MoveTo(frame.X(chart.leftX), frame.Y(y));
            dc.LineTo(frame.X(chart.rightX), frame.Y(y));
            // The block width is rounded to whole pixels, so ticks are evenly spaced. The limits
            // keep the step at 1 or more and the result small enough for the cast.
            const int32_t blockStep =
                static_cast<int32_t>(std::lround(std::clamp(chart.blockWidth, 1.0f, 1e4f)));
            // Counts up to and including blockCount so that the last block is closed: 10 blocks
            // get 11 ticks, with blue ones at 0, 5 and 10.
            for (int32_t k = 0; k <= chart.blockCount; ++k) {
                const int32_t x = frame.X(chart.leftX + k * blockStep);
                dc.SetPen(frame.Pen(k % 5 == 0 ? chart_pens::kBlueGrid : chart_pens::kSolidGrid));
                dc.MoveTo(x, frame.Y(y));
                dc.LineTo(x, frame.Y(y + kBlockTickLength));
            }
        }
    }
}

// Used for both the window's image and printed pages; the frame alone decides where things land
// and which rows are left out.
WitsPlotLabels DrawWitsCurves(gfx::Canvas& dc, const WitsPlotDay& day, const WitsPlotFrame& frame)
{
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetFont(frame.Font(kChartFont));
    DrawTimes(dc, day.lastSlot, frame);

    WitsPlotLabels labels;
    std::vector<gfx::Point> points;
    for (std::size_t c = 0; c < day.charts.size(); ++c) {
        const WITSCHARTENTRY& chart = day.charts[c];
        bool firstCurve = true;
        for (int k = 0; k < kWitsCurves; ++k) {
            const auto item = static_cast<WitsItem>(chart.dataItem[k]);
            if (item == WitsItem::None)
                continue;
            const std::vector<float> values =
                wits_curve::Values(day.records, day.lastSlot, item, chart.minimum[k]);
            // The curve starts at its first slot's value: a line in from the chart's zero would
            // draw a reading nobody took. The rows just outside those drawn carry it to the edge.
            points.clear();
            for (std::size_t i = 0; i < values.size(); ++i) {
                const int32_t row = kFirstRowY + 1 + static_cast<int32_t>(i);
                if (frame.Reaches(row, 1))
                    points.push_back({frame.X(CurveX(chart, k, values[i])), frame.Y(row)});
            }
            // The pens are held in the same order as the charts and their curves, so both indexes
            // must stay in step.
            dc.SetPen(frame.Pen(day.pens[c][static_cast<std::size_t>(k)]));
            dc.Polyline(points);
            // Hole depths belong to the first chart and lag depths to the last, drawn once each,
            // after the first curve in use. If that chart has no curve in use, its depths are not
            // drawn and the label keeps its initial value.
            if (firstCurve && c == 0)
                labels.lastDepth = DrawHoleDepths(dc, day, chart, frame);
            if (firstCurve && c == day.charts.size() - 1)
                labels.lastLagDepth = DrawLagDepths(dc, day, chart, frame);
            firstCurve = false;
        }
    }
    return labels;
}

// Redraws everything: the old image is wiped, the curves go over the grid, and only then are the
// rows in view copied to the window's surface.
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
    DrawWitsGrid(dc, working, WitsPlotFrame());
}

// Today's curves stop at the present slot, other days run to the end, and neither goes past the
// records read. At slot 8656 with 8000 records, 8000 are drawn.
int32_t WitsChartDlg::LastSlotDrawn() const
{
    return std::clamp(ShowsToday() ? ClockSlot() : kDaySlots, 0, recordCount);
}

void WitsChartDlg::DrawCurves()
{
    if (image_.IsNull())
        return;
    gfx::Canvas dc(image_);
    const WitsPlotLabels labels =
        DrawWitsCurves(dc, {working, curvePens, day, LastSlotDrawn(), blockWidth}, WitsPlotFrame());
    lastDepth = labels.lastDepth;
    lastLagDepth = labels.lastLagDepth;

    // Taken over all the records read, not just the slots drawn. SearchOtherDays compares the
    // wanted depth with largestDepth to choose between earlier and later days.
    firstDepth = 0;
    largestDepth = 0;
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
    // The text is drawn with a transparent background, so the band is cleared first or old labels
    // would show through. The extra pixel covers the last bracket's right side.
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
    // Scrolling only changes which image row is copied to the top. With currentSlot at 6000 the
    // top row is image row 6000, where slot 5989 is drawn, since slot i lies at 11 + i.
    dc.BitBlt(PanelWidth(), client.top + kChartTop, imageWidth, visibleHeight, image_, 0,
              currentSlot, gfx::BlitOp::SrcCopy);
    Window()->update();
}
