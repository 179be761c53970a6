// The drilling status panel in the heading's place: the rate, the well and gamma files, the
// drilling or down-time box, the depth and lag lines, and the remote-update note.
#include "app/acquisition/DrillingStatusPanel.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "app/acquisition/WindowAcquisitionPeers.h"
#include "platform/gfx/Trunc.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "app/acquisition/GammaFileLines.h"
#include "app/acquisition/StatusText.h"
#include "platform/gfx/ShownCapitals.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int32_t kLegendViewFt = 100;    // the curve legend shows near the top of the well
constexpr int32_t kWidestBoxCentre = 900;
constexpr int32_t kQuarterCentreScreenWidth = 1280;

// Profile 136 keeps the full panel while its alternative heading is chosen.
bool CompactPanel(const LogWindow& w)
{
    const uint16_t profile = w.siteProfile;
    return profile == 17 || profile == 88 ||
           (profile == 136 && w.wellSettings.profile136HeaderVariant == 0);
}

// The panel reaches the window's right edge; the stroke panel needs three characters more.
int32_t PanelRight(const LogWindow& w, const paint::LogGeometry& geometry, int32_t right)
{
    const bool strokes =
        w.acquisition.driller->rigClock && w.acquisition.driller->rigClock->strokes;
    return strokes ? right + 3 * geometry.CharWidth() : right;
}

const gfx::Font& HeadingFont(const LogWindow& w)
{
    return w.labelFont;
}

int32_t WholeRate(const Driller& d)
{
    return StoredWholeOr(d.rateFeetPerHour, 0);
}

// Keeps the panel's canvas as the target of the status lines while the panel paints.
class PanelCanvasScope {
public:
    PanelCanvasScope(LogWindow& w, gfx::Canvas& dc) : w_(w), before_(w.acquisitionPeers->statusPanelCanvas)
    {
        w_.acquisitionPeers->statusPanelCanvas = &dc;
        dc.Save();
    }
    ~PanelCanvasScope()
    {
        w_.acquisitionPeers->statusPanelCanvas->Restore();
        w_.acquisitionPeers->statusPanelCanvas = before_;
    }
    PanelCanvasScope(const PanelCanvasScope&) = delete;
    PanelCanvasScope& operator=(const PanelCanvasScope&) = delete;

private:
    LogWindow& w_;
    gfx::Canvas* before_;
};

// The panel of site profiles 17 and 88 (and 136 without its alternative heading): depth, lag,
// rate and file lines, and the drilling box whatever the rig is doing.
void DrawCompactStatusPanel(LogWindow& w, const paint::LogGeometry& geometry, gfx::Canvas& dc);
// " Remote Update Running " above the log, in red.
void DrawRemoteUpdateNote(LogWindow& w, const paint::LogGeometry& geometry);

} // namespace

void DrawDrillingStatusPanel(LogWindow& w, const paint::LogGeometry& geometry, gfx::Canvas& dc)
{
    // No drilling state, nothing to tell.
    if (!w.acquisition.driller)
        return;
    Driller& d = *w.acquisition.driller;
    const PanelCanvasScope scope(w, dc);
    if (geometry.SwitchOn(LogPainter::kSwitchGas) && !w.las.lasImportRunning &&
        w.windowTopDepth < w.startDepth + kLegendViewFt)
        (void)w.PaintCurveLegend(dc);
    if (CompactPanel(w)) {
        DrawCompactStatusPanel(w, geometry, dc);
        return;
    }
    const int32_t cw = geometry.CharWidth();
    const double R = geometry.RowHeight();
    const int32_t top = geometry.LogTopY();
    const int32_t logWidth = geometry.Tracks().logWidth;
    const int32_t right = PanelRight(w, geometry, std::max(w.clientSize.cx - 1, logWidth - 1));
    dc.FillRect(gfx::Rect{0, 0, right, top}, gfx::Brush::Solid(gfx::kWhite));

    dc.SetTextAlign(gfx::TextAlign{gfx::HAlign::Left, gfx::VAlign::Bottom});
    dc.SetTextColor(gfx::kBlack);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetFont(StatusFont(w));
    dc.TextOut(Trunc(1.5 * R), Trunc(7.6 * R), FormatText("FT / HR: %4d", WholeRate(d)));

    // A copy in capitals for the screen: every file of the well is named from the base name.
    dc.SetFont(HeadingFont(w));
    dc.TextOut(Trunc(1.4 * cw), Trunc(top - 2 * R),
               FormatText("LOG FILE= %s%s  FROM %d TO %d   ",
                          gfx::ShownInCapitals(w.wellBaseName).c_str(), ".DVW", w.startDepth,
                          w.currentDepth));
    if (const std::optional<GammaFile> gamma = LoadedGammaFile(w))
        DrawGammaFileLines(dc, w, geometry, *gamma);

    LogTime* clock = d.rigClock.get();
    if (clock && clock->offBottom) {
        // The clock's tick draws the down-time box; a paint made for a live drawing leaves the
        // tick to its own timer.
        if (!w.acquisitionPeers->liveStatusDrawing)
            clock->SetOffBottom();
    } else {
        DrawDrillingBox(dc, w, geometry, std::min(logWidth / 2, kWidestBoxCentre));
    }
    d.ShowDepthStatus();
    (void)d.ShowLagStatus();
    if (w.transfer.remoteMonitorOn)
        DrawRemoteUpdateNote(w, geometry);
}

namespace {

void DrawCompactStatusPanel(LogWindow& w, const paint::LogGeometry& geometry, gfx::Canvas& dc)
{
    Driller& d = *w.acquisition.driller;
    const PanelCanvasScope scope(w, dc);
    const int32_t cw = geometry.CharWidth();
    const double R = geometry.RowHeight();
    const int32_t top = geometry.LogTopY();
    dc.Rectangle(gfx::Rect{0, 0, PanelRight(w, geometry, w.clientSize.cx - 1), top - 1});

    dc.SetTextAlign(gfx::TextAlign{gfx::HAlign::Left, gfx::VAlign::Bottom});
    dc.SetFont(StatusFont(w));
    dc.TextOut(Trunc(1.4 * cw), Trunc(3 * R), FormatText("Depth: %5d ", w.currentDepth));
    (void)d.ShowLagStatus();
    dc.TextOut(Trunc(1.5 * R), Trunc(7.6 * R), FormatText("Ft / Hr: %d ", WholeRate(d)));

    dc.SetFont(HeadingFont(w));
    dc.TextOut(2 * cw, Trunc(top - 0.5 * R),
               FormatText("%s%s  From %d to %d ", w.wellBaseName.c_str(), ".dvw", w.startDepth,
                          w.currentDepth));
    if (const std::optional<GammaFile> gamma = LoadedGammaFile(w))
        DrawGammaFileLine(dc, *gamma, 2 * cw, Trunc(top - 2.5 * R));
    DrawDrillingBox(dc, w, geometry, geometry.Tracks().logWidth / 2);
}

void DrawRemoteUpdateNote(LogWindow& w, const paint::LogGeometry& geometry)
{
    const int32_t centre = w.screenWidth > kQuarterCentreScreenWidth ? w.screenWidth / 4 : w.screenWidth / 2;
    const int32_t y = Trunc(geometry.LogTopY() - 2.5 * geometry.RowHeight());
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetFont(w.dataFont);
        dc.SetTextAlign(gfx::TextAlign{gfx::HAlign::Center, gfx::VAlign::Baseline});
        dc.SetBkMode(gfx::BkMode::Transparent);
        dc.SetTextColor(gfx::kRed);
        dc.TextOut(centre, y, " Remote Update Running ");
        dc.Restore();
    });
}

} // namespace
