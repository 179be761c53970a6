#include "charts/ChartDlg.h"
#include "charts/ChartHost.h"
#include "charts/WitsChartDlg.h"

ChartHost::ChartHost() = default;
ChartHost::~ChartHost() = default;

void WitsChartDlg::CloseChart()
{
    // Not yet built: saves the WITS chart's rectangle and kills its timer.
}

void ChartHost::CmWitsChart()
{
    // Not yet built: opens or closes the WITS chart window.
}
