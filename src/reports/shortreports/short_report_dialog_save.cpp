// SAVE of the short report dialog: the depth check, the whole file written from the dialog's
// copy, the report's mud weights into its depth record, the window's list reloaded, the blocks
// newly marked for the horizontal view copied to its memos, and the backup and live copies.
#include "reports/shortreports/QREPORTDLG.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "common/TypedNumbers.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "reports/ReportCopies.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/files/ShortReportPath.h"
#include "reports/morning/ReportSaving.h"
#include "reports/shortreports/ShortReportPlacement.h"
#include "services/LiveSharing.h"
#include "services/RedrawRequests.h"
#include "services/WellFileCopies.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace short_report_dialog_save {
namespace {

constexpr int32_t kFirstRecordWithMudWeight = 26;
constexpr int64_t kSmallestBackedUpFile = sizeof(QREPORT);
constexpr std::size_t kMemoTextRoom = 500;

// The typed depth taken up to the next even foot, as SAVE checks it.
bool EvenDepthOnLoggedWell(const WellStore& store, int32_t typed)
{
    const int64_t even = static_cast<int64_t>(typed) + (typed % 2 != 0 ? 1 : 0);
    return even >= int64_t{store.startDepth} + short_report_placement::kShallowestBelowStart &&
           even <= store.currentDepth;
}

// The same report, whatever number the sort gave it.
bool SameReport(QREPORT a, QREPORT b)
{
    a.reportNumber = 0;
    b.reportNumber = 0;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// "\r\n" + each custom line longer than two characters while it fits in the memo's room; the
// last one given ends its line too.
void AddCustomLines(std::string& text, std::initializer_list<std::string_view> lines,
                    bool endLast)
{
    std::size_t room = kMemoTextRoom - std::min(text.size(), kMemoTextRoom);
    std::size_t index = 0;
    for (const std::string_view line : lines) {
        ++index;
        if (line.size() <= 2 || line.size() + 1 >= room)
            continue;
        text += "\r\n";
        text += line;
        if (endLast && index == lines.size())
            text += "\r\n";
        room -= line.size() + 1;
    }
}

std::string MechanicalMemoText(const QREPORT& report)
{
    std::string text = "WOB " + std::string(FixedText(report.weightOnBit)) + "\r\n" + "RPM " +
                       std::string(FixedText(report.rotarySpeed)) + "\r\n" + "PP " +
                       std::string(FixedText(report.pumpPressure)) + "\r\n" + "SPM " +
                       std::string(FixedText(report.pumpStrokes)) + "\r\n";
    AddCustomLines(text,
                   {FixedText(report.mechanicalLines[0]), FixedText(report.mechanicalLines[1])},
                   true);
    return text;
}

std::string MudMemoText(const QREPORT& report)
{
    std::string text;
    const auto add = [&](std::string_view label, std::string_view value, std::size_t longer) {
        if (value.size() > longer)
            text += std::string(label) + std::string(value) + "\r\n";
    };
    add("WTOUT ", FixedText(report.mudWeightOut), 1);
    add("WTIN ", FixedText(report.mudWeightIn), 1);
    add("VIS ", FixedText(report.viscosity), 1);
    add("PH ", FixedText(report.ph), 1);
    add("CHL ", FixedText(report.chlorides), 2);
    add("FIL ", FixedText(report.filtrate), 2);
    add("CAKE ", FixedText(report.filterCake), 1);
    add("SOL ", FixedText(report.solids), 2);
    const std::string_view pv = FixedText(report.plasticViscosity);
    if (TypedFloat(pv) > 0 || pv.size() > 1)
        text += "PV " + std::string(pv) + "\r\n";
    const std::string_view yp = FixedText(report.yieldPoint);
    if (TypedFloat(yp) > 0)
        text += "YP " + std::string(yp);
    AddCustomLines(text,
                   {FixedText(report.mudLines[0]), FixedText(report.mudLines[1]),
                    FixedText(report.moreMudLines[0]), FixedText(report.moreMudLines[1])},
                   false);
    return text;
}

// A memo of the view as the blocks are copied there: boxed, on a transparent background.
HTEXTEX BlockMemo(int32_t depth, const std::string& text, uint32_t textColour,
                  uint32_t background)
{
    HTEXTEX memo{};
    memo.depth = depth;
    memo.option = 1;
    memo.drawRectangle = 1;
    memo.transparentText = 1;
    memo.textColour = textColour;
    memo.backgroundColour = background;
    memo.itemNumber = 1;
    SetFixedText(memo.text, text + FormatText(" @ %d", depth));
    return memo;
}

} // namespace
} // namespace short_report_dialog_save

bool QREPORTDLG::CanClose()
{
    CmSave();
    return false;
}

void QREPORTDLG::CmSave()
{
    using namespace short_report_dialog_save;
    WellStore& store = host_.Store();
    if (!NumberBoxHolds(*this, short_report_placement::ReportDepthBox(store, kDepthEdit)))
        return;
    // An odd depth goes on to the next even foot, which the well may not have logged yet.
    if (!EvenDepthOnLoggedWell(store, TypedInteger(GetText(kDepthEdit)))) {
        ui::MessageBox("Depth out of range", "Report ERROR");
        return;
    }
    // A block goes to one of the 50 position slots across the log; an empty box is the first
    // slot (a well's first report has no earlier one to fill it from).
    if (!NumberBoxHolds(*this, {kMechanicalSlotEdit, "Mechanical POSITION", 0, 49, true, true}) ||
        !NumberBoxHolds(*this, {kMudSlotEdit, "Mud Position", 0, 49, true, true}))
        return;
    QREPORT& report = Current();
    StoreControls(report);
    const bool copyMechanical = report.mechanicalInHorizontalMemos && !alreadyOnHorizontal_[0];
    const bool copyMud = report.mudInHorizontalMemos && !alreadyOnHorizontal_[1];

    // The copy stays as it is until the file has taken the sorted reports: a refused write
    // leaves the dialog on the report with what was typed.
    std::vector<QREPORT> sorted(reports_.begin(), reports_.begin() + count_);
    ReportHost::SortShortReports(sorted);
    if (!ReplaceRecordFile(ShortReportPath(store), std::span<const QREPORT>(sorted))) {
        ui::MessageBox("File Open Error", "Short Report");
        return;
    }
    StoreMudWeights(report);
    const QREPORT saved = report;
    if (const Copy copy = LoadCopy(); copy != Copy::NoMemory)
        noFileYet_ = copy == Copy::NoReports;
    // The dialog stays on the report it saved, wherever the sort put it.
    for (int32_t i = 0; i < count_; ++i)
        if (SameReport(reports_[static_cast<std::size_t>(i)], saved)) {
            current_ = i;
            break;
        }
    current_ = std::clamp(current_, 0, count_ - 1);
    ShowReport();
    host_.LoadShortReports();
    if (copyMechanical || copyMud)
        CopyToHorizontalMemos(copyMechanical, copyMud);

    SetPagingEnabled(true);
    Enable(kDepthEdit, false);
    newReport_ = false;
    host_.Redraws().Redraw(true);
    host_.Copies().BackupFileIfGrown(".qpt", kSmallestBackedUpFile);
    if (host_.Sharing().SharesLiveWell() && host_.Sharing().CopiesLiveUpdates())
        (void)host_.FileCopies().CopyWellFileToFolder(".qpt", "");
    Enable(kSaveButton, false);
    Journal("Save Short Report at %d Report Depth=%d %s");
}

void QREPORTDLG::StoreMudWeights(const QREPORT& report)
{
    using namespace short_report_dialog_save;
    const std::string_view out = FixedText(report.mudWeightOut);
    const std::string_view in = FixedText(report.mudWeightIn);
    WellStore& store = host_.Store();
    const int32_t index = (report.depth - store.startDepth) / std::max(store.depthStep, 1);
    if ((out.empty() && in.empty()) || index < kFirstRecordWithMudWeight)
        return;
    std::array<RECORD, 2> records{};
    if (store.ReadDepthRecords(records, store.dvwPath, index, 1) < 1)
        return;
    RECORD& record = records[0];
    if (const std::optional<float> weight = report_saving::TypedMudWeight(out))
        record.mudWeightOut = *weight;
    if (const std::optional<float> weight = report_saving::TypedMudWeight(in))
        record.mudWeightIn = *weight;
    if (record.mudWeightOut > 0 || record.mudWeightIn > 0)
        (void)store.WriteDepthRecords(std::span<const RECORD>(records).first(1), store.dvwPath,
                                      index, 1);
}

void QREPORTDLG::CopyToHorizontalMemos(bool mechanical, bool mud)
{
    using namespace short_report_dialog_save;
    WellStore& store = host_.Store();
    if (host_.Frame().HorizontalViewShown()) {
        ui::MessageBox("You must close the horizontal view to save reports to the Horizontal", "");
        return;
    }
    int count = 0;
    const std::vector<HTEXTEX> loaded = store.LoadHorizontalTexts(count);
    if (loaded.empty())
        return;
    // Every memo the view holds stays, and the blocks follow them.
    std::vector<HTEXTEX> memos;
    std::copy_if(loaded.begin(), loaded.end(), std::back_inserter(memos),
                 [](const HTEXTEX& memo) {
                     return memo.depth > 0 && !FixedText(memo.text).empty();
                 });
    const QREPORT& report = Current();
    const int32_t depth = report.depth;
    if (mechanical) {
        HTEXTEX memo = BlockMemo(depth, MechanicalMemoText(report), report.mechanicalTextColour,
                                 report.mechanicalBackground);
        memo.bottom = 1;
        memos.push_back(memo);
    }
    if (const std::string text = MudMemoText(report); mud && text.size() >= 3) {
        HTEXTEX memo = BlockMemo(depth, text + "\r\n", report.mudTextColour,
                                 report.mudBackground);
        memo.bottomEnd = 1;
        memos.push_back(memo);
    }
    store.SaveHorizontalTexts(memos, static_cast<int>(memos.size()));
}
