// The reader of the custom track layout file (.grdx) and what is laid out from it: the loader,
// the screen and the printer layouts and a track moved from its heading. The first byte chooses
// the track moved, its direction and the printer; the rest is the file.
#include "FuzzSupport.h"

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    w.startDepth = 1000;
    w.currentDepth = 1010;
    const uint8_t choice = data[0];
    fuzz::WriteInput("FUZZ.grdx", data + 1, size - 1);

    (void)w.LoadCustomTrackLayout(0);
    CUSTOMDATA& screen = *w.screenCustomData;
    screen.Refresh();

    w.printWidthUnit = 30;
    w.printDotsPerInch = (choice & 1) != 0 ? 305 : 300;
    w.pdfPrinter = (choice & 2) != 0;
    CUSTOMDATA printer(w, w.PageGeometry(), 1);
    printer.Refresh();

    screen.MoveTrack((choice >> 3) % 16, (choice & 4) != 0 ? 2 : 1);
    w.screenCustomData.reset();
    return 0;
}
