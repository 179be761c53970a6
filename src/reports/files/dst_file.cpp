// The DST file: the older form told apart, converted in place, and a test read by index.
#include "reports/files/DstFile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/OriginalCopy.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/records/FixedText.h"

namespace dst_file {
namespace {

constexpr int64_t kDstSize = sizeof(DSTREPORT);
constexpr int64_t kOldDstSize = sizeof(OLDDSTREPORT);

// Copies field by field because the two layouts differ. The older form has one line for each
// recovery, which becomes the first of the newer form's two.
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

// Two older tests make 2892 bytes, which 1446 divides and 1688 does not, so the file is older. A
// length both sizes divide, first reached at 1220424 bytes, counts as newer, and so does an empty
// file.
bool IsOlderDstFile(int64_t bytes)
{
    return bytes > 0 && bytes % kDstSize != 0 && bytes % kOldDstSize == 0;
}

// Converts every test in memory before the disk is touched. It does not check the form itself: the
// caller must know the file is older, as ReadDstAt does through IsOlderDstFile.
bool ConvertOlderDstFile(const std::string& path)
{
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
    // The order matters: if the original cannot be copied aside, the replace is not attempted and
    // the file stays as it was.
    if (!KeepOriginalCopy(path) ||
        !ReplaceRecordFile(path, std::span<const DSTREPORT>(converted))) {
        ui::MessageBox(path, "DST open failed");
        return false;
    }
    return true;
}

// A missing file returns the default result, read false, without a message. The index actually
// used is not reported, so a caller that passes -1 works it out from count.
DstFileRead ReadDstAt(const std::string& path, int32_t index, DSTREPORT& record)
{
    std::optional<uint64_t> size = sys::FileSize(path);
    if (!size)
        return {};
    if (IsOlderDstFile(static_cast<int64_t>(*size))) {
        if (!ConvertOlderDstFile(path))
            return {};
        // Asked again because the conversion has replaced the file; this confirms it is there
        // before it is opened.
        size = sys::FileSize(path);
        if (!size) {
            ui::MessageBox("Can not open dst file", "Report info");
            return {};
        }
    }
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return {};
    DstFileRead found;
    found.bytes = file.SizeInBytes();
    // The division drops a partial tail: 4000 bytes give 2 tests, while bytes still reports 4000.
    // The limit is applied before the cast so that the count fits 32 bits.
    found.count = static_cast<int32_t>(std::min<int64_t>(found.bytes / kDstSize, INT32_MAX));
    if (found.count == 0) {
        found.read = true;
        return found;
    }
    // With three tests both -1 and 5 become 2. The empty file has already returned, so the result
    // cannot be negative.
    const int32_t at = index < 0 || index >= found.count ? found.count - 1 : index;
    // If this read fails, count and bytes are still filled in, so callers must look at read first.
    found.read = file.Read(std::span<DSTREPORT>(&record, 1), at) == 1;
    return found;
}

} // namespace dst_file
