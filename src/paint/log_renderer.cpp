/*
 * Draws one log page from start to finish and hands back what was drawn and where. DrawLogPage
 * settles the top depth, opens a PageScope for the page's inputs, clears what the last page left,
 * and tries the compressed painter for a coarse request before the five-inch one. The hit geometry
 * is read from the members after painting. Tracks and DepthRowY give out positions from the same
 * kind of members.
 */
#include "paint/LogRenderer.h"

#include "wellfile/settings/ProfileTraits.h"

LogRenderer::LogRenderer(const paint::WellView& view, paint::ScreenSource* screen,
                         paint::PaintListener* listener)
{
    // Only the address is kept, so the view must outlive the renderer.
    view_ = &view;
    screenSource_ = screen;
    listener_ = listener;
}

void LogRenderer::StartCurves()
{
    gasCurveEnds.fill(0);
    compositionCurveEnds.fill(0);
}

paint::PaintResult LogRenderer::DrawLogPage(gfx::Canvas& dc, const paint::PageRequest& request,
                                            std::span<paint::LogLayer* const> layers,
                                            paint::ScreenOverlay* overlay)
{
    // The painters read the top the page is drawn from, not the one asked for.
    paint::PageRequest page = request;
    page.topDepth = PageTopDepth(request, overlay && overlay->InPlaceEditorOpen());
    paint::PaintResult result;
    const PageInputs inputs{
        .request = page, .overlay = overlay, .layers = layers, .result = &result};
    // Declared after page, result and inputs, so it ends before the locals it refers to are
    // destroyed.
    const PageScope scope(*this, inputs);
    accessoryPick = -1;
    // These members outlast a page, so they are emptied before either painter runs.
    hits.markerGaps.clear();
    StartCurves();
    // A compressed page that cannot be drawn (no record file, no memory) falls back to the
    // five-inch page, which says why.
    if (page.Coarse() && PaintCompressedLog(dc, result)) {
        // coarse tells what was drawn, not what was asked for: a fall back to five inches does not
        // set it.
        result.drawn = true;
        result.coarse = true;
    } else {
        connectionLabel =
            ProfileHas(View().SiteProfile(), ProfileTrait::KdConnectionLabel) ? "KD" : "_c";
        result.drawn = PaintFiveInchPage(dc, result);
    }
    hits.topDepth = page.topDepth;
    hits.firstRowY = logTopY;
    hits.rowHeight = rowHeight;
    hits.bottomY = visibleBottomY;
    result.hits = hits;
    return result;
}

paint::TrackColumns LogRenderer::Tracks() const
{
    // Screen positions only; the print columns have members of their own. The designated
    // initialisers must keep the declaration order of paint::TrackColumns.
    return {.rateTrackX = rateTrackX,
            .rateColumnCount = rateColumnCount,
            .rateUnitWidth = rateUnitWidth,
            .rateTrackLead = rateTrackLead,
            .depthTrackX = depthTrackX,
            .depthColumnCount = depthColumnCount,
            .lithologyTrackX = lithologyTrackX,
            .descriptionTrackX = descriptionTrackX,
            .descriptionUnits = descriptionUnits,
            .gasTrackX = gasTrackX,
            .gasCellCount = gasCellCount,
            .gasCellWidth = gasCellWidth,
            .gasExtraCellCount = gasExtraCellCount,
            .gasTrackRight = gasTrackRight,
            .customAreaX = customAreaX,
            .logWidth = logWidth,
            .halfLogWidth = halfLogWidth};
}

int32_t LogRenderer::DepthRowY(int32_t depth) const
{
    // With a top of 1000, a step of 2 and rows 16 high, depth 1002 lies at logTopY and depth 1010
    // gives 8 / 2 = 4 rows, 64 below it.
    return (depth - 2 - Request().topDepth) / View().DepthStep() * rowHeight + logTopY;
}
