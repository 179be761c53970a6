// Formation tops, the target line and the offset gamma curves on the horizontal view.
#include "horizontal/HorzDlg.h"

int32_t HorzDlg::ReadTargets()
{
    // Not yet built: reads the target file's MD and TVD points; reads none.
    return 0;
}

bool HorzDlg::TargetPointsLoaded() const
{
    // Not yet built: whether the target file gave points; none are loaded.
    return false;
}

void HorzDlg::DrawTargetLine()
{
    // Not yet built: draws the target line through the target points; draws nothing.
}

void HorzDlg::DrawTopLines()
{
    // Not yet built: draws the chosen formation tops along their dip; draws nothing.
}

void HorzDlg::DrawTopsLithology()
{
    // Not yet built: fills the bands between the tops with their lithology; draws nothing.
}

bool HorzDlg::LoadCurveFile(const std::string&, int32_t, bool)
{
    // Not yet built: loads a TVD gamma curve file from a TVD on; loads nothing.
    return false;
}

bool HorzDlg::AnchorCurveLoaded() const
{
    // Not yet built: whether the anchor gamma curve is loaded; it is not.
    return false;
}

bool HorzDlg::TargetCurveLoaded() const
{
    // Not yet built: whether the target gamma curve is loaded; it is not.
    return false;
}

void HorzDlg::DrawOffsetGammaCurve()
{
    // Not yet built: draws the anchor gamma curve along the sections; draws nothing.
}

void HorzDlg::LoadDatedTargetCurves()
{
    // Not yet built: loads the dated target gamma curve files; loads nothing.
}

void HorzDlg::DrawTargetCurveSeries()
{
    // Not yet built: draws the target gamma curve series; draws nothing.
}
