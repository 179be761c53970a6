// The window's side of the well store: the running program's facts the store asks for, and what
// the window does after each store operation.
#include <algorithm>
#include <cstdint>

#include "app/LogWindow.h"
#include "app/opening/UnreadableText.h"
#include "common/WindowMessages.h"
#include "common/WindowSurface.h"
#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"

RunningFacts::DrillingFigures LogWindow::CurrentDrillingFigures() const
{
    if (!acquisition.driller)
        return {};
    return {static_cast<int>(acquisition.driller->rateFeetPerHour),
            acquisition.driller->minutesCounter / 60.0};
}

std::string LogWindow::OwnUserProfilePath() const
{
    return transfer.UserProfilePath(userName);
}

std::string LogWindow::GasMonitorSettingsFile() const
{
    return acquisition.GasMonCfgPath();
}

void LogWindow::WellFileToCopy(std::string_view extension, std::string_view folder)
{
    (void)transfer.CopyWellFileToFolder(extension, folder);
}

void LogWindow::WellNamed()
{
    SetPictureFolder();
}

void LogWindow::DerivedWellNamed()
{
    drillingMode = false;
}

void LogWindow::CaptionChanged(Caption caption)
{
    if (caption == Caption::WellPath) {
        windowTitle = "Drevano    " + dvwPath;
        return;
    }
    windowTitle = "Drevano    " + captionText;
    if (surface)
        surface->SetCaption(windowTitle);
}

void LogWindow::DepthRangeRead()
{
    if (windowTopDepth < startDepth || windowTopDepth > currentDepth)
        windowTopDepth = static_cast<int32_t>(
            std::max<int64_t>(INT32_MIN, static_cast<int64_t>(currentDepth) - windowTopOffset));
}

void LogWindow::DepthFileRepaired(bool descriptionSpacers)
{
    // The lithology entry goes on from the last lithology the file holds.
    lithologyLoggedDepth = depthFacts.lastLithologyDepth;
    if (descriptionSpacers)
        RemoveDescriptionSpacers();
    fullRedrawPending = true;
    if (!firstPaintPending && surface)
        surface->Invalidate(true);
}

void LogWindow::RecordsRewritten()
{
    fullRedrawPending = true;
}

void LogWindow::HeaderRead(const WELLHEADER& header)
{
    SelectOperatorFromHeader(header);
}

void LogWindow::OperatorPresetsMatched(const std::array<bool, 3>& presets)
{
    operatorPresetA = presets[0];
    operatorPresetB = presets[1];
    operatorPresetC = presets[2];
}

void LogWindow::OperatorLinesCopied()
{
    (void)InitColourTable(0);
}

void LogWindow::LagTableSaved(const LAGTABLE& table)
{
    if (acquisition.driller)
        acquisition.driller->lagData = table;
}

void LogWindow::WellRewriteStarting(std::string_view reason)
{
    // The backup runs only while no editor holds the well; the rewrite then holds it.
    busyEditing = false;
    (void)transfer.AutoBackupWellFiles(reason, false);
    busyEditing = true;
}

void LogWindow::WellRewriteEnded()
{
    busyEditing = false;
}

void LogWindow::WellCopied(const std::string& pictureFolder, const std::string& targetName,
                           int32_t depthLimit)
{
    (void)transfer.CopyPicturesFromFolder(pictureFolder, targetName, depthLimit);
}

void LogWindow::DamagedFileSetAside(const DamagedFile& file)
{
    const std::string kept = file.keptAs.empty()
                                 ? "It could not be kept aside: " + file.notKeptReason + ";"
                                 : "It is kept as " + file.keptAs + ";";
    std::string text =
        file.path + "\nis damaged: " + file.fault + ".\n" + kept + "\n" + file.replacement + ".";
    if (file.foundByIntake) {
        TellWithoutWaiting(std::move(text), "Damaged File");
        return;
    }
    ui::MessageBox(text, "Damaged File");
}

void LogWindow::UnreadableFileFound(const UnreadableFile& file)
{
    // Found by a read anywhere, a paint's too: told when the window is free, never from within.
    TellWithoutWaiting(CannotBeReadText(file.path, file.reason) +
                           "\nWhat it holds is not used, and nothing is written over it while the "
                           "well is open.",
                       kUnreadableFileCaption);
}

void LogWindow::IntakeNotice(std::string text, std::string caption)
{
    TellWithoutWaiting(std::move(text), std::move(caption));
}

void LogWindow::TellWithoutWaiting(std::string text, std::string caption)
{
    waitingNotices.push_back({std::move(text), std::move(caption)});
    messages->Post(WM_WAITING_NOTICE);
}

void LogWindow::EvWaitingNotice(std::uintptr_t, std::intptr_t)
{
    if (waitingNotices.empty())
        return;
    // Taken off first: a notice posted while this box waits is shown after it, by its own message.
    const WaitingNotice notice = std::move(waitingNotices.front());
    waitingNotices.pop_front();
    ui::MessageBox(notice.text, notice.caption);
}
