// Timer 9 while drilling: pictures dropped for the well.
#include "app/LogWindow.h"

#include "platform/sys/Clock.h"

// Imports the pictures dropped for the well and lists them again, unless a dialog, editor, drag or
// popup holds it back; a held-back call changes nothing.
bool LogWindow::PictureHandOffHeldBack() const
{
    return entryDialogOpen || inPlaceEditorOpen || commandDialogOpen || rightMemoEditOpen ||
           memoEditBoxOpen || reportDragActive || memoBoxDragActive || rubberBandActive ||
           accessoryPaletteOpen || accessoryDragActive || popupOpen;
}

void LogWindow::PictureHandOff()
{
    if (PictureHandOffHeldBack())
        return;
    // Set before the check for pictures, so localTime advances even when none were dropped.
    localTime = sys::LocalTime();
    if (!transfer.PicturesDropped())
        return;
    transfer.ImportDroppedPictures(wellBaseName);
    ListPictures();
}
