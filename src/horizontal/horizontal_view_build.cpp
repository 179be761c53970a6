// Building the horizontal view image from the depth records and showing it in the window.
#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"

int HorzDlg::Recompute(bool)
{
    // Not yet built: loads the records, fixes the view's geometry and draws every layer into the
    // image pair. Draws nothing yet; answers whether the survey scan found horizontal data.
    return owner.horizontalSectionFound ? 1 : 0;
}

int HorzDlg::BlitView(int32_t)
{
    // Not yet built: copies the working image onto the window surface; copies nothing.
    return 0;
}

void HorzDlg::CmZoomIn()
{
    // Not yet built: moves "Draw From (depth)" down and rebuilds the view.
}

void HorzDlg::CmZoomOut()
{
    // Not yet built: moves "Draw From (depth)" up and rebuilds the view.
}
