// Reading the e-log curve file into the store and the check that every record up to the
// well's current depth holds numbers.
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Curves are considered from this far below the top of the well.
constexpr int32_t kCurvesBelowStart = 50;
// Floats 0 (the depth) to 15 must be numbers in every checked record; 16 to 23 are not checked.
constexpr std::size_t kCheckedFloats = 16;

bool HoldsNaN(const CURVERECORD& record)
{
    bool nan = false;
    for (std::size_t f = 0; f < kCheckedFloats; ++f)
        nan |= std::isnan(record.values[f]);
    return nan;
}

float Depth(const CURVERECORD& record) { return record.values[curve_value::kDepth]; }

} // namespace

int Curves::ReadFile(const std::string& path, int32_t& count)
{
    count = 0;
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return 0;
    const int64_t bytes = file.SizeInBytes();
    if (bytes % static_cast<int64_t>(sizeof(CURVERECORD)) != 0) {
        ui::MessageBox("File Size Error", "");
        return 0;
    }
    std::vector<CURVERECORD> read;
    try {
        read.resize(static_cast<std::size_t>(file.WholeRecords<CURVERECORD>()) +
                    kSpareRecords);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Error", "");
        return 0;
    }
    const std::span<CURVERECORD> own(read.data(), read.size() - kSpareRecords);
    count = file.Read(own, 0);
    records = std::move(read);
    return 1;
}

int Curves::Load(const std::string& path)
{
    path_ = path;
    int32_t count = 0;
    if (!window_.FileExists(path) || !ReadFile(path, count)) {
        records.clear();
        return 0;
    }
    firstDepth = std::max(StoredWholeOr(Depth(records[0]), 0),
                          window_.startDepth + kCurvesBelowStart);
    porosityPercent = false;

    // Record 0 is not checked; the pass runs over the records deeper than 0 ft down to the
    // well's current depth, its last foot included, and ends at the first other one.
    const auto current = static_cast<float>(window_.currentDepth);
    std::size_t i = 1;
    for (; i < static_cast<std::size_t>(count); ++i) {
        const CURVERECORD& record = records[i];
        if (!(Depth(record) > 0 && Depth(record) <= current))
            break;
        if (!HoldsNaN(record))
            continue;
        const std::optional<std::string> badName = SetFileAside();
        const std::string fate = badName ? "HAS BEEN SET ASIDE AS " + *badName
                                         : std::string("COULD NOT BE SET ASIDE");
        ui::MessageBox("THE DVC FILE IS CURRUPTED, AND " + fate +
                           ".\nPLEASE TRY TO RE-IMPORT, AND IF THIS MESSAGE COMES UP AGAIN,\nGET "
                           "A NEW LAS FILE TO IMPORT FROM. IF PROBLEM CONTINUES,\nPLEASE "
                           "CONTACT YOUR SUPERVISOR\n",
                       "DVC FILE CURRUPTED");
        records.clear();
        return 0;
    }
    lastDepth = StoredWholeOr(Depth(records[i - 1]), 0);

    if (ScanCurveData() == 0) {
        records.clear();
        firstDepth = 0;
        lastDepth = 0;
        return 0;
    }
    return 1;
}

std::optional<std::string> Curves::SetFileAside()
{
    window_.curvePath.clear();
    const std::string badPath = path_ + ".bad";
    if (!sys::MoveFile(path_, badPath, true))
        return std::nullopt;
    return WellStore::FileNameOfPath(badPath, false);
}
