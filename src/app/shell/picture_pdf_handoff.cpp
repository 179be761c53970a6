// Timer 9 while drilling: pictures dropped for the well, and the PDF files of printouts.
#include "app/LogWindow.h"

#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"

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
    const std::string printedPdf = dataFolder + "Drevano.pdf";
    if (pdfRenamePending && sys::Exists(printedPdf)) {
        // The rename replaces the target in one step, so no wait for its deletion is needed.
        if (sys::MoveFile(printedPdf, pdfRenameTarget, true))
            pdfRenamePending = false;
    }
    if (printoutName.empty())
        return;
    const std::string printoutPdf = dataFolder + printoutName + ".pdf";
    if (!pdfMovePending) {
        (void)sys::DeleteFile(printoutPdf);
        return;
    }
    // The send folder beneath the data folder receives the printed files.
    if (sys::MoveFile(printoutPdf, dataFolder + "sendfile/" + printoutName + ".pdf", true))
        pdfMovePending = false;
}
