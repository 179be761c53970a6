// The depth and lag lines of the drilling status strip: the log's depth beside the depth the WITS
// or UDP feed reports, the rate and the unmanned mode; the lag depth and lag time beside them.
#include "app/acquisition/StatusLines.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "app/acquisition/StatusText.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int32_t kUdpGasInstrument = 9;

// The feed's depth follows the log's while a link supplies depth, or the UDP feed runs alone.
bool FeedDepthShown(const LogWindow& w)
{
    const bool witsDepth = w.acquisition.witsLink && w.acquisition.useWitsDepth != 0;
    const bool customDepth = w.acquisition.customWits && w.acquisition.customWits->tracksDepth;
    const bool udpDepth = w.gasSystem == kUdpGasInstrument && !w.acquisition.witsLink;
    return witsDepth || customDepth || udpDepth;
}

std::string DepthLine(const LogWindow& w, int32_t depth, float feedDepth)
{
    std::string line = FormatText("DEPTH: %5d ", depth);
    if (FeedDepthShown(w)) {
        const bool udpText = w.gasSystem == kUdpGasInstrument &&
                             !(w.acquisition.witsLink && w.acquisition.useWitsDepth);
        line += FormatText(udpText ? "  UDP: %5.2f " : "  WITS: %5.2f  ",
                           static_cast<double>(feedDepth));
    }
    return line;
}

} // namespace

int32_t DepthLineRight(const LogWindow& w, const paint::LogGeometry& geometry, const gfx::Canvas& dc)
{
    constexpr int32_t kWidestDepth = 88888;
    constexpr float kWidestFeedDepth = 88888.88f;
    return Trunc(1.4 * geometry.CharWidth()) + dc.TextExtent(DepthLine(w, kWidestDepth, kWidestFeedDepth)).cx;
}

void DrawDepthLine(LogWindow& w, const paint::LogGeometry& geometry)
{
    if (!w.acquisition.driller)
        return;
    const Driller& d = *w.acquisition.driller;
    const int32_t cw = geometry.CharWidth();
    const int32_t R = geometry.RowHeight();

    const bool customDepth = w.acquisition.customWits && w.acquisition.customWits->tracksDepth;
    DrawStatusText(w, Trunc(1.4 * cw), 3 * R, DepthLine(w, w.currentDepth, d.FeedDepth()));
    DrawStatusText(w, Trunc(1.5 * R), Trunc(7.6 * R),
                   FormatText("FT / HR: %4d ", StoredWholeOr(d.rateFeetPerHour, 0)));
    if (w.acquisition.unmannedMode && (w.acquisition.witsLink || customDepth))
        DrawStatusText(w, 21 * R, 5 * R, "Unmanned Mode");
}

void DrawLagLine(LogWindow& w, const paint::LogGeometry& geometry)
{
    if (!w.acquisition.driller || !w.acquisition.driller->rigClock)
        return;
    Driller& d = *w.acquisition.driller;
    // A lag of no minutes is none set yet (a new well): it is told, not shown as 0.00.
    const float lagTime = d.rigClock->lagTime;
    const std::string lag =
        lagTime > 0 ? FormatText("%2.2f", static_cast<double>(lagTime)) : std::string("NOT SET");
    const std::string line =
        FormatText("LAGDEPTH: %5d    LAGTIME: %s  ", d.lagDepth, lag.c_str());
    const int32_t baseline = 3 * geometry.RowHeight();
    const int32_t previousX = d.lagTextX;
    bool moved = false;
    // Beside the depth line, past its widest form: neither line's background covers the other.
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetFont(StatusFont(w));
        const int32_t cw = geometry.CharWidth();
        d.lagTextX = std::max(20 * cw, DepthLineRight(w, geometry, dc) + cw);
        // A link that starts or stops giving its depth moves the line: where it stood is
        // cleared, so none of it is left beside the depth line.
        moved = previousX != 0 && previousX != d.lagTextX;
        if (moved) {
            const gfx::Size widest =
                dc.TextExtent(FormatText("LAGDEPTH: %5d    LAGTIME: NOT SET  ", 88888));
            const gfx::Size shown = dc.TextExtent(line);
            const int32_t width = std::max(widest.cx, shown.cx);
            const int32_t height = std::max(widest.cy, shown.cy);
            dc.FillRect(gfx::Rect{previousX, baseline - height, previousX + width, baseline},
                        gfx::Brush::Solid(gfx::kWhite));
        }
        dc.Restore();
    });
    if (moved)
        d.ShowDepthStatus();
    DrawStatusText(w, d.lagTextX, baseline, line);
}
