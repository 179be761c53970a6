// The data curves of the horizontal view and the tracks drawn beside them: gas, rate, gamma,
// sonic and WRT gamma, slide marks, shows and HD/CA.
#include "horizontal/HorzDlg.h"

void HorzDlg::BuildCurves()
{
    // Not yet built: builds the curve points of the gas, rate and gamma curves; builds none.
}

void HorzDlg::FreeCurveArrays()
{
    // Not yet built: frees the curve points; holds none.
}

void HorzDlg::DrawGasCurves()
{
    // Not yet built: draws the gas curves in the gas track; draws nothing.
}

void HorzDlg::DrawSlideMarks()
{
    // Not yet built: marks the rows drilled sliding; draws nothing.
}

void HorzDlg::DrawRateCurve()
{
    // Not yet built: draws the rate curve in the rate and gamma track; draws nothing.
}

void HorzDlg::DrawGammaCurve()
{
    // Not yet built: draws the gamma curve in the rate and gamma track; draws nothing.
}

void HorzDlg::DrawSonicCurve()
{
    // Not yet built: draws the sonic curve beside the gamma; draws nothing.
}

void HorzDlg::DrawWrtGammaCurve()
{
    // Not yet built: draws the gamma along the well path; draws nothing.
}

void HorzDlg::DrawPorosityTrack()
{
    // Not yet built: draws the porosity shows track; draws nothing.
}

void HorzDlg::DrawFluorescenceTrack()
{
    // Not yet built: draws the fluorescence shows track; draws nothing.
}

void HorzDlg::DrawCutTrack()
{
    // Not yet built: draws the cut shows track; draws nothing.
}

void HorzDlg::DrawHdcaTrack()
{
    // Not yet built: draws the HD/CA track; draws nothing.
}
