// The window's paint: the guards of a paint that must wait or not run, the page drawn by the
// window's renderer from the request of the screen, and what the window does with what the page
// learned.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/painting/WindowLayers.h"
#include "app/painting/WindowOverlay.h"
#include "common/WindowSurface.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "drilling/Driller.h"
#include "horizontal/HorzDlg.h"
#include "las/TextDlg.h"
#include "paint/page/GuardScope.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/ProfileTraits.h"

paint::PageRequest LogWindow::CurrentRequest() const
{
    paint::PageRequest request;
    request.target = paint::PageTarget::Screen;
    request.scaleMode = scaleMode;
    request.topDepth = windowTopDepth;
    request.topMarginAboveTd = windowTopOffset;
    request.screenSize = {screenWidth, screenHeight};
    request.clientSize = clientSize;
    request.rowsBottomY = surface ? surface->ClientSize().cy : 0;
    request.trackSwitches = Options().trackSwitches;
    request.rateLineStyle = wellSettings.rateLineStyle;
    request.gasLineStyle = wellSettings.gasLineStyle;
    request.rateFeetPerHour = Options().rateFeetPerHour;
    request.lithologyLegend = lithLegendShown;
    request.offsetRate = offsetRopOn;
    request.zoomView = zoomViewShown;
    request.lithologyInEnteredOrder = horizontalView && horizontalView->DrawLithInOrderEntered();
    request.pileWidthFactor = horizontalView && horizontalView->HorizontalScale() == 2.0f ? 2 : 1;
    request.remoteMonitorLine = transfer.remoteMonitorOn;
    request.fourCurveTracks = openedSettings.profile25Variant != 0;
    return request;
}

paint::ScreenOverlay* LogWindow::CurrentOverlay() { return paintOverlay.get(); }
std::span<paint::LogLayer* const> LogWindow::CurrentLayers() { return paintLayers->All(); }

void LogWindow::TopColourChosen(std::size_t index, gfx::Color colour)
{
    if (index < tops.size())
        tops[index].colour = colour;
}

void LogWindow::Co2ScaleCodeCorrected(int32_t code) { wellSettings.co2ScaleCode = code; }

void LogWindow::PrintedCustomTracksLaidOut()
{
    printCustomData = std::make_unique<CUSTOMDATA>(*this, PageGeometry(), 1);
    printCustomData->Refresh();
}

void LogWindow::NoticeRaised(const paint::PaintNotice& notice)
{
    ui::MessageBox(notice.text, notice.caption);
}

void LogWindow::Paint(gfx::Canvas& dc, bool, const gfx::Rect&)
{
    // With no well open, or one still being opened (its message boxes run their own event
    // loops), the window shows its empty background and nothing else.
    if (!wellFileOpen || openingWell)
        return;
    // A paint that arrives during a paint (a message box's message loop) is turned away.
    if (paintingGuard) {
        AppendJournal(
            FormatText("Painting True return at  %d  %s  ", currentDepth, TimeOfDayNow().c_str()),
            0);
        return;
    }
    // A foot or a record write still under way (a box of it waiting) would be drawn half done.
    // The interface thread is not put to sleep for it: this paint is turned away and the shell
    // asks for the page again a moment later.
    const bool footUnderWay = acquisition.driller && acquisition.driller->completingFoot;
    if (footUnderWay || recordFileBusy) {
        AppendJournal(FormatText(footUnderWay ? "Paint delayed newfoot  %d  %s  "
                                             : "Paint delayed file open at  %d  %s  ",
                                 currentDepth, TimeOfDayNow().c_str()),
                      0);
        afterPaint.retryPaint = true;
        return;
    }
    // The header dialog's print of the heading alone leaves the screen undrawn while it prints.
    if (Printing() && headerOnlyPrint)
        return;

    const GuardScope guard(paintingGuard);
    // Every window this paint reads of the main record file comes through one descriptor.
    const DepthFileReadHold heldRecords(*this, dvwPath);
    accessoryDragCursor = false;
    if (firstPaintPending) {
        reloadWellData = false;
        // Rebuilt from the extended records of this well.
        screenCustomData.reset();
        firstPaintDepth = currentDepth;
        RecordFirstPaintPlacement();
    }
    // A paint that arrives while a log image is drawn finds the renderer laid out for the image.
    if (Request().ForImage())
        return;
    customTracksCoverShortReports = false;
    // The compressed scales need a record file: the Open command asks for one.
    if (scaleMode >= 3 && dvwPath.empty())
        CmFileOpen();
    // Profiles that always show descriptions keep the scheme's switch on.
    if (ProfileHas(siteProfile, ProfileTrait::DescriptionsAlwaysOn))
        TakeOptions(Options().WithSwitch(kSwitchDescriptions, 1));
    // A well whose header summary was never read reads it before the heading shows its elevation.
    if (captionText.empty())
        LoadHeaderSummary();
    // The custom tracks' mass-spectrometer records, read again when the well's data was.
    if (fitFileInUse && (fitBuffer.empty() || reloadWellData) && sys::Exists(fitPath))
        LoadFitBuffer();

    const paint::PageRequest request = CurrentRequest();
    // The layers and the overlay read the window's top while the page is drawn.
    windowTopDepth = PageTopDepth(request, paintOverlay->InPlaceEditorOpen());
    const paint::PaintResult result = DrawLogPage(dc, request, paintLayers->All(), paintOverlay.get());
    TakePageResult(request, result);
}

void LogWindow::TakePageResult(const paint::PageRequest& request, const paint::PaintResult& result)
{
    pageHits = result.hits;
    // The shell makes the scroll bar again after the paint.
    if (result.pageBottomMoved)
        afterPaint.fitScrollBar = true;
    // Told while the paint guard still stands: a paint the message boxes bring is turned away.
    TellPaintNotices(result.notices);
    // A page that stopped before its painters (no record file, no memory) leaves the first
    // paint still to come.
    if (!result.drawn)
        return;
    // The zoom view's miniature is made at its own scale after the page, and shown by the paint
    // it asks for: the screen is not drawn on from inside its own paint.
    if (result.zoomImageWanted && MakeWholeWellZoomImage())
        InvalidateWindow(false);
    // Drilling goes on from where the opening's first page stopped.
    if (acquisition.driller && firstPaintPending && result.stopRecord)
        acquisition.driller->currentRecord = *result.stopRecord;
    if (!result.coarse && request.SwitchOn(kSwitchRop) && curves && curves->HasData() &&
        !las.lasImportRunning && las.elogTextWindow)
        las.elogTextWindow->FillRows(curves->RecordsFromDepth(windowTopDepth), result.recordsRead, 1);
    if (las.dataTextWindow)
        FillRecordTextWindow(result.firstIndex);
    // The page image follows at idle time, for sideways scrolling.
    if (horizontalScrollBar && !paintOverlay->InPlaceEditorOpen())
        renderPending = true;
    if (!quickViewBar)
        afterPaint.makeQuickViewBar = true;
    if (result.coarse) {
        if (!quickViewBar)
            afterPaint.focusWindow = true;
    } else {
        afterPaint.refocusHorizontalView = true;
        if (result.accessoryTargetDrawn)
            afterPaint.arrowCursor = true;
        RecordReleaseNotes();
    }
    firstPaintPending = false;
}

void LogWindow::RecordReleaseNotes()
{
    if (firstPaintPending) {
        afterPaint.focusWindow = true;
        afterPaint.showReleaseNotes = true;
        return;
    }
    // Notes the first page showed go with a later one; notes still to be shown stay for that.
    if (!afterPaint.showReleaseNotes)
        afterPaint.removeReleaseNotes = true;
}

void LogWindow::RecordFirstPaintPlacement()
{
    const bool place = windowPlacementPending || zoomViewShown;
    windowPlacementPending = false;
    if (!place || surface == nullptr)
        return;
    gfx::Rect r{10, 20, 10 + 5 * charWidth + logWidth, 20 + screenHeight - 50};
    if (derivedWell)
        r = {50, logTopY, 50 + r.Width(), logTopY + screenHeight - 100};
    if (r.Width() > screenWidth)
        r.right = r.left + screenWidth - 10;
    afterPaint.placeWindow = r;
    afterPaint.transferTick = !drillingMode;
}

void LogWindow::TellPaintNotices(std::span<const paint::PaintNotice> notices)
{
    for (const paint::PaintNotice& notice : notices)
        NoticeRaised(notice);
}

void LogWindow::FillRecordTextWindow(int32_t firstIndex)
{
    TextDlg& window = *las.dataTextWindow;
    window.records.assign(kTextWindowRecordCount + 1, RECORD{});
    const int32_t count =
        ReadDepthRecords(window.records, dvwPath, firstIndex, kTextWindowRecordCount);
    window.FillRows(window.records.data(), count, 2);
}
