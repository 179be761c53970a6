// Services of later parts of the shell, and of the well file store and the painting, that the
// start, the close and the message table call before those parts are built.
#include "app/LogWindow.h"
#include "app/QBTNDLG.h"

void QBTNDLG::SetCustomTrackCaption(const char*)
{
    // Not yet built: sets the caption of the quick-view bar's custom-track button.
}

void QBTNDLG::SavePosition()
{
    // Not yet built: stores the quick-view bar's position into the well settings.
}

void LogWindow::CmTestGasValues()
{
    // Not yet built: runs the test-gas values dialog on the last depth record.
}

void LogWindow::CmDataAsText()
{
    // Not yet built: opens the data-as-text window, or the lag-table list with Ctrl while drilling.
}

void LogWindow::CmElogDataAsText()
{
    // Not yet built: opens the e-log data-as-text window.
}

void LogWindow::CmJumpToTop(int)
{
    // Not yet built: scrolls the log to the formation top of the menu item.
}

void LogWindow::CmEditTops()
{
    // Not yet built: runs the formation tops editor.
}

void LogWindow::CmOpenRecent(int)
{
    // Not yet built: opens the recent well of the menu item.
}

void LogWindow::CmRemoteMonitor()
{
    // Not yet built: switches the remote monitor on or off.
}

void LogWindow::CmGasAsPercent()
{
    // Not yet built: switches the gas-as-percent display on or off.
}

void LogWindow::CmOffsetRop()
{
    // Not yet built: switches the offset well's rate on or off.
}

void LogWindow::CmLagCalculator()
{
    // Not yet built: runs the lag calculator.
}

void LogWindow::CmLiveUsers()
{
    // Not yet built: runs the live user setup.
}

void LogWindow::CmAbout()
{
    // Not yet built: shows the About box.
}

void LogWindow::CmToggleZoom()
{
    // Not yet built: shows or hides the zoom view.
}

void LogWindow::CmNewFeatures()
{
    // Not yet built: opens the list of new features.
}

void LogWindow::CmManual()
{
    // Not yet built: opens the manual.
}

void LogWindow::CmLithLegend()
{
    // Not yet built: shows or hides the lithology legend.
}

void LogWindow::CmGasChart()
{
    // Not yet built: opens or closes the gas chart window.
}

void LogWindow::CmAlarms()
{
    // Not yet built: runs the alarm setup in drilling mode.
}

void LogWindow::CmOutline()
{
    // Not yet built: runs the outline dialog.
}

void LogWindow::CmFileOpen()
{
    // Not yet built: asks for a well and opens it.
}

void LogWindow::CmFileSaveAs()
{
    // Not yet built: saves the well under another name, or backs it up in drilling mode.
}

void LogWindow::CmChangeFileName()
{
    // Not yet built: renames the open well.
}

void LogWindow::CmFileNew()
{
    // Not yet built: creates a new well.
}

void LogWindow::CmPlugBack()
{
    // Not yet built: plugs the well back for a horizontal or a sidetrack.
}

void LogWindow::CmAdjustFileDepth()
{
    // Not yet built: adjusts the file depth.
}

void LogWindow::CmCorrectFileDepth()
{
    // Not yet built: corrects or appends the file depth.
}

void LogWindow::CmImportMudlogData()
{
    // Not yet built: imports mud-log data.
}

void LogWindow::CmImportRopText()
{
    // Not yet built: imports drilling rates from a text file.
}

void LogWindow::CmCheckFileDepths()
{
    // Not yet built: checks the depths of the record file.
}

void LogWindow::CmInsertDeleteRecords()
{
    // Not yet built: inserts or deletes records.
}
