// The DST report dialog: the command and the markers that open it, the set-up on the wanted
// test, the controls, paging, a new test and the close with the send copy.
#include "reports/dst/dstDlg.h"

#include <algorithm>
#include <cstring>

#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/dst/DstFields.h"
#include "reports/dst/DstResources.h"
#include "services/EditState.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/datafolder/DataFolders.h"

namespace dst_dialog {
namespace {

// What a number box of a test holds, and so its range.
enum class DstNumber { TestNumber, Depth, Pressure, Minutes };

// The id has to be one of those in kDstFields; FieldsHoldNumbers passes over a box whose id it
// does not find there.
struct DstNumberBox {
    int id;
    const char* name;
    DstNumber kind;
};

// The order matters: the check goes down this table and stops at the first box that fails, so that
// is the one the user hears about. Edits left out of it, such as the formation (124), are free
// text and get no range check.
constexpr DstNumberBox kDstNumberBoxes[] = {
    {104, "DST NO.", DstNumber::TestNumber},
    {105, "FROM", DstNumber::Depth},
    {106, "TO", DstNumber::Depth},
    {107, "INITIAL HYD", DstNumber::Pressure},
    {108, "INITIAL FLOW PRESSURE", DstNumber::Pressure},
    {109, "INITIAL FLOW TIME", DstNumber::Minutes},
    {110, "INITIAL SHUT IN PRESSURE", DstNumber::Pressure},
    {111, "INITIAL SHUT IN TIME", DstNumber::Minutes},
    {112, "FINAL FLOW PRESSURE", DstNumber::Pressure},
    {113, "FINAL FLOW TIME", DstNumber::Minutes},
    {114, "FINAL SHUT IN PRESSURE", DstNumber::Pressure},
    {115, "FINAL SHUT IN TIME", DstNumber::Minutes},
    {116, "FINAL HYD", DstNumber::Pressure},
};

// Test gauges read well below this; a shut-in longer than this many minutes is a typing slip.
constexpr double kDstHighestPsi = 30000;
constexpr double kDstLongestMinutes = 9999;
constexpr double kDstHighestNumber = 9999;

} // namespace
} // namespace dst_dialog

// A test dialog changes the well's files, so the command only beeps while another dialog holds the
// well or the window is busy. The 0 asks for the newest test.
void ReportHost::OpenDstReport()
{
    if (edits_.DialogHoldsWell() || edits_.WindowBusy()) {
        ui::Beep();
        return;
    }
    (void)OpenDstDialog(0);
}

// The dialog is built, run and destroyed inside the callback, so the well is held for its whole
// life, including the file reading done at set-up.
int ReportHost::OpenDstDialog(int32_t dstNumber)
{
    return HoldingWell([&] {
        dstDlg dialog(*this, dstNumber);
        return dialog.Execute();
    });
}

// Only the text limits and the button handlers are set here; the file is not touched until
// SetupWindow.
dstDlg::dstDlg(ReportHost& host, int32_t wanted)
    : ui::Dialog(host.Frame().ReportParent(), dst_resources::DstDialog()),
      host_(host), wanted_(wanted)
{
    for (const dst_fields::DstField& field : dst_fields::kDstFields)
        SetTextLimit(field.id, static_cast<int>(field.width) - 1);
    On(kPreviousButton, ui::Notify::Clicked, [this] { PreviousDst(); });
    On(kNextButton, ui::Notify::Clicked, [this] { NextDst(); });
    On(kNewButton, ui::Notify::Clicked, [this] { NewDst(); });
    On(kSaveButton, ui::Notify::Clicked, [this] { SaveDst(); });
    On(kDeleteButton, ui::Notify::Clicked, [this] { DeleteDst(); });
    On(kPrintButton, ui::Notify::Clicked, [this] { PrintDst(); });
    On(kPrinterSetupButton, ui::Notify::Clicked, [this] { PrinterSetup(); });
}

std::string dstDlg::DstPath() const
{
    return sys::JoinPath(host_.Store().wellFolder, host_.Store().wellBaseName + ".dst");
}

// The name is appended directly, so the folder text must already end in a separator. The result is
// dropped: a copy that fails neither stops a save nor keeps the dialog open.
void dstDlg::CopyToSendFolder() const
{
    const WellStore& store = host_.Store();
    const std::string name = store.wellBaseName + ".dst";
    (void)sys::CopyFile(DstPath(), DataSubfolder(store.dataFolder, kSendFolderName) + name, true);
}

void dstDlg::SetupWindow()
{
    record_ = DSTREPORT{};
    // Callers count tests from 1 and the file from 0. Test 3 becomes index 2, while 0 or less
    // becomes -1, which ReadDstRecord takes as the last test.
    const int32_t wantedIndex = wanted_ > 0 ? wanted_ - 1 : -1;
    const bool read = ReadDstRecord(wantedIndex);
    if (read && count_ > 0) {
        // A number past the end falls back to the newest test: asking for test 7 of 3 gives index
        // 6, which is not below 3, so current_ becomes 2.
        current_ = wantedIndex >= 0 && wantedIndex < count_ ? wantedIndex : count_ - 1;
        if (current_ != wantedIndex && wantedIndex >= 0)
            (void)ReadDstRecord(current_);
        newRecord_ = false;
    } else {
        // Without a file, or with an empty one, the dialog opens on a blank test numbered 1.
        // Nothing reaches the disk until Save.
        record_ = DSTREPORT{};
        count_ = 0;
        current_ = 0;
        newRecord_ = true;
        SetFixedText(record_.number, "1");
    }
    TransferDst(true);
}

// Each text is reached by its byte offset in the record, so kDstFields must agree with the layout
// of DSTREPORT. Reading back changes only record_; writing the file is left to WriteDstRecord.
void dstDlg::TransferDst(bool show)
{
    for (const dst_fields::DstField& field : dst_fields::kDstFields) {
        char* at = reinterpret_cast<char*>(&record_) + field.offset;
        if (show) {
            // strnlen stops at the field's width, so a stored text that fills its field without a
            // closing zero does not run on into the next one.
            SetText(field.id, std::string_view(at, strnlen(at, field.width)));
            continue;
        }
        const std::string text = GetText(field.id);
        const std::size_t length = std::min(text.size(), field.width - 1);
        std::memcpy(at, text.data(), length);
        // The rest of the field is cleared as well as closed. If "900" replaced "12500" without
        // this, the old tail would remain and the text would read "90000".
        std::memset(at + length, 0, field.width - length);
    }
}

// Must run before TransferDst(false). The check finds the edited boxes by comparing the controls
// with record_, and after that transfer the two agree, so no box would be tested.
bool dstDlg::FieldsHoldNumbers()
{
    using namespace dst_dialog;
    const WellStore& store = host_.Store();
    for (const DstNumberBox& number : kDstNumberBoxes) {
        const auto field = std::find_if(
            dst_fields::kDstFields.begin(), dst_fields::kDstFields.end(),
            [&](const dst_fields::DstField& f) { return f.id == number.id; });
        if (field == dst_fields::kDstFields.end())
            continue;
        const char* at = reinterpret_cast<const char*>(&record_) + field->offset;
        if (GetText(number.id) == std::string_view(at, strnlen(at, field->width)))
            continue;
        // Starts with the range 0 to 0; the pressure and minutes cases only raise the top, while
        // the other two replace the whole box.
        NumberBox box{number.id, number.name, 0, 0, false, true};
        switch (number.kind) {
        case DstNumber::TestNumber:
            box = {number.id, number.name, 1, kDstHighestNumber, true, true};
            break;
        // The upper end is never below the lower one: with a start depth of 5000 and a current
        // depth still at 0, the range is 5000 to 5000 rather than reversed.
        case DstNumber::Depth:
            // A test is run in the hole the well has logged.
            box = {number.id, number.name, static_cast<double>(store.startDepth),
                   static_cast<double>(std::max(store.currentDepth, store.startDepth)), true, true};
            break;
        case DstNumber::Pressure:
            box.highest = kDstHighestPsi;
            break;
        case DstNumber::Minutes:
            box.highest = kDstLongestMinutes;
            break;
        }
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

// Also leads back from an unsaved new test, whose index equals count_: with 3 tests it steps from
// 3 to 2, the last one saved. Typing that was not saved is lost, since the record is read afresh
// from the file.
void dstDlg::PreviousDst()
{
    if (current_ <= 0 || count_ == 0) {
        ui::Beep();
        return;
    }
    --current_;
    // Blanked first, so that a failed read shows empty boxes and not the texts of the test just
    // left.
    record_ = DSTREPORT{};
    (void)ReadDstRecord(current_);
    TransferDst(true);
}

void dstDlg::NextDst()
{
    // Beeps on the last test and on an unsaved new one alike: with 3 tests, both index 2 and index
    // 3 fail the test.
    if (current_ + 1 >= count_ || count_ == 1) {
        ui::Beep();
        return;
    }
    ++current_;
    record_ = DSTREPORT{};
    (void)ReadDstRecord(current_);
    TransferDst(true);
}

// The new test exists only in memory: current_ points one past the last test and count_ stays as
// it is until WriteDstRecord appends the record.
void dstDlg::NewDst()
{
    record_ = DSTREPORT{};
    current_ = count_;
    // The number proposed follows the count, not the numbers already in use. If the first of tests
    // 1, 2 and 3 was deleted, two remain and the next is proposed as 3 again; the user can type
    // over it.
    SetFixedText(record_.number, FormatText("%d", count_ + 1));
    newRecord_ = true;
    TransferDst(true);
}

// Closing does not save: the copy takes the file as last written, so texts typed since then are
// not in it.
void dstDlg::Finished()
{
    CopyToSendFolder();
    host_.Redraws().Redraw(true);
}
