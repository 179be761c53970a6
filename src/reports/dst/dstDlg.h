#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/DSTREPORT.h"

class ReportHost;
namespace gfx {
class Canvas;
}

// The DST report dialog (dialog 7) over the well's ".dst" of 1688-byte tests in creation order:
// shows one test at a time, makes, saves, deletes and prints them. An older file of 1446-byte
// tests is converted on opening.
class dstDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 7;
    static constexpr int kCloseButton = ui::IDOK;
    static constexpr int kPreviousButton = 101;
    static constexpr int kNextButton = 102;
    static constexpr int kPrintButton = 103;
    static constexpr int kNumberEdit = 104;
    static constexpr int kFromEdit = 105;
    static constexpr int kToEdit = 106;
    static constexpr int kNewButton = 122;
    static constexpr int kSaveButton = 123;
    static constexpr int kFormationEdit = 124;
    static constexpr int kSaveAsTextButton = 127;
    static constexpr int kPrinterSetupButton = 128;
    static constexpr int kDeleteButton = 129;

    // wanted: the test to open on, from 1; 0 or less the newest.
    dstDlg(ReportHost& host, int32_t wanted);

    int32_t Count() const { return count_; }
    int32_t CurrentIndex() const { return current_; }
    bool NewRecord() const { return newRecord_; }
    const DSTREPORT& Record() const { return record_; }

    // Reads test `index` (-1 the last) into the record on show; false when the file could not
    // be opened or read.
    bool ReadDstRecord(int32_t index);
    // Writes the record on show at the current index, or appends it as a new test; false
    // (shown) when the disk refused.
    bool WriteDstRecord();
    // Moves the record on show into the controls (show) or back (read).
    void TransferDst(bool show);
    // Rewrites an older file of 1446-byte tests as 1688-byte tests, keeping the original as
    // path + ".old"; false (shown) when it could not.
    bool ConvertOldDstFile(const std::string& path);
    // The printed page of the record on show.
    void PaintPage(gfx::Canvas& dc);

    void PreviousDst();
    void NextDst();
    void NewDst();
    void SaveDst();
    void DeleteDst();
    void PrintDst();
    void PrinterSetup();

protected:
    void SetupWindow() override;
    void Finished() override;

private:
    // Every number box the user changed holds a number in its range, or is empty; otherwise the
    // first that does not is named and refused. Boxes left as shown keep their stored text.
    bool FieldsHoldNumbers();
    std::string DstPath() const;
    void CopyToSendFolder() const;

    ReportHost& host_;
    int32_t wanted_;
    DSTREPORT record_;
    int64_t byteLength_ = 0;
    int32_t current_ = 0;
    int32_t count_ = 0;
    bool newRecord_ = false;
};
