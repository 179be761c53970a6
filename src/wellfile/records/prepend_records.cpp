// Moving the start of a well up: made-up records in front of the main record file and one-foot
// records in front of the per-foot files.
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/settings/DefaultRecords.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/extRecord.h"

namespace {

void ShowReadFailure(const std::string& path)
{
    ui::MessageBox(path, "File Error In Read Records");
}

// Tells the start of a rewrite of the record file and, however it ends, its end.
class RewriteGuard {
public:
    RewriteGuard(WellStoreListener& listener, std::string_view reason) : listener_(listener)
    {
        listener_.WellRewriteStarting(reason);
    }
    ~RewriteGuard() { End(); }
    RewriteGuard(const RewriteGuard&) = delete;
    RewriteGuard& operator=(const RewriteGuard&) = delete;

    void End()
    {
        if (open_)
            listener_.WellRewriteEnded();
        open_ = false;
    }

private:
    WellStoreListener& listener_;
    bool open_ = true;
};

// The old first record once it no longer opens the file: the file-level texts,
// creation date and accessory conversion mark go with the new first record.
void DropFileLevelFields(RECORD& record)
{
    SetFixedText(record.note, "");
    SetFixedText(record.description, "");
    record.accessoryIndex = -1;
    record.accessoryOffset = 0;
    SetDefaultLithology(record);
    record.porosityCode = 0;
    record.fluorPercent = 0;
    record.cutCode = 0;
}

void SetPrependedDefaults(RECORD& record, int32_t depth)
{
    record.depth = depth;
    SetDefaultRates(record);
    record.rateScaleCode = 1;
    record.gasScaleCode = 1;
    SetDefaultLithology(record);
    record.accessoryIndex = -1;
    record.accessoryOffset = 0;
    ClearGasReadings(record);
    record.ic5 = 0;
}

// Puts count one-foot records, empty but for their depths from newStart on, in front of every
// whole record of a per-foot file.
template <class R>
int PrependPerFootRecords(WellStore& store, const std::string& path, int32_t newStart,
                          int32_t count)
{
    std::optional<std::vector<R>> old = ReadAllRecords<R>(path);
    if (!old) {
        ShowReadFailure(path);
        return 0;
    }
    std::vector<R> records(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = static_cast<float>(newStart + static_cast<int32_t>(i));
    records.insert(records.end(), old->begin(), old->end());
    const sys::Result written = ReplaceRecordFile(path, std::span<const R>(records));
    if (written)
        return 1;
    store.ReportWriteFailure(path, written);
    return 0;
}

} // namespace

int WellStore::PrependRecords(int32_t newStartDepth)
{
    if (newStartDepth > startDepth)
        return 0;
    RewriteGuard rewrite(listener_, "PrePend Records");

    int32_t s = std::max(newStartDepth, 2);
    s += s % 2;
    const int32_t count = (startDepth - s) / 2;

    std::optional<std::vector<RECORD>> old = ReadAllRecords<RECORD>(dvwPath);
    if (!old) {
        ShowReadFailure(dvwPath);
        return 0;
    }

    std::vector<RECORD> records(static_cast<std::size_t>(std::max(count, 0)));
    if (!records.empty() && !old->empty()) {
        records[0] = old->front();
        DropFileLevelFields(old->front());
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        SetPrependedDefaults(records[i], s + 2 * static_cast<int32_t>(i));
        if (i > 0) {
            SetFixedText(records[i].description, "");
            SetFixedText(records[i].note, "");
        }
    }
    records.insert(records.end(), old->begin(), old->end());
    const sys::Result written = ReplaceRecordFile(dvwPath, std::span<const RECORD>(records));
    if (!written) {
        ShowReadFailure(dvwPath);
        AppendJournal("save error " + written.error, 0);
        return 0;
    }

    PrependExtRecords(s);
    if (FileExists(fitPath))
        PrependFitRecords(s);

    int32_t start = 0;
    int32_t end = 0;
    ReadFileDepthRange(start, end, false);
    rewrite.End();
    ui::MessageBox(FormatText("File Start depth is now %d Total Depth is unchanged at =%d ",
                              start, end),
                   "Adjust File Start");
    listener_.RecordsRewritten();
    return 1;
}

int WellStore::PrependExtRecords(int32_t newStartDepth)
{
    const int done = PrependPerFootRecords<extRecord>(*this, dvxPath, newStartDepth,
                                                      startDepth - newStartDepth);
    extStartDepth = 0;
    extEndDepth = 0;
    return done;
}

int WellStore::PrependFitRecords(int32_t newStartDepth)
{
    const int done = PrependPerFootRecords<FITRECORD>(*this, fitPath, newStartDepth,
                                                      startDepth - newStartDepth);
    fitStartDepth = 0;
    fitEndDepth = 0;
    return done;
}
