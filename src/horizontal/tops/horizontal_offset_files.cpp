// Reading the horizontal view's target file and the TVD gamma curve files of offset wells.
#include <algorithm>
#include <cstdint>
#include <new>

#include "wellfile/records/CURVERECORD.h"
#include "horizontal/tops/HorizontalOffsetData.h"
#include "las/text/HORZTARGET.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace horizontal_tops {

namespace {

// Float 7 of a dated curve file's first record holds that well's KB elevation.
constexpr std::size_t kOffsetKbValue = 7;

} // namespace

CurveSample SampleAt(const std::vector<CurveSample>& samples, int32_t index)
{
    // Callers may count up to a curve's stored count, which can exceed its samples, so an index
    // past the list has to be answered here.
    if (index < 0 || index >= static_cast<int32_t>(samples.size()))
        return {};
    return samples[static_cast<std::size_t>(index)];
}

// The outcome starts as CannotOpen, so the early return needs no assignment. A file without one
// whole record gives Read with no points.
TargetRead ReadTargetFile(const std::string& path)
{
    TargetRead read;
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return read;
    std::vector<HORZTARGET> records;
    // Both lists get their full size here, so adding the points later allocates nothing that could
    // throw outside the try.
    try {
        records.resize(static_cast<std::size_t>(file.WholeRecords<HORZTARGET>()));
        read.points.reserve(records.size());
    } catch (const std::bad_alloc&) {
        read.outcome = ReadOutcome::NoMemory;
        return read;
    }
    // Trims the list to what was really read, or zeroed records would turn into points at 0 ft.
    records.resize(static_cast<std::size_t>(file.Read(std::span<HORZTARGET>(records), 0)));
    for (const HORZTARGET& record : records)
        read.points.push_back({Whole(record.measuredDepth), Whole(record.trueVerticalDepth)});
    read.outcome = ReadOutcome::Read;
    return read;
}

CurveRead ReadCurveFile(const std::string& path, int32_t firstIndex)
{
    CurveRead read;
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return read;
    std::vector<CURVERECORD> records;
    try {
        records.resize(static_cast<std::size_t>(file.WholeRecords<CURVERECORD>()));
    } catch (const std::bad_alloc&) {
        read.outcome = ReadOutcome::NoMemory;
        return read;
    }
    records.resize(static_cast<std::size_t>(file.Read(std::span<CURVERECORD>(records), 0)));
    // Taken before the length check, because LoadDatedCurve keeps the KB of a file that is too
    // short as well.
    if (!records.empty())
        read.firstRecordKb = static_cast<float>(
            FloatValueOr(records.front().values[kOffsetKbValue], 0));

    const auto n = static_cast<int64_t>(records.size());
    const int64_t first = std::max(firstIndex, int32_t{0});
    // The added 1 makes the halving below round up: 1999 records read from 1000 leave 999, and
    // 1000 / 2 gives 500 samples, the last at record 1998. A first index past the end gives zero
    // or less and so TooShort.
    const int64_t remaining = n - first + 1;
    read.outcome = ReadOutcome::TooShort;
    if (remaining < kLeastCurveRecords)
        return read;
    read.curve.count = static_cast<int32_t>(std::min<int64_t>(remaining / 2, INT32_MAX));
    read.curve.samples.reserve(static_cast<std::size_t>(read.curve.count));
    for (int64_t k = 0; k < read.curve.count; ++k) {
        const int64_t index = first + 2 * k;
        if (index >= n)
            break;
        const CURVERECORD& record = records[static_cast<std::size_t>(index)];
        // The test is negated so that a depth that is not a number ends the curve too. The count
        // stays as computed when the samples end early.
        const float depth = record.values[curve_value::kDepth];
        // A depth past the file's own length marks the end of its TVD records.
        if (!(depth < static_cast<float>(n)))
            break;
        read.curve.samples.push_back(
            {depth, static_cast<float>(FloatValueOr(record.values[curve_value::kGamma], 0))});
    }
    read.outcome = ReadOutcome::Read;
    return read;
}

} // namespace horizontal_tops
