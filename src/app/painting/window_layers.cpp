#include "app/painting/WindowLayers.h"

#include <memory>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"

WindowLayers::WindowLayers(LogWindow& window)
    : elogCurves_(window), customTracks_(window), memos_(window),
      shortReports_(window), all_{&elogCurves_, &customTracks_, &memos_, &shortReports_}
{
}

void WindowLayers::ElogCurves::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    LogWindow& w = window_;
    if (!w.curves || !w.curves->HasData() || w.lasImportRunning)
        return;
    // A log image's curves run on below the window's log area.
    w.curves->DrawTracks(dc, rows.request, rows.count, rows.topDepth, -1, rows.rowHeight, rows.y,
                         0, rows.request.ForImage() ? 1 : 0);
}

void WindowLayers::CustomTracks::ExtendedRecordsRead(bool present)
{
    // The custom-track state is made from the extended records, once for each well.
    LogWindow& w = window_;
    if (!present) {
        w.screenCustomData.reset();
    } else if (!w.screenCustomData) {
        w.screenCustomData = std::make_unique<CUSTOMDATA>(w, 0);
        w.screenCustomData->Refresh();
    }
}

void WindowLayers::CustomTracks::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    LogWindow& w = window_;
    if (!w.screenCustomData)
        return;
    w.screenCustomData->Draw(dc, rows.records, rows.topExtRecord, rows.y, rows.count,
                             rows.rowHeight, rows.lastDrawnDepth, 0);
}

bool WindowLayers::CustomTracks::DrawsPictures() const { return window_.customTracksCoverPictures; }

bool WindowLayers::CustomTracks::Hides(paint::LayerSlot other) const
{
    return other == paint::LayerSlot::ShortReports && window_.customTracksCoverShortReports;
}

void WindowLayers::Memos::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    LogWindow& w = window_;
    if (w.memoCount > 0)
        w.DrawMemos(dc, rows.topDepth, rows.lastDrawnDepth, rows.rowHeight, rows.y, 0);
}

void WindowLayers::ShortReports::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    LogWindow& w = window_;
    if (w.shortReportCount > 0)
        w.DrawShortReports(dc, rows.topDepth, rows.lastDrawnDepth, rows.rowHeight, rows.y, 0);
}
