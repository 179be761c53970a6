// Where a foot of lagged WITS gas shows besides the record file: the open entry dialog's record
// of that depth and the row of the log drawn at once.
#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "drilling/LoggedDepth.h"
#include "app/acquisition/PageRowY.h"
#include "paint/GasGridBand.h"
#include "wits/laggedgas/LaggedGasRow.h"

// The entry dialog's own gas edits win: while the gas entry is open its window is left alone.
// Only the gas values go over; the record's other fields may hold the user's unsaved edits.
void CopyLaggedGasIntoEntryWindow(LogWindow& w, const RECORD& stored)
{
    const std::span<RECORD> window = w.editRecords;
    if (window.size() < 2 || w.gasEditOpen)
        return;
    const int32_t firstDepth = window[0].depth;
    const int32_t secondDepth = window[1].depth;
    if (secondDepth - firstDepth != kRecordSpacing)
        return;
    const int32_t depth = stored.depth;
    for (RECORD& held : window) {
        const int32_t heldDepth = held.depth;
        if (heldDepth != depth)
            continue;
        held.totalGas = stored.totalGas;
        held.c1 = stored.c1;
        held.c2 = stored.c2;
        held.c3 = stored.c3;
        held.ic4 = stored.ic4;
        held.nc4 = stored.nc4;
        held.ic5 = stored.ic5;
        held.nc5 = stored.nc5;
        return;
    }
}

void RedrawLaggedGasRow(LogWindow& w, const RECORD& before, const RECORD& record)
{
    if ((w.scaleMode != 1 && w.scaleMode != 2) || w.IsMinimized() || w.windowServices.WindowBusy())
        return;
    const int32_t h = w.rowHeight;
    const int32_t depth = record.depth;
    const int32_t y = PageRowY(w, depth);
    if (y < w.logTopY || y > w.clientSize.cy - h)
        return;
    // The custom tracks of the row come from the row's own extended records.
    const auto footIndex = static_cast<std::size_t>(std::max(depth - w.startDepth, 0));
    const bool customTracks = w.screenCustomData &&
                              w.currentDepth > w.startDepth + kLoggedDepthAboveStart &&
                              footIndex >= 2 && footIndex <= w.extRecordBuffer.size();
    w.DrawOnClient([&](gfx::Canvas& dc) {
        w.BlitGridBand(dc, kGasGridBand, y, 0, 0);
        if (w.alternativeGasLayout) {
            w.DrawGasCurves(dc, &record, h, y, 1, 1);
            if (w.SwitchOn(LogPainter::kSwitchTemperature))
                w.DrawTemperatureCurve(dc, &record, h, y, 1);
        }
        else {
            w.DrawGasCurvesRow(dc, record, y, 0, 1, 0);
        }
        if (customTracks)
            w.screenCustomData->DrawNewRow(dc, before, record,
                                           std::span<const extRecord>(w.extRecordBuffer).subspan(footIndex - 2),
                                           y, h, depth);
    });
}
