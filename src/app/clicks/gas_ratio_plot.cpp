// The gas-ratio plot: the four chromatograph ratios of one depth against the dry gas, condensate
// and oil lines on a logarithmic scale from 1 to 1000, drawn over the log until its next paint.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/LogWindow.h"
#include "app/drags/DragSupport.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/tracks/RateTrackSpan.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace gas_ratio_plot {
namespace {

constexpr int kRatioCount = 4;
using Ratios = std::array<double, kRatioCount>;

// The custom track type whose ratios come from the mass-spectrometer file.
constexpr int32_t kMassSpecTrackType = 29;
// The chart's side in grid units, the depth records it reads and the strip below it in rows.
constexpr int32_t kSideUnits = 30;
constexpr int32_t kRecordsRead = 5;
constexpr int32_t kDepthStripRows = 8;
// The scale spans three decades: 1 to 1000.
const double kScaleLog = std::log(1000.0);

constexpr gfx::Color kBlue = gfx::Rgb(0, 0, 255);
constexpr gfx::Color kLightGrey = gfx::Rgb(192, 192, 192);

struct ReferenceLine {
    const char* label;
    Ratios values;
    gfx::Color colour;
    double labelX;                        // the label's top left, in column steps from the
    double labelY;                        // chart's left and top edges
};

// Each line multiplies by a constant factor from ratio to ratio: 2.72, 1.78 and 1.44.
const std::array<ReferenceLine, 3> kReferenceLines = {{
    {"Dry Gas", {40, 108.8, 295.936, 804.9459}, gfx::Rgb(50, 255, 255), 1.1, 0.6},
    {"Condensate", {9, 16.02, 28.5156, 50.75777}, gfx::Rgb(0, 210, 210), 2.1, 1.65},
    {"OIL", {3.5, 5.04, 7.2576, 10.45094}, gfx::Rgb(0, 255, 0), 2.1, 2.5},
}};
constexpr std::array<const char*, kRatioCount> kRatioNames = {"C1/C2", "C1/C3", "C1/C4",
                                                              "C1/C5"};

// A gas of the record as a whole number of units, its label sign dropped.
int64_t WholeGas(float value) { return std::llabs(Whole(value)); }

// C1 over C2, C3, C4 and C5 in whole-number division; 0 where the divisor is 0.
Ratios RecordRatios(const RECORD& r)
{
    const int64_t c1 = WholeGas(r.c1);
    const std::array<int64_t, kRatioCount> divisors = {
        WholeGas(r.c2), WholeGas(r.c3), WholeGas(r.ic4) + WholeGas(r.nc4),
        WholeGas(r.ic5) + WholeGas(r.nc5)};
    Ratios ratios{};
    for (int k = 0; k < kRatioCount; ++k)
        if (divisors[static_cast<std::size_t>(k)] > 0)
            ratios[static_cast<std::size_t>(k)] =
                static_cast<double>(c1 / divisors[static_cast<std::size_t>(k)]);
    return ratios;
}

// The four ratios the mass-spectrometer record stores, C1/C2 to C1/C5.
Ratios FitRatios(const FITRECORD& record)
{
    return {record.pixlerC1ToC2, record.pixlerC1ToC3, record.pixlerC1ToC4, record.pixlerC1ToC5};
}

// The mass-spectrometer track holds x (scrolled with the custom tracks).
bool OnMassSpecTrack(const LogWindow& w, int32_t x)
{
    const CUSTOMDATA* custom = w.screenCustomData.get();
    if (!custom)
        return false;
    const int32_t shifted = x + w.horizontalOffset;
    return std::any_of(custom->tracks.begin(), custom->tracks.end(), [&](const auto& track) {
        return track.left < shifted && shifted < track.right && track.type == kMassSpecTrackType;
    });
}

// What the chart shows: the ratios and the depth they were taken at.
struct Reading {
    Ratios ratios{};
    int32_t depth = 0;
};

// The first of the depth records from the depth on, or of twice as many mass-spectrometer
// records; none when no depth record could be read there.
std::optional<Reading> ReadRatios(LogWindow& w, int32_t depth, bool massSpec)
{
    const int32_t d = drag_support::EvenRoundedDown(depth) + 2;
    std::array<RECORD, kRecordsRead + 1> records{};
    const int read = w.ReadDepthRecords(records, w.dvwPath, (d - w.startDepth) / w.depthStep,
                                        kRecordsRead);
    if (read < 1)
        return std::nullopt;
    if (!massSpec)
        return Reading{RecordRatios(records[0]), records[0].depth};
    std::array<FITRECORD, 2 * kRecordsRead> fit{};
    const int32_t first = d - w.fitStartDepth;
    if (first >= 0)
        (void)w.ReadFitRecords(fit, w.fitPath, first, 2 * read);
    return Reading{FitRatios(fit[0]), Whole(fit[0].depth)};
}

struct Chart {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Side() const { return right - left; }
    int32_t ColumnStep() const { return Side() / 4; }
    int32_t ColumnX(int k) const { return left + ColumnStep() / 2 + k * ColumnStep(); }
    int32_t RatioY(double ratio) const
    {
        return PixelFromPosition(bottom - std::log(ratio) / kScaleLog * Side());
    }
};

void DrawRatioLine(gfx::Canvas& dc, const Chart& chart, const Ratios& ratios)
{
    std::array<gfx::Point, kRatioCount> points{};
    for (int k = 0; k < kRatioCount; ++k)
        points[static_cast<std::size_t>(k)] = {chart.ColumnX(k),
                                               chart.RatioY(ratios[static_cast<std::size_t>(k)])};
    dc.Polyline(points);
}

void DrawReferenceLines(gfx::Canvas& dc, const Chart& chart)
{
    const double a = chart.ColumnStep();
    for (const ReferenceLine& line : kReferenceLines) {
        dc.SetTextColor(line.colour);
        dc.TextOut(PixelFromPosition(chart.left + line.labelX * a),
                   PixelFromPosition(chart.top + line.labelY * a), line.label);
        dc.SetPen(gfx::Pen{gfx::PenStyle::Dash, 1, line.colour});
        DrawRatioLine(dc, chart, line.values);
    }
}

void DrawDepthStrip(gfx::Canvas& dc, const Chart& chart, int32_t rowHeight, int32_t depth)
{
    const int32_t a = chart.ColumnStep();
    dc.Rectangle({chart.left, chart.bottom, chart.right, chart.bottom + kDepthStripRows * rowHeight});
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.TextOut(chart.left + chart.Side() / 2, chart.bottom + rowHeight / 2,
               FormatText("Depth %d ft", depth));
    dc.SetTextColor(kBlue);
    for (int k = 0; k < kRatioCount; ++k)
        dc.TextOut(PixelFromPosition(chart.left + 0.5 * a + k * a), chart.bottom + 3 * rowHeight,
                   kRatioNames[static_cast<std::size_t>(k)]);
}

} // namespace
} // namespace gas_ratio_plot

int LogWindow::ShowGasRatioPlot(int32_t depth, int32_t x)
{
    using namespace gas_ratio_plot;
    const bool massSpec = OnMassSpecTrack(*this, x);
    const int32_t side = kSideUnits * charWidth;
    const Chart chart{lithologyTrackX, logTopY, lithologyTrackX + side, logTopY + side};
    const std::optional<Reading> reading = ReadRatios(*this, depth, massSpec);
    DrawOnClient([&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetPen(gfx::Pen{});
        dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
        dc.Rectangle({chart.left, chart.top, chart.right, chart.bottom});
        if (!reading) {
            dc.Restore();
            return;
        }
        DrawGasRatioGrid(dc, chart.left, chart.top, chart.right, chart.bottom);
        DrawReferenceLines(dc, chart);
        Ratios measured = reading->ratios;
        // A ratio that could not be taken is drawn at 1, on the chart's bottom line.
        for (double& ratio : measured)
            if (!(ratio > 0))
                ratio = 1;
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, kBlue});
        DrawRatioLine(dc, chart, measured);
        DrawDepthStrip(dc, chart, rowHeight, reading->depth);
        dc.Restore();
    });
    return reading ? 1 : 0;
}

void LogWindow::DrawGasRatioGrid(gfx::Canvas& dc, int32_t left, int32_t top, int32_t right,
                                 int32_t bottom)
{
    using namespace gas_ratio_plot;
    const int32_t w = right - left;
    // k[n]: how far above the bottom the value n lies, n = 1..10.
    std::array<int32_t, 11> k{};
    for (int n = 1; n <= 10; ++n)
        k[static_cast<std::size_t>(n)] = PixelFromPosition(std::log(n) / kScaleLog * w);

    const gfx::Pen bluePen{gfx::PenStyle::Solid, 1, kBlue};
    const gfx::Pen greyPen{gfx::PenStyle::Solid, 1, kLightGrey};
    dc.SetPen(bluePen);
    for (int j = 0; j < 4; ++j) {
        dc.MoveTo(left + j * (w / 4), top);
        dc.LineTo(left + j * (w / 4), bottom);
    }
    dc.MoveTo(left, bottom);
    dc.LineTo(left, bottom + rowHeight);

    int32_t y = bottom;
    for (int decade = 0; decade < 3; ++decade) {
        for (int n = 1; n <= 9; ++n) {
            y -= k[static_cast<std::size_t>(n + 1)] - k[static_cast<std::size_t>(n)];
            dc.SetPen(n == 9 ? bluePen : greyPen);
            dc.MoveTo(left, y);
            dc.LineTo(right, y);
        }
    }

    dc.SetTextAlign({});
    const int32_t decadeHeight = k[10];
    dc.TextOut(left + 20, bottom - 15, "1");
    dc.TextOut(left + 20, bottom - 15 - decadeHeight, "10");
    dc.TextOut(left + 20, bottom - 15 - 2 * decadeHeight, "100");
    dc.TextOut(left + 20, bottom - 3 * decadeHeight, "1000");
}
