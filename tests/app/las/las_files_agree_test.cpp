// The standard and the custom LAS file of one interval give every record the same lithology
// percentages, converted gases, total, gas ratios and show codes, whatever the units and the
// site profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/las/LasExportWindowFixture.h"
#include "las/catalogue/LASCFG.h"
#include "support/las/LasReadBack.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

// The codes of the 28 kinds, in the custom file's index order (10 to 37).
constexpr std::array<const char*, 28> kKindCodes = {
    "a",  "ch", "l",  "d",  "ss",  "sl",  "cg",  "sh", "co", "sa", "gr", "gw", "q",  "cw",
    "be", "cm", "rsh", "osh", "gsh", "cs", "ck", "vo", "c1", "c2", "c3", "c4", "c5", "c6"};

struct SharedColumn {
    const char* what;
    int standard;                         // 1-based column of the standard file
    int customIndex;                      // curve index of the custom file
};

// The standard file lists the kinds with cement (index 25) moved to its last column, 38.
std::vector<SharedColumn> SharedColumns(bool compareCut)
{
    std::vector<SharedColumn> columns;
    for (int k = 0; k < 28; ++k) {
        const int standard = k < 15 ? 11 + k : k == 15 ? 38 : 10 + k;
        columns.push_back({kKindCodes[static_cast<std::size_t>(k)], standard, 10 + k});
    }
    const SharedColumn rest[] = {
        {"C1", 40, 39}, {"C2", 41, 40}, {"C3", 42, 41}, {"IC4", 43, 42}, {"NC4", 44, 43},
        {"IC5", 45, 44}, {"NC5", 46, 45}, {"TOT", 47, 46}, {"POR", 49, 48}, {"FLU", 50, 49},
        {"FQ", 51, 50}, {"SG", 63, 62}, {"WR", 64, 63}, {"BR", 65, 64}, {"COIN", 67, 65},
        {"CR", 66, 77},
    };
    columns.insert(columns.end(), std::begin(rest), std::end(rest));
    // Under the numeric show profiles only the standard file gives the cut as stored.
    if (compareCut)
        columns.push_back({"CUT", 52, 51});
    return columns;
}

class LasFilesAgree : public LasExportWindowFixture {
protected:
    LasFilesAgree()
    {
        well.Fill();
        for (std::size_t i = 0; i < records.size(); ++i) {
            RECORD& r = records[i];
            const float d = static_cast<float>(r.depth - kStart);
            // Two kinds a record: the 28 kinds over the interval's records.
            const std::size_t k = (2 * i) % 28;
            SetFixedText(r.lithology, FormatText("70%s 30%s", kKindCodes[k], kKindCodes[k + 1]));
            // A percentage whose ppm value lies a float's width below a whole number in double.
            r.c1 = 1.234f + d / 1000;
            r.c2 = 0.3333f * (1 + d);
            r.c3 = 0.1234f;
            r.ic4 = -0.0567f;                 // labelled
            r.nc4 = i % 3 == 0 ? 0 : 0.0212f;
            r.ic5 = 0.0111f;
            r.nc5 = 0.0077f;
            for (float& t : r.gasTestFactors)
                t = 1;
            r.gasTestFactors[1] = 0.7f;
            r.nc5TestFactor = 3;
            r.fluorQuality = i % 2 == 0 ? 't' : ' ';
            r.fluorPercent = i % 4 == 0 ? 0 : 15;
            r.porosityCode = i % 3 == 0 ? 'g' : 2;
            r.cutCode = i % 3 == 0 ? 't' : 3;
        }
        WriteWell();
        LASCFG selection{};
        for (const SharedColumn& c : SharedColumns(true))
            selection.on[static_cast<std::size_t>(c.customIndex)] = 1;
        temp.WriteRecords<LASCFG>("data/lasCFG.cfg", std::span<const LASCFG>(&selection, 1));
    }
};

TEST_F(LasFilesAgree, EveryRecordHasTheSameValuesInBothFiles)
{
    for (const bool ppm : {false, true}) {
        for (const uint16_t profile : {1, 8}) {
            SCOPED_TRACE(FormatText("ppm %d, profile %d", ppm, profile));
            window.siteProfile = profile;
            (void)ExportMenu("1050", "1080", ppm);
            const std::string standardPath = temp.File("data/standard.las");
            ASSERT_TRUE(sys::CopyFile(temp.File("data/mudloglas/w1.las"), standardPath, true));
            ASSERT_TRUE(window.las.WriteCustomLas(1050, 1080, 1, 0));

            const std::vector<SharedColumn> columns = SharedColumns(profile != 8);
            // The custom file's columns are its selected indexes in order, depth first.
            std::vector<int> customIndexes = {0};
            for (const SharedColumn& c : SharedColumns(true))
                customIndexes.push_back(c.customIndex);
            std::sort(customIndexes.begin(), customIndexes.end());
            const LasFileParts standard = CheckLasFile(standardPath);
            const LasFileParts custom =
                CheckLasFile(temp.File("data/mudloglas/w1.las"), customIndexes.size());
            ASSERT_EQ(standard.rows.size(), custom.rows.size());
            for (std::size_t row = 0; row < standard.rows.size(); ++row) {
                SCOPED_TRACE(standard.rows[row].at(0));
                for (const SharedColumn& c : columns) {
                    const auto at = static_cast<std::size_t>(
                        std::find(customIndexes.begin(), customIndexes.end(), c.customIndex) -
                        customIndexes.begin());
                    double given =
                        std::stod(standard.rows[row].at(static_cast<std::size_t>(c.standard - 1)));
                    // The custom file writes gases in ppm as whole numbers.
                    if (ppm && c.standard >= 40 && c.standard <= 46)
                        given = std::trunc(given);
                    EXPECT_DOUBLE_EQ(given, std::stod(custom.rows[row].at(at))) << c.what;
                }
            }
        }
    }
}

} // namespace
