// Services of later parts of the shell, and of the well file store and the painting, that the
// start, the close and the message table call before those parts are built.
#include "app/LogWindow.h"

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

void LogWindow::LoadOffsetWellRecords()
{
    // Not yet built: reads the offset well's records for its rate curve.
}
