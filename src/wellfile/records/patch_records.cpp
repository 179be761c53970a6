// Patch append: made-up records after the last record, marked "PATCH" so the logger sees them.
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/settings/DefaultRecords.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

int WellStore::AppendPatchRecords(const std::string& path, int32_t count)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    if (!file) {
        ui::MessageBox("Patch File Open Failed", "ERROR");
        return 0;
    }
    if (count <= 0)
        return 1;
    const RECORD last = ReadLastRecord<RECORD>(file);
    // The count comes from a received file: it never sizes more records than a well can hold.
    if (last.depth < 0 || int64_t{last.depth} + 2 * int64_t{count} > kDeepestRecordDepth) {
        ui::MessageBox(FormatText("A patch of %d records would pass %d ft", count,
                                  kDeepestRecordDepth),
                       path);
        return 0;
    }

    // The first new record starts as a copy of the last one (surveys, colours and the rest carry
    // over); the others start empty.
    std::vector<RECORD> patch(static_cast<std::size_t>(count));
    const int64_t end = file.WholeRecords<RECORD>();
    patch[0] = last;
    patch[0].fluorQuality = 0;
    patch[0].porosityCode = 0;
    patch[0].fluorPercent = 0;
    patch[0].cutCode = 0;

    int32_t depth = last.depth;
    for (int32_t i = 0; i < count; ++i) {
        RECORD& record = patch[static_cast<std::size_t>(i)];
        depth += 2;
        record.depth = depth;
        SetFixedText(record.description, "");
        SetFixedText(record.note, "");
        record.notePosition = 0;
        record.reserved104 = 0;
        record.rateScaleCode = last.rateScaleCode;
        record.gasScaleCode = last.gasScaleCode;
        if (i % 2 == 0) {
            SetFixedText(record.note, "PATCH");
            if (i < 20)
                record.notePosition = static_cast<uint16_t>(i);
        }
        SetDefaultLithology(record);
        SetDefaultRates(record);
        ClearGasReadings(record);
    }
    if (file.Write(std::span<const RECORD>(patch), end) == count)
        return 1;
    ReportWriteFailure(path, file.WriteFailure());
    return 0;
}
