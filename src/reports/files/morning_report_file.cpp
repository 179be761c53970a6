// The morning report file as the report dialogs read it, write it and hand it on after a save.
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int64_t kMorningReportBytes = sizeof(REPORTEX);

std::string MorningReportPath(const LogWindow& w)
{
    return sys::JoinPath(w.wellFolder, w.wellBaseName + ".rpt");
}

} // namespace

std::optional<std::vector<REPORTEX>> ReportHost::ReadReportFile(int64_t& byteSize)
{
    LogWindow& w = win();
    const std::string path = MorningReportPath(w);
    (void)sys::ClearReadOnly(path);
    // The first report of a well is made by the dialog in the one record of a missing file.
    if (!sys::FileSize(path)) {
        byteSize = kMorningReportBytes;
        return std::vector<REPORTEX>(1);
    }
    int64_t size = 0;
    std::vector<REPORTEX> reports = w.LoadReportsEx(size);
    if (reports.empty())
        return std::nullopt;
    byteSize = size;
    return reports;
}

bool ReportHost::WriteReportFile(std::span<const REPORTEX> reports)
{
    LogWindow& w = win();
    const std::string path = MorningReportPath(w);
    (void)sys::ClearReadOnly(path);
    if (const sys::Result saved = ReplaceRecordFile(path, reports); !saved) {
        ui::MessageBox("File Error\n" + saved.error, "Report");
        return false;
    }
    if (w.drillingMode) {
        const std::string sendCopy =
            sys::JoinPath(w.dataFolder, "sendfile/" + w.wellBaseName + ".rpt");
        (void)sys::CopyFile(path, sendCopy, true);
    }
    return true;
}

void ReportHost::FinishMorningReportSave()
{
    LogWindow& w = win();
    if (w.liveUpdateOn)
        (void)w.transfer.CopyWellFileToFolder(".rpt", "");
    w.CopyToBackupDrive(".rpt");
    w.LoadReportDepths();
}
