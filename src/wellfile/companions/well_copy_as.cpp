// Copying a well under a new name: the record file, its companions and its cuttings pictures.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

// Copied after the record file, in this order.
constexpr std::array<const char*, 21> kCompanionExtensions = {
    ".hdr", ".rpt", ".sho", ".dst", ".topx", ".dvc", ".hor", ".qpt", ".dvx", ".mem", ".hxt",
    ".fit", ".xrf", ".grdx", ".cfg", ".lfg", ".lag", ".sch", ".clr", ".trg", ".bit"};

// The path without its extension (the name's last "."), whatever was typed after it.
std::string BaseOf(const std::string& path)
{
    const std::string name = sys::NameOf(path);
    const std::size_t dot = name.rfind('.');
    return sys::FolderOf(path) + (dot == std::string::npos ? name : name.substr(0, dot));
}

// Copies one file of the well, overwriting; a refusal is shown with the system's reason.
bool CopyOneFile(const std::string& from, const std::string& to, const std::string& dataFolder)
{
    const sys::Result copied = sys::CopyFile(from, to, true);
    if (copied)
        return true;
    ui::MessageBox(FormatText("Copy Failed,\n\r %s to %s\n\r", from.c_str(), to.c_str()) +
                       copied.error,
                   "File Copy Error ");
    (void)sys::ChangeCurrentFolder(dataFolder);
    return false;
}

} // namespace

int WellStore::CopyWellAs(std::string& source, std::string& target, int32_t depthLimit)
{
    const std::string sourceBase = BaseOf(sys::NativePath(source));
    const std::string targetBase = BaseOf(sys::NativePath(target));
    source = sourceBase + ".dvw";
    target = targetBase + ".dvw";
    const std::string pictureFolder =
        sys::FolderOf(sourceBase) + "bitmaps/" + sys::NameOf(sourceBase);

    // A well another copy holds is that copy's: nothing is copied over it. Held through the
    // copy, so that no copy opens the target half-made.
    sys::WellLock targetLock;
    if (!targetLock.Take(target)) {
        ui::MessageBox(targetLock.HeldElsewhereText() + ".\n\nNothing was copied over it.",
                       "Well Open Elsewhere");
        return 0;
    }
    if (!CopyOneFile(source, target, dataFolder))
        return 0;
    // A companion the well has goes with it: a copy without it (a full drive) is no copy of the
    // well, and is told as the record file's would be. A missing companion is no error.
    std::vector<std::pair<std::string, std::string>> along;
    for (const char* extension : kCompanionExtensions)
        along.emplace_back(sourceBase + extension, targetBase + extension);
    if (running_.RunsDrillingMode()) {
        // The gas monitor reads its settings from the well's folder, so the copy takes them
        // along when it goes to another folder.
        const std::string gasSettings = running_.GasMonitorSettingsFile();
        if (sys::FolderOf(targetBase) != sys::FolderOf(gasSettings))
            along.emplace_back(gasSettings, sys::FolderOf(targetBase) + sys::NameOf(gasSettings));
        along.emplace_back(sys::JoinPath(dataFolder, wellBaseName + "-sri.txt"),
                           targetBase + "-sri.txt");
    }
    for (const auto& [from, to] : along)
        if (sys::Exists(from) && !CopyOneFile(from, to, dataFolder))
            return 0;
    // Only a whole copy is one that Restore may take.
    if (running_.RunsDrillingMode())
        lastWellCopyPath = target;
    listener_.WellCopied(pictureFolder, sys::NameOf(targetBase), depthLimit);
    return 1;
}
