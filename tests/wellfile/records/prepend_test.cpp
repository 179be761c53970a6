// Moving the start of a well up with made-up records.
#include <cstring>
#include <filesystem>

#include "support/PackedValue.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

template <class R>
std::vector<R> PerFootRecords(int32_t start, int32_t count)
{
    std::vector<R> records(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        records[i].depth = static_cast<float>(start + i);
        // Bytes past the depth carry a pattern, so a test sees that they move unchanged.
        std::memset(reinterpret_cast<char*>(&records[i]) + sizeof(float), 0x5A,
                    sizeof(R) - sizeof(float));
    }
    return records;
}

class PrependTest : public WellFileTest {
protected:
    void SetUp() override
    {
        std::vector<RECORD> records = MakeRecords(100, 200);
        RECORD& first = records[0];
        SetFixedText(first.description, "Drevano Ver 25.1.20");
        SetFixedText(first.note, "first note");
        first.porosityCode = 7;
        first.fluorPercent = 14;
        first.cutCode = 2024;
        first.accessoryIndex = -2;
        first.drillRateTwoFoot = 416.0f;
        WriteWell(records);
        oldRecords = WellRecords();
        folder.WriteRecords<extRecord>("well.dvx", PerFootRecords<extRecord>(100, 100));
        folder.WriteRecords<FITRECORD>("well.fit", PerFootRecords<FITRECORD>(100, 100));
        window.extStartDepth = 100;
        window.fitStartDepth = 100;
    }

    std::vector<RECORD> oldRecords;
};

TEST_F(PrependTest, PrependToSevenStartsAtEightWithFortySixNewRecords)
{
    ASSERT_EQ(window.PrependRecords(7), 1);

    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), oldRecords.size() + 46);
    EXPECT_EQ(window.startDepth, 8);
    EXPECT_EQ(window.currentDepth, 200);
    for (int i = 0; i < 46; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].depth, 8 + 2 * i);
        EXPECT_FLOAT_EQ(after[i].drillRateTwoFoot, 0.1f);
        EXPECT_EQ(after[i].rateScaleCode, 1);
        EXPECT_EQ(after[i].gasScaleCode, 1);
        EXPECT_EQ(FixedText(after[i].lithology), "100bl");
        EXPECT_EQ(Value(after[i].accessoryIndex), -1);
        EXPECT_EQ(after[i].totalGas, 0.0f);
        EXPECT_EQ(after[i].ic5, 0.0f);
    }
    // The file-level fields move to the new first record.
    EXPECT_EQ(FixedText(after[0].description), "Drevano Ver 25.1.20");
    EXPECT_EQ(FixedText(after[0].note), "first note");
    EXPECT_EQ(after[0].cutCode, 2024);
    EXPECT_EQ(after[0].co2, oldRecords[0].co2);
    EXPECT_EQ(FixedText(after[1].note), "");
    // The old first record becomes an ordinary record.
    const RECORD& oldFirst = after[46];
    EXPECT_EQ(oldFirst.depth, 100);
    EXPECT_EQ(FixedText(oldFirst.description), "");
    EXPECT_EQ(FixedText(oldFirst.note), "");
    EXPECT_EQ(FixedText(oldFirst.lithology), "100bl");
    EXPECT_EQ(Value(oldFirst.accessoryIndex), -1);
    EXPECT_EQ(oldFirst.cutCode, 0);
    EXPECT_FLOAT_EQ(oldFirst.drillRateTwoFoot, 416.0f);
    // The rest of the old file follows byte for byte.
    EXPECT_EQ(std::memcmp(&after[47], &oldRecords[1], (oldRecords.size() - 1) * sizeof(RECORD)),
              0);

    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "File Start depth is now 8 Total Depth is unchanged at =200 ");
    EXPECT_EQ(messages.Boxes()[0].caption, "Adjust File Start");
}

TEST_F(PrependTest, PerFootFilesGetOneFootRecordsInFront)
{
    ASSERT_EQ(window.PrependRecords(7), 1);

    const std::vector<extRecord> ext = folder.ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(ext.size(), 192u);
    const std::vector<FITRECORD> fit = folder.ReadRecords<FITRECORD>("well.fit");
    ASSERT_EQ(fit.size(), 192u);
    for (int i = 0; i < 92; ++i) {
        EXPECT_EQ(Value(ext[i].depth), static_cast<float>(8 + i));
        EXPECT_EQ(Value(fit[i].depth), static_cast<float>(8 + i));
        EXPECT_EQ(ext[i].channels[0], 0);
        EXPECT_EQ(Value(fit[i].normC1), 0);
    }
    EXPECT_EQ(ext[92].depth, 100.0f);
    EXPECT_EQ(ext[92].channels[0], 0x5A);
    EXPECT_EQ(Value(fit[191].depth), 199.0f);
    // Their stored ranges are read again.
    EXPECT_EQ(window.extStartDepth, 0);
    EXPECT_EQ(window.fitStartDepth, 0);
}

TEST_F(PrependTest, WithoutAMassSpectrometerFileOnlyTheExtendedFileGrows)
{
    std::filesystem::remove(folder.File("well.fit"));
    ASSERT_EQ(window.PrependRecords(50), 1);
    EXPECT_EQ(folder.ReadRecords<extRecord>("well.dvx").size(), 150u);
    EXPECT_FALSE(folder.Exists("well.fit"));
}

TEST_F(PrependTest, DeeperStartIsRefusedAndChangesNothing)
{
    const std::string before = folder.ReadBytes("well.dvw");
    EXPECT_EQ(window.PrependRecords(102), 0);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_TRUE(messages.Boxes().empty());
}

} // namespace
