#include "charts/ChartDlg.h"
#include "charts/ChartHost.h"
#include "charts/WitsChartDlg.h"

ChartHost::ChartHost() = default;
ChartHost::~ChartHost() = default;

ChartDlg::ChartDlg(LogWindow&, int)
{
    // Not yet built: the gas chart window for the owner.
}

void ChartDlg::Create()
{
    // Not yet built: creates the gas chart window.
}

bool ChartDlg::ReadSettings(int&, gfx::Rect&)
{
    // Not yet built: reads the chart's display setting and placement.
    return false;
}

void ChartDlg::SetDisplay(int)
{
    // Not yet built: takes the chart's display setting.
}

void ChartDlg::Hide()
{
    // Not yet built: hides the chart window.
}

void ChartDlg::Show()
{
    // Not yet built: shows the chart window.
}

void ChartDlg::MoveTo(const gfx::Rect&)
{
    // Not yet built: moves the chart window.
}

bool ChartDlg::Redraw()
{
    // Not yet built: draws the gas chart.
    return false;
}

void ChartDlg::AppendSamples(const CHARTSAMPLE*, int)
{
    // Not yet built: adds the samples to the gas chart at their slots.
}

void ChartDlg::ShowRetentionTimes(const std::array<float, 8>&)
{
    // Not yet built: shows the components' retention times in the gas chart.
}

void ChartDlg::CloseChart()
{
    // Not yet built: frees the gas chart's drawing objects and saves its placement.
}

void WitsChartDlg::CloseChart()
{
    // Not yet built: saves the WITS chart's rectangle and kills its timer.
}

void ChartHost::CmWitsChart()
{
    // Not yet built: opens or closes the WITS chart window.
}
