// The short report file and the window's list of it: loading, sorting, saving and cutting back.
#include <new>

#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/files/ShortReportPath.h"
#include "services/LiveShareCopy.h"
#include "services/OpenWellStore.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/DepthBarrierSort.h"
#include "wellfile/records/RecordFile.h"

std::string ShortReportPath(const WellStore& store)
{
    return sys::JoinPath(store.wellFolder, store.wellBaseName + ".qpt");
}

namespace {

// Every whole report of the file and a zeroed spare behind them; none (shown) when there is no
// memory for them.
std::optional<std::vector<QREPORT>> ReadShortReportList(const RecordFile& file)
{
    try {
        std::vector<QREPORT> reports(static_cast<std::size_t>(file.WholeRecords<QREPORT>()) + 1);
        const int32_t read =
            file.Read(std::span<QREPORT>(reports.data(), reports.size() - 1), 0);
        // A read that stopped inside a record leaves part of it in the spare's place.
        reports.resize(static_cast<std::size_t>(read) + 1);
        reports.back() = QREPORT{};
        return reports;
    } catch (const std::bad_alloc&) {
        ui::MessageBox("QREPORT ALLOCATION FAILED", "Report info");
        return std::nullopt;
    }
}

void ShowShortReportSaveError()
{
    ui::MessageBox("File Save Error", " Short Report");
}

} // namespace

void ReportHost::LoadShortReports()
{
    shortReports.clear();
    shortReportCount = 0;
    const RecordFile file = RecordFile::Open(ShortReportPath(well_.Store()), RecordFile::Mode::Read);
    if (!file)
        return;
    std::optional<std::vector<QREPORT>> list = ReadShortReportList(file);
    if (!list)
        return;
    shortReports = std::move(*list);
    shortReportCount = static_cast<int32_t>(shortReports.size() - 1);
}

void ReportHost::SortShortReports(std::span<QREPORT> reports)
{
    SortByDepthBetweenBarriers(
        reports, [](QREPORT& report, int32_t number) { report.reportNumber = number; });
}

bool ReportHost::SaveShortReports()
{
    if (shortReports.empty())
        return false;
    const std::span<QREPORT> list = ShortReportsInUse();
    SortShortReports(list);
    if (!ReplaceRecordFile(ShortReportPath(well_.Store()), std::span<const QREPORT>(list))) {
        ShowShortReportSaveError();
        return false;
    }
    CopyChangedFileToLiveShare(fileCopies_, mode_, sharing_, ".qpt");
    return true;
}

void ReportHost::TruncateShortReports(int32_t depth)
{
    const std::string path = ShortReportPath(well_.Store());
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return;
    shortReports.clear();
    shortReportCount = 0;
    std::optional<std::vector<QREPORT>> list = ReadShortReportList(file);
    if (!list)
        return;
    const std::size_t count = list->size() - 1;
    std::size_t kept = 0;
    while (kept < count && (*list)[kept].depth <= depth)
        ++kept;
    if (kept < count) {
        if (!ReplaceRecordFile(path, std::span<const QREPORT>(list->data(), kept))) {
            // The file keeps every report, and so does the list.
            ShowShortReportSaveError();
            kept = count;
        }
        list->resize(kept + 1);
        list->back() = QREPORT{};
    }
    shortReports = std::move(*list);
    shortReportCount = static_cast<int32_t>(kept);
}
