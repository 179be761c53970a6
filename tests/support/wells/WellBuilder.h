#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wellfile/records/RECORD.h"

class TempWellFolder;

// A well's main record file made in memory: one blank record every 2 ft from the start depth to
// the current depth, with survey stations and gas put into chosen records, e.g.
//     WellBuilder(1000, 9000).Station(5000, 4900).Station(5100, 4980).Write(folder, "well");
class WellBuilder {
public:
    WellBuilder(int32_t startDepth, int32_t currentDepth);

    struct SurveyStation {
        float md = 0;                     // as entered; its record is that of its whole feet
        float tvd = 0;
        float inclination = 0;
        float azimuth = 0;
        float verticalSection = 0;
        float dogLeg = 0;
    };
    WellBuilder& Survey(const SurveyStation& station);
    WellBuilder& Station(float md, float tvd, float inclination = 0)
    {
        return Survey({md, tvd, inclination});
    }
    WellBuilder& Gas(int32_t depth, float totalGas);

    // The record of a depth on the 2-ft grid (the nearest one above an odd depth).
    RECORD& At(int32_t depth);
    const std::vector<RECORD>& Records() const { return records_; }
    int32_t StartDepth() const { return start_; }
    int32_t CurrentDepth() const { return records_.back().depth; }

    // Writes "<name>.dvw" into the folder and answers its path.
    std::string Write(const TempWellFolder& folder, std::string_view name) const;

    // The bytes of the records from one depth to another of a record file's bytes whose first
    // record is that of the start depth.
    static std::string RecordBytes(std::string_view file, int32_t startDepth, int32_t from,
                                   int32_t to);

private:
    int32_t start_;
    std::vector<RECORD> records_;
};
