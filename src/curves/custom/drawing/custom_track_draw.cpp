// The custom tracks drawn over one band of the log: the grid pens of the target, the working
// copies of the layout, the grids and columns, then the curves and the headings.
#include <array>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/records/RECORD.h"

namespace {

constexpr gfx::Color kCustomGridLightGrey = gfx::Rgb(192, 192, 192);
constexpr gfx::Color kCustomGridBlue = gfx::Rgb(0, 0, 255);
constexpr gfx::Color kCustomGridGrey128 = gfx::Rgb(128, 128, 128);
constexpr gfx::Color kCustomGridGrey130 = gfx::Rgb(130, 130, 130);
// The live-well profile draws its custom grids in greys only.
constexpr uint16_t kCustomGridGreyProfile = 23;
// Curves need more than this many feet of well below the file start.
constexpr int32_t kLeastCurveFeet = 50;
// A new row is one record row of the fine scales: two feet.
constexpr int32_t kNewRowFeet = 2;

gfx::Pen CustomGridPen(gfx::Color colour, int32_t width)
{
    return gfx::Pen{gfx::PenStyle::Solid, width, colour};
}

} // namespace

// Thin, medium and heavy grid pens by target, profile and printer.
void CUSTOMDATA::MakeGridPens(int32_t rowHeight)
{
    const LogWindow& w = owner_;
    const bool grey = w.siteProfile == kCustomGridGreyProfile;
    const int32_t sixth = rowHeight / 6;
    const gfx::Color medium = grey ? kCustomGridGrey130 : kCustomGridBlue;
    if (!printing) {
        thinPen = CustomGridPen(kCustomGridLightGrey, 1);
        mediumPen = CustomGridPen(medium, 1);
        heavyPen = CustomGridPen(kCustomGridGrey130, 2);
    } else if (grey) {
        thinPen = CustomGridPen(kCustomGridLightGrey, w.pdfPrinter ? 1 : 3);
        mediumPen = CustomGridPen(kCustomGridGrey130, w.pdfPrinter ? 3 : 2);
        heavyPen = CustomGridPen(kCustomGridGrey130, w.pdfPrinter ? 10 : sixth);
    } else {
        thinPen = w.pdfPrinter ? CustomGridPen(kCustomGridLightGrey, 1)
                               : CustomGridPen(kCustomGridGrey128, 2);
        mediumPen = CustomGridPen(medium, 2);
        heavyPen = CustomGridPen(kCustomGridGrey130, sixth);
    }
}

int CUSTOMDATA::Draw(gfx::Canvas& dc, const RECORD* records, std::span<const extRecord> extRecords,
                     int32_t y, int32_t rows, int32_t rowHeight, int32_t bottomDepth, int mode)
{
    LogWindow& w = owner_;
    if (w.IsMinimized() || records == nullptr)
        return 0;

    MakeGridPens(rowHeight);
    drawTrack = printing ? printTrack : screenTrack;
    drawPen = printing ? printPen : screenPen;
    dc.Save();
    // Grid lines and curves darken what lies beneath; only fill-behind areas are opaque.
    const gfx::Rop2 before = dc.SetRop2(gfx::Rop2::Mask);
    drawMode = mode;
    if (mode == 2) {
        DrawTracks(dc, records, y, 1, rowHeight, bottomDepth);
    } else {
        DrawTracks(dc, records, y, rows, rowHeight, bottomDepth);
        dc.SetPen(heavyPen);
        if (printing) {
            const int32_t x = w.printDepthTrackX + w.depthColumnCount * w.printUnitWidth +
                              Trunc(0.7 * w.printUnitWidth);
            dc.MoveTo(x, y);
            dc.LineTo(x, y + Trunc(rows * static_cast<double>(rowHeight) * 0.5));
        }
    }
    horizontalView = false;
    if (w.currentDepth <= w.startDepth + kLeastCurveFeet) {
        dc.SetRop2(before);
        dc.Restore();
        return 0;
    }
    DrawCurves(dc, records, extRecords, y, rows, rowHeight, bottomDepth);
    dc.SetRop2(before);
    dc.Restore();
    if (!printing)
        DrawHeadings(dc, rowHeight);
    if (w.quickViewBar)
        w.quickViewBar->UpdateCaptions(0);
    return 1;
}

int CUSTOMDATA::DrawNewRow(gfx::Canvas& dc, const RECORD& before, const RECORD& row,
                           std::span<const extRecord> extRecords, int32_t y, int32_t rowHeight,
                           int32_t bottomDepth)
{
    // The rows above were drawn when they arrived: copies of the row before stand for them, so
    // the mud-weight pass sees no change there; a blank record ends the window after the row.
    const std::array<RECORD, 5> window{before, before, before, row, RECORD{}};
    return Draw(dc, &window[2], extRecords, y, kNewRowFeet, rowHeight, bottomDepth, 2);
}
