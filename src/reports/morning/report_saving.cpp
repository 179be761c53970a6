// The mud weights and the short report a saved morning report leaves in the well's other files.
#include "reports/morning/ReportSaving.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/TypedNumbers.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
#include "reports/ReportHost.h"
#include "reports/files/ReportFileRemoval.h"
#include "services/LiveSharing.h"
#include "services/RedrawRequests.h"
#include "services/RunMode.h"
#include "services/WellFileCopies.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"

namespace report_saving {
namespace {

constexpr int32_t kFirstMudWeightRecord = 25;

constexpr float kHeaviestMudWeight = 20;
// The live-well installation sends its short reports on.
constexpr uint16_t kLiveWellProfile = 23;

} // namespace

// Reads only the leading run of digits and dots: "9.5 ppg" gives 9.5, while "-3", " 9.5" or an
// empty text gives no value. The two failures differ for StoreMudWeights: no value leaves the
// recorded weight as it was, whereas a number above the limit, such as 95, becomes 0 and replaces
// it. Exactly 20 is kept.
std::optional<float> TypedMudWeight(std::string_view text)
{
    const auto end = std::find_if(text.begin(), text.end(), [](char c) {
        return !((c >= '0' && c <= '9') || c == '.');
    });
    const std::string_view run = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    if (run.empty())
        return std::nullopt;
    const float weight = TypedFloat(run);
    return weight > kHeaviestMudWeight ? 0.0f : weight;
}

void StoreMudWeights(ReportHost& host, int32_t reportDepth, std::string_view weightIn,
                     std::string_view weightOut)
{
    WellStore& store = host.Store();
    // Whole-number division, so a depth between two records falls to the shallower one.
    const int32_t index = (reportDepth - store.startDepth) / kRecordSpacing;
    // A weight in is required, except in drilling mode, where a weight out alone is enough. Record
    // 25 itself is still refused; 26 is the first that can be changed.
    if ((weightIn.empty() && !(host.Mode().RunsDrillingMode() && !weightOut.empty())) ||
        index <= kFirstMudWeightRecord)
        return;
    std::array<RECORD, 2> record{};
    // The record is read first because the write below puts back the whole record; its other
    // fields must keep their values.
    if (store.ReadDepthRecords(record, store.dvwPath, index, 1) != 1)
        return;
    if (const auto out = TypedMudWeight(weightOut))
        record[0].mudWeightOut = *out;
    if (const auto in = TypedMudWeight(weightIn))
        record[0].mudWeightIn = *in;
    // When both weights end up zero nothing is written and the file keeps the record it had.
    if (record[0].mudWeightOut > 0 || record[0].mudWeightIn > 0)
        (void)store.WriteDepthRecords(std::span<const RECORD>(record.data(), 1), store.dvwPath,
                                      index, 1);
}

// The new report starts as a copy of the last one in the file, or as a default QREPORT when there
// is none, so a field that fill leaves alone carries over from the report before. The whole file
// is then replaced with the longer list.
bool AppendShortReport(ReportHost& host, const std::function<void(QREPORT&)>& fill)
{
    const WellStore& store = host.Store();
    const std::string path = sys::JoinPath(store.wellFolder, store.wellBaseName + ".qpt");
    std::vector<QREPORT> all = ReadAllRecords<QREPORT>(path).value_or(std::vector<QREPORT>{});
    QREPORT report = all.empty() ? QREPORT{} : all.back();
    fill(report);
    all.push_back(report);
    if (const sys::Result saved = ReplaceRecordFile(path, std::span<const QREPORT>(all)); !saved) {
        ui::MessageBox("File Error\n" + saved.error, "Report");
        return false;
    }
    // Reached only after the file was replaced, since the host's list is to follow what is on
    // disk.
    host.LoadShortReports();
    return true;
}

// Makes up to three copies of the saved file, each under its own condition. The flag governs the
// send folder alone; the live-well copy also needs the site profile, drilling mode and sharing
// switched on, and the backup drive is asked for in every case. The results of the first two are
// dropped, so a failed copy does not stop the next one.
void SendShortReport(ReportHost& host, bool toSendFolder)
{
    WellStore& store = host.Store();
    const RunMode& mode = host.Mode();
    if (toSendFolder && mode.RunsDrillingMode())
        (void)sys::CopyFile(
            sys::JoinPath(store.wellFolder, store.wellBaseName + ".qpt"),
            DataSubfolder(store.dataFolder, kSendFolderName) + store.wellBaseName + ".qpt", true);
    if (mode.InstalledSiteProfile() == kLiveWellProfile && mode.RunsDrillingMode() &&
        host.Sharing().CopiesLiveUpdates())
        (void)host.FileCopies().CopyWellFileToFolder(".qpt", "");
    store.CopyToBackupDrive(".qpt");
}

// The answer tells the caller what is left to do. Cancelled means nothing changed, FileRemoved
// means the deletion is already carried out here, and TakeOffList means only consent was given:
// the caller still has to drop the report from its list and save. A count of 0 is handled like 1.
ReportDeletion AskReportDeletion(ReportHost& host, int32_t count)
{
    WellStore& store = host.Store();
    if (count <= 1) {
        // The only report goes with its file at once: the user is told so before it happens.
        if (ui::MessageBox("The only report will be deleted with its file at once.\nClick OK to "
                           "delete it now,\nor Click CANCEL to return unchanged",
                           "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
            return ReportDeletion::Cancelled;
        RemoveReportFile(sys::JoinPath(store.wellFolder, store.wellBaseName + ".rpt"));
        // Cleared before the redraw, so the log is not painted with depths of reports whose file
        // has just been removed.
        store.reportDepths.fill(0);
        host.Redraws().Redraw(true);
        return ReportDeletion::FileRemoved;
    }
    if (ui::MessageBox("Report will be permanently deleted when you press Save.\nClick OK to "
                       "continue and then press save to delete,\nor Click CANCEL to return "
                       "unchanged",
                       "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
        return ReportDeletion::Cancelled;
    return ReportDeletion::TakeOffList;
}

// Gives the depth a summary can start from, or nothing when the stretch is too short or starts too
// high. With a file start plus 50 of 1050 and a previous report at 2000, a current depth of 2500
// gives 2000, but 2010 gives nothing because the gap must exceed 10. A previous depth of 900 also
// gives nothing; it is not raised to 1050.
std::optional<int32_t> SummaryStart(std::optional<int32_t> previousDepth, int32_t fileStartPlus50,
                                    int32_t currentDepth)
{
    const int32_t start = previousDepth.value_or(fileStartPlus50);
    if (start < currentDepth - 10 && start >= fileStartPlus50)
        return start;
    return std::nullopt;
}

} // namespace report_saving
