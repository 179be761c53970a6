// Received morning report parts merged into a real report file, checked by its bytes.
#include <cstring>
#include <string>
#include <vector>

#include "TransferFixture.h"
#include "wellfile/companions/REPORT.h"

namespace {

// Checks how MergeReceivedReportParts takes single reports from part files into the well's report
// file. A part is one REPORT record in a file of its own, and the number inside the record has to
// be in range. Report n ends at index n - 1, with filler records for missing numbers. The tests
// write parts, merge once and look at the report file, the quarantine folder and the parts left
// over.
class ReportPartsTest : public TransferFixture {
protected:
    static REPORT Report(uint16_t number, const char* text)
    {
        REPORT report;
        report.reportNumber = number;
        // strncpy adds no closing zero to a text that fills the field, so the last byte is left
        // out of the copy.
        std::strncpy(report.date, text, sizeof report.date - 1);
        return report;
    }

    void WritePart(const std::string& name, const REPORT& report)
    {
        temp.WriteBytes("data/" + name, BytesOf(report));
    }

    std::vector<REPORT> Merged() const { return temp.ReadRecords<REPORT>("data/W.rpt"); }
};

TEST_F(ReportPartsTest, PartsTakeTheirNumbersAndGapsAreFilled)
{
    temp.WriteRecords<REPORT>("data/W.rpt", std::vector<REPORT>{Report(1, "one"), Report(2, "two")});
    WritePart("W.003", Report(3, "three"));
    WritePart("W.005", Report(5, "five"));
    // The extension is 106 but the report inside is number 6, which must follow number 5 without a
    // gap of a hundred.
    WritePart("W.106", Report(6, "six"));

    EXPECT_EQ(transfer.MergeReceivedReportParts("W"), 1);

    const std::string bytes = temp.ReadBytes("data/W.rpt");
    // Two reports from before, three parts and one filler for number 4 make six.
    ASSERT_EQ(bytes.size(), 6 * sizeof(REPORT));
    const std::vector<REPORT> merged = Merged();
    const char* texts[] = {"one", "two", "three", "Report No 4 not available", "five", "six"};
    for (std::size_t i = 0; i < merged.size(); ++i) {
        EXPECT_EQ(merged[i].reportNumber, i + 1);
        // The date text starts at byte 214 of each record; for the filler this is where the user
        // reads that the report is not available.
        EXPECT_STREQ(bytes.data() + i * sizeof(REPORT) + 214, texts[i]) << i;
    }
    // Index 3 is the filler for report 4: from byte 244 to the end of its record nothing but zeros
    // may stand.
    EXPECT_EQ(bytes.substr(3 * sizeof(REPORT) + 244, sizeof(REPORT) - 244),
              std::string(sizeof(REPORT) - 244, '\0'));
    for (const char* part : {"data/W.003", "data/W.005", "data/W.106"})
        EXPECT_FALSE(temp.Exists(part)) << part;
}

TEST_F(ReportPartsTest, PartsNumberedOutsideTheReportsOrShortAreRefused)
{
    const std::vector<REPORT> before = {Report(1, "one"), Report(2, "two")};
    temp.WriteRecords<REPORT>("data/W.rpt", before);
    WritePart("W.000", Report(0, "zero"));
    // The extension looks ordinary, but the record inside claims number 1000. Accepting it would
    // mean filling the file from 3 to 999 first.
    WritePart("W.001", Report(1000, "far"));
    WritePart("W.002", Report(65535, "farther"));
    temp.WriteBytes("data/W.004", "short");
    // Letters in the extension make this no report part, so it is neither merged nor put into
    // quarantine.
    temp.WriteBytes("data/W.0ab", "not a part");

    EXPECT_EQ(transfer.MergeReceivedReportParts("W"), 1);

    EXPECT_EQ(temp.ReadBytes("data/W.rpt"), BytesOf(before[0]) + BytesOf(before[1]));
    for (const char* name : {"W.000", "W.001", "W.002", "W.004"})
        EXPECT_TRUE(temp.Exists(std::string("data/quarantine/") + name)) << name;
    EXPECT_TRUE(temp.Exists("data/W.0ab"));
    // Four parts are refused, yet the user gets a single box.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Report Not Available");
}

TEST_F(ReportPartsTest, WithoutAReportFileThePartsWait)
{
    WritePart("W.003", Report(3, "three"));
    // Without W.rpt the merge creates none and leaves the part where it is; the result of 1 does
    // not mean that anything was merged.
    EXPECT_EQ(transfer.MergeReceivedReportParts("W"), 1);
    EXPECT_TRUE(temp.Exists("data/W.003"));
    EXPECT_FALSE(temp.Exists("data/W.rpt"));
}

} // namespace
