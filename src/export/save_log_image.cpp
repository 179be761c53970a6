// Save As Image: the command, the interval, the renderers' entry points and the copy step.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "export/ImageDlg.h"
#include "export/LogImageNames.h"
#include "export/LogImageRender.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/HeaderText.h"

namespace {

LogImageWell ImageWellOf(const LogWindow& w)
{
    return {.startDepth = w.startDepth, .currentDepth = w.currentDepth, .scale = w.scaleMode};
}

// The row height the image will be drawn with.
int32_t ImageRowHeight(const LogWindow& w)
{
    return w.image300Dpi ? 30 : w.rowHeight;
}

} // namespace

void PrintHost::CmSaveAsImage()
{
    LogWindow& w = win();
    if (w.dvwPath.empty()) {
        ui::MessageBox("NO Data File", "ERROR");
        return;
    }
    std::string typeName;
    int type = kLogImageTif;
    int colourMode = kImageColour;
    int compression = 1;
    ImageDlg options(w, typeName, type, colourMode, compression);
    if (options.Execute() != ui::IDOK) {
        w.image300Dpi = false;
        return;
    }

    std::string fromText = FormatText("%d", ProposedLogImageFrom(ImageWellOf(w), type));
    std::string toText = FormatText("%d", w.currentDepth);
    int32_t las3Flag = -1;
    int32_t tabFlag = 0;
    // The range dialog's PPM box means nothing for an image: it stays hidden.
    int32_t ppmFlag = -1;
    RangeDlg interval(DialogParent(w.surface), w, w.gasSystem, fromText, toText, "From", "", "To",
                      "Enter Interval", w.startDepth, w.currentDepth, &las3Flag, &tabFlag,
                      &ppmFlag);
    if (interval.Execute() != ui::IDOK) {
        w.image300Dpi = false;
        return;
    }
    const int32_t from = WholeNumberValue(fromText);
    int32_t to = WholeNumberValue(toText);
    if (to <= from)
        to = w.currentDepth;
    SaveLogImage(from, to, type, colourMode, compression);
}

void PrintHost::SaveLogImage(int32_t from, int32_t to, int type, int colourMode, int compression)
{
    LogWindow& w = win();
    const LogImageInterval interval =
        LimitLogImageInterval(ImageWellOf(w), from, to, type, ImageRowHeight(w));
    if (interval.cutForHeight)
        ui::MessageBox(FormatText("A %s image holds %d ft of the log at this scale: the image "
                                  "covers %d to %d.",
                                  LogImageExtension(type), interval.to - interval.from,
                                  interval.from, interval.to),
                       "SAVE IMAGE AS");
    const ui::WaitCursor wait;
    (void)RenderLogImage(interval.from, interval.to, type, colourMode, compression, 1);
}

int32_t PrintHost::RenderLogImage(int32_t from, int32_t to, int type, int colourMode,
                                  int compression, int heading)
{
    LogWindow& w = win();
    if (w.scaleMode == 3 || w.scaleMode == 4) {
        (void)RenderLogImageCoarse(from, to, type, colourMode, compression, heading);
        return 1;
    }
    w.JournalCommand("Start Save As Image at  %d  %s  ");
    const int32_t last = log_image::Render(w, {.from = from, .to = to, .type = type,
                                               .colourMode = colourMode,
                                               .compression = compression,
                                               .heading = heading != 0, .coarse = false});
    if (last != 0)
        w.JournalCommand("Close Save As Image at  %d  %s  ");
    return last;
}

int32_t PrintHost::RenderLogImageCoarse(int32_t from, int32_t to, int type, int colourMode,
                                        int compression, int heading)
{
    return log_image::Render(win(), {.from = from, .to = to, .type = type,
                                     .colourMode = colourMode, .compression = compression,
                                     .heading = heading != 0, .coarse = true});
}

void PrintHost::CopyImageFileAs(const std::string& path, int type)
{
    LogWindow& w = win();
    static constexpr const char* kFilters[kLogImageTypeCount] = {
        "BMP Files (*.bmp)|*.BMP|", "JPG Files (*.jpg)|*.JPG|", "TIF Files (*.tif)|*.TIF|",
        "PNG Files (*.png)|*.PNG|", "GIF Files (*.gif)|*.GIF|"};
    const bool known = type >= 0 && type < kLogImageTypeCount;
    const ui::OpenFileRequest request{.filter = known ? kFilters[type] : "",
                                      .defaultExtension = known ? LogImageExtension(type) : "",
                                      .folder = w.dataFolder};
    const std::optional<std::string> chosen = ui::GetSaveFileName(request, path);
    if (chosen) {
        sys::Result copied;
        {
            const ui::WaitCursor wait;
            copied = sys::CopyFile(path, *chosen, true);
        }
        if (!copied)
            ui::MessageBox(FormatText("Copy Failed, file can be still opened or copied from the "
                                      "Drevano Dir \n%s",
                                      path.c_str()),
                           *chosen);
    }
    (void)sys::ChangeCurrentFolder(w.wellFolder);
}
