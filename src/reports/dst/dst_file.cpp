// The DST file as the dialog keeps it: reading a test by index (an older file converted first),
// writing or appending the test on show, Save with its copies, and Delete.
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "reports/dst/dstDlg.h"
#include "reports/files/OriginalCopy.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/records/FixedText.h"

namespace dst_file {
namespace {

constexpr int64_t kDstSize = sizeof(DSTREPORT);
constexpr int64_t kOldDstSize = sizeof(OLDDSTREPORT);
// The site whose rigs copy the DST file to the live-update folder at every save.
constexpr uint16_t kDstLiveWellProfile = 23;

// Only a file of whole older tests that is not also of whole newer ones is of the older form: a
// newer file with a partial tail keeps its whole tests.
bool IsOlderDstFile(int64_t bytes)
{
    // Two older tests make 2892 bytes, which 1688 does not divide, so the file is converted. A
    // file of 1700 bytes fits neither size and is read as one newer test with a tail. Where both
    // sizes divide the length, first at 1220424 bytes, the file counts as newer.
    return bytes > 0 && bytes % kDstSize != 0 && bytes % kOldDstSize == 0;
}

// The older form has one text for each recovery where the newer has an array, so these go into the
// first element.
DSTREPORT ConvertedDst(const OLDDSTREPORT& old)
{
    DSTREPORT dst;
    CopyFixedText(dst.number, old.number);
    CopyFixedText(dst.fromDepth, old.fromDepth);
    CopyFixedText(dst.toDepth, old.toDepth);
    CopyFixedText(dst.initialHydrostatic, old.initialHydrostatic);
    CopyFixedText(dst.initialFlowPressure, old.initialFlowPressure);
    CopyFixedText(dst.initialFlowTime, old.initialFlowTime);
    CopyFixedText(dst.initialShutInPressure, old.initialShutInPressure);
    CopyFixedText(dst.initialShutInTime, old.initialShutInTime);
    CopyFixedText(dst.finalFlowPressure, old.finalFlowPressure);
    CopyFixedText(dst.finalFlowTime, old.finalFlowTime);
    CopyFixedText(dst.finalShutInPressure, old.finalShutInPressure);
    CopyFixedText(dst.finalShutInTime, old.finalShutInTime);
    CopyFixedText(dst.finalHydrostatic, old.finalHydrostatic);
    CopyFixedText(dst.drillPipeRecovery[0], old.drillPipeRecovery);
    CopyFixedText(dst.samplerRecovery[0], old.samplerRecovery);
    CopyFixedText(dst.comment1, old.comment1);
    CopyFixedText(dst.comments23[0], old.comments23[0]);
    CopyFixedText(dst.comments23[1], old.comments23[1]);
    return dst;
}

} // namespace
} // namespace dst_file

// The whole file is converted in memory before the disk is touched, so a failed load leaves the
// file as it was.
bool dstDlg::ConvertOldDstFile(const std::string& path)
{
    using namespace dst_file;
    int64_t bytes = 0;
    const std::optional<std::vector<OLDDSTREPORT>> old =
        LoadCompanionRecords<OLDDSTREPORT>(path, 0, bytes);
    if (!old) {
        ui::MessageBox(path, "open failed");
        return false;
    }
    std::vector<DSTREPORT> converted;
    converted.reserve(old->size());
    for (const OLDDSTREPORT& dst : *old)
        converted.push_back(ConvertedDst(dst));
    // The order protects the data: the original is set aside first, and if that fails the
    // replacement is not attempted.
    if (!KeepOriginalCopy(path) ||
        !ReplaceRecordFile(path, std::span<const DSTREPORT>(converted))) {
        ui::MessageBox(path, "DST open failed");
        return false;
    }
    return true;
}

// Besides filling record_, this refreshes count_ and byteLength_, but it leaves current_ to the
// caller. An index outside the file reads the last test, so a caller that passes one must correct
// current_ itself, as SetupWindow does.
bool dstDlg::ReadDstRecord(int32_t index)
{
    using namespace dst_file;
    const std::string path = DstPath();
    std::optional<uint64_t> size = sys::FileSize(path);
    if (!size)
        return false;
    if (IsOlderDstFile(static_cast<int64_t>(*size))) {
        if (!ConvertOldDstFile(path))
            return false;
        size = sys::FileSize(path);
        if (!size) {
            ui::MessageBox("Can not open dst file", "Report info");
            return false;
        }
    }
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return false;
    byteLength_ = file.SizeInBytes();
    // The division drops a partial tail: 5000 bytes give 2 tests, and the last 1624 bytes are
    // ignored. The cap is applied before the cast so that the count cannot overflow.
    count_ = static_cast<int32_t>(std::min<int64_t>(byteLength_ / kDstSize, INT32_MAX));
    // An empty file counts as read, but record_ is left untouched, so callers must look at count_
    // before they show it.
    if (count_ == 0)
        return true;
    const int32_t at = index < 0 || index >= count_ ? count_ - 1 : index;
    if (file.Read(std::span<DSTREPORT>(&record_, 1), at) != 1)
        return false;
    // The record now mirrors one in the file, so the next save overwrites that test instead of
    // appending.
    newRecord_ = false;
    return true;
}

// The counters and newRecord_ change only after the disk has accepted the record. After a refusal
// the dialog still holds the same test in the same state, and Save can be tried again.
bool dstDlg::WriteDstRecord()
{
    const std::string path = DstPath();
    if (!sys::FileSize(path)) {
        // With no file yet, the record on show becomes the whole file, and the counters are set
        // outright to one test at index 0.
        if (!ReplaceRecordFile(path, std::span<const DSTREPORT>(&record_, 1))) {
            ui::MessageBox("Can not open dst file", "ERROR");
            return false;
        }
        newRecord_ = false;
        count_ = 1;
        current_ = 0;
        byteLength_ = dst_file::kDstSize;
        return true;
    }
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    // With 3 tests in the file a new one goes to index 3, just behind the last; an existing one is
    // written over in place.
    const int32_t at = newRecord_ ? count_ : current_;
    if (!file || file.Write(std::span<const DSTREPORT>(&record_, 1), at) != 1) {
        ui::MessageBox("Can not open dst file", "ERROR");
        return false;
    }
    byteLength_ = file.SizeInBytes();
    if (newRecord_) {
        newRecord_ = false;
        // Taken before count_ is raised: the fourth test gets index 3 and the count then becomes
        // 4.
        current_ = count_;
        ++count_;
        return true;
    }
    // Reached only when an existing test was overwritten. A first or appended test returns earlier
    // and gets to the send folder when the dialog closes.
    CopyToSendFolder();
    return true;
}

void dstDlg::SaveDst()
{
    LogWindow& w = owner_;
    // The controls must be read into record_ first, because WriteDstRecord writes that record and
    // does not look at the controls.
    TransferDst(false);
    if (!WriteDstRecord())
        return;
    // All three conditions must hold for the live-update copy. Its result is dropped, so the save
    // stands even if the copy fails.
    if (w.siteProfile == dst_file::kDstLiveWellProfile && w.drillingMode && w.liveUpdateOn)
        (void)w.CopyWellFileToFolder(".dst", "");
    w.LoadDstDepths();
}

void dstDlg::DeleteDst()
{
    LogWindow& w = owner_;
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
    // The file is opened for update only to learn whether it can be written; the rewrite below
    // goes through ReplaceRecordFile.
    if (!all || !RecordFile::Open(path, RecordFile::Mode::Update)) {
        ui::MessageBox("File error", "DST Read Error");
        return;
    }
    // The last test takes the file with it, so no empty file stays behind, and the dialog closes
    // because there is nothing left to show.
    if (count_ <= 1) {
        (void)w.DeleteFiles(path, {}, false);
        w.LoadDstDepths();
        EndDialog(ui::IDCANCEL);
        return;
    }
    if (current_ < static_cast<int32_t>(all->size()))
        all->erase(all->begin() + current_);
    // The erasing so far was done on a copy in memory. If the disk refuses, the counters and the
    // test on show are still those from before.
    if (!ReplaceRecordFile(path, std::span<const DSTREPORT>(*all))) {
        ui::MessageBox("File error", "DST Read Error");
        return;
    }
    count_ = static_cast<int32_t>(all->size());
    byteLength_ = static_cast<int64_t>(count_) * dst_file::kDstSize;
    if (current_ > 1)
        --current_;
    // Keeps the index inside the shortened list: after the second of two tests is deleted,
    // current_ is still 1 with one test left, and the clamp makes it 0.
    current_ = std::clamp(current_, 0, std::max(count_ - 1, 0));
    w.LoadDstDepths();
    if (count_ > 0) {
        // Cleared before reading, so that the deleted test's texts cannot stay on show if the read
        // fails.
        record_ = DSTREPORT{};
        (void)ReadDstRecord(current_);
        TransferDst(true);
    }
}
