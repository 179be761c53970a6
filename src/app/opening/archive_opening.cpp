// Opening a file named on the command line or chosen by the user: a main record file, or a well
// archive unpacked into the data folder first.
#include <algorithm>
#include <vector>

#include "app/shell/CommandLine.h"
#include "app/LogWindow.h"
#include "app/opening/UnreadableText.h"
#include "platform/archive/Staging.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "transfer/WellToWrite.h"
#include "transfer/packages/PackagePlacing.h"
#include "transfer/packages/PackageRule.h"
#include "wellfile/records/FormatText.h"

namespace {

std::string LowerExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : sys::LowerAscii(name.substr(dot));
}

// "x (2).dv_" becomes "x.dv_": the name is cut before "(", one trailing blank removed.
std::string WithoutCopyNumber(const std::string& name)
{
    const std::size_t open = name.find('(');
    if (open == std::string::npos)
        return name;
    std::string stem = name.substr(0, open);
    if (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    const std::size_t dot = name.rfind('.');
    return stem + (dot == std::string::npos || dot < open ? "" : name.substr(dot));
}

// The well an archive holds is named like the archive up to its first "[", "(" or blank.
std::string WellNameOfArchive(const std::string& archiveName)
{
    const std::string stem = archiveName.substr(0, archiveName.rfind('.'));
    return stem.substr(0, stem.find_first_of("[( "));
}

} // namespace

void LogWindow::TellNotAWellFile(const std::string& path)
{
    if (const std::optional<std::string> why = sys::WhyUnreadable(path)) {
        ui::MessageBox(CannotBeReadText(path, *why), kUnreadableFileCaption);
        return;
    }
    ui::MessageBox("This file is not a Drevano file or is corrupted.", path);
}

bool LogWindow::OpensAsWellOrArchive(const std::string& path)
{
    const std::string extension = LowerExtension(sys::NameOf(path));
    return extension == ".dvw" || extension == ".dv_" || extension == ".td_";
}

int LogWindow::OpenFileOrArchive(const std::string& path)
{
    (void)sys::ClearReadOnly(path);
    const std::string upper = sys::UpperAscii(path);
    const bool downloaded = upper.find("TEMPORARY") != std::string::npos ||
                            upper.find("INTERNET") != std::string::npos;
    (void)sys::ChangeCurrentFolder(dataFolder);
    emailCopySettings = EMAILCOPYCFG{};
    // Named on the command line: File > Open has refused it before it gets here.
    if (!OpensAsWellOrArchive(path)) {
        TellNotAWellFile(path);
        return 0;
    }

    if (LowerExtension(sys::NameOf(path)) == ".dvw") {
        OpenWell(path);
        windowTopDepth = currentDepth - windowTopOffset;
        return 1;
    }
    const std::string well = WellNameOfArchive(WithoutCopyNumber(sys::NameOf(path)));
    if (!UnpackWellArchive(path, well)) {
        commandLinePath.clear();
        ProcessCommandLine().path.clear();
        FallBackAfterRefusedArchive();
        return 0;
    }
    if (downloaded)
        (void)sys::DeleteFile(path);

    const std::string wellPath = sys::JoinPath(dataFolder, well + ".dvw");
    if (!sys::Exists(wellPath)) {
        ui::MessageBox(wellPath, "DVW File Not found");
        FallBackAfterRefusedArchive();
        return 0;
    }
    OpenWell(wellPath);
    LoadEmailCopySettings(emailCopySettings);
    return 1;
}

void LogWindow::FallBackAfterRefusedArchive()
{
    OpenSampleWellWhenNoneOpen();
    if (!wellFileOpen)
        firstPaintPending = false;
}

bool LogWindow::UnpackWellArchive(const std::string& path, const std::string& well)
{
    const archive::StagedArchive staged = archive::StagedArchive::Unpack(path, dataFolder);
    if (!staged) {
        ui::MessageBox(staged.result.error, "Archive error");
        return false;
    }
    // The rule of received packages: no program, no installation setting, no other well's file.
    if (const sys::Result checked = transfer::CheckPackageEntries(staged.extracted.names, well);
        !checked) {
        ui::MessageBox("archive \"" + path + "\" refused: " + checked.error, "Archive error");
        return false;
    }
    // Held while the files go in, so that no other copy opens the well meanwhile; a well another
    // copy holds, or this one only reads, is not replaced under it.
    sys::WellLock lock;
    if (const sys::Result taken =
            transfer::TakeWellToWrite(lock, sys::JoinPath(dataFolder, well + ".dvw"));
        !taken) {
        ui::MessageBox(taken.error + ".\n\nNothing of " + path +
                           " was unpacked: a well is replaced by the copy that writes it.",
                       "Well Open Elsewhere");
        return false;
    }
    return MoveUnpackedFiles(staged.FileOf(""), staged.extracted.names, well, path);
}

bool LogWindow::ArchiveWellIsShallower(const std::string& unpacked, const std::string& existing,
                                       const std::string& archivePath)
{
    int32_t start = 0;
    int32_t end = 0;
    const int32_t unpackedEnd = ReadWellDepthRange(unpacked, start, end);
    const int32_t existingEnd = ReadWellDepthRange(existing, start, end);
    if (unpackedEnd >= existingEnd)
        return false;
    ui::MessageBox(transfer::DeeperWellText(existing, existingEnd, archivePath, unpackedEnd),
                   "Unpack Archive");
    return true;
}

bool LogWindow::MoveUnpackedFiles(const std::string& from, const std::vector<std::string>& names,
                                  const std::string& well, const std::string& archivePath)
{
    const auto own = [&](const std::string& name) {
        return transfer::ClassifyPackageEntry(name, well) == transfer::PackageEntryUse::OwnWell;
    };
    // Only the well's own files may replace what is there; other data only goes where none is.
    std::vector<std::string> existing;
    bool shallower = false;
    for (const std::string& name : names) {
        const std::string target = sys::JoinPath(dataFolder, name);
        if (!own(name) || !sys::Exists(target))
            continue;
        existing.push_back(name);
        if (sys::EqualsNoCase(name, well + ".dvw"))
            shallower = ArchiveWellIsShallower(sys::JoinPath(from, name), target, archivePath);
    }
    bool replace = false;
    if (!existing.empty() && !shallower) {
        std::string list;
        for (const std::string& name : existing)
            list += "\n" + name;
        // Enter keeps the well that is there: replacing it is the choice that destroys.
        replace = ui::MessageBox(FormatText("%d files of the archive are already in %s:",
                                            static_cast<int>(existing.size()), dataFolder.c_str()) +
                                     list + "\n\nReplace them?",
                                 "Unpack Archive",
                                 ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2) == ui::IDYES;
    }
    // All of the files or none: a kill part-way is finished or undone at the next start.
    const sys::Result placed = transfer::PlacePackageFiles(
        dataFolder, from, transfer::PackageFilesToPlace(names, well, dataFolder, replace), well,
        dataFolder);
    if (!placed)
        ui::MessageBox(placed.error, "Archive error");
    return placed.ok;
}
