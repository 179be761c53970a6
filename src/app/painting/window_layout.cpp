// The window's layout of its log: the renderer lays the page out for the screen, and the window
// keeps what the layout found and fits its depth scroll bar to it.
#include "app/LogWindow.h"

void LogWindow::ApplyLogLayout(uint16_t profile, int32_t rowHeight)
{
    const LayoutOutcome outcome = LayOutPage(profile, rowHeight, gasSystem);
    screenWidth = outcome.screenWidth;
    gasSystem = outcome.gasSystem;
    if (outcome.alternateTrackLayoutEnded)
        alternateTrackLayout = false;
    if (!firstPaintPending)
        RecreateDepthScrollBar();
}

void LogWindow::SetBlockSizes() { screenWidth = LayOutBlocks(); }
