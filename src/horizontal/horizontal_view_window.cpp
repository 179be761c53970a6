// Services of the horizontal view window that the log paint and the quick-view bar call before
// they are built.
#include "horizontal/HorzDlg.h"

bool HorzDlg::IsVisible() const
{
    // Not yet built: true while the horizontal view shows on screen.
    return false;
}

void HorzDlg::SetFocus()
{
    // Not yet built: gives the keyboard focus to the horizontal view.
}

int HorzDlg::ToggleSurveyLabels()
{
    // Not yet built: flips the survey-label switch and rebuilds the view image.
    return 0;
}

bool HorzDlg::SurveyLabelsShown() const
{
    // Not yet built: the view's survey-label switch.
    return false;
}

bool HorzDlg::DrawLithInOrderEntered() const
{
    // Not yet built: the view's "Draw Lith In Order Entered" switch.
    return false;
}

float HorzDlg::HorizontalScale() const
{
    // Not yet built: the view's horizontal scale.
    return 0;
}

int32_t HorzDlg::StartDepth() const
{
    // Not yet built: the depth at the top of the horizontal view.
    return 0;
}

bool HorzDlg::FullHeaderChoice() const
{
    // Not yet built: the view's own choice of the full printed header.
    return false;
}

void HorzDlg::MoveDownWhilePrinting(int32_t)
{
    // Not yet built: hides the view window, moves it and shows it again.
}
