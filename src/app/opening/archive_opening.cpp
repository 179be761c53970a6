// Opening a file named on the command line or chosen by the user: a main record file, or a well
// archive unpacked into the data folder first.
#include <algorithm>
#include <vector>

#include "app/shell/CommandLine.h"
#include "app/LogWindow.h"
#include "platform/archive/Staging.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/sys/AsciiCase.h"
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
    if (!OpensAsWellOrArchive(path))
        return 0;

    if (LowerExtension(sys::NameOf(path)) == ".dvw") {
        OpenWell(path);
        windowTopDepth = currentDepth - windowTopOffset;
        return 1;
    }
    if (!UnpackWellArchive(path)) {
        commandLinePath.clear();
        ProcessCommandLine().path.clear();
        firstPaintPending = false;
        return 0;
    }
    if (downloaded)
        (void)sys::DeleteFile(path);

    const std::string well =
        sys::JoinPath(dataFolder, WellNameOfArchive(WithoutCopyNumber(sys::NameOf(path))) + ".dvw");
    if (!sys::Exists(well)) {
        ui::MessageBox(well, "DVW File Not found");
        return 0;
    }
    OpenWell(well);
    LoadEmailCopySettings(emailCopySettings);
    return 1;
}

bool LogWindow::UnpackWellArchive(const std::string& path)
{
    const archive::StagedArchive staged = archive::StagedArchive::Unpack(path, dataFolder);
    if (!staged) {
        ui::MessageBox(staged.result.error, "Archive error");
        return false;
    }
    MoveUnpackedFiles(staged.FileOf(""), staged.extracted.names);
    return true;
}

void LogWindow::MoveUnpackedFiles(const std::string& from, const std::vector<std::string>& names)
{
    std::vector<std::string> existing;
    for (const std::string& name : names)
        if (sys::Exists(sys::JoinPath(dataFolder, name)))
            existing.push_back(name);
    bool replace = false;
    if (!existing.empty()) {
        std::string list;
        for (const std::string& name : existing)
            list += "\n" + name;
        replace = ui::MessageBox(FormatText("%d files of the archive are already in %s:",
                                            static_cast<int>(existing.size()), dataFolder.c_str()) +
                                     list + "\n\nReplace them?",
                                 "Unpack Archive", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
    }
    for (const std::string& name : names) {
        const std::string target = sys::JoinPath(dataFolder, name);
        const bool exists = std::find(existing.begin(), existing.end(), name) != existing.end();
        if (exists && !replace)
            continue;
        if (const sys::Result moved = sys::MoveFile(sys::JoinPath(from, name), target, exists);
            !moved)
            ui::MessageBox(moved.error, "Archive error");
    }
}
