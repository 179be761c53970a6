// The ECD column takes its TVD from the records the export holds, not from the record file.
#include <gtest/gtest.h>

#include "fixtures/LasExportFixture.h"
#include "support/wells/WellBuilder.h"
#include "wellfile/records/extRecord.h"

namespace {

class LasExportEcd : public LasExportFixture {
protected:
    // The depth 10500 ft lies on a station at TVD 10000 ft, with a deeper one below it.
    LasExportEcd()
    {
        store.startDepth = 1000;
        store.currentDepth = 12000;
        store.depthFacts.maxSurveyDepth = 11000;
    }

    static extRecord Flow()
    {
        extRecord record;
        record.depth = 10500;
        record.pumpStrokesPerMinute = 100;
        record.pumpOutput = 0.1f;
        record.bitSize = 8.5f;
        return record;
    }
};

// MW 10, 100 spm, 0.1 bbl, Dh 8.5, Dp 5.0 (capped), TVD 10000: ECD 10.373346 (worked out apart
// from the program in Python).
TEST_F(LasExportEcd, TheExportTakesItsTvdFromTheExportedRecords)
{
    // Without the export's records there is no station above the depth, so no TVD.
    EXPECT_EQ(las.ExportEcd(Flow(), 10), 1.0f);

    WellBuilder exported(1000, 12000);
    exported.Station(10500, 10000).Station(11000, 10400);
    las.lasExportRecords = exported.Records();
    EXPECT_NEAR(las.ExportEcd(Flow(), 10), 10.373346, 1e-3);
}

} // namespace
