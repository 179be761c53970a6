// Plug-back for a horizontal or a sidetrack: the well is copied under a new name and the copy is
// cut back to the kick-off depth. The trimmed reports and shows are prepared before either is
// written, and any failure removes the copy and reopens the well it came from.
#include <cstring>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "app/shell/BackupFolder.h"
#include "app/shell/NEWFILEPARAMS.h"
#include "app/shell/NewWellFiles.h"
#include "curves/elog/Curves.h"
#include "drilling/Driller.h"
#include "platform/gfx/Windows1252.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageHost.h"
#include "services/LiveShareCopy.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RecordFile.h"

namespace {

// A trimmed report file waiting to be written, and what the user is told when it cannot be.
struct PreparedFile {
    std::string path;
    std::vector<std::byte> bytes;
    const char* failureText;
    const char* failureCaption;
};

template <class R>
PreparedFile Prepared(std::string path, const std::vector<R>& records, const char* failureText,
                      const char* failureCaption)
{
    const auto bytes = std::as_bytes(std::span<const R>(records));
    return {std::move(path), {bytes.begin(), bytes.end()}, failureText, failureCaption};
}

// The leading reports not deeper than depth.
template <class R>
std::vector<R> ReportsDownTo(std::vector<R> reports, int32_t depth)
{
    std::size_t kept = 0;
    while (kept < reports.size() && reports[kept].depth <= depth)
        ++kept;
    reports.resize(kept);
    return reports;
}

// The memos of the list shallower than the kick-off (the walk ends at the first one that is
// not), below the file start and with a text, in depth order.
std::vector<DVMEMO> MemosAbove(std::span<const DVMEMO> memoList, int32_t depth, int32_t fileStart)
{
    std::vector<DVMEMO> kept;
    for (const DVMEMO& memo : memoList) {
        const int32_t memoDepth = memo.depth;
        if (memoDepth >= depth)
            break;
        if (memoDepth > fileStart && !FixedText(memo.text).empty())
            kept.push_back(memo);
    }
    DataEntry::SortMemos(kept);
    return kept;
}

// The leading horizontal memos shallower than depth; none when the file cannot be read.
std::optional<std::vector<HTEXTEX>> HorzMemosAbove(const std::string& path, int32_t depth)
{
    std::optional<std::vector<HTEXTEX>> items = ReadAllRecords<HTEXTEX>(path);
    if (!items)
        return std::nullopt;
    std::size_t kept = 0;
    while (kept < items->size() && (*items)[kept].depth < depth)
        ++kept;
    items->resize(kept);
    return items;
}

// The files of a copy made by CopyWellAs, whatever of them exists.
void RemoveWellCopy(const std::string& dvw)
{
    const std::string base = dvw.substr(0, dvw.size() - std::strlen(".dvw"));
    for (const std::string& name : sys::ListMatchingNames(base + ".*")) {
        const std::string path = sys::FolderOf(base) + name;
        (void)sys::ClearReadOnly(path);
        (void)sys::DeleteFile(path);
    }
}

void ClearLagHistory(Driller& driller)
{
    driller.depthRing.fill(0);
    driller.minutesRing.fill(0);
    driller.cumulativeMinutesRing.fill(0);
    driller.annularVolumeRing.fill(0);
    driller.lagMinutesRing.fill(0);
}

} // namespace

bool LogWindow::KeepMemosAbove(std::span<const DVMEMO> memoList, int32_t depth)
{
    const std::string path = sys::JoinPath(wellFolder, wellBaseName + ".mem");
    const std::vector<DVMEMO> kept = MemosAbove(memoList, depth, startDepth);
    if (!ReplaceRecordFile(path, std::span<const DVMEMO>(kept))) {
        ui::MessageBox("File Error", "Report");
        return false;
    }
    LoadMemos();
    // The second copy of the memos, base/base.mem in the backup folder; a copy that fails
    // leaves the one that was there, as the other second copies do.
    const std::string copyFolder = sys::JoinPath(WellBackupFolder(*this), wellBaseName);
    if (sys::CreateFolders(copyFolder))
        (void)sys::CopyFile(path, sys::JoinPath(copyFolder, wellBaseName + ".mem"), true);
    CopyChangedFileToLiveShare(windowServices, windowServices, windowServices, ".mem");
    return true;
}

bool LogWindow::TruncateHorzMemos(int32_t depth)
{
    const std::string path = sys::JoinPath(wellFolder, wellBaseName + ".hxt");
    if (!sys::Exists(path))
        return true;
    const std::optional<std::vector<HTEXTEX>> kept = HorzMemosAbove(path, depth);
    if (!kept || !ReplaceRecordFile(path, std::span<const HTEXTEX>(*kept))) {
        ui::MessageBox("File Error", "Report");
        return false;
    }
    return true;
}

int LogWindow::CreateDerivedWell(const NEWFILEPARAMS& params, const WELLSETTINGS& templ)
{
    // A well another copy holds is that copy's: the copy is not made over it. The lock taken
    // here stays this process's until the opening of the copy shares it.
    sys::WellLock targetLock;
    if (!TakeWellToWriteOver(targetLock, params.path))
        return 0;
    sys::WellLock previousWellLock;
    if (!TakeOpenWellToArchive(previousWellLock))
        return 0;
    const int32_t kickOff = params.startDepth;
    // The cut is confirmed before anything is stopped, archived or copied, so a Cancel leaves
    // the well and its drilling as they were.
    if (kickOff != currentDepth && !ConfirmDepthCorrection(kickOff))
        return 0;
    CloseOpenWellWindows();
    if (drillingMode) {
        if (acquisition.driller)
            ClearLagHistory(*acquisition.driller);
        WELLSETTINGS settings;
        if (LoadWellSettings(settings)) {
            settings.newWellValue5003 = 0;
            (void)SaveWellSettings(settings);
        }
    }
    if (transfer.mailHelperRunning)
        transfer.CloseMailHelper();
    const bool wasDrilling = drillingMode;
    if (drillingMode)
        CmDrilling();
    if (siteProfile != kNoArchiveProfile)
        transfer.ArchiveWell();

    const std::string previousWell = dvwPath;
    const int32_t previousDepth = currentDepth;
    std::string source = dvwPath;
    std::string target = params.path;
    // The well left behind goes on as it was, drilling included.
    const auto giveUp = [&] {
        RemoveWellCopy(target);
        OpenWell(previousWell);
        if (wasDrilling && !drillingMode)
            CmDrilling();
        return 0;
    };
    if (!CopyWellAs(source, target, kickOff))
        return giveUp();
    OpenWell(target);

    WELLSETTINGS settings = templ;
    ApplyNewWellSettings(settings, NewWellKind::PlugBack, siteProfile, false);
    (void)SaveRecordFile(OwnWellSettingsPath(), settings);
    curveOption = 0;
    acquisition.strokesFromWits = 0;

    if (!CorrectFileDepth(kickOff, false, true))
        return giveUp();
    if (sys::Exists(dvxPath))
        ExtendExtFile(kickOff);
    if (sys::Exists(fitPath))
        ResizeFitFile(kickOff);

    std::vector<PreparedFile> prepared;
    const std::string reportPath = sys::JoinPath(wellFolder, wellBaseName + ".rpt");
    const std::string showPath = sys::JoinPath(wellFolder, wellBaseName + ".sho");
    if (kickOff < previousDepth && sys::Exists(reportPath)) {
        // The report file keeps the record size the well's profile reads it in.
        if (extendedMorningReports) {
            int64_t size = 0;
            std::vector<REPORTEX> reports = LoadReportsEx(size);
            if (!reports.empty())
                reports.pop_back(); // the spare record
            prepared.push_back(Prepared(reportPath, ReportsDownTo(std::move(reports), currentDepth),
                                        "Report File Error", "Report"));
        } else {
            std::optional<std::vector<REPORT>> reports = ReadAllRecords<REPORT>(reportPath);
            if (!reports) {
                ui::MessageBox("NO Report File ", "");
                return giveUp();
            }
            prepared.push_back(Prepared(reportPath, ReportsDownTo(std::move(*reports), currentDepth),
                                        "Report File Error", "Report"));
        }
    }
    if (kickOff < previousDepth && sys::Exists(showPath)) {
        int64_t size = 0;
        std::vector<SHOWREPORT> shows = LoadShows(size);
        std::size_t kept = 0;
        int32_t bottom = 0;
        // The last record is the empty spare.
        while (kept + 1 < shows.size() && ParseShowInterval(shows[kept], bottom) < currentDepth)
            ++kept;
        shows.resize(kept);
        prepared.push_back(Prepared(showPath, shows, "Show Report File Error", "Report"));
    }
    for (const PreparedFile& file : prepared) {
        if (!ReplaceFileBytes(file.path, file.bytes)) {
            ui::MessageBox(file.failureText, file.failureCaption);
            return giveUp();
        }
    }

    if (sys::Exists(sys::JoinPath(wellFolder, wellBaseName + ".qpt")))
        reports.TruncateShortReports(currentDepth);
    const std::string curveFile = sys::JoinPath(wellFolder, wellBaseName + ".dvc");
    if (sys::Exists(curveFile)) {
        Curves::TruncateFile(curveFile, kickOff);
        SetCurveFileName(curveFile);
        LoadCurveFile(curveFile);
    }
    // The memo lists are trimmed last: a failure still removes the whole copy.
    if (!memos.empty() && !KeepMemosAbove(MemosInUse(), kickOff))
        return giveUp();
    if (!TruncateHorzMemos(kickOff))
        return giveUp();

    WELLHEADER header;
    if (LoadWellHeader(header)) {
        SetFixedText(header.fileName, gfx::Windows1252OfFileName(wellBaseName + ".dvw"));
        (void)SaveWellHeader(header);
    }
    SaveStartupIni(dvwPath, StartupIniPlacement());

    depthFacts.lastLithologyDepth = 0;
    depthFacts.lastDescribedDepth = 0;
    depthFacts.maxSurveyDepth = 0;
    LoadShowDepths();
    LoadDstDepths();
    LoadReportDepths();
    LoadDowntimeDepths();
    ListPictures();
    ScanGasAndDescribedDepths();
    drillingMode = false;
    reloadWellData = true;
    CmDrilling();
    return 1;
}
