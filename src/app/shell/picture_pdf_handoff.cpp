// Timer 9 while drilling: pictures dropped for the well, and the PDF files of printouts.
#include "app/LogWindow.h"

#include "platform/sys/Clock.h"

bool LogWindow::PictureHandOffHeldBack() const
{
    return entryDialogOpen || inPlaceEditorOpen || commandDialogOpen || rightMemoEditOpen ||
           memoEditBoxOpen || reportDragActive || memoBoxDragActive || rubberBandActive ||
           accessoryPaletteOpen || accessoryDragActive || popupOpen;
}

void LogWindow::PictureAndPdfHandOff()
{
    if (PictureHandOffHeldBack())
        return;
    localTime = sys::LocalTime();
    if (PicturesDropped()) {
        ImportDroppedPictures(wellBaseName);
        ListPictures();
        return;
    }
    HandOffPrintedPdfs(false);
}
