// The real-time gas chart window: opened where it was last left, or closed.
#include <QGuiApplication>

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "charts/gas/ChartDlg.h"
#include "drilling/Driller.h"

namespace {

constexpr int kChartDialog = 49;
constexpr int32_t kSmallestChartSide = 250;

} // namespace

void LogWindow::CmGasChart()
{
    ui::DialogOwner<ChartDlg>& gasChart = charts.gasChart;
    if (gasChart) {
        charts.CloseGasChart();
        CheckMenuItem(kCmGasChart, false);
        InvalidateWindow(true);
        return;
    }
    gasChart = std::make_unique<ChartDlg>(charts, kChartDialog);
    gasChart->Create(false);
    int display = 0;
    gfx::Rect place;
    if (gasChart->ReadSettings(display, place)) {
        gasChart->Hide();
        gasChart->SetDisplay(display);
        gasChart->MoveTo(CorrectedChartPlace(place));
    }
    // A day that cannot be read has been reported: no empty window is left behind.
    if (!gasChart->Redraw()) {
        gasChart.reset();
        return;
    }
    gasChart->Show();
    if (drillingMode) {
        JournalCommand("Open Gas Chart at  %d  %s  %s",
                       acquisition.driller ? acquisition.driller->RigStateText() : std::string());
    }
    CheckMenuItem(kCmGasChart, true);
}

// A chart saved on a screen that is gone, or shrunk to nothing, comes back where it can be seen.
gfx::Rect LogWindow::CorrectedChartPlace(gfx::Rect place) const
{
    const int32_t width = std::max(place.Width(), kSmallestChartSide);
    const int32_t height = std::max(place.Height(), kSmallestChartSide);
    if (place.top >= screenHeight)
        place.top = 100;
    if (QGuiApplication::screens().size() == 1 && place.left > screenWidth)
        place.left = 20;
    return {place.left, place.top, place.left + width, place.top + height};
}
