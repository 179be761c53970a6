// The gas curves on paper: the row painter of the printed pages and the run painter of the
// large print page. They share the screen's value mapping and labels but draw over their own
// grid with the print pens, and thick curves with as many lines as the printer's scale needs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "paint/layout/ItemPenStyle.h"
#include "paint/tracks/GasCurveIndex.h"
#include "paint/tracks/PrintedGasGrid.h"

namespace {

constexpr int kCo2Slot = 8;
constexpr int kPrintedRowCurves = 8;
constexpr int kRunCurves = 7;
constexpr int kMostItemWidth = 4;

// How many lines beside the first a non-solid curve of item width w (0 .. 4) draws on paper,
// by the print unit.
int32_t PrintedExtraLines(int32_t printUnit, int32_t itemWidth)
{
    static constexpr std::array<std::array<int32_t, 5>, 4> kExtra{{{1, 2, 3, 4, 3},
                                                                   {1, 2, 5, 6, 3},
                                                                   {1, 3, 8, 12, 4},
                                                                   {2, 8, 15, 20, 5}}};
    const std::size_t band = printUnit < 21 ? 0 : printUnit <= 40 ? 1 : printUnit <= 80 ? 2 : 3;
    const auto w = static_cast<std::size_t>(std::clamp(itemWidth, 0, kMostItemWidth));
    return kExtra[band][w];
}

// The curves' pens for one call: the print pens, NC5's made from its colour item.
class PrintedGasPens {
public:
    explicit PrintedGasPens(const LogPainter& p) : p_(p)
    {
        const COLORITEM& nc5 = p.colourTable[gas_curve::kNc5];
        nc5_ = gfx::Pen{PenStyleOf(nc5.style), p.printUnitWidth / 10 + 1, nc5.colour};
    }

    const gfx::Pen& Of(int k) const
    {
        if (k == gas_curve::kNc5)
            return nc5_;
        if (k == kCo2Slot)
            return p_.printPens[LogPainter::kPrintCo2Pen];
        return p_.printPens[static_cast<std::size_t>(k)];
    }

private:
    const LogPainter& p_;
    gfx::Pen nc5_;
};

// Draws one segment of each curve from the start x in `from` to the mapped x in `to`, clamped
// into the bounds, and keeps where each ended in `from`.
class PrintedGasSegments {
public:
    PrintedGasSegments(LogPainter& p, gfx::Canvas& dc, const PrintedGasBounds& b)
        : p_(p), dc_(dc), b_(b), pens_(p),
          pointToPoint_(p.Request().gasLineStyle == 1)
    {
    }

    // Draws curve k down h from y; false when it lies on the left edge at both ends.
    bool Draw(int k, LogPainter::GasPositions& from, LogPainter::GasPositions& to, int32_t y,
              int32_t h)
    {
        const auto i = static_cast<std::size_t>(k);
        int32_t end = std::max(to[i], b_.left);
        const int32_t start = std::max(from[i], b_.left);
        if (end == b_.left && start == b_.left) {
            to[i] = b_.left;
            from[i] = b_.left;
            return false;
        }
        end = std::min(end, b_.right);
        to[i] = end;
        const COLORITEM& item = p_.colourTable[i < p_.colourTable.size() ? i : 0];
        dc_.SetPen(pens_.Of(k));
        if (item.style == 0 || k >= gas_curve::kNc5) {
            dc_.MoveTo(start + 1, y);
            if (!pointToPoint_)
                dc_.LineTo(end + 1, y);
            dc_.LineTo(end + 1, y + h);
        } else {
            const int32_t lines = PrintedExtraLines(p_.printUnitWidth, item.width) + 1;
            const bool steep = std::abs(end - start) < b_.cell;
            for (int32_t n = 0; n < lines; ++n) {
                if (pointToPoint_) {
                    dc_.MoveTo(start + (steep ? n : 0), y + (steep ? 0 : n));
                    dc_.LineTo(end + (steep ? n : 0), y + h + (steep ? 0 : n));
                } else {
                    dc_.MoveTo(start, y + n);
                    dc_.LineTo(end, y + n);
                    dc_.LineTo(end + n, y + h);
                }
            }
        }
        from[i] = end;
        return true;
    }

    void Label(int k, int32_t x, int32_t y)
    {
        if (x > b_.labelLeft && x < b_.labelRight)
            p_.DrawGasCurveLabel(dc_, x, y, k);
    }

private:
    LogPainter& p_;
    gfx::Canvas& dc_;
    const PrintedGasBounds& b_;
    PrintedGasPens pens_;
    bool pointToPoint_;
};

// A mark on C1 also asks for the total gas label, unless the total is measured on its own.
void MarkTotalWithC1(LogPainter::GasLabelMarks& marks, bool hotWire)
{
    if (marks[gas_curve::kC1] && !hotWire)
        marks[0] = true;
}

} // namespace

int LogPainter::DrawGasTrackRowPrint(gfx::Canvas& dc, const RECORD* record, int32_t rowHeight,
                                     int composition, int32_t y)
{
    const bool gasTrackOn = SwitchOn(kSwitchGas);
    if (options_.customTracksOn && !gasTrackOn)
        return 0;
    const gfx::Pen before = dc.CurrentPen();
    const PrintedGasBounds bounds = DrawPrintedGasTrackGrid(
        *this, dc, *record, rowHeight, y, 1, composition != 0, PrintedGasGridForm::Row);
    // A row below TD keeps its grid; its curves would run from the last reading down to zero.
    if (!gasTrackOn || PastWellDepth(record->depth)) {
        dc.SetPen(before);
        return 1;
    }

    GasPositions& ends = composition ? printCompositionEnds : printGasEnds;
    printGasWork = ends;

    const bool coarse = Request().Coarse();
    const GasValues stored = StoredGasValues(*record);
    GasLabelMarks marks{};
    GasValues values{};
    if (coarse) {
        CollectGasLabelMarks(record, marks);
        std::array<float, 8> maxima{};
        GasGroupMax(record, maxima);
        std::copy_n(maxima.begin(), gas_curve::kNc5, values.begin());
    } else {
        for (int k = 0; k < gas_curve::kNc5; ++k) {
            marks[static_cast<std::size_t>(k)] = stored[static_cast<std::size_t>(k)] < 0;
            values[static_cast<std::size_t>(k)] = stored[static_cast<std::size_t>(k)];
        }
    }
    MarkTotalWithC1(marks, hotWireTotal);
    values[gas_curve::kNc5] = stored[gas_curve::kNc5];

    // The job's first row starts every curve at the track's left edge; the record above only
    // leaves its x as the end of the curves this row does not draw.
    if (Request().printRow == 0) {
        GasValues above = StoredGasValues(record[-1]);
        MapGasValuesToX(record[-1], above, printGasWork, bounds.cell, composition != 0);
        ends = printGasWork;
        printGasWork.fill(0);
    }

    GasPositions current{};
    MapGasValuesToX(*record, values, current, bounds.cell, composition != 0);
    const int curves = SwitchOn(kSwitchCo2) ? kGasValueSlots : kPrintedRowCurves;
    PrintedGasSegments segments(*this, dc, bounds);
    for (int k = 0; k < curves; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!segments.Draw(k, printGasWork, current, y, rowHeight))
            continue;
        if (k < kGasCurveCount && marks[i])
            segments.Label(k, current[i], y);
        ends[i] = current[i];
    }
    dc.SetPen(before);
    return 1;
}

int LogPainter::DrawGasCurvesPrint(gfx::Canvas& dc, const RECORD* records, int32_t rowHeight,
                                   int32_t count, int composition, int32_t y)
{
    const int mode = Request().scaleMode;
    int32_t step = rowHeight;
    int32_t gridRows = count;
    if (mode == 3) {
        step = rowHeight / 5;
        gridRows = count / 5 + 1;
    } else if (mode == 4) {
        step = static_cast<int32_t>(rowHeight * 0.4);
        gridRows = static_cast<int32_t>(count * 0.4) + 1;
    }
    const gfx::Pen before = dc.CurrentPen();
    const PrintedGasBounds bounds = DrawPrintedGasTrackGrid(
        *this, dc, *records, rowHeight, y, gridRows, composition != 0, PrintedGasGridForm::Run);
    if (!SwitchOn(kSwitchGas))
        return 0;

    const uint16_t profile = View().SiteProfile();
    const bool widerSet = profile == 60 || profile == 2;
    int curves = kRunCurves;
    if (hotWireTotal || widerSet)
        curves = kRunCurves + 1;
    if (widerSet && SwitchOn(kSwitchCo2))
        curves = kGasValueSlots;

    GasPositions& ends = composition ? printCompositionEnds : printGasEnds;
    GasValues above = StoredGasValues(records[-1]);
    MapGasValuesToX(records[-1], above, printGasWork, bounds.cell, composition != 0);

    PrintedGasSegments segments(*this, dc, bounds);
    const bool labels = mode == 1 || mode == 2;
    for (int32_t r = 0; r < count; ++r, y += step) {
        const RECORD& record = records[r];
        if (PastWellDepth(record.depth))
            break;
        GasValues values = StoredGasValues(record);
        GasLabelMarks marks{};
        // A stored value of -1 or less carries the label mark; a smaller one is only a value.
        for (int k = 0; k < std::min(curves, kGasCurveCount); ++k)
            marks[static_cast<std::size_t>(k)] =
                static_cast<int32_t>(values[static_cast<std::size_t>(k)]) < 0;
        MarkTotalWithC1(marks, hotWireTotal);
        GasPositions current{};
        MapGasValuesToX(record, values, current, bounds.cell, composition != 0);
        for (int k = 0; k < curves; ++k) {
            const auto i = static_cast<std::size_t>(k);
            segments.Draw(k, printGasWork, current, y, step);
            if (labels && k < kGasCurveCount && marks[i])
                segments.Label(k, current[i], y);
        }
        std::copy_n(printGasWork.begin(), curves, ends.begin());
    }
    dc.SetPen(before);
    return 1;
}
