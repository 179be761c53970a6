// Copying a well under a new name: the record file, its companions and its cuttings pictures.
#include <array>
#include <string>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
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

} // namespace

int WellStore::CopyWellAs(std::string& source, std::string& target, int32_t depthLimit)
{
    const std::string sourceBase = BaseOf(sys::NativePath(source));
    const std::string targetBase = BaseOf(sys::NativePath(target));
    source = sourceBase + ".dvw";
    target = targetBase + ".dvw";
    const std::string pictureFolder =
        sys::FolderOf(sourceBase) + "bitmaps/" + sys::NameOf(sourceBase);

    if (const sys::Result copied = sys::CopyFile(source, target, true); !copied) {
        ui::MessageBox(FormatText("Copy Failed,\n\r %s to %s\n\r", source.c_str(), target.c_str()) +
                           copied.error,
                       "File Copy Error ");
        (void)sys::ChangeCurrentFolder(dataFolder);
        return 0;
    }
    if (running_.RunsDrillingMode())
        lastWellCopyPath = target;
    // Missing or refused companions are not errors of the copy.
    for (const char* extension : kCompanionExtensions) {
        if (sys::Exists(sourceBase + extension))
            (void)sys::CopyFile(sourceBase + extension, targetBase + extension, true);
    }
    if (running_.RunsDrillingMode()) {
        // The gas monitor reads its settings from the well's folder, so the copy takes them
        // along when it goes to another folder.
        const std::string gasSettings = running_.GasMonitorSettingsFile();
        const std::string copiedSettings = sys::FolderOf(targetBase) + sys::NameOf(gasSettings);
        if (sys::Exists(gasSettings) && sys::FolderOf(targetBase) != sys::FolderOf(gasSettings))
            (void)sys::CopyFile(gasSettings, copiedSettings, true);
        const std::string analyserLog = sys::JoinPath(dataFolder, wellBaseName + "-sri.txt");
        if (sys::Exists(analyserLog))
            (void)sys::CopyFile(analyserLog, targetBase + "-sri.txt", true);
    }
    listener_.WellCopied(pictureFolder, sys::NameOf(targetBase), depthLimit);
    return 1;
}
