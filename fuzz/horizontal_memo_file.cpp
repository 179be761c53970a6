// The horizontal view's memo file ("FUZZ.hxt") as the view reads it: cleaned, sorted, numbered
// and written back, its template marks taken, then its memos drawn into a small view image.
#include "FuzzSupport.h"

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    const std::string path = fuzz::WriteInput("FUZZ.hxt", data, size);

    HorzDlg view(w, w.PageGeometry(), HorzDlg::kResourceId, 0);
    view.memoPath = path;
    (void)view.ReadMemos();
    view.imageWidth = 600;
    view.imageHeight = 400;
    view.workingImage = gfx::Bitmap(view.imageWidth, view.imageHeight);
    view.firstMd = 0;
    view.lastMd = 100000;
    view.layout.gasBottom = 100;
    view.layout.sectionPlotBottom = 300;
    view.settings.drawMemos = 1;
    (void)view.DrawMemos();
    return 0;
}
