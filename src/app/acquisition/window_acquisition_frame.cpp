/*
 * Passes menu ticks, menu rebuilds and the import items on to the log window, returning its
 * rebuild result unchanged.
 */
#include "app/acquisition/WindowAcquisitionFrame.h"

#include "app/LogWindow.h"

void WindowAcquisitionFrame::CheckMenuItem(int id, bool checked)
{
    window_.CheckMenuItem(id, checked);
}

int WindowAcquisitionFrame::RebuildMenu(int part)
{
    return window_.RebuildMenu(part);
}

void WindowAcquisitionFrame::AddImportMenuItems()
{
    window_.AddImportMenuItems();
}
