// The custom-track state itself: made for the screen or a printer, refreshed from the well's
// files.
#include "curves/custom/CUSTOMDATA.h"

#include <algorithm>

#include "app/LogWindow.h"

namespace {

// Printed heading texts never get smaller than this, whatever the printer.
constexpr int32_t kSmallestPrintFont = 20;
constexpr int32_t kScreenFontHeight = 13;

gfx::Font ArialOf(int32_t height) { return gfx::Font{"Arial", height, 0, 0, 400}; }

// The number of tracks drawn while drilling, so that the live rows keep up.
constexpr int32_t kTracksDrawnWhileDrilling = 10;
constexpr uint16_t kLiveWellProfile = 23;

} // namespace

CUSTOMDATA::CUSTOMDATA(LogWindow& window, const paint::LogGeometry& geometry, int printingState)
    : printing(printingState != 0 ? 1 : 0), screenFont(ArialOf(kScreenFontHeight)),
      printFont(ArialOf(std::max(window.printWidthUnit, kSmallestPrintFont))),
      bandColor{gfx::Rgb(255, 255, 255), gfx::Rgb(50, 255, 255), gfx::Rgb(0, 210, 210),
                gfx::Rgb(0, 255, 0), gfx::Rgb(0, 0, 0)},
      owner_(window), geometry_(geometry)
{
    for (PenTable* table : {&drawPen, &screenPen, &printPen, &horzPen})
        for (auto& trackPens : *table)
            trackPens.fill(gfx::Pen::Null());
}

void CUSTOMDATA::Refresh()
{
    LogWindow& w = owner_;
    xrfBuffer = std::vector<XRFRECORD>();
    xrfCount = 0;
    xrfLastDepth = 0;
    if (w.features.xrf && w.FileExists(w.xrfPath))
        (void)LoadXrf();
    else
        w.customStackedTrack = false;
    LayOutTracks();
    LAGTABLE lag{};
    if (w.LoadLagTable(lag))
        lagTable = lag;
}

void CUSTOMDATA::TakeLagData(const LAGTABLE& lag) { lagTable = lag; }

int32_t CUSTOMDATA::DrawnTrackCount() const
{
    const LogWindow& w = owner_;
    int32_t count = trackCount;
    if (w.drillingMode && w.siteProfile != kLiveWellProfile)
        count = std::min(count, kTracksDrawnWhileDrilling);
    return std::max(count, 1);
}
