/*
 * Passes the reports' questions and requests to the window and the parts it holds. The answers
 * that need the driller test for it first and fall back to zero, false, null or an empty optional
 * without one. ShortReportsPlaced carries data the other way, from the drawn reports into the
 * window's page hits.
 */
#include "app/reports/WindowReportPeers.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "horizontal/HorzDlg.h"
#include "reports/shortreports/ShortReportHits.h"

QWidget* WindowReportPeers::ReportParent() const
{
    return DialogParent(window_.surface);
}

gfx::Size WindowReportPeers::ScreenSize() const
{
    return {window_.screenWidth, window_.screenHeight};
}

int32_t WindowReportPeers::LogTopDepth() const
{
    return window_.windowTopDepth;
}

void WindowReportPeers::ShowNoteRuler()
{
    window_.DrawNoteRuler(0);
}

bool WindowReportPeers::HorizontalViewShown() const
{
    // A horizontal view that exists but is hidden counts as not shown.
    return window_.horizontalView && window_.horizontalView->IsVisible();
}

bool WindowReportPeers::WellHasSurveys() const
{
    return window_.wellHasSurveys;
}

int32_t WindowReportPeers::FirstSurveyStationTvd() const
{
    return window_.surveys.firstStationTvd;
}

std::string WindowReportPeers::DescribeLithology(std::string_view text, bool brief) const
{
    return window_.DescribeLithology(text, brief);
}

void WindowReportPeers::ShortReportsPlaced(const ShortReportHits& hits)
{
    // The page being drawn keeps them in its hits, which the mouse reads once the page is done.
    paint::PageHits& page = window_.hits;
    // Replaces the first entries of one kind of report and then its count. Later entries keep
    // their old values, so a reader must stop at the count: with a count of 2, elements 0 and 1
    // are new and the rest are left over.
    const auto keep = [](const ShortReportHits::Blocks& drawn, auto& boxes, auto& handles,
                         int32_t& count) {
        // The count must lie between zero and the size of the arrays on both sides, as copy_n
        // checks no bounds.
        const auto n = static_cast<std::size_t>(drawn.count);
        std::copy_n(drawn.boxes.begin(), n, boxes.begin());
        std::copy_n(drawn.handles.begin(), n, handles.begin());
        count = drawn.count;
    };
    keep(hits.mechanical, page.mechanicalReportBoxes, page.mechanicalReportHandles,
         page.mechanicalReportCount);
    keep(hits.mud, page.mudReportBoxes, page.mudReportHandles, page.mudReportCount);
}

void WindowReportPeers::BackupFileIfGrown(std::string_view extension, int64_t minimumSize)
{
    (void)window_.BackupFileIfGrown(extension, minimumSize);
}

void WindowReportPeers::MergeReceivedReportParts()
{
    (void)window_.transfer.MergeReceivedReportParts(window_.wellBaseName);
}

void WindowReportPeers::DeleteMatchingFiles(std::string_view pattern)
{
    (void)window_.transfer.DeleteFiles({}, pattern, false);
}

float WindowReportPeers::RateFeetPerHour() const
{
    // Zero also stands for having no driller.
    return window_.acquisition.driller ? window_.acquisition.driller->rateFeetPerHour : 0;
}

int32_t WindowReportPeers::LagDepth() const
{
    return window_.acquisition.driller ? window_.acquisition.driller->lagDepth : 0;
}

std::optional<float> WindowReportPeers::RigClockLag() const
{
    // Empty means there is no driller or no rig clock, which a caller can tell from a lag of zero.
    if (!window_.acquisition.driller || !window_.acquisition.driller->rigClock)
        return std::nullopt;
    const LogTime& clock = *window_.acquisition.driller->rigClock;
    // The unit depends on the clock: strokes when it has a stroke counter, otherwise its lag time.
    // LagCountedInStrokes tells the caller which one it got, so both must keep testing the same
    // pointer.
    return clock.strokes ? clock.strokes->lagStrokes : clock.lagTime;
}

bool WindowReportPeers::LagCountedInStrokes() const
{
    return window_.acquisition.driller && window_.acquisition.driller->rigClock &&
           window_.acquisition.driller->rigClock->strokes;
}

float WindowReportPeers::LastFootMinutes() const
{
    return window_.acquisition.lastFootMinutes;
}

const LAGTABLE* WindowReportPeers::LagData() const
{
    // Points into the driller itself, so it must not be kept beyond the driller's life.
    return window_.acquisition.driller ? &window_.acquisition.driller->lagData : nullptr;
}

const WITSSAMPLE* WindowReportPeers::LiveSample() const
{
    return window_.acquisition.driller ? &window_.acquisition.driller->witsRecord : nullptr;
}
