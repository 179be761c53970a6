// The command that builds the TVD well and opens it as a separate document.
#include <span>
#include <vector>

#include <QCoreApplication>
#include <QFile>

#include "app/LogWindow.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "paint/page/GuardScope.h"
#include "platform/ui/StandardIds.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kRebuildQuestion =
    "THIS FUNCTION CREATES A NEW TVD FILE EACH TIME AND WILL OVERWRITE ANY EDITS YOU MAY HAVE "
    "DONE. TO VIEW THE TVD LOG WITHOUT REBUILDING IT, CLICK CANCEL, AND  YOUR EXISTING FILE WILL "
    "OPEN ";

// The TVD well opens in a copy of the program of its own; that copy is not the first running
// one, so it never drills.
void OpenTvdWell(LogWindow& w, const std::string& path)
{
    const std::string program =
        w.tvdViewerProgram.empty()
            ? QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString()
            : w.tvdViewerProgram;
    if (const sys::Result started = sys::StartProgram({program, path}); !started)
        w.AppendJournal(FormatText("TVD well not opened: %s", started.error.c_str()), 0);
}

// Another well of the TVD well's folder whose TVD well has the same name ("A1" and "B1" both
// make "~1").
std::string OtherClaimant(const LogWindow& w, const std::string& tvdBase)
{
    const std::string folder = sys::FolderOf(tvdBase);
    for (const std::string& name : sys::ListMatchingNames(folder + "*.dvw")) {
        const std::string base = LogWindow::BaseNameOfPath(name);
        if (base.starts_with('~') || sys::EqualsNoCase(base, w.wellBaseName))
            continue;
        if (sys::EqualsNoCase(LogWindow::TvdBaseOf(folder, base), tvdBase))
            return base;
    }
    return {};
}

} // namespace

std::string HorizontalHost::TvdWellBase() const
{
    const LogWindow& w = win();
    const std::string name = LogWindow::TvdBaseOf({}, w.wellBaseName);
    return name.empty() ? name : w.ViewFilePath(name);
}

std::string HorizontalHost::ExistingTvdWell() const
{
    const LogWindow& w = win();
    const std::string own = TvdWellBase();
    if (own.empty())
        return {};
    for (const std::string& base : {own, LogWindow::TvdBaseOf(w.wellFolder, w.wellBaseName)}) {
        if (sys::Exists(base + ".dvw"))
            return base + ".dvw";
    }
    return {};
}

void HorizontalHost::CmViewTvdLog()
{
    LogWindow& w = win();
    const std::string tvdBase = TvdWellBase();
    if (tvdBase.empty())
        return;
    const std::string path = tvdBase + ".dvw";
    const std::string existing = ExistingTvdWell();
    if (!existing.empty() && !w.drillingMode) {
        OpenTvdWell(w, existing);
        return;
    }
    if (ui::MessageBox(FormatText("%s %s", kRebuildQuestion, path.c_str()), "Create TVD File",
                       ui::MB_OKCANCEL) != ui::IDOK) {
        if (!existing.empty())
            OpenTvdWell(w, existing);
        return;
    }
    // Two wells of a folder can name the same TVD well: the other one's is replaced only when
    // the logger says so.
    if (sys::Exists(path)) {
        if (const std::string other = OtherClaimant(w, tvdBase); !other.empty()) {
            const std::string question = FormatText(
                "%s may be the TVD log of the well %s.\nReplace it with the TVD log of %s?",
                LogWindow::BaseNameOfPath(path).c_str(), other.c_str(), w.wellBaseName.c_str());
            if (ui::MessageBox(question, "Create TVD File", ui::MB_OKCANCEL) != ui::IDOK)
                return;
        }
    }
    w.transfer.DeleteWellFileSet(tvdBase, true);
    w.JournalCommand("View TVDLOG at  %d  %s  ");

    bool built = false;
    {
        const GuardScope editing(w.entryDialogOpen);
        const int32_t count = std::max(0, (w.currentDepth - w.startDepth) / 2 + 1);
        std::vector<RECORD> records(static_cast<std::size_t>(count) + 11);
        const int read = std::max(0, w.ReadDepthRecords(records, w.dvwPath, 0, count));
        TvdLogBuild build(w, std::span<const RECORD>(records).first(static_cast<std::size_t>(read)));
        built = build.Create();
        w.InvalidateWindow(true);
    }
    if (!built) {
        ui::MessageBox("TVD Create Failed", path);
        return;
    }
    if (sys::Exists(path))
        OpenTvdWell(w, path);
    else
        ui::MessageBox("TVD Open Error 2", path);
}
