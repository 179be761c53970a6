// Every row of both LAS files carries the rate of its own foot, as drilling mode stores the
// feet: row D the record's own foot (+8), row D + 1 the odd foot that the record at D + 2 holds
// (+4). The d-exponent of a row is worked out from the same rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/CorrectedDExponent.h"
#include "fixtures/LasExportFixture.h"
#include "las/catalogue/LASCFG.h"
#include "platform/sys/FileWrite.h"
#include "support/las/LasReadBack.h"
#include "support/wells/FootRates.h"
#include "wellfile/records/FormatText.h"

namespace {

// A column of each file, numbered from 1.
struct RateColumns {
    const char* name;
    std::size_t columns;
    int minutesPerFoot, feetPerHour, dExponent;
    const char* dExponentFormat;
};
constexpr RateColumns kStandardRates = {"standard", 81, 6, 7, 59, "%.1f"};
// The custom file of DEPTH, ROP min/ft, ROP ft/hr and DXC.
constexpr RateColumns kCustomRates = {"custom", 4, 2, 3, 4, "%.2f"};

class LasFootRates : public LasExportFixture {
protected:
    LasFootRates()
    {
        for (RECORD& r : records) {
            r.drillRateDeepFoot = FootRate(r.depth);
            r.drillRateShallowFoot = FootRate(r.depth - 1);
            r.drillRateTwoFoot = (r.drillRateDeepFoot + r.drillRateShallowFoot) / 2;
            r.mudWeightOut = 9.5f;
        }
        for (extRecord& x : ext) {
            x.wob = 20;
            x.bitSize = 8.5f;
            SetExtChannel(x, ext_channel::kRotarySpeed, 60);
        }
        WriteWell();
        LASCFG selection{};
        for (const int s : {0, 5, 6, 58})
            selection.on[static_cast<std::size_t>(s)] = 1;
        temp.WriteRecords<LASCFG>("data/lasCFG.cfg", std::span<const LASCFG>(&selection, 1));
    }

    // Both files of from..to written by their writers, read back by las-js; standard first.
    std::vector<LasFileParts> ExportBoth(int32_t from, int32_t to)
    {
        const std::string standard = temp.File("data/standard.las");
        {
            sys::AtomicWriter file(standard);
            EXPECT_TRUE(las.WriteStandardLas(file, from, to, false, header));
            EXPECT_TRUE(file.Commit());
        }
        EXPECT_TRUE(las.WriteCustomLas(from, to, 1, 0));
        return {CheckLasFile(standard, kStandardRates.columns),
                CheckLasFile(temp.File("data/mudloglas/w1.las"), kCustomRates.columns)};
    }

    // The d-exponent the row of a foot drilled at that rate shows.
    std::string DExponentText(const RateColumns& kind, double minutesPerFoot)
    {
        return FormatText(kind.dExponentFormat,
                          CorrectedDExponent(60 / minutesPerFoot, 60 * 60.0, 20 * 12000.0, 9.5,
                                             8.5e6, logFacts.enteredMudWeightOut));
    }
};

TEST_F(LasFootRates, EveryRowCarriesTheRateOfItsOwnFoot)
{
    const std::vector<LasFileParts> files = ExportBoth(1050, 1080);
    const RateColumns kinds[] = {kStandardRates, kCustomRates};
    for (std::size_t f = 0; f < 2; ++f) {
        const RateColumns& kind = kinds[f];
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(files[f].rows.size(), 31u);
        for (const auto& row : files[f].rows) {
            const int32_t foot = std::stoi(row.at(0));
            SCOPED_TRACE(foot);
            const double rate = FootRate(foot);
            EXPECT_EQ(row.at(static_cast<std::size_t>(kind.minutesPerFoot - 1)),
                      FormatText("%.2f", rate));
            EXPECT_EQ(row.at(static_cast<std::size_t>(kind.feetPerHour - 1)),
                      FormatText("%.2f", 60 / rate));
            // The extended file ends at 1079: the last row has no drilling values.
            if (foot < kCurrent)
                EXPECT_EQ(row.at(static_cast<std::size_t>(kind.dExponent - 1)),
                          DExponentText(kind, rate));
        }
    }
}

TEST_F(LasFootRates, AnOddFootBelowTheWellsLastRecordHasNoRate)
{
    // Row 1081 is the odd foot of a record at 1082, which the well does not hold yet.
    const std::vector<LasFileParts> files = ExportBoth(1076, 1081);
    const RateColumns kinds[] = {kStandardRates, kCustomRates};
    for (std::size_t f = 0; f < 2; ++f) {
        const RateColumns& kind = kinds[f];
        SCOPED_TRACE(kind.name);
        const std::vector<std::string>& last = files[f].rows.back();
        ASSERT_EQ(last.at(0), "1081");
        EXPECT_EQ(last.at(static_cast<std::size_t>(kind.minutesPerFoot - 1)), "-999.25");
        EXPECT_EQ(last.at(static_cast<std::size_t>(kind.feetPerHour - 1)), "-999.25");
        const std::vector<std::string>& before = files[f].rows.at(files[f].rows.size() - 2);
        ASSERT_EQ(before.at(0), "1080");
        EXPECT_EQ(before.at(static_cast<std::size_t>(kind.minutesPerFoot - 1)),
                  FormatText("%.2f", static_cast<double>(FootRate(1080))));
    }
}

} // namespace
