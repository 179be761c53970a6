#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/QREPORT.h"
#include "support/files/TempWellFolder.h"
#include "wellfile/records/FixedText.h"

// The short report file of the well "well/test" in a temporary folder, and short reports told
// apart by a tag in their WOB text.
class ShortReportFiles {
public:
    explicit ShortReportFiles(const TempWellFolder& folder) : folder_(folder) {}

    static QREPORT ShortReport(int32_t depth, std::string_view tag = "",
                               int32_t type = kShortReportBothBlocks)
    {
        QREPORT report;
        report.depth = depth;
        report.blockType = type;
        SetFixedText(report.weightOnBit, tag);
        return report;
    }

    void Write(const std::vector<QREPORT>& reports) const
    {
        folder_.WriteRecords<QREPORT>("well/test.qpt", reports);
    }
    std::vector<QREPORT> Read() const { return folder_.ReadRecords<QREPORT>("well/test.qpt"); }
    std::vector<int32_t> Depths() const
    {
        std::vector<int32_t> depths;
        for (const QREPORT& report : Read())
            depths.push_back(report.depth);
        return depths;
    }

private:
    const TempWellFolder& folder_;
};
