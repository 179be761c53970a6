// The bit file (".bit") as the bit record dialog reads and writes it, and the hours on bottom
// of a bit from the depth records.
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "entry/bits/BITDLG.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/RecordFile.h"

namespace {

// Room for new bits beyond those of the file.
constexpr std::size_t kSpareBits = 10;
// A bit without a footage yet is timed over its first records.
constexpr int32_t kRecordsOfNewBit = 10;

} // namespace

std::string BITDLG::BitFilePath() const
{
    return sys::JoinPath(owner_.wellFolder, owner_.wellBaseName + ".bit");
}

void BITDLG::ReadBits()
{
    const std::string path = BitFilePath();
    (void)sys::ClearReadOnly(path);
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file) {
        count_ = 1;
        current_ = 0;
        bits_.assign(1 + kSpareBits, BITRECORD{});
        bits_[0].number = 1;
        return;
    }
    const int64_t whole = file.WholeRecords<BITRECORD>();
    count_ = whole > 0 ? static_cast<int>(whole) : 1;
    bits_.assign(static_cast<std::size_t>(count_) + kSpareBits, BITRECORD{});
    if (!newBitPending_)
        current_ = count_ - 1;
    if (whole <= 0) {
        bits_[0].number = 1;
        return;
    }
    file.Read(std::span<BITRECORD>(bits_.data(), static_cast<std::size_t>(count_)), 0);
}

bool BITDLG::WriteBits()
{
    LogWindow& w = owner_;
    const std::string path = BitFilePath();
    const auto count = static_cast<std::size_t>(std::max(count_, 1));
    const sys::Result written =
        ReplaceRecordFile(path, std::span<const BITRECORD>(bits_.data(), count));
    if (!written) {
        w.ReportWriteFailure(path, written);
        return false;
    }
    Enable(kSaveToMemo, true);
    return true;
}

float BITDLG::HoursOnBottom(const BITRECORD& bit)
{
    LogWindow& w = owner_;
    const int32_t depthIn = bit.depthIn;
    int32_t depthOut = bit.depthOut;
    const int32_t shallowest = w.startDepth + kShallowFeet;
    if (depthIn < shallowest || (depthOut > 0 && depthOut < shallowest))
        return 0;
    if (depthOut == 0)
        depthOut = w.currentDepth;
    const int32_t step = std::max(w.depthStep, 1);
    int32_t count = (depthOut - depthIn) / step;
    if (count <= 0)
        count = kRecordsOfNewBit;
    // Records below the current depth add nothing, and the file's depths size no buffer.
    count = std::min(count, (w.currentDepth - depthIn) / step + 1);
    if (count <= 0)
        return 0;
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = w.ReadDepthRecords(records, w.dvwPath, (depthIn - w.startDepth) / step, count);
    double minutes = 0;
    for (int i = 0; i < read; ++i) {
        const RECORD& record = records[static_cast<std::size_t>(i)];
        if (record.depth == 0 || record.depth > w.currentDepth)
            break;
        minutes += static_cast<double>(record.drillRateShallowFoot) + record.drillRateDeepFoot;
    }
    return static_cast<float>(minutes / 60);
}
