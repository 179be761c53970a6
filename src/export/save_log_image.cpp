// Save As Image: the command, the interval, the renderers' entry points, the report and the copy
// step.
#include "export/LogImageExport.h"

#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "export/ImageDlg.h"
#include "export/LogImageNames.h"
#include "export/LogImageRender.h"
#include "export/LogImageScreen.h"
#include "paint/LogRenderer.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "services/Notices.h"
#include "services/OpenWellStore.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/HeaderText.h"

namespace {

// Reads the scale from the screen on each call, so the proposed From and the later limits follow
// the log as it is currently shown.
LogImageWell ImageWellOf(const WellStore& well, const LogImageScreen& screen)
{
    return {.startDepth = well.startDepth, .currentDepth = well.currentDepth,
            .scale = screen.CurrentRequest().scaleMode};
}

} // namespace

// Holds references only, so the well store, the notices and the screen must outlive this object.
LogImageExport::LogImageExport(OpenWellStore& well, Notices& notices, LogImageScreen& screen)
    : well_(well), notices_(notices), screen_(screen)
{
}

// Runs the options dialog, then the range dialog, then SaveLogImage. The options come first
// because the proposed From depends on the chosen type. Cancelling either dialog ends the command
// without an image.
void LogImageExport::CmSaveAsImage()
{
    const WellStore& well = well_.Store();
    if (well.dvwPath.empty()) {
        ui::MessageBox("NO Data File", "ERROR");
        return;
    }
    QWidget* const parent = DialogParent(screen_.Surface());
    std::string typeName;
    int type = kLogImageTif;
    int colourMode = kImageColour;
    int compression = 1;
    // The dialog writes straight into the member image300Dpi, while the other choices go to
    // locals.
    ImageDlg options(parent, image300Dpi, typeName, type, colourMode, compression);
    if (options.Execute() != ui::IDOK) {
        image300Dpi = false;
        return;
    }

    std::string fromText = FormatText("%d", ProposedLogImageFrom(ImageWellOf(well, screen_), type));
    std::string toText = FormatText("%d", well.currentDepth);
    int32_t las3Flag = -1;
    int32_t tabFlag = 0;
    // The range dialog's PPM box means nothing for an image: it stays hidden.
    int32_t ppmFlag = -1;
    RangeDlg interval(parent, well, screen_.GasSystem(), fromText, toText, "From", "", "To",
                      "Enter Interval", well.startDepth, well.currentDepth, &las3Flag, &tabFlag,
                      &ppmFlag);
    if (interval.Execute() != ui::IDOK) {
        // The options dialog may already have set the switch; left on, it would apply to the next
        // image drawn.
        image300Dpi = false;
        return;
    }
    const int32_t from = WholeNumberValue(fromText);
    int32_t to = WholeNumberValue(toText);
    // An interval that is empty or upside down runs to the current depth instead: 3000 to 2500 in
    // a well at 5000 becomes 3000 to 5000.
    if (to <= from)
        to = well.currentDepth;
    SaveLogImage(from, to, type, colourMode, compression);
}

void LogImageExport::SaveLogImage(int32_t from, int32_t to, int type, int colourMode,
                                  int compression)
{
    // The row height the image will be drawn with.
    const int32_t rowHeight = image300Dpi ? 30 : screen_.Renderer().rowHeight;
    // The limit is worked out with the row height of the drawing, since taller rows leave room for
    // fewer feet. At 300 dpi that is 30 pixels, whatever the screen uses.
    const LogImageInterval interval = LimitLogImageInterval(ImageWellOf(well_.Store(), screen_),
                                                            from, to, type, rowHeight);
    // Only a cut for height is announced. The 6000-ft JPEG limit and the moves to 10-ft marks
    // change the interval without a message.
    if (interval.cutForHeight)
        ui::MessageBox(FormatText("A %s image holds %d ft of the log at this scale: the image "
                                  "covers %d to %d.",
                                  LogImageExtension(type), interval.to - interval.from,
                                  interval.from, interval.to),
                       "SAVE IMAGE AS");
    // Created after the message box, so the wait cursor does not cover that question; it lasts
    // until the function returns.
    const ui::WaitCursor wait;
    (void)RenderLogImage(interval.from, interval.to, type, colourMode, compression, 1);
}

// The screen's scale mode, not an argument, decides which renderer runs. For the coarse scales the
// answer is 1 whatever the outcome, so it cannot be read as a depth there.
int32_t LogImageExport::RenderLogImage(int32_t from, int32_t to, int type, int colourMode,
                                       int compression, int heading)
{
    const int scaleMode = screen_.CurrentRequest().scaleMode;
    if (scaleMode == 3 || scaleMode == 4) {
        (void)RenderLogImageCoarse(from, to, type, colourMode, compression, heading);
        return 1;
    }
    notices_.JournalCommand("Start Save As Image at  %d  %s  ");
    const int32_t last = Render({.from = from, .to = to, .type = type, .colourMode = colourMode,
                                 .compression = compression, .heading = heading != 0,
                                 .coarse = false});
    // No closing entry is written when nothing was drawn. A file that was drawn but failed to save
    // still gets one, because Render returns the last depth in that case too.
    if (last != 0)
        notices_.JournalCommand("Close Save As Image at  %d  %s  ");
    return last;
}

// Sets the coarse flag without checking the scale mode and writes no journal entries, so a direct
// caller must make sure that the screen is at mode 3 or 4.
int32_t LogImageExport::RenderLogImageCoarse(int32_t from, int32_t to, int type, int colourMode,
                                             int compression, int heading)
{
    return Render({.from = from, .to = to, .type = type, .colourMode = colourMode,
                   .compression = compression, .heading = heading != 0, .coarse = true});
}

int32_t LogImageExport::Render(const log_image::Request& request)
{
    // The 300-dpi choice was for this image.
    const bool dpi300 = image300Dpi;
    // Cleared before the drawing starts, so the switch is used up even when no image can be had.
    image300Dpi = false;
    const log_image::Saved saved = log_image::Render(well_, screen_, request, dpi300);
    // An empty path means there is no image, and log_image::Render has already told the user why.
    // The path of the previous image stays in logImagePath.
    if (saved.path.empty())
        return 0;
    // Must be stored before ReportSave, which reads the member for its messages and for the copy.
    // It is set even when the save failed.
    logImagePath = saved.path;
    ReportSave(request, saved.result);
    return saved.lastDepth;
}

// A result of 0 is success; any other value is shown as an error code, and no copy is offered
// then.
void LogImageExport::ReportSave(const log_image::Request& request, int result)
{
    if (result != 0) {
        ui::MessageBox(FormatText("Error code= %d, file save failed on\n%s", result,
                                  logImagePath.c_str()),
                       "", ui::MB_OK);
        return;
    }
    const char* format = request.coarse
                             ? "FILE HAS BEEN SAVED TO\n%s\n TO SAVE TO ANOTHER LOCATION CLICK OK"
                             : "FILE HAS BEEN SAVED TO\n%s\nTO SAVE TO ANOTHER LOCATION CLICK OK";
    if (ui::MessageBox(FormatText(format, logImagePath.c_str()), "SAVE IMAGE AS",
                       ui::MB_OKCANCEL) == ui::IDOK)
        CopyImageFileAs(logImagePath, request.type);
}

void LogImageExport::CopyImageFileAs(const std::string& path, int type)
{
    const WellStore& well = well_.Store();
    static constexpr const char* kFilters[kLogImageTypeCount] = {
        "BMP Files (*.bmp)|*.BMP|", "JPG Files (*.jpg)|*.JPG|", "TIF Files (*.tif)|*.TIF|",
        "PNG Files (*.png)|*.PNG|", "GIF Files (*.gif)|*.GIF|"};
    // The type indexes both tables, so a number outside them gets an empty filter and extension
    // instead.
    const bool known = type >= 0 && type < kLogImageTypeCount;
    const ui::OpenFileRequest request{.filter = known ? kFilters[type] : "",
                                      .defaultExtension = known ? LogImageExtension(type) : "",
                                      .folder = well.dataFolder};
    const std::optional<std::string> chosen = ui::GetSaveFileName(request, path);
    if (chosen) {
        // The inner block ends the wait cursor before a failure message can appear. The saved
        // image stays in the data folder either way, which is why the message can point to it.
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
    (void)sys::ChangeCurrentFolder(well.wellFolder);
}
