// The row of a lagged gas foot, drawn over the log at once: the same row the next paint draws
// from the record file, whichever link or instrument stored the gas.
#include "app/acquisition/LaggedGasRowDrawing.h"

#include <algorithm>
#include <span>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/GasGridBand.h"

void DrawLaggedGasRow(LogWindow& w, const paint::LogGeometry& geometry, const RECORD& before,
                      const RECORD& record)
{
    if ((w.scaleMode != 1 && w.scaleMode != 2) || w.IsMinimized() || w.windowServices.WindowBusy())
        return;
    const int32_t h = geometry.RowHeight();
    const int32_t depth = record.depth;
    const int32_t y = geometry.DepthRowY(depth);
    if (y < geometry.LogTopY() || y > w.clientSize.cy - h)
        return;
    // The custom tracks of the row come from the row's own extended records, and only while the
    // page shows them: the layout stays loaded when they are switched off.
    const auto footIndex = static_cast<std::size_t>(std::max(depth - w.startDepth, 0));
    const bool customTracks = w.Options().customTracksOn && w.screenCustomData && footIndex >= 2 &&
                              footIndex <= w.extRecordBuffer.size();
    w.DrawOnClient([&](gfx::Canvas& dc) {
        w.BlitGridBand(dc, kGasGridBand, y, 0, 0);
        // The temperature curve has its track in the alternative layout's second gas track only.
        if (w.alternativeGasLayout) {
            w.DrawGasCurves(dc, &record, h, y, 1, 1);
            if (geometry.SwitchOn(LogPainter::kSwitchTemperature))
                w.DrawTemperatureCurve(dc, &record, h, y, 1);
        } else {
            w.DrawGasCurvesRow(dc, record, y, 0, 1, 0);
        }
        if (geometry.SwitchOn(LogPainter::kSwitchCo2))
            w.DrawCo2Curve(dc, &record, 1, h, y, 1);
        if (customTracks)
            w.screenCustomData->DrawNewRow(
                dc, before, record,
                std::span<const extRecord>(w.extRecordBuffer).subspan(footIndex - 2), y, h, depth);
    });
}
