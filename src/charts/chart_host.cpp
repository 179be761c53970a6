#include "charts/gas/ChartDlg.h"

#include <QWidget>
#include "charts/ChartHost.h"
#include "charts/wits/WitsChartDlg.h"

#include "app/LogWindow.h"
#include "app/commands/CommandIds.h"
#include "platform/ui/WindowMetrics.h"

namespace {

constexpr int kWitsChartDialog = 52;
constexpr int32_t kWitsChartWidth = 1100;

} // namespace

ChartHost::ChartHost() = default;
ChartHost::~ChartHost() = default;

void ChartHost::CmWitsChart()
{
    LogWindow& w = win();
    if (witsChart) {
        witsChart->CloseChart();
        witsChart.reset();
        w.CheckMenuItem(kCmWitsChart, false);
        return;
    }
    witsChart = std::make_unique<WitsChartDlg>(w, kWitsChartDialog);
    witsChart->Create();
    witsChart->Window()->hide();
    // The chart opens over the main window whatever rectangle its layout file keeps.
    witsChart->Window()->setGeometry(w.windowLeft + 50, w.windowTop + ui::CaptionHeight() + 25,
                                     kWitsChartWidth, w.windowHeight - 50);
    witsChart->Window()->show();
    w.CheckMenuItem(kCmWitsChart, true);
    witsChart->ShowFirstImage();
}
