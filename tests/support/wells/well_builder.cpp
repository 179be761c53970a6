/*
 * Builds a well's records in memory, one per 2 ft, so that a record's index follows from its
 * depth. The survey and gas setters find their record through the same depth lookup and return the
 * builder for chaining.
 */
#include "support/wells/WellBuilder.h"

#include <stdexcept>

#include "support/files/TempWellFolder.h"

WellBuilder::WellBuilder(int32_t startDepth, int32_t currentDepth) : start_(startDepth)
{
    for (int32_t depth = startDepth; depth <= currentDepth; depth += 2) {
        RECORD record{};
        record.depth = depth;
        records_.push_back(record);
    }
}

RECORD& WellBuilder::At(int32_t depth)
{
    // Whole division puts an odd depth on the record before it: from 1000, depth 1003 gives index
    // 1, the record of 1002.
    const int32_t index = (depth - start_) / 2;
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size())
        throw std::out_of_range("no record at depth " + std::to_string(depth));
    return records_[static_cast<std::size_t>(index)];
}

WellBuilder& WellBuilder::Survey(const SurveyStation& station)
{
    // Only the lookup drops the fraction; surveyMd keeps it.
    RECORD& record = At(static_cast<int32_t>(station.md));
    record.surveyMd = station.md;
    record.surveyTvd = station.tvd;
    record.surveyInclination = station.inclination;
    record.surveyAzimuth = station.azimuth;
    record.verticalSection = station.verticalSection;
    record.dogLegSeverity = station.dogLeg;
    return *this;
}

WellBuilder& WellBuilder::Gas(int32_t depth, float totalGas)
{
    At(depth).totalGas = totalGas;
    return *this;
}

std::string WellBuilder::Write(const TempWellFolder& folder, std::string_view name) const
{
    const std::string file = std::string(name) + ".dvw";
    folder.WriteRecords<RECORD>(file, records_);
    return folder.File(file);
}

std::string WellBuilder::RecordBytes(std::string_view file, int32_t startDepth, int32_t from,
                                     int32_t to)
{
    const auto at = static_cast<std::size_t>((from - startDepth) / 2) * sizeof(RECORD);
    // Both ends count: from 1010 to 1014 is three records.
    const auto length = static_cast<std::size_t>((to - from) / 2 + 1) * sizeof(RECORD);
    return std::string(file.substr(at, length));
}
