/*
 * Draws the row of one lagged gas foot straight onto the window, without a repaint. The grid band
 * is laid first, then the gas curves of the layout in use, the switched-on temperature and CO2
 * curves, and the custom tracks.
 */
#include "app/acquisition/LaggedGasFootRow.h"

#include <span>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/GasGridBand.h"

void DrawLaggedGasFootRow(LogWindow& w, const paint::LogGeometry& geometry, const RECORD& before,
                          const RECORD& record)
{
    if (w.scaleMode >= 3 || w.IsMinimized() || w.windowServices.WindowBusy())
        return;
    const int32_t h = geometry.RowHeight();
    const int32_t depth = record.depth;
    const int32_t y = geometry.DepthRowY(depth);
    // The row must fit whole between the heading and the window's foot.
    if (y < geometry.LogTopY() || y > w.clientSize.cy - h)
        return;
    // A depth above the start wraps to a huge index and fails the upper bound below; an index of 2
    // starts the span at record 0.
    const auto footIndex = static_cast<std::size_t>(depth - w.startDepth);
    const bool customTracks = w.screenCustomData && footIndex >= 2 &&
                              footIndex <= w.extRecordBuffer.size();
    w.DrawOnClient([&](gfx::Canvas& dc) {
        w.BlitGridBand(dc, kGasGridBand, y, 0, 0);
        if (w.alternativeGasLayout)
            w.DrawGasCurves(dc, &record, h, y, 1, 1);
        else
            w.DrawGasCurvesRow(dc, record, y, 0, 1, 0);
        if (geometry.SwitchOn(LogPainter::kSwitchTemperature))
            w.DrawTemperatureCurve(dc, &record, h, y, 1);
        if (geometry.SwitchOn(LogPainter::kSwitchCo2))
            w.DrawCo2Curve(dc, &record, 1, h, y, 1);
        if (customTracks)
            w.screenCustomData->DrawNewRow(
                dc, before, record,
                std::span<const extRecord>(w.extRecordBuffer).subspan(footIndex - 2), y, h, depth);
    });
}
