// Windows of the main record file: read and write clamped to the well's span, the two leading
// records and the last record.
#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

// Marks the record file busy for the length of one operation. Only the interface thread touches
// record files, so the flag tells other work on that thread that a read or write is under way;
// it is not a lock and nothing waits on it.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

DepthFileReadHold::DepthFileReadHold(WellStore& store, const std::string& path) : store_(store)
{
    if (store_.heldDepthFile)
        return;
    auto file = std::make_shared<const RecordFile>(RecordFile::Open(path, RecordFile::Mode::Read));
    // A file that cannot be opened is left to each read to find so.
    if (!*file)
        return;
    store_.heldDepthFile = std::move(file);
    store_.heldDepthFilePath = path;
    taken_ = true;
}

DepthFileReadHold::~DepthFileReadHold()
{
    if (!taken_)
        return;
    store_.heldDepthFile.reset();
    store_.heldDepthFilePath.clear();
}

int WellStore::ReadDepthRecords(std::span<RECORD> records, const std::string& path,
                                int32_t firstIndex, int32_t count, bool offsetWellSpan)
{
    std::optional<RecordFile> opened;
    const RecordFile* held = path == heldDepthFilePath ? heldDepthFile.get() : nullptr;
    if (!held)
        opened.emplace(RecordFile::Open(path, RecordFile::Mode::Read));
    const RecordFile& file = held ? *held : *opened;
    if (!file || records.empty())
        return 0;
    const BusyFlag busy(recordFileBusy);

    const int32_t start = offsetWellSpan ? offsetWellStartDepth : startDepth;
    const int32_t end = offsetWellSpan ? offsetWellEndDepth : currentDepth;
    int32_t span = (end - start) / depthStep + 1;
    if (span == 0) {
        span = 1;
        count = 1;
    }
    // One slot past the records read is kept for the end marker.
    const auto room = static_cast<int32_t>(records.size() - 1);
    count = std::clamp(std::min(count, span), 0, room);

    const int32_t read = file.Read(records.first(static_cast<std::size_t>(count)), firstIndex);
    // Only what the file did not fill is cleared: the read itself overwrites the rest.
    std::fill(records.begin() + read, records.begin() + count, RECORD{});
    records[static_cast<std::size_t>(read)].depth = 0;

    if (running_.BeforeFirstPaint() && running_.SharesLiveWell() && running_.IsOfficeInstallation())
        listener_.CaptionChanged(WellStoreListener::Caption::WellPath);
    return read;
}

int WellStore::WriteDepthRecords(std::span<const RECORD> records, const std::string& path,
                                 int32_t firstIndex, int32_t count)
{
    int32_t written = 0;
    (void)WriteDepthWindow(records, path, firstIndex, count, written);
    return written;
}

bool WellStore::WriteDepthWindow(std::span<const RECORD> records, const std::string& path,
                                 int32_t firstIndex, int32_t count, int32_t& written)
{
    written = 0;
    // Index of the current depth's record: nothing beyond it is ever written.
    const int32_t d = ((currentDepth - currentDepth % depthStep) - startDepth) / depthStep;
    count = WritableWindowCount(d, firstIndex, count, records.size());
    if (count <= 0)
        return true;

    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    if (!file) {
        const sys::Result failure = sys::Result::FromErrno("cannot open", path, errno);
        AppendTransferLog(path, "File Open Failed in Save-DVW ", kTransferLogBlank);
        ReportWriteFailure(path, failure);
        return false;
    }
    {
        const BusyFlag busy(recordFileBusy);
        written = file.Write(records.first(static_cast<std::size_t>(count)), firstIndex);
    }
    if (written < count) {
        ReportWriteFailure(path, file.WriteFailure());
        return false;
    }
    WriteTookAgain(path);
    const int32_t liveStep = running_.LiveUpdateStepFt();
    if (running_.RunsDrillingMode() && running_.CopiesLiveUpdates() && liveStep > 0
        && currentDepth % liveStep == 0)
        listener_.WellFileToCopy(".dvw", "");
    return true;
}

bool WellStore::UpdateDepthRecords(const std::string& path, int32_t firstIndex, int32_t count,
                                   const std::function<void(std::span<RECORD>)>& change)
{
    if (count <= 0)
        return true;
    std::vector<RECORD> fresh(static_cast<std::size_t>(count) + 1);
    const int32_t read = ReadDepthRecords(fresh, path, firstIndex, count);
    if (read <= 0) {
        ReportWriteFailure(path, sys::Result::Failure("cannot read " + path + " again"));
        return false;
    }
    const auto n = static_cast<std::size_t>(read);
    change(std::span<RECORD>(fresh).first(n));
    int32_t written = 0;
    return WriteDepthWindow(std::span<const RECORD>(fresh).first(n), path, firstIndex, read,
                            written);
}

std::array<RECORD, 2> WellStore::ReadLeadingRecords(const std::string& path)
{
    std::array<RECORD, 2> leading{};
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (file)
        file.Read(std::span<RECORD>(leading), 0);
    return leading;
}

int WellStore::WriteLeadingRecords(const std::array<RECORD, 2>& records, const std::string& path)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    if (!file)
        return 0;
    if (file.Write(std::span<const RECORD>(records), 0) == 2)
        return 1;
    ReportWriteFailure(path, file.WriteFailure());
    return 0;
}

std::optional<RECORD> WellStore::ReadLastDepthRecord(const std::string& path)
{
    if (!FileExists(path))
        return std::nullopt;
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return std::nullopt;
    const RECORD last = ReadLastRecord<RECORD>(file);
    if (last.depth == 0 || last.depth < startDepth) {
        ui::MessageBox(FormatText("%d %3.1f", last.depth, double(last.drillRateTwoFoot)),
                       "0 end depth");
        return std::nullopt;
    }
    return last;
}
