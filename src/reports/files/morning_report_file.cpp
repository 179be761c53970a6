// The morning report file as the report dialogs read it, write it and hand it on after a save.
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "services/LiveSharing.h"
#include "services/OpenWellStore.h"
#include "services/RunMode.h"
#include "services/WellFileCopies.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int64_t kMorningReportBytes = sizeof(REPORTEX);

std::string MorningReportPath(const WellStore& store)
{
    return sys::JoinPath(store.wellFolder, store.wellBaseName + ".rpt");
}

} // namespace

std::optional<std::vector<REPORTEX>> ReportHost::ReadReportFile(int64_t& byteSize)
{
    WellStore& store = well_.Store();
    const std::string path = MorningReportPath(store);
    (void)sys::ClearReadOnly(path);
    // The first report of a well is made by the dialog in the one record of a missing file.
    if (!sys::FileSize(path)) {
        byteSize = kMorningReportBytes;
        return std::vector<REPORTEX>(1);
    }
    int64_t size = 0;
    std::vector<REPORTEX> reports = store.LoadReportsEx(size);
    if (reports.empty())
        return std::nullopt;
    byteSize = size;
    return reports;
}

bool ReportHost::WriteReportFile(std::span<const REPORTEX> reports)
{
    const WellStore& store = well_.Store();
    const std::string path = MorningReportPath(store);
    (void)sys::ClearReadOnly(path);
    if (const sys::Result saved = ReplaceRecordFile(path, reports); !saved) {
        ui::MessageBox("File Error\n" + saved.error, "Report");
        return false;
    }
    if (mode_.RunsDrillingMode()) {
        const std::string sendCopy =
            DataSubfolder(store.dataFolder, kSendFolderName) + store.wellBaseName + ".rpt";
        (void)sys::CopyFile(path, sendCopy, true);
    }
    return true;
}

void ReportHost::FinishMorningReportSave()
{
    if (sharing_.CopiesLiveUpdates())
        (void)fileCopies_.CopyWellFileToFolder(".rpt", "");
    WellStore& store = well_.Store();
    store.CopyToBackupDrive(".rpt");
    store.LoadReportDepths();
}
