// The lists made from the depth records: the lithology every ten feet and the Varian table.
#include <string>
#include <vector>

#include "app/reports/text/TextReportsFixture.h"
#include "common/CommandIds.h"
#include "wellfile/records/FormatText.h"

namespace depth_record_exports_test {
namespace {

// Copies the bytes because offsets such as 377 are not multiples of four, where a float pointer
// would be misaligned. The offset is not checked: offset + 4 must stay within RECORD.
void PutFloat(RECORD& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

// The lines of a text-mode file, without their CR LF.
std::vector<std::string> Lines(const std::string& bytes)
{
    // Text after the last CR LF is not returned, but it leaves from short of the end and fails the
    // check below. Empty input passes and gives no lines.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         from = end + 2, end = bytes.find("\r\n", from))
        lines.push_back(bytes.substr(from, end - from));
    EXPECT_EQ(from, bytes.size()) << "every line ends in CR LF";
    return lines;
}

using DepthRecordExports = TextReportsTest;

TEST_F(DepthRecordExports, TheLithologyListStartsFiftyFeetDownAndGivesEveryTenFeet)
{
    std::vector<RECORD> records = BlankRecords();
    // Each record carries its own depth as lithology, so a printed line shows which record it was
    // taken from.
    for (RECORD& r : records)
        SetFixedText(r.lithology, FormatText("%dls", r.depth));
    WriteRecords(records);

    window.reports.ExportTenFootLithology();

    const std::vector<std::string> lines = Lines(temp.ReadBytes("data/test-LITH.txt"));
    // (current depth - file start) / 2 records are read: 1000 to 1098 ft.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "DEPTH   10 Ft Lithology");
    EXPECT_EQ(lines[1], "1050   1050ls                        ");
    EXPECT_EQ(lines[2].substr(0, 7), "1060   ");
    EXPECT_EQ(lines[5].substr(0, 7), "1090   ");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "File Created " + temp.File("data/test-LITH.txt") + " ");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Saving Ten Ft Lith ");
}

TEST_F(DepthRecordExports, TheListsStopSilentlyWithoutDepthRecords)
{
    // No record file has been written here, so both exports have to give up before they create a
    // file or show a box.
    window.reports.ExportTenFootLithology();
    window.reports.ExportMassSpecData();

    EXPECT_FALSE(temp.Exists("data/test-LITH.txt"));
    EXPECT_FALSE(temp.Exists("data/test-VAR.txt"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DepthRecordExports, TheVarianTableGivesEachRecordTwiceWithItsRatios)
{
    std::vector<RECORD> records = BlankRecords();
    RECORD& r = records[1];                    // 1002 ft
    PutFloat(r, 377, 12.5f);                   // THG
    PutFloat(r, 381, 4.0f);                    // MCH
    PutFloat(r, 234, 2.0f);                    // NC6
    PutFloat(r, 238, 1.0f);                    // BEN
    PutFloat(r, 242, 8.0f);                    // NC7
    PutFloat(r, 246, 3.0f);                    // TOL
    PutFloat(r, 250, 0.5f);                    // NC8
    PutFloat(r, 254, 0.25f);                   // N2
    // These feed the ratio columns. 9 / 4.5 reads 2.00, TOL / NC7 is 3 / 8 = 0.375 and reads 0.38,
    // and the last ratio is (1 + 3) / (2 + 8) = 0.40.
    r.ic4 = 30;
    r.nc4 = 0;                                 // no NC4: the ratio reads 0.00
    r.ic5 = 9;
    r.nc5 = 4.5f;
    r.co2 = 1.75f;
    WriteRecords(records);
    window.siteProfile = 110;

    window.EvCommand(kCmExportVarianData);

    const std::vector<std::string> lines = Lines(temp.ReadBytes("data/test-VAR.txt"));
    // The record at the current depth is left out: 1 heading + 2 x 50 = 101 lines.
    ASSERT_EQ(lines.size(), 1u + 2u * (records.size() - 1));
    EXPECT_TRUE(lines[0].starts_with("Depth     THG            MCH             NC6 "));
    EXPECT_TRUE(lines[0].ends_with("Ben+TOL/NC6+NC7   CO2   "));
    const std::string values =
        "12.50  \t 4.00   \t 2.00   \t 1.00   \t 8.00   \t 3.00   \t 0.50   \t 0.25   \t "
        "0.00   \t 2.00   \t 2.00   \t 0.38   \t 0.50   \t 0.40   \t  1.75 \t";
    EXPECT_EQ(lines[3], "1002  \t " + values);
    EXPECT_EQ(lines[4], "1003  \t " + values);
    EXPECT_TRUE(lines.back().starts_with("1099  \t 0.00   \t"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Saving MS Data to " + temp.File("data/test-VAR.txt"));
    EXPECT_FALSE(temp.Exists("data/test.txt")) << "profile 110 writes no report texts";
}

} // namespace
} // namespace depth_record_exports_test
