// Both LAS files of one interval read the same at every depth, and either one imported into the
// well emptied of its values gives each record back its own gases, the rates of its two feet
// and its survey.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/las/LasExportWindowFixture.h"
#include "las/catalogue/LASCFG.h"
#include "las/import/IMPORTCFG.h"
#include "las/import/MudlogImport.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "support/las/LasReadBack.h"

namespace {

// Mud-log import slots and the columns of each file that feed them.
constexpr int32_t kC1Slot = 3;
constexpr int32_t kC2Slot = 4;
constexpr int32_t kInclinationSlot = 13;

struct FileColumns {
    const char* name;
    int32_t tvd, inclination, rate, c1, c2;
};
// The standard file's fixed columns, and the custom file of TVD, INCL, ROP min/ft, C1 and C2.
constexpr FileColumns kStandard = {"standard", 2, 3, 6, 40, 41};
constexpr FileColumns kCustom = {"custom", 2, 3, 4, 5, 6};

class LasRoundTrip : public LasExportWindowFixture {
protected:
    LasRoundTrip()
    {
        FillWell();
        // Every record a gas pair of its own, so that a value one record off shows.
        for (RECORD& r : records)
            r.c2 = static_cast<float>(3 * (r.depth - kStart));
        WriteWell();
        LASCFG selection{};
        for (const int s : {0, 1, 2, 5, 39, 40})
            selection.on[static_cast<std::size_t>(s)] = 1;
        temp.WriteRecords<LASCFG>("data/lasCFG.cfg", std::span<const LASCFG>(&selection, 1));
    }

    // Writes both files of 1050-1080 and answers their paths, standard first.
    std::vector<std::string> ExportBoth()
    {
        (void)ExportMenu("1050", "1080");
        const std::string standard = temp.File("data/standard.las");
        EXPECT_TRUE(sys::CopyFile(temp.File("data/mudloglas/w1.las"), standard, true));
        EXPECT_TRUE(window.las.WriteCustomLas(1050, 1080, 1, 0));
        return {standard, temp.File("data/mudloglas/w1.las")};
    }

    // The well as it was before any value was logged: records that hold only their depths.
    void EmptyTheWell()
    {
        std::vector<RECORD> blank;
        for (const RECORD& r : records) {
            RECORD b{};
            b.depth = r.depth;
            blank.push_back(b);
        }
        temp.WriteRecords<RECORD>("well/w1.dvw", blank);
    }

    void Import(const std::string& path, const FileColumns& file)
    {
        LASHEADER header;
        float bitSize = 0;
        ASSERT_EQ(ReadLasHeader(header, path, bitSize), 1);
        IMPORTMAP map;
        map.columns[kRopSlot] = file.rate;
        map.columns[kC1Slot] = file.c1;
        map.columns[kC2Slot] = file.c2;
        map.columns[kTvdSlot] = file.tvd;
        map.columns[kInclinationSlot] = file.inclination;
        ASSERT_EQ(window.las.ImportLasToDepthRecords(path, header, map), 1);
    }

    RECORD Stored(int32_t depth)
    {
        const std::vector<RECORD> stored = temp.ReadRecords<RECORD>("well/w1.dvw");
        return stored.at(static_cast<std::size_t>((depth - kStart) / 2));
    }
};

TEST_F(LasRoundTrip, BothFilesGiveTheSameValuesAtEveryDepth)
{
    const std::vector<std::string> paths = ExportBoth();
    const LasFileParts standard = CheckLasFile(paths[0]);
    const LasFileParts custom = CheckLasFile(paths[1], 6);
    ASSERT_EQ(standard.rows.size(), custom.rows.size());
    for (std::size_t i = 0; i < standard.rows.size(); ++i) {
        const auto& s = standard.rows[i];
        const auto& c = custom.rows[i];
        SCOPED_TRACE(s.at(0));
        EXPECT_EQ(c.at(0), s.at(0));
        for (const auto& [ours, theirs] : {std::pair{kCustom.tvd, kStandard.tvd},
                                           std::pair{kCustom.inclination, kStandard.inclination},
                                           std::pair{kCustom.rate, kStandard.rate},
                                           std::pair{kCustom.c1, kStandard.c1},
                                           std::pair{kCustom.c2, kStandard.c2}})
            EXPECT_DOUBLE_EQ(std::stod(c.at(static_cast<std::size_t>(ours - 1))),
                             std::stod(s.at(static_cast<std::size_t>(theirs - 1))))
                << "column " << theirs;
    }
    // The record's own depth carries its values: the survey at 1060 and the gas logged there.
    const auto row1060 = std::find_if(standard.rows.begin(), standard.rows.end(),
                                      [](const auto& row) { return row.at(0) == "1060"; });
    ASSERT_NE(row1060, standard.rows.end());
    EXPECT_EQ(row1060->at(1), "1059.50");
    EXPECT_EQ(row1060->at(39), "1600.00");
}

TEST_F(LasRoundTrip, AnImportOfEitherFileGivesEveryRecordItsOwnValues)
{
    const std::vector<std::string> paths = ExportBoth();
    const FileColumns files[] = {kStandard, kCustom};
    for (std::size_t f = 0; f < 2; ++f) {
        const FileColumns& file = files[f];
        SCOPED_TRACE(file.name);
        EmptyTheWell();
        Import(paths[f], file);
        for (int32_t depth = 1050; depth <= 1080; depth += 2) {
            SCOPED_TRACE(depth);
            const RECORD stored = Stored(depth);
            EXPECT_FLOAT_EQ(stored.c1, At(depth).c1);
            EXPECT_FLOAT_EQ(stored.c2, At(depth).c2);
            EXPECT_NEAR(stored.drillRateDeepFoot, At(depth).drillRateDeepFoot, 0.006);
            // The odd foot of the first record, 1049, lies above the files.
            const float odd = depth > 1050 ? At(depth).drillRateShallowFoot : 0;
            EXPECT_NEAR(stored.drillRateShallowFoot, odd, 0.006);
        }
        EXPECT_FLOAT_EQ(Stored(1060).surveyTvd, 1059.5f);
        EXPECT_FLOAT_EQ(Stored(1060).surveyInclination, 3);
        EXPECT_EQ(Stored(1058).surveyTvd, 0);
    }
}

// The files give the rates with two decimals. Imported again over the well they came from, a
// rate the file gives as the well holds it at that precision stays as the well holds it; one
// the file gives otherwise is the file's.
TEST_F(LasRoundTrip, AReImportKeepsTheRatesTheFileRepeatsAtItsPrecision)
{
    for (RECORD& r : records) {
        const float d = static_cast<float>(r.depth - kStart);
        r.drillRateShallowFoot = 2 + d / 7;
        r.drillRateDeepFoot = 3 + d / 9;
        r.drillRateTwoFoot = 2.4f + d / 8; // timed over both feet, no mean of the two
    }
    WriteWell();
    const std::vector<std::string> paths = ExportBoth();
    const FileColumns files[] = {kStandard, kCustom};
    for (std::size_t f = 0; f < 2; ++f) {
        const FileColumns& file = files[f];
        SCOPED_TRACE(file.name);
        WriteWell();
        // The file's rate of foot 1070 is no longer the well's.
        std::vector<RECORD> changed = records;
        changed[(1070 - kStart) / 2].drillRateDeepFoot = 7.5f;
        temp.WriteRecords<RECORD>("well/w1.dvw", changed);

        Import(paths[f], file);

        for (int32_t depth = 1052; depth <= 1080; depth += 2) {
            SCOPED_TRACE(depth);
            const RECORD stored = Stored(depth);
            EXPECT_EQ(stored.drillRateShallowFoot, At(depth).drillRateShallowFoot);
            if (depth == 1070) {
                EXPECT_NEAR(stored.drillRateDeepFoot, At(depth).drillRateDeepFoot, 0.006);
                EXPECT_NE(stored.drillRateDeepFoot, At(depth).drillRateDeepFoot);
                EXPECT_FLOAT_EQ(stored.drillRateTwoFoot,
                                (stored.drillRateShallowFoot + stored.drillRateDeepFoot) / 2);
                continue;
            }
            EXPECT_EQ(stored.drillRateDeepFoot, At(depth).drillRateDeepFoot);
            EXPECT_EQ(stored.drillRateTwoFoot, At(depth).drillRateTwoFoot);
        }
    }
}

} // namespace
