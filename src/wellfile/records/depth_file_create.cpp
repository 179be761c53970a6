// The simple create of a main record file: default records from 2 ft to the end depth.
#include <new>
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/settings/DefaultRecords.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

// The identification text of record 0 ends with this program's version as major.minor.patch,
// which later versions parse to decide one-time conversions of the file.
std::string IdentificationText(const std::string& versionText)
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    WellStore::ParseVersionText(versionText, major, minor, patch);
    return FormatText("Drevano Ver %d.%d.%d", major, minor, patch);
}

} // namespace

int WellStore::CreateDepthFile(const std::string& path, int32_t endDepth)
{
    std::vector<RECORD> records;
    try {
        records.resize(static_cast<std::size_t>(std::max(endDepth / 2, 0)));
    } catch (const std::bad_alloc&) {
        ui::MessageBox("winrecord alloc failed", "File error");
        return 0;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        RECORD& record = records[i];
        record.depth = static_cast<int32_t>(2 * (i + 1));
        SetDefaultRates(record);
        record.rateScaleCode = 1;
        record.gasScaleCode = 1;
        SetDefaultLithology(record);
    }
    if (!records.empty())
        SetFixedText(records[0].description, IdentificationText(versionText));
    const sys::Result written = ReplaceRecordFile(path, std::span<const RECORD>(records));
    if (written)
        return 1;
    ReportWriteFailure(path, written);
    return 0;
}
