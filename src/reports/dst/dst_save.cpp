// The DST file as the dialog keeps it: reading a test by index, writing or appending the test on
// show, Save with its copies, and Delete.
#include <algorithm>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/dst/dstDlg.h"
#include "reports/files/DstFile.h"
#include "reports/files/ReportFileRemoval.h"
#include "services/LiveSharing.h"
#include "services/RunMode.h"
#include "services/WellFileCopies.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/RecordFile.h"

namespace dst_save {
namespace {

// The site whose rigs copy the DST file to the live-update folder at every save.
constexpr uint16_t kDstLiveWellProfile = 23;

} // namespace
} // namespace dst_save

bool dstDlg::ConvertOldDstFile(const std::string& path)
{
    return dst_file::ConvertOlderDstFile(path);
}

// Loads a test into record_ and refreshes the length and count from the same read. A failed read
// leaves those two and newRecord_ as they were. current_ is not changed here: an index out of
// range reads the last test, and keeping current_ in step is up to the caller.
bool dstDlg::ReadDstRecord(int32_t index)
{
    const dst_file::DstFileRead found = dst_file::ReadDstAt(DstPath(), index, record_);
    if (!found.read)
        return false;
    byteLength_ = found.bytes;
    count_ = found.count;
    // An empty file is a successful read with no test, and newRecord_ then keeps its value.
    if (count_ > 0)
        newRecord_ = false;
    return true;
}

// Writes record_ in one of three ways: as the first test of a missing file, appended when
// newRecord_ is set, or over the test at current_. The counters change after the write has
// succeeded, so a failure leaves them matching the file as last read.
bool dstDlg::WriteDstRecord()
{
    const std::string path = DstPath();
    // This asks whether the file exists, not whether it holds anything: an empty file has a size
    // of 0 and takes the update path below.
    if (!sys::FileSize(path)) {
        if (!ReplaceRecordFile(path, std::span<const DSTREPORT>(&record_, 1))) {
            ui::MessageBox("Can not open dst file", "ERROR");
            return false;
        }
        newRecord_ = false;
        count_ = 1;
        current_ = 0;
        byteLength_ = static_cast<int64_t>(sizeof(DSTREPORT));
        return true;
    }
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    // Tests count from 0, so count_ is the first free place: with three tests in the file a new
    // one is written at 3.
    const int32_t at = newRecord_ ? count_ : current_;
    if (!file || file.Write(std::span<const DSTREPORT>(&record_, 1), at) != 1) {
        ui::MessageBox("Can not open dst file", "ERROR");
        return false;
    }
    byteLength_ = file.SizeInBytes();
    if (newRecord_) {
        newRecord_ = false;
        // Must come before the increment: the new test sits at the old count. From count_ 3 this
        // gives current_ 3 and count_ 4.
        current_ = count_;
        ++count_;
        return true;
    }
    CopyToSendFolder();
    return true;
}

// Checks the entries, moves them into record_, writes the file, and then passes it on. A failure
// in the first steps returns early, so neither the live copy nor the depth list sees an unsaved
// test.
void dstDlg::SaveDst()
{
    WellStore& store = host_.Store();
    if (!FieldsHoldNumbers())
        return;
    TransferDst(false);
    if (!WriteDstRecord())
        return;
    const RunMode& mode = host_.Mode();
    // All three conditions must hold for the copy. Its result is dropped, since the test is
    // already saved by then.
    if (mode.InstalledSiteProfile() == dst_save::kDstLiveWellProfile && mode.RunsDrillingMode() &&
        host_.Sharing().CopiesLiveUpdates())
        (void)host_.FileCopies().CopyWellFileToFolder(".dst", "");
    store.LoadDstDepths();
}

void dstDlg::DeleteDst()
{
    WellStore& store = host_.Store();
    if (newRecord_ && current_ >= count_) {
        // A new test not yet saved has nothing in the file to delete.
        ui::Beep();
        return;
    }
    const char* question =
        count_ <= 1 ? "The only report will be deleted with its file at once.\nClick OK to "
                      "delete it now,\nor Click CANCEL to return unchanged"
                    : "Report will be permanently deleted at once.\nClick OK to delete it "
                      "now,\nor Click CANCEL to return unchanged";
    if (ui::MessageBox(question, "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
        return;
    const std::string path = DstPath();
    std::optional<std::vector<DSTREPORT>> all = ReadAllRecords<DSTREPORT>(path);
    // The trial open for update comes before any change, so a file that cannot be opened for
    // writing ends here with the test still in place.
    if (!all || !RecordFile::Open(path, RecordFile::Mode::Update)) {
        ui::MessageBox("File error", "DST Read Error");
        return;
    }
    if (count_ <= 1) {
        // With its only test gone the file is removed and the dialog closes, as there is nothing
        // left to show. The depths are reloaded first.
        RemoveReportFile(path);
        store.LoadDstDepths();
        EndDialog(ui::IDCANCEL);
        return;
    }
    if (current_ < static_cast<int32_t>(all->size()))
        all->erase(all->begin() + current_);
    // The remaining tests replace the whole file, and the counters below are changed after that
    // has worked.
    if (!ReplaceRecordFile(path, std::span<const DSTREPORT>(*all))) {
        ui::MessageBox("File error", "DST Read Error");
        return;
    }
    count_ = static_cast<int32_t>(all->size());
    byteLength_ = static_cast<int64_t>(count_) * static_cast<int64_t>(sizeof(DSTREPORT));
    if (current_ > 1)
        --current_;
    // Deleting the second of two tests leaves current_ at 1 with one test left, and this brings it
    // to 0. The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    current_ = std::clamp(current_, 0, std::max(count_ - 1, 0));
    store.LoadDstDepths();
    if (count_ > 0) {
        // Cleared first so that a failed read shows a blank test instead of the deleted one.
        record_ = DSTREPORT{};
        (void)ReadDstRecord(current_);
        TransferDst(true);
    }
}
