// The flare and air-pressure track of the compressed logs, and the single segments the flare
// entry draws while values are dragged.
#include <algorithm>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/tracks/FlareScale.h"

namespace {

// Turns flare length and air pressure into x positions and draws both down one track, flare
// growing from the left edge and pressure from the right. Each method first builds a scale struct
// from the painter, which picks the screen's or the paper's edges. The two track methods then walk
// the records into point lists and paint them after the walk: flare, then the part past full
// scale, then pressure, so the pressure curve stays on top. On paper the grid goes down before the
// curves. Save and Restore around each drawing undo the pens, brushes and fonts chosen on the way.
constexpr const char* kPrintFlareLabel = "<0   FLARE  50>";
constexpr const char* kPrintPressureLabel = "<500       AP       0>";
// The printed labels sit on the 51st row, at a fixed height of the page.
constexpr int32_t kPrintLabelRow = 50;
constexpr int32_t kPrintLabelY = 100;
constexpr int32_t kFlarePenWidth = 2;
constexpr int32_t kPrintGridLines = 2 * kFlareTrackUnits;

// The track's edges and scales, on screen (both curves over ten units) or on paper (flare in
// the left half, air pressure in the right half of twenty units).
struct FlarePressureScale {
    // Members are initialised in the order they are declared, and pressureOrigin is worked out
    // from left and unit, so it must stay below them.
    int32_t left = 0;
    int32_t unit = 0;
    int32_t pressureOrigin = 0;           // x of 0 psi; pressures grow leftward

    explicit FlarePressureScale(const LogPainter& p)
        : left(p.Printing() ? p.printFlareTrackX : p.flareTrackX),
          unit(p.Printing() ? p.printFlareUnitWidth : p.flareUnitWidth),
          pressureOrigin(left + (p.Printing() ? 2 : 1) * kFlareTrackUnits * unit)
    {
    }

    int32_t FlareRight() const { return left + kFlareTrackUnits * unit; }
    int32_t FlareX(int32_t flare) const
    {
        return std::min(PixelFromPosition(left + kFlareUnitsPerFoot * unit * flare), FlareRight());
    }
    // The part of a flare past full scale, from the left edge.
    int32_t OverflowX(int32_t flare) const
    {
        // Below full scale the difference is negative and would land left of the track; the max
        // puts such rows on the edge, where they add no width.
        return std::max(
            PixelFromPosition(left + kFlareUnitsPerFoot * unit * (flare - kFlareFullScaleFeet)),
            left);
    }
    int32_t PressureX(int32_t pressure) const
    {
        return pressureOrigin - PixelFromPosition(kAirPressureUnitsPerPsi * unit * pressure);
    }
};

gfx::Pen FlarePen(const LogPainter& p, int32_t h)
{
    // A quarter of the row height on paper: h = 10 gives 2, and h = 3 would give 0, which the max
    // lifts to 1.
    return gfx::Pen{gfx::PenStyle::Solid, p.Printing() ? std::max(h / 4, 1) : kFlarePenWidth,
                    kFlareRed};
}

gfx::Pen PressurePen(const LogPainter& p)
{
    return p.Printing() ? p.printPens[LogPainter::kPrintRatePen]
                        : p.colourPens[colour_item::kRates];
}

} // namespace

// Expects the caller to have chosen the font and saved the canvas state: it picks no font, and
// leaves its pen, text colour and background mode behind.
void LogPainter::DrawFlarePressurePrintGrid(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                            int32_t h, int32_t y0)
{
    const FlarePressureScale s(*this);
    const int32_t bottom = y0 + rows * h;
    for (int32_t j = 0; j <= kPrintGridLines; ++j) {
        dc.SetPen(j % kFlareTrackUnits == 0 ? printPens[kPrintHeavyGridPen]
                                            : printPens[kPrintGridPen]);
        dc.MoveTo(s.left + j * s.unit, y0);
        dc.LineTo(s.left + j * s.unit, bottom);
    }
    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    const RECORD* record = first;
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t depth = record->depth;
        // Depth picks the weight only where a row is one record: 163 gets the light pen, 160 the
        // heavy one and 150 the rate pen. Coarse rows all stay light.
        if (coarse || depth % 10 != 0)
            dc.SetPen(printPens[kPrintGridPen]);
        else
            dc.SetPen(depth % 50 == 0 ? printPens[kPrintRatePen] : printPens[kPrintHeavyGridPen]);
        const int32_t y = y0 + row * h;
        dc.MoveTo(s.left, y);
        dc.LineTo(s.left + kPrintGridLines * s.unit, y);
        if (row == kPrintLabelRow) {
            dc.SetBkMode(gfx::BkMode::Transparent);
            dc.SetTextColor(PrintInColour() ? kFlareRed : gfx::kBlack);
            dc.TextOut(s.left, kPrintLabelY, kPrintFlareLabel);
            dc.SetTextColor(gfx::kBlack);
            dc.TextOut(s.left, kPrintLabelY + 3 * h / 2, kPrintPressureLabel);
        }
        record += coarse ? CoarseGroupSize(record) : 1;
    }
}

void LogPainter::DrawFlareAndAirPressureTrack(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                              int32_t h, int32_t y0)
{
    const FlarePressureScale s(*this);
    if (s.left == 0)
        return;
    // The record above the window must exist on paper, since the grid and the curves both start
    // from it.
    if (Printing())
        first -= 1;
    dc.Save();
    if (Printing()) {
        dc.SetFont(printDescriptionFont);
        DrawFlarePressurePrintGrid(dc, first, rows, h, y0);
    }

    std::vector<gfx::Point> flare;
    std::vector<gfx::Point> overflow;
    std::vector<gfx::Point> pressure;
    bool overflowPresent = false;
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t row = 0; row <= rows; ++row, y += h) {
        // The record at the current depth gets no point here; when it is the very first, all three
        // lists stay empty.
        if (record->depth == View().CurrentDepth())
            break;
        int32_t groupSize = 1;
        // Both lookups start from the same record, which moves on only at the end of the pass, so
        // a row's pressure and flare belong to the same group.
        const int32_t pressureMax = FlareGroupMax(record, groupSize, true);
        const int32_t flareMax = FlareGroupMax(record, groupSize, false);
        pressure.push_back({s.PressureX(pressureMax), y});
        flare.push_back({s.FlareX(flareMax), y});
        overflow.push_back({s.OverflowX(flareMax), y});
        overflowPresent = overflowPresent || flareMax > kFlareFullScaleFeet;
        // In mode 4 a group whose first record is at 302 counts as 300 and so gets the
        // hundred-foot line, which is drawn one row above the group's own y.
        const int32_t markDepth = Request().scaleMode == 4 ? record->depth - 2 : record->depth;
        if (Printing() && markDepth % 100 == 0) {
            dc.SetPen(printPens[kPrintRatePen]);
            dc.MoveTo(s.left, y - h);
            dc.LineTo(s.left + kPrintGridLines * s.unit, y - h);
        }
        record += groupSize;
    }

    dc.SetPen(FlarePen(*this, h));
    dc.Polyline(flare);
    // A true flag also proves that the lists hold at least one point, which front() and back()
    // below depend on.
    if (overflowPresent) {
        // The wedge past full scale reads from the left edge again.
        overflow.front() = {s.left, y0};
        overflow.push_back({s.left, overflow.back().y});
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, kFlareRed});
        dc.SetBrush(gfx::Brush::Solid(kFlareRed));
        dc.Polygon(overflow);
    }
    dc.SetPen(PressurePen(*this));
    dc.Polyline(pressure);
    dc.Restore();
}

void LogPainter::DrawFlareDragSegment(gfx::Canvas& dc, const RECORD* record, int32_t h, int32_t y)
{
    const FlarePressureScale s(*this);
    const auto x = [&](int32_t flare) {
        return s.left + FlareOffset(kFlareUnitsPerFoot * s.unit, flare);
    };
    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, kFlarePenWidth, kFlareRed});
    dc.MoveTo(std::clamp(x(record[0].flareLength), s.left, s.FlareRight()), y);
    dc.LineTo(x(record[1].flareLength), y + h);
    dc.Restore();
}

// Takes its x from the same PressureX as the track, so the dragged line keeps the curve's scale;
// record[1] must exist as well.
void LogPainter::DrawAirPressureDragSegment(gfx::Canvas& dc, const RECORD* record, int32_t h,
                                            int32_t y)
{
    const FlarePressureScale s(*this);
    dc.Save();
    dc.SetPen(colourPens[colour_item::kRates]);
    dc.MoveTo(std::clamp(s.PressureX(record[0].airPressure), s.left, s.pressureOrigin), y);
    dc.LineTo(s.PressureX(record[1].airPressure), y + h);
    dc.Restore();
}

namespace {

// Flare lengths above this show a second, yellow area from the left edge.
constexpr int32_t kFlareOverflowFeet = 25;
constexpr gfx::Color kFlareOverflowYellow = gfx::Rgb(255, 255, 0);
// A share of the full track width: on screen ten units of 12 pixels give 120 * 0.02 = 2.4 pixels
// per foot, so 50 ft fills the track. On paper twenty units give 4.8, and 25 ft already fills the
// left ten.
constexpr double kFiveInchFlareUnitsPerFoot = 0.02;
constexpr double kFiveInchPressureUnitsPerPsi = 0.002;

// The five-inch track's scales: on paper the flare takes twice the screen's pixels per foot but
// is held to the left ten units, and the air pressure spans all twenty units.
struct FiveInchFlareScale {
    int32_t left = 0;
    int32_t unit = 0;
    double flarePerFoot = 0;
    double pressurePerPsi = 0;
    int32_t pressureOrigin = 0;

    explicit FiveInchFlareScale(const LogPainter& p)
        : left(p.Printing() ? p.printFlareTrackX : p.flareTrackX),
          unit(p.Printing() ? p.printFlareUnitWidth : p.flareUnitWidth)
    {
        const int32_t units = (p.Printing() ? 2 : 1) * kFlareTrackUnits;
        flarePerFoot = units * unit * kFiveInchFlareUnitsPerFoot;
        pressurePerPsi = units * unit * kFiveInchPressureUnitsPerPsi;
        pressureOrigin = left + units * unit;
    }

    int32_t FlareRight() const { return left + kFlareTrackUnits * unit; }
    int32_t FlareX(int32_t flare) const
    {
        return std::min(FlareOffset(flarePerFoot, flare) + left, FlareRight());
    }
    int32_t OverflowX(int32_t flare) const
    {
        return std::max(FlareOffset(flarePerFoot, flare - kFlareOverflowFeet) + left, left);
    }
    int32_t PressureX(int32_t pressure) const
    {
        return PixelFromPosition(pressureOrigin - pressurePerPsi * pressure);
    }
};

// Closes a curve's points along the track's left edge and fills the area.
void FillAlongLeftEdge(gfx::Canvas& dc, std::vector<gfx::Point> points, int32_t left,
                       int32_t topY, gfx::Pen pen, gfx::Color colour)
{
    // The list must not be empty, as back() is read here. List and pen come in as copies, so the
    // closing points and the new colour do not reach the caller.
    points.push_back({left, points.back().y});
    points.push_back({left, topY});
    pen.color = colour;
    dc.SetPen(pen);
    dc.SetBrush(gfx::Brush::Solid(colour));
    dc.Polygon(points);
}

} // namespace

void LogPainter::DrawFlareAndAirPressureTrackFiveInch(gfx::Canvas& dc, const RECORD* first,
                                                      int32_t rows, int32_t h, int32_t y0)
{
    const FiveInchFlareScale s(*this);
    if (s.left == 0)
        return;
    // On paper each row runs from the record before it.
    if (Printing())
        first -= 1;
    dc.Save();
    dc.SetFont(Printing() ? printDescriptionFont : dataFont);
    if (Printing())
        DrawFlarePressurePrintGrid(dc, first, rows, h, y0);

    std::vector<gfx::Point> flare;
    std::vector<gfx::Point> overflow;
    std::vector<gfx::Point> pressure;
    bool overflowPresent = false;
    // Goes up to first[rows + 1], so that record must exist unless the current depth ends the walk
    // earlier.
    for (int32_t row = 0; row <= rows + 1; ++row) {
        const RECORD& record = first[row];
        const int32_t y = y0 + row * h;
        const int32_t flareLength = record.flareLength;
        pressure.push_back({s.PressureX(record.airPressure), y});
        flare.push_back({s.FlareX(flareLength), y});
        overflow.push_back({s.OverflowX(flareLength), y});
        overflowPresent = overflowPresent || flareLength > kFlareOverflowFeet;
        // Tested after the points are added, so the record at the current depth is plotted and the
        // lists are not empty when they are filled.
        if (record.depth == View().CurrentDepth())
            break;
    }

    const gfx::Pen areaPen = FlarePen(*this, h);
    FillAlongLeftEdge(dc, flare, s.left, y0, areaPen, kFlareRed);
    if (overflowPresent)
        FillAlongLeftEdge(dc, overflow, s.left, y0, areaPen, kFlareOverflowYellow);
    dc.SetPen(PressurePen(*this));
    dc.Polyline(pressure);
    dc.Restore();
}
