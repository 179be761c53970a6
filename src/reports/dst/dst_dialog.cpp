// The DST report dialog: the command and the markers that open it, the set-up on the wanted
// test, the controls, paging, a new test and the close with the send copy.
#include "reports/dst/dstDlg.h"

#include <algorithm>
#include <cstring>

#include "app/LogWindow.h"
#include "app/dialogs/DialogParent.h"
#include "drilling/WindowBusy.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/dst/DstFields.h"
#include "reports/dst/DstResources.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

void ReportHost::OpenDstReport()
{
    LogWindow& w = win();
    if (w.busyEditing || WindowBusy(w)) {
        ui::Beep();
        return;
    }
    (void)OpenDstDialog(0);
}

int ReportHost::OpenDstDialog(int32_t dstNumber)
{
    LogWindow& w = win();
    const bool wasBusy = w.busyEditing;
    w.busyEditing = true;
    dstDlg dialog(w, dstNumber);
    const int result = dialog.Execute();
    w.busyEditing = wasBusy;
    return result;
}

dstDlg::dstDlg(LogWindow& owner, int32_t wanted)
    : ui::Dialog(DialogParent(owner), dst_resources::DstDialog()), owner_(owner), wanted_(wanted)
{
    if (!owner.printer)
        owner.printer = std::make_unique<print::Printer>();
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
    return sys::JoinPath(owner_.wellFolder, owner_.wellBaseName + ".dst");
}

void dstDlg::CopyToSendFolder() const
{
    const std::string name = owner_.wellBaseName + ".dst";
    (void)sys::CopyFile(DstPath(), sys::JoinPath(owner_.dataFolder, "sendfile/" + name), true);
}

void dstDlg::SetupWindow()
{
    record_ = DSTREPORT{};
    const int32_t wantedIndex = wanted_ > 0 ? wanted_ - 1 : -1;
    const bool read = ReadDstRecord(wantedIndex);
    if (read && count_ > 0) {
        current_ = wantedIndex >= 0 && wantedIndex < count_ ? wantedIndex : count_ - 1;
        if (current_ != wantedIndex && wantedIndex >= 0)
            (void)ReadDstRecord(current_);
        newRecord_ = false;
    } else {
        record_ = DSTREPORT{};
        count_ = 0;
        current_ = 0;
        newRecord_ = true;
        SetFixedText(record_.number, "1");
    }
    TransferDst(true);
}

void dstDlg::TransferDst(bool show)
{
    for (const dst_fields::DstField& field : dst_fields::kDstFields) {
        char* at = reinterpret_cast<char*>(&record_) + field.offset;
        if (show) {
            SetText(field.id, std::string_view(at, strnlen(at, field.width)));
            continue;
        }
        const std::string text = GetText(field.id);
        const std::size_t length = std::min(text.size(), field.width - 1);
        std::memcpy(at, text.data(), length);
        std::memset(at + length, 0, field.width - length);
    }
}

void dstDlg::PreviousDst()
{
    if (current_ <= 0 || count_ == 0) {
        ui::Beep();
        return;
    }
    --current_;
    record_ = DSTREPORT{};
    (void)ReadDstRecord(current_);
    TransferDst(true);
}

void dstDlg::NextDst()
{
    if (current_ + 1 >= count_ || count_ == 1) {
        ui::Beep();
        return;
    }
    ++current_;
    record_ = DSTREPORT{};
    (void)ReadDstRecord(current_);
    TransferDst(true);
}

void dstDlg::NewDst()
{
    record_ = DSTREPORT{};
    current_ = count_;
    SetFixedText(record_.number, FormatText("%d", count_ + 1));
    newRecord_ = true;
    TransferDst(true);
}

void dstDlg::Finished()
{
    CopyToSendFolder();
    owner_.InvalidateWindow(true);
}
