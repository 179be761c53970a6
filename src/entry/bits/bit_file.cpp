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
    if (depthOut <= depthIn)
        depthOut = depthIn + kRecordsOfNewBit * std::max(w.depthStep, 1);
    // The bit drilled the feet below its depth in: the record at that depth keeps the feet the
    // bit before it drilled.
    return static_cast<float>(w.MinutesDrillingFeet(depthIn, depthOut) / 60);
}
