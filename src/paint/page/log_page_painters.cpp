// The page painters of the five-inch page and of the page image: one ordered table, run over
// the rows once the row loop has drawn the page's grid and rows.
#include <algorithm>

#include "common/OneOf.h"
#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/tracks/SndShale.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

// Where the window's page and the page image part ways. The image draws its notes from the log
// top and its markers whatever the switches say; the window alone draws its pictures and its
// overlay's extras.
struct PageRules {
    bool screen;                      // the pictures, the note ruler and the clipped rate curve
    bool depthColumnNeedsRop;         // and counts the rows below TD that site profile 131 adds
    bool gammaNearBottomOnly;         // the real-time gamma only near the current depth
    bool temperatureNeedsGas;
    bool hdcaByProfile;               // besides the switch with a column
    bool markersNeedRop;
    bool downtimeMarkers;
    bool editorHidesNotes;            // an in-place editor or the gas-as-percent display
    bool customTracksCoverShortReports; // a layer over the short reports' place hides them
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
                                 int32_t futureRows, int32_t top)
{
    struct Run {
        const PageRows& page;
        const PageRules& rules;
        int32_t futureRows;
        int32_t rows;                 // last row index + 1
        int32_t top;                  // the window top depth
        std::size_t topExtIndex;      // its extended record
        int32_t y0;

        // The page's rows as a layer draws over them, from y, count points or rows.
        paint::LayerRows RowsForLayer(const LogPainter& p, int32_t y, int32_t count) const
        {
            return {.request = p.Request(),
                    .records = page.first,
                    .topDepth = top,
                    .lastDrawnDepth = page.lastDrawnDepth,
                    .rowHeight = p.rowHeight,
                    .y = y,
                    .count = count,
                    .recordsRead = page.rowBudget};
        }
        // Memos and short reports start a row higher on the window.
        int32_t NoteY(const LogPainter& p) const { return y0 - rules.noteRowsAbove * p.rowHeight; }
        bool ShortReportsShown(const LogPainter& p) const
        {
            const bool covered = rules.customTracksCoverShortReports &&
                                 p.LayersHide(paint::LayerSlot::ShortReports);
            return !p.View().Settings().hideShortReports && !covered;
        }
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
        if (r.rules.screen)
            p.pageColumnRows = r.rows + r.futureRows;
        // The short reports are written later over the rate track: the scale labels keep
        // clear of them.
        p.labelClearOf.clear();
        if (r.ShortReportsShown(p))
            p.labelClearOf = p.LayerTextBoxes(dc, paint::LayerSlot::ShortReports,
                                              r.RowsForLayer(p, r.NoteY(p), r.rows));
        if (!r.rules.depthColumnNeedsRop || p.SwitchOn(kSwitchRop))
            p.PaintDepthColumn(dc, r.page.first, r.rows + r.futureRows, p.rowHeight, p.charWidth,
                               r.y0);
    };
    constexpr auto formationTops = [](LogPainter& p, gfx::Canvas& dc, const Run& r) {
        p.DrawFormationTops(dc, r.page.first, r.page.lastRowIndex, p.rowHeight, r.y0);
    };
    constexpr auto hdcaTrack = [](LogPainter& p, gfx::Canvas& dc, const Run& r) {
        const bool byProfile =
            r.rules.hdcaByProfile && ProfileHas(p.View().SiteProfile(), ProfileTrait::HdCaTrack);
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
        const bool memoSwitch =
            p.SwitchOn(kSwitchMemoDescriptions) || p.SwitchOn(kSwitchMemoNotes);
        const bool hidden = r.rules.editorHidesNotes && (p.InPlaceEditorOpen() || p.gasAsPercent);
        if (memoSwitch && !hidden)
            p.DrawLayers(dc, paint::LayerSlot::Memos, r.RowsForLayer(p, r.NoteY(p), r.rows));
    };

    const Entry kSteps[] = {
        // The curves are drawn after the depth column and clipped around its texts: its scale
        // labels, WOB scale, numbers and survey stations stay whole, on the image as on the
        // window.
        {depthColumn, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (!p.SwitchOn(kSwitchRop))
                 return;
             dc.Save();
             // The last row's segment reaches for the next record: on the window the curve
             // ends at the foot of the log with the track's border.
             if (r.rules.screen)
                 dc.IntersectClipRect({0, 0, p.logWidth + p.charWidth, r.page.pageBottomY + 1});
             p.DrawRateCurveUnderLabels(dc, r.page.first, r.rows, p.rowHeight, r.y0);
             dc.Restore();
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const ClippedAround clear(dc, p.columnTexts);
             if (p.SwitchOn(kSwitchCo2))
                 p.DrawCo2Curve(dc, r.page.first, r.rows, p.rowHeight, r.y0, 1);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const paint::WellView& well = p.View();
             if (!p.SwitchOn(kSwitchRealTimeGamma) || !well.Facts().realTimeGamma)
                 return;
             const int32_t window = OneOf(well.SiteProfile(), {2, 92}) ? 300 : 500;
             const ClippedAround clear(dc, p.columnTexts);
             if (!r.rules.gammaNearBottomOnly || r.top > well.CurrentDepth() - window)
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
             if (!p.SandShaleTrackOn() ||
                 !ProfileHas(p.View().SiteProfile(), ProfileTrait::SandShaleLayout))
                 return;
             SndShale sandShale(p, r.page.first, dc);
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
             if (p.Request().offsetRate && p.offsetRowCount > 0)
                 p.DrawRateCurve(dc, &p.offsetWellRecords[1], p.visibleRows, p.rowHeight, r.y0, 1);
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (!p.SwitchOn(kSwitchRop))
                 return;
             const ClippedAround clear(dc, p.columnTexts);
             p.DrawLayers(dc, paint::LayerSlot::ElogCurves, r.RowsForLayer(p, r.y0, 2 * r.rows));
         }, true, true},
        {depthMarkers, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run&) {
             if (paint::ScreenOverlay* overlay = p.Overlay())
                 overlay->DrawNoteRuler(dc);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (p.picturesListed && p.picturesShown && !p.LayerDrawsPictures())
                 p.DrawPagePictures(dc, r.page);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run&) { p.PaintHeadingAboveRows(dc); }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run&) {
             if (p.picturesListed)
                 p.DrawPictureMarkers(dc);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const std::size_t topIndex = r.topExtIndex;
             if (!p.Options().customTracksOn || topIndex >= p.extRecordBuffer.size())
                 return;
             const int32_t points =
                 2 * (r.rules.customPointsFromBudget ? r.page.rowBudget : r.rows);
             paint::LayerRows rows = r.RowsForLayer(p, r.y0, points);
             rows.records = r.page.first - 1;
             rows.extRecords = std::span<const extRecord>(p.extRecordBuffer).subspan(topIndex);
             p.DrawLayers(dc, paint::LayerSlot::CustomTracks, rows);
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
             if (r.ShortReportsShown(p))
                 p.DrawLayers(dc, paint::LayerSlot::ShortReports,
                              r.RowsForLayer(p, r.NoteY(p), r.rows));
         }, true, true},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             const paint::WellView& well = p.View();
             const bool gammaData = p.SwitchOn(kSwitchRealTimeGamma) && well.Facts().realTimeGamma;
             if (gammaData && (!p.SwitchOn(kSwitchGammaRay) || well.ElogCurves() == nullptr))
                 p.DrawRealTimeGammaScale(dc, r.page.pageBottomY, p.rowHeight);
         }, true, false},
        {[](LogPainter& p, gfx::Canvas& dc, const Run& r) {
             if (p.SwitchOn(kSwitchLithology))
                 p.DrawAccessoryColumn(dc, r.y0, r.rows, r.page.first);
         }, true, false},
        {depthMarkers, false, true},
    };

    const bool screen = form == RowForm::Screen;
    // The curves keep clear of this page's depth column only.
    columnTexts.clear();
    columnLabelBoxes.clear();
    const int32_t topExtIndex = std::max(top - View().StartDepth(), 0);
    const Run run{.page = page,
                  .rules = screen ? kScreenRules : kImageRules,
                  .futureRows = futureRows,
                  .rows = page.lastRowIndex + 1,
                  .top = top,
                  .topExtIndex = static_cast<std::size_t>(topExtIndex),
                  .y0 = logTopY};
    for (const Entry& entry : kSteps)
        if (screen ? entry.onScreen : entry.onImage)
            entry.step(*this, dc, run);
}

bool LogPainter::DescriptionTextDrawn() const
{
    const bool switchedOn = SwitchOn(kSwitchDescriptions) ||
                            ProfileHas(View().SiteProfile(), ProfileTrait::DescriptionsAlwaysOn);
    return switchedOn && !descriptionLineInRows && !gasAsPercent && !DescriptionsInCustomTrack();
}

bool LogPainter::DescriptionColumnShown() const
{
    const bool switchedOn = SwitchOn(kSwitchDescriptions) ||
                            ProfileHas(View().SiteProfile(), ProfileTrait::DescriptionsAlwaysOn);
    return switchedOn && !descriptionLineInRows && !InPlaceEditorOpen() && !gasAsPercent &&
           !DescriptionsInCustomTrack();
}

void LogPainter::DrawShowTracks(gfx::Canvas& dc, const PageRows& page)
{
    if (!SwitchOn(kSwitchShows) || ProfileHas(View().SiteProfile(), ProfileTrait::NoShowsTrack))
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

void LogPainter::DrawPagePictures(gfx::Canvas& dc, const PageRows& page)
{
    const int32_t start = View().StartDepth();
    const int32_t current = View().CurrentDepth();
    const int32_t h = rowHeight;
    int32_t lastFound = 0;
    int32_t lastDrawn = -1;
    int32_t y = logTopY;
    for (int32_t row = 0; row <= page.lastRowIndex; ++row, y += h) {
        const int32_t depth = page.first[row].depth;
        if (depth >= current || depth < start)
            return;
        if (depth > start + 50) {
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
