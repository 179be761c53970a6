/*
 * Stands between the main window, the open well's services and the chart windows. The pointer to a
 * chart window doubles as its open state: the WITS command closes the window when the pointer is
 * set and builds one when it is not, and samples or retention times that arrive without a gas
 * chart are dropped. Closing first lets the window run its own CloseChart and then destroys it.
 * The store and the WITS folder are asked of their services at each call, not remembered here.
 */
#include "charts/ChartHost.h"

#include <QWidget>

#include "charts/ChartFrame.h"
#include "charts/gas/ChartDlg.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/ui/WindowMetrics.h"
#include "services/OpenWellStore.h"
#include "services/WellWitsFolder.h"

namespace {

constexpr int kWitsChartDialog = 52;
constexpr int32_t kWitsChartWidth = 1100;

} // namespace

ChartHost::ChartHost(OpenWellStore& well, const WellWitsFolder& witsFolder,
                     WellClockZone& wellClock, const RunMode& mode,
                     const SharedFolderModes& sharedFolders, Notices& told,
                     RedrawRequests& redraws, const LocalClock& clock, ChartFrame& frame,
                     ChartAcquisition& instruments, ChartDayWatch& dayWatch)
    : well_(well), witsFolder_(witsFolder), wellClock_(wellClock), mode_(mode),
      sharedFolders_(sharedFolders), told_(told), redraws_(redraws), clock_(clock), frame_(frame),
      instruments_(instruments), dayWatch_(dayWatch)
{
}

ChartHost::~ChartHost() = default;

WellStore& ChartHost::Store()
{
    return well_.Store();
}

std::string ChartHost::WitsFolder() const
{
    return witsFolder_.WitsFolder();
}

void ChartHost::CmWitsChart()
{
    if (witsChart) {
        CloseWitsChart();
        frame_.TickChartCommand(ChartFrame::Chart::Wits, false);
        return;
    }
    witsChart = std::make_unique<WitsChartDlg>(*this, kWitsChartDialog);
    witsChart->Create();
    // Hidden while it is moved, so that it is shown again at its final place.
    witsChart->Window()->hide();
    // The chart opens over the main window whatever rectangle its layout file keeps.
    const gfx::Rect main = frame_.MainWindowPlace();
    // The height follows the main window, less 50 pixels, while the width is fixed.
    witsChart->Window()->setGeometry(main.left + 50, main.top + ui::CaptionHeight() + 25,
                                     kWitsChartWidth, main.Height() - 50);
    witsChart->Window()->show();
    frame_.TickChartCommand(ChartFrame::Chart::Wits, true);
    witsChart->ShowFirstImage();
}

void ChartHost::CloseGasChart()
{
    if (!gasChart)
        return;
    // CloseChart saves the window's place and settings, so it has to run while the window still
    // exists.
    gasChart->CloseChart();
    gasChart.reset();
}

void ChartHost::CloseWitsChart()
{
    if (!witsChart)
        return;
    witsChart->CloseChart();
    witsChart.reset();
}

void ChartHost::ShowArrivingSamples(const CHARTSAMPLE* samples, int count)
{
    if (gasChart)
        gasChart->AppendSamples(samples, count);
}

void ChartHost::ShowRetentionTimes(const std::array<float, 8>& peakTimes)
{
    if (gasChart)
        gasChart->ShowRetentionTimes(peakTimes);
}
