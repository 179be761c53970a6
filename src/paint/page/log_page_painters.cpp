// The page painters of the five-inch page and of the page image: one ordered table, run over
// the rows once the row loop has drawn the page's grid and rows.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/shell/OneOf.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "las/TextDlg.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/tracks/SndShale.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

// Where the window's page and the page image part ways. The image draws its notes from the log
// top and its markers whatever the switches say; the window alone keeps its tool windows,
// editors and scroll state in step with the page.
struct PageRules {
    bool screen;                      // the tool windows, pictures and render request
    bool depthColumnNeedsRop;         // and counts the rows below TD that site profile 131 adds
    bool gammaNearBottomOnly;         // the real-time gamma only near the current depth
    bool temperatureNeedsGas;
    bool hdcaByProfile;               // besides the switch with a column
    bool markersNeedRop;
    bool downtimeMarkers;
    bool editorHidesNotes;            // an in-place editor or the gas-as-percent display
    bool customTracksCoverShortReports;
    int32_t noteRowsAbove;            // memos and short reports start this many rows higher
    bool customPointsFromBudget;      // the custom tracks get the records read, not the rows
    int32_t wobExtraPoints;
};

constexpr PageRules kScreenRules{.screen = true,
                                 .depthColumnNeedsRop = true,
                                 .gammaNearBottomOnly = true,
                                 .temperatureNeedsGas = true,
                                 .hdcaByProfile = true,
                                 .markersNeedRop = true,
                                 .downtimeMarkers = true,
                                 .editorHidesNotes = true,
                                 .customTracksCoverShortReports = true,
                                 .noteRowsAbove = 1,
                                 .customPointsFromBudget = false,
                                 .wobExtraPoints = 0};
constexpr PageRules kImageRules{.screen = false,
                                .depthColumnNeedsRop = false,
                                .gammaNearBottomOnly = false,
                                .temperatureNeedsGas = false,
                                .hdcaByProfile = false,
                                .markersNeedRop = false,
                                .downtimeMarkers = false,
                                .editorHidesNotes = false,
                                .customTracksCoverShortReports = false,
                                .noteRowsAbove = 0,
                                .customPointsFromBudget = true,
                                .wobExtraPoints = 1};

} // namespace

void LogPainter::RunPagePainters(gfx::Canvas& dc, const PageRows& page, RowForm form,
                                 int32_t futureRows, int32_t firstIndex)
{
    struct Run {
        const PageRows& page;
        const PageRules& rules;
        int32_t futureRows;
        int32_t firstIndex;
        int32_t rows;                 // last row index + 1
        int32_t top;                  // the window top depth
        std::size_t topExtIndex;      // its extended record
        int32_t y0;
    };
    using Step = void (*)(LogPainter&, gfx::Canvas&, const Run&);
    struct Entry {
        Step step;
        bool onScreen;
        bool onImage;
    };
    // The steps that stand at different places in the two orders are written once and listed at
    // both places, each for its own page.
    // Both pages number and line the last drawn row too: at the well's depth that row would
    // otherwise get neither.
    constexpr auto depthColumn = [](LogPainter& p, gfx::Canvas& dc, const Run& r) {
        if (!r.rules.depthColumnNeedsRop || p.SwitchOn(kSwitchRop))
            p.PaintDepthColumn(dc, r.page.first, r.rows + r.futureRows, p.rowHeight, p.charWidth,
                               r.y0);
    };
    constexpr auto formationTops = [](LogPainter& p, gfx::Canvas& dc, const Run& r) {
        p.DrawFormationTops(dc, r.page.first, r.page.lastRowIndex, p.rowHeight, r.y0);
    };
    constexpr auto hdcaTrack = [](LogPainter& p, gfx::Canvas& dc, const Run& r) {
        const bool byProfile =
            r.rules.hdcaByProfile && ProfileHas(p.win().siteProfile, ProfileTrait::HdCaTrack);
        if (byProfile || (p.SwitchOn(kSwitchCalcimeterHardness) && p.hdcaColumnCount >= 1))
            p.DrawHdCaTrack(dc, r.page.first, p.rowHeight, r.page.lastRowIndex, r.y0);
    };
    constexpr auto depthMarkers = [](LogPainter& p, gfx::Canvas& dc, const Run& r) {
        if (r.rules.markersNeedRop && !p.SwitchOn(kSwitchRop))
            return;
        const int32_t below = r.page.lastDrawnDepth + 2;
        p.DrawShowMarkers(dc, r.top, below);
        p.DrawDstMarkers(dc, r.top, below);
        p.DrawReportMarkers(dc, r.top, below);
        if (r.rules.downtimeMarkers)
            p.DrawDowntimeMarkers(dc, r.top, below);
    };
    constexpr auto memos = [](LogPainter& p, gfx::Canvas& dc, const Run& r) {
        LogWindow& w = p.win();
        const bool memoSwitch =
            p.SwitchOn(kSwitchMemoDescriptions) || p.SwitchOn(kSwitchMemoNotes);
        const bool hidden = r.rules.editorHidesNotes && (p.InPlaceEditorOpen() || p.gasAsPercent);
        if (w.memoCount > 0 && memoSwitch && !hidden)
            w.DrawMemos(dc, r.top, r.page.lastDrawnDepth, p.rowHeight,
                        r.y0 - r.rules.noteRowsAbove * p.rowHeight, 0);
    };

    const Entry kSteps[] = {
        // The curves are drawn after the depth column and clipped around its texts: its scale
        // labels, WOB scale, numbers and survey stations stay whole, on the image as on the
        // window.
        {depthColumn, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (!p.SwitchOn(kSwitchRop))
                 return;
             const ClippedAround clear(dc, p.columnTexts);
             // The last row's segment reaches for the next record: on the window the curve
             // ends at the foot of the log with the track's border.
             if (r.rules.screen)
                 dc.IntersectClipRect({0, 0, p.logWidth + p.charWidth, r.page.pageBottomY + 1});
             p.DrawRateCurve(dc, r.page.first, r.rows, p.rowHeight, r.y0, 0);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const ClippedAround clear(dc, p.columnTexts);
             if (p.SwitchOn(kSwitchCo2))
                 p.DrawCo2Curve(dc, r.page.first, r.rows, p.rowHeight, r.y0, 1);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const LogWindow& w = p.win();
             if (!p.SwitchOn(kSwitchRealTimeGamma) || !w.depthFacts.realTimeGamma)
                 return;
             const int32_t window = OneOf(w.siteProfile, {2, 92}) ? 300 : 500;
             const ClippedAround clear(dc, p.columnTexts);
             if (!r.rules.gammaNearBottomOnly || r.top > w.currentDepth - window)
                 p.DrawRealTimeGammaCurve(dc, r.page.first, r.rows, p.rowHeight, r.y0, 0);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (!p.alternativeGasLayout)
                 return;
             const ClippedAround clear(dc, p.columnTexts);
             const bool gas = p.SwitchOn(kSwitchGas);
             if (gas)
                 p.DrawGasCurves(dc, r.page.first, p.rowHeight, r.y0, r.rows, 0);
             if (p.SwitchOn(kSwitchTemperature) && (gas || !r.rules.temperatureNeedsGas))
                 p.DrawTemperatureCurve(dc, r.page.first, p.rowHeight, r.y0, r.rows);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             LogWindow& w = p.win();
             if (!p.SandShaleTrackOn() || !ProfileHas(w.siteProfile, ProfileTrait::SandShaleLayout))
                 return;
             SndShale sandShale(w, r.page.first, dc);
             sandShale.Paint(dc, r.page.first, r.y0, r.rows);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (p.DescriptionColumnShown())
                 p.DrawDescriptionColumn(dc, r.page.first, r.rows,
                                         r.y0 + p.rowHeight + p.rowHeight / 2,
                                         r.page.pageBottomY);
         }, true, true},
        {formationTops, false, true},
        {hdcaTrack, false, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) { p.DrawShowTracks(dc, r.page); },
         true, true},
        {hdcaTrack, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const ClippedAround clear(dc, p.columnTexts);
             p.DrawPageFlareTrack(dc, r.page);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const ClippedAround clear(dc, p.columnTexts);
             if (p.win().offsetRopOn && p.offsetRowCount > 0)
                 p.DrawRateCurve(dc, &p.offsetWellRecords[1], p.visibleRows, p.rowHeight, r.y0, 1);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             LogWindow& w = p.win();
             if (!p.SwitchOn(kSwitchRop) || !w.curves || !w.curves->HasData() ||
                 w.lasImportRunning)
                 return;
             // The log image's curves run on below the window's log area.
             {
                 const ClippedAround clear(dc, p.columnTexts);
                 w.curves->DrawTracks(dc, 2 * r.rows, r.top, -1, p.rowHeight, r.y0, 0,
                                      w.imageComposition ? 1 : 0);
             }
             if (r.rules.screen && w.elogTextWindow)
                 w.elogTextWindow->FillRows(w.curves->RecordsFromDepth(r.top), r.page.rowBudget,
                                            1);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas&, const Run& r) {
             if (p.win().dataTextWindow)
                 p.FillRecordTextWindow(r.firstIndex);
         }, true, false},
        {depthMarkers, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run&) {
             if (p.win().noteDialog)
                 p.win().DrawNoteRuler(dc);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (p.picturesListed && p.picturesShown && !p.win().customTracksCoverPictures)
                 p.DrawPagePictures(dc, r.page);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run&) { p.PaintHeadingAboveRows(dc); }, true, true},
        {[](LogPainter& p, gfx::Canvas&, const Run&) {
             // The page image follows at idle time, for sideways scrolling.
             if (p.win().horizontalScrollBar && !p.InPlaceEditorOpen())
                 p.win().renderPending = true;
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run&) {
             if (p.picturesListed)
                 p.DrawPictureMarkers(dc);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const std::size_t topIndex = r.topExtIndex;
             if (!p.customTracksOn || topIndex >= p.extRecordBuffer.size() || !p.screenCustomData)
                 return;
             const int32_t points =
                 2 * (r.rules.customPointsFromBudget ? r.page.rowBudget : r.rows);
             p.screenCustomData->Draw(dc, r.page.first - 1, &p.extRecordBuffer[topIndex], r.y0,
                                      points, p.rowHeight, r.page.lastDrawnDepth, 0);
         }, true, true},
        {memos, true, false},
        {formationTops, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const std::size_t topIndex = r.topExtIndex;
             if (!p.SwitchOn(kSwitchWob) || topIndex >= p.extRecordBuffer.size())
                 return;
             const ClippedAround clear(dc, p.columnTexts);
             p.DrawWobCurve(dc, &p.extRecordBuffer[topIndex],
                            2 * r.page.lastRowIndex + 1 + r.rules.wobExtraPoints, p.rowHeight,
                            r.y0, 0);
         }, true, true},
        {memos, false, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             LogWindow& w = p.win();
             const bool covered =
                 r.rules.customTracksCoverShortReports && w.customTracksCoverShortReports;
             if (w.shortReportCount > 0 && !w.wellSettings.hideShortReports && !covered)
                 w.DrawShortReports(dc, r.top, r.page.lastDrawnDepth, p.rowHeight,
                                    r.y0 - r.rules.noteRowsAbove * p.rowHeight, 0);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const LogWindow& w = p.win();
             const bool gammaData = p.SwitchOn(kSwitchRealTimeGamma) && w.depthFacts.realTimeGamma;
             if (gammaData && (!p.SwitchOn(kSwitchGammaRay) || !w.curves))
                 p.DrawRealTimeGammaScale(dc, r.page.pageBottomY, p.rowHeight);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (p.SwitchOn(kSwitchLithology))
                 p.DrawAccessoryColumn(dc, r.y0, r.rows, r.page.first);
         }, true, false},
        {depthMarkers, false, true},
    };

    const LogWindow& w = win();
    const bool screen = form == RowForm::Screen;
    // The curves keep clear of this page's depth column only.
    columnTexts.clear();
    const int32_t topExtIndex = std::max(w.windowTopDepth - w.startDepth, 0);
    const Run run{.page = page,
                  .rules = screen ? kScreenRules : kImageRules,
                  .futureRows = futureRows,
                  .firstIndex = firstIndex,
                  .rows = page.lastRowIndex + 1,
                  .top = w.windowTopDepth,
                  .topExtIndex = static_cast<std::size_t>(topExtIndex),
                  .y0 = logTopY};
    for (const Entry& entry : kSteps)
        if (screen ? entry.onScreen : entry.onImage)
            entry.step(*this, dc, run);
}

bool LogPainter::DescriptionTextDrawn() const
{
    const bool switchedOn = SwitchOn(kSwitchDescriptions) ||
                            ProfileHas(win().siteProfile, ProfileTrait::DescriptionsAlwaysOn);
    return switchedOn && !descriptionLineInRows && !gasAsPercent && !descriptionsInCustomTrack;
}

bool LogPainter::DescriptionColumnShown()
{
    if (ProfileHas(win().siteProfile, ProfileTrait::DescriptionsAlwaysOn))
        trackSwitches[kSwitchDescriptions] = 1;
    return SwitchOn(kSwitchDescriptions) && !descriptionLineInRows && !InPlaceEditorOpen() &&
           !gasAsPercent && !descriptionsInCustomTrack;
}

void LogPainter::DrawShowTracks(gfx::Canvas& dc, const PageRows& page)
{
    if (!SwitchOn(kSwitchShows) || ProfileHas(win().siteProfile, ProfileTrait::NoShowsTrack))
        return;
    const int32_t h = rowHeight;
    if (porTrackX >= 1)
        DrawPorosityTrack(dc, page.first, h, page.lastRowIndex, logTopY);
    if (fluTrackX >= 1)
        DrawFluorescenceTrack(dc, page.first, h, page.lastRowIndex, logTopY, 0, 0);
    if (cutTrackX >= 1)
        DrawCutTrack(dc, page.first, h, page.lastRowIndex, logTopY, 0, 0);
}

void LogPainter::DrawPageFlareTrack(gfx::Canvas& dc, const PageRows& page)
{
    if (!SwitchOn(kSwitchFlare) || wideGasTrack)
        return;
    const int32_t tenGasUnits = 10 * gasCellWidth;
    DrawFlareTrack(dc, page.first - 1, page.lastRowIndex, rowHeight, logTopY,
                   gasTrackRight - tenGasUnits, tenGasUnits,
                   0.02f * static_cast<float>(tenGasUnits), 0);
}

void LogPainter::FillRecordTextWindow(int32_t firstIndex)
{
    LogWindow& w = win();
    TextDlg& window = *w.dataTextWindow;
    window.records.assign(kTextWindowRecordCount + 1, RECORD{});
    const int32_t count = w.ReadDepthRecords(window.records, w.dvwPath, firstIndex,
                                             kTextWindowRecordCount);
    window.FillRows(window.records.data(), count, 2);
}

void LogPainter::DrawPagePictures(gfx::Canvas& dc, const PageRows& page)
{
    const LogWindow& w = win();
    const int32_t h = rowHeight;
    int32_t lastFound = 0;
    int32_t lastDrawn = -1;
    int32_t y = logTopY;
    for (int32_t row = 0; row <= page.lastRowIndex; ++row, y += h) {
        const int32_t depth = page.first[row].depth;
        if (depth >= w.currentDepth || depth < w.startDepth)
            return;
        if (depth > w.startDepth + 50) {
            // An odd depth matches the rows on both sides: the picture goes on the first only.
            const int found = FindPictureAtDepth(depth, lastFound);
            if (found >= 0 && found != lastDrawn) {
                lastFound = found;
                lastDrawn = found;
                DrawPicture(dc, found, y, 0, 0, 0);
            }
        }
        if (y + h >= page.pageBottomY - 5 * h)
            return;
    }
}
