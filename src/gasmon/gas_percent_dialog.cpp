// The test-gas values dialog.
#include "gasmon/GasPercDlg.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/Notices.h"
#include "wellfile/WellStore.h"
#include "dialogs/DVEdit.h"
#include "gasmon/EvenFeet.h"
#include "common/DialogParent.h"
#include "drilling/Driller.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "common/TypedNumbers.h"

namespace {

using ui::ControlKind;

constexpr int kEditChars = 10;

constexpr ui::ControlResource kTestGasControls[] = {
    {109, ControlKind::Static,
     "Enter test gas values for 1% for each gas. These values will be used to calculate gases as "
     "percent. THIS IS BEST DONE DURING A CONNECTION, OR OTHER DOWN TIME",
     0, 0, 231, 30},
    {110, ControlKind::Static, "C1", 16, 47, 20, 8},
    {111, ControlKind::Static, "C2", 46, 47, 20, 8},
    {112, ControlKind::Static, "C3", 78, 47, 20, 8},
    {113, ControlKind::Static, "IC4", 110, 47, 20, 8},
    {114, ControlKind::Static, "NC4", 140, 47, 20, 8},
    {218, ControlKind::Static, "IC5", 173, 47, 20, 8},
    {119, ControlKind::Static, "NC5", 203, 47, 20, 8},
    {116, ControlKind::Static, "HW", 235, 47, 20, 8},
    {GasPercDlg::kC1, ControlKind::Edit, "", 5, 59, 30, 12},
    {GasPercDlg::kC2, ControlKind::Edit, "", 37, 59, 30, 12},
    {GasPercDlg::kC3, ControlKind::Edit, "", 70, 59, 30, 12},
    {GasPercDlg::kIc4, ControlKind::Edit, "", 102, 59, 30, 12},
    {GasPercDlg::kNc4, ControlKind::Edit, "", 134, 59, 30, 12},
    {GasPercDlg::kIc5, ControlKind::Edit, "", 166, 59, 30, 12},
    {GasPercDlg::kNc5, ControlKind::Edit, "", 198, 59, 30, 12},
    {GasPercDlg::kHw, ControlKind::Edit, "", 230, 59, 30, 12},
    {-1, ControlKind::Static,
     "If you want to change these values at a specific depth, enter the depth interval. "
     "Otherwise they will be used  through out the whole file",
     20, 78, 230, 20},
    {-1, ControlKind::Static, "From", 22, 99, 40, 12},
    {-1, ControlKind::Static, "To", 66, 99, 20, 12},
    {GasPercDlg::kFrom, ControlKind::Edit, "", 22, 114, 25, 12},
    {GasPercDlg::kTo, ControlKind::Edit, "", 66, 114, 25, 12},
    {GasPercDlg::kSave, ControlKind::PushButton, "Save", 138, 140, 40, 12},
    {ui::IDCANCEL, ControlKind::PushButton, "Close", 200, 140, 40, 12},
};
constexpr ui::DialogResource kGasPercentResource = {
    "Gas Percent Values", "MS Sans Serif", 8, 323, 161, kTestGasControls};

// The edits in the order of the responses: HW, C1, C2, C3, IC4, NC4, IC5, NC5, then the interval.
constexpr std::array<int, 10> kEdits = {GasPercDlg::kHw,  GasPercDlg::kC1,  GasPercDlg::kC2,
                                        GasPercDlg::kC3,  GasPercDlg::kIc4, GasPercDlg::kNc4,
                                        GasPercDlg::kIc5, GasPercDlg::kNc5, GasPercDlg::kFrom,
                                        GasPercDlg::kTo};
// The first eight entries of kEdits are the responses and the last two the depths, so loops over
// responses must stop here. Index i means the same gas in kEdits, edits_ and TestGasResponses: 0
// is HW, 1 is C1 and 7 is NC5.
constexpr std::size_t kResponseEdits = 8;

// What a 1 % test gas may read: a response above 1000 is no reading of one.
constexpr double kHighestResponse = 1000;
constexpr double kDeepest = WellStore::kDeepestRecordDepth;
// CmSave checks the boxes in this order and stops at the first that does not hold, so a wrong HW
// is met before a wrong C1, and the depths come last.
constexpr NumberBox kTestGasBoxes[] = {
    {GasPercDlg::kHw, "HW", 0, kHighestResponse, false},
    {GasPercDlg::kC1, "C1", 0, kHighestResponse, false},
    {GasPercDlg::kC2, "C2", 0, kHighestResponse, false},
    {GasPercDlg::kC3, "C3", 0, kHighestResponse, false},
    {GasPercDlg::kIc4, "IC4", 0, kHighestResponse, false},
    {GasPercDlg::kNc4, "NC4", 0, kHighestResponse, false},
    {GasPercDlg::kIc5, "IC5", 0, kHighestResponse, false},
    {GasPercDlg::kNc5, "NC5", 0, kHighestResponse, false},
    // An empty From writes from the top of the file.
    {GasPercDlg::kFrom, "From", 0, kDeepest, true, true},
    {GasPercDlg::kTo, "To", 0, kDeepest, true},
};

// Gathers the responses, which the record keeps in three fields, into the order of the edits. Slot
// 0 is the total gas factor, slots 1 to 6 are gasTestFactors[0] to [5], and slot 7 is the separate
// NC5 factor.
TestGasResponses ResponsesOf(const RECORD& record)
{
    TestGasResponses v{};
    v[0] = record.totalGasTestFactor;
    for (std::size_t k = 0; k < 6; ++k)
        v[k + 1] = record.gasTestFactors[k];
    v[7] = record.nc5TestFactor;
    return v;
}

} // namespace

GasPercDlg::GasPercDlg(Acquisition& acq, int, RECORD& record)
    : ui::Dialog(DialogParent(acq.frame.Surface()), kGasPercentResource), acq_(acq),
      record_(record)
{
    for (std::size_t i = 0; i < kEdits.size(); ++i)
        edits_[i] = new DVEdit(*this, kEdits[i], kEditChars + 1);
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
}

void GasPercDlg::SetupWindow()
{
    const int32_t lagDepth = acq_.driller ? acq_.driller->lagDepth : 0;
    // The proposed interval starts at the rounded lag depth, but no nearer than 50 to the start of
    // the file. Without a driller the lag depth counts as 0, so a start depth of 1000 proposes
    // 1050.
    from_ = std::max(UpToEven(lagDepth), acq_.Store().startDepth + 50);
    to_ = DownToEven(acq_.Store().currentDepth);
    SetText(kFrom, FormatText("%d", from_));
    SetText(kTo, FormatText("%d", to_));

    // Must run before the edits are filled, because they are filled from the record. The record
    // itself is changed here, when the dialog opens, and not first on Save.
    if (acq_.gasIsPpm) {
        // Ppm gas needs no test gas: every response is 100.
        record_.totalGasTestFactor = 100;
        for (std::size_t k = 0; k < 6; ++k)
            record_.gasTestFactors[k] = 100;
        record_.nc5TestFactor = 100;
        values_.fill(100);
    }
    const TestGasResponses shown = ResponsesOf(record_);
    // CmSave reads these texts back and not the record, so a response the user leaves alone is
    // taken as the whole number shown here.
    for (std::size_t i = 0; i < kResponseEdits; ++i)
        edits_[i]->SetText(FormatText("%d", StoredWholeOr(shown[i], 0)));
    // Starts at 1, so with ppm gas the seven single gases are locked at 100 while the HW edit at
    // index 0 stays open.
    if (acq_.gasIsPpm)
        for (std::size_t i = 1; i < kResponseEdits; ++i)
            Enable(kEdits[i], false);
    acq_.notices.JournalCommand(" Open Test Gas %d  %s");
}

void GasPercDlg::CmSave()
{
    // All ten boxes are checked before anything is taken over. A box that fails ends the save with
    // the typed texts, the interval and the stored values as they were.
    for (const NumberBox& box : kTestGasBoxes) {
        if (!NumberBoxHolds(*this, box))
            return;
    }
    // The typed depths go through SaveInterval together with the file's start and current depth.
    // Its result, not the typed text, is what is kept and written.
    const TestGasInterval interval = SaveInterval(
        TypedInteger(GetText(kFrom)), TypedInteger(GetText(kTo)), acq_.Store().startDepth, acq_.Store().currentDepth);
    from_ = interval.from;
    to_ = interval.to;
    TestGasResponses entered{};
    for (std::size_t i = 0; i < kResponseEdits; ++i)
        entered[i] = TypedFloat(GetText(kEdits[i]));
    // The typed numbers pass through UsableResponses first, and values_ keeps that result, so the
    // member and the saved records come from the same set.
    values_ = UsableResponses(entered);
    // A negative result means the save failed. Leaving here keeps the interval in the edits, so
    // the same values can be saved again without typing them anew.
    if (SaveTestGasResponses(acq_, interval, values_) < 0)
        return;

    // The dialog stays open after a save and proposes the next interval, worked out from the end
    // of the saved one and the current depth. from_ and to_ still hold the saved interval; the
    // edits alone move on, and the next save reads them.
    const TestGasInterval next = NextTestGasInterval(to_, acq_.Store().currentDepth);
    SetText(kFrom, FormatText("%d", next.from));
    SetText(kTo, FormatText("%d", next.to));
    acq_.notices.JournalCommand(" Save Test Gas %d  %s");
}
