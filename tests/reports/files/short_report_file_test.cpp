/*
 * Checks how a well's short reports travel between well/test.qpt and the list in memory when they
 * are loaded, saved and cut back. The tests put a file on disk, call the host and then look at
 * both sides: the host's count and list, and the file read again through the fixture. A loaded
 * list holds one zeroed record more than its count, while a well without a file has an empty list.
 * Each save here comes after a load.
 */
#include "ReportsFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <optional>

#include "support/files/RefusedWrites.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class ShortReportFileTest : public ReportsFixture {
protected:
    // Compares the whole record byte for byte, so one stray value in any field makes it fail.
    static bool IsZero(const QREPORT& report)
    {
        return BytesOf(report) == std::string(sizeof(QREPORT), '\0');
    }

    // The report depths of the file with their tags, in file order, and the numbers.
    std::vector<std::string> TaggedDepths() const
    {
        // The weightOnBit text serves as a tag that tells equal depths apart: depth 5000 with "a"
        // becomes "5000a".
        std::vector<std::string> tagged;
        for (const QREPORT& report : FileShortReports())
            tagged.push_back(std::to_string(report.depth) +
                             std::string(FixedText(report.weightOnBit)));
        return tagged;
    }
    std::vector<int32_t> Numbers() const
    {
        std::vector<int32_t> numbers;
        for (const QREPORT& report : FileShortReports())
            numbers.push_back(report.reportNumber);
        return numbers;
    }
};

TEST_F(ShortReportFileTest, AnEmptyFileLoadsAsNoReportsWithOneZeroSpare)
{
    temp.WriteBytes("well/test.qpt", "");
    host.LoadShortReports();
    EXPECT_EQ(host.shortReportCount, 0);
    ASSERT_EQ(host.shortReports.size(), 1u);
    EXPECT_TRUE(IsZero(host.shortReports[0]));
}

TEST_F(ShortReportFileTest, WholeRecordsLoadAndTheTrailingPartGoesAtTheNextSave)
{
    std::string bytes = BytesOf(ShortReport(5000, "a")) + BytesOf(ShortReport(5020, "b"));
    // 76 bytes are less than one record of 512, so the 1100 bytes give two whole records and a
    // rest that is no report.
    bytes += std::string(76, '\x7F');
    ASSERT_EQ(bytes.size(), 1100u);
    temp.WriteBytes("well/test.qpt", bytes);

    host.LoadShortReports();
    EXPECT_EQ(host.shortReportCount, 2);
    ASSERT_EQ(host.shortReports.size(), 3u);
    EXPECT_EQ(FixedText(host.shortReports[1].weightOnBit), "b");
    EXPECT_TRUE(IsZero(host.shortReports[2]));

    // Only the two counted reports are written, 2 x 512 = 1024 bytes; neither the zero spare nor
    // the 76 odd bytes reach the file.
    ASSERT_TRUE(host.SaveShortReports());
    EXPECT_EQ(temp.ReadBytes("well/test.qpt").size(), 1024u);
    EXPECT_THAT(TaggedDepths(), ElementsAre("5000a", "5020b"));
}

TEST_F(ShortReportFileTest, AWellWithoutAFileHasNoListAndASaveMakesNone)
{
    WriteShortReports({ShortReport(5000)});
    host.LoadShortReports();
    ASSERT_EQ(host.shortReportCount, 1);
    (void)sys::DeleteFile(temp.File("well/test.qpt"));

    // The first load left a count of 1, so this one has to clear the list for the checks below to
    // hold.
    host.LoadShortReports();
    EXPECT_EQ(host.shortReportCount, 0);
    EXPECT_TRUE(host.shortReports.empty());
    EXPECT_FALSE(host.SaveShortReports());
    EXPECT_FALSE(temp.Exists("well/test.qpt"));
}

TEST_F(ShortReportFileTest, ASaveWritesAscendingDepthsNumberedFromOne)
{
    struct Case {
        const char* name;
        std::vector<QREPORT> stored;
        std::vector<std::string> saved;
    };
    // Depths above 0 are sorted within the stretches between reports of depth 0 or less, which
    // stay at their index. In 5000a, 4000b, 0c, 3000d the first two swap, and 3000d stays behind
    // 0c although it is the shallowest of the positive depths.
    const Case cases[] = {
        {"out of order",
         {ShortReport(5040, "a"), ShortReport(5000, "b"), ShortReport(5020, "c")},
         {"5000b", "5020c", "5040a"}},
        {"equal depths keep their order",
         {ShortReport(5000, "a"), ShortReport(4000, "b"), ShortReport(5000, "c")},
         {"4000b", "5000a", "5000c"}},
        {"a report of depth 0 holds its place",
         {ShortReport(5000, "a"), ShortReport(0, "b"), ShortReport(4000, "c")},
         {"5000a", "0b", "4000c"}},
        {"nothing crosses a report of depth 0",
         {ShortReport(5000, "a"), ShortReport(4000, "b"), ShortReport(0, "c"),
          ShortReport(3000, "d")},
         {"4000b", "5000a", "0c", "3000d"}},
        {"a report above the surface holds its place too",
         {ShortReport(5000, "a"), ShortReport(0, "b"), ShortReport(-4, "c")},
         {"5000a", "0b", "-4c"}},
    };
    for (const Case& c : cases) {
        WriteShortReports(c.stored);
        host.LoadShortReports();
        ASSERT_TRUE(host.SaveShortReports()) << c.name;
        EXPECT_THAT(TaggedDepths(), ElementsAreArray(c.saved)) << c.name;
        // Numbers follow the place in the saved file, so three reports read 1, 2, 3 and a report
        // of depth 0 is numbered too.
        std::vector<int32_t> numbers(c.saved.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = static_cast<int32_t>(i + 1);
        EXPECT_THAT(Numbers(), ElementsAreArray(numbers)) << c.name;
    }
}

// A folder that refuses the new file: the box says so and the file keeps its old bytes.
TEST_F(ShortReportFileTest, ASaveTheDiskRefusesIsShownAndKeepsTheOldFile)
{
    // The depths are out of order, so a save that went through would swap the records and change
    // the bytes compared at the end.
    WriteShortReports({ShortReport(5040, "a"), ShortReport(5000, "b")});
    const std::string before = temp.ReadBytes("well/test.qpt");
    host.LoadShortReports();

    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp.File("well"), 256, [&] {
            // The result and the boxes are packed into the one string the callback returns:
            // "refused", then a line per box with its text and caption on either side of a bar.
            std::string text = host.SaveShortReports() ? "saved" : "refused";
            for (const ui::ScriptedMessageHost::Shown& box : boxes.Boxes())
                text += "\n" + box.text + "|" + box.caption;
            return text;
        });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "refused\nFile Save Error| Short Report");
    EXPECT_EQ(temp.ReadBytes("well/test.qpt"), before);
}

TEST_F(ShortReportFileTest, CuttingBackKeepsTheReportsNotDeeperThanTheDepth)
{
    struct Case {
        int32_t depth;
        std::vector<int32_t> kept;
    };
    // A report stays when its depth is at most the given one: 5020 keeps the report at 5020, 5019
    // drops it.
    const Case cases[] = {
        {4000, {}},                  // shallower than the first report
        {5020, {5000, 5020}},
        {5019, {5000}},
        {6000, {5000, 5020, 5040}},  // deeper than every report
    };
    const std::vector<QREPORT> stored = {ShortReport(5000), ShortReport(5020), ShortReport(5040)};
    for (const Case& c : cases) {
        WriteShortReports(stored);
        const std::string before = temp.ReadBytes("well/test.qpt");
        // No load comes between writing the file and this call, so the count and list checked
        // below are what the cut itself leaves: three entries for two kept reports.
        host.TruncateShortReports(c.depth);

        EXPECT_EQ(FileShortReportDepths(), c.kept) << c.depth;
        EXPECT_EQ(host.shortReportCount, static_cast<int32_t>(c.kept.size())) << c.depth;
        ASSERT_EQ(host.shortReports.size(), c.kept.size() + 1) << c.depth;
        EXPECT_TRUE(IsZero(host.shortReports.back())) << c.depth;
        // When nothing is cut, the file must match byte for byte, not just in its depths.
        if (c.kept.size() == stored.size()) {
            EXPECT_EQ(temp.ReadBytes("well/test.qpt"), before) << c.depth;
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ShortReportFileTest, CuttingBackAWellWithoutAFileLeavesTheList)
{
    WriteShortReports({ShortReport(5000)});
    host.LoadShortReports();
    (void)sys::DeleteFile(temp.File("well/test.qpt"));

    // 4000 is shallower than the loaded report at 5000, which a cut would drop if the file were
    // there; without it the count stays 1.
    host.TruncateShortReports(4000);
    EXPECT_EQ(host.shortReportCount, 1);
    EXPECT_FALSE(temp.Exists("well/test.qpt"));
}

} // namespace
