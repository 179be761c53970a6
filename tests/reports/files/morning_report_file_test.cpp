/*
 * Checks how the report host loads and saves the well's morning report file by laying real files
 * in a temporary folder, calling the host, then reading the disk again. The file is a bare run of
 * fixed-size records, 1600 bytes each in the newer form and 1264 in the older, so its length tells
 * the forms apart. A read returns the stored reports plus one zeroed spare and may itself change
 * the disk, by converting older reports or clearing a read-only mark. A save takes just the
 * reports to keep, so the caller leaves the spare out.
 */
#include "ReportsFixture.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstring>
#include <optional>
#include <string>

#include "wellfile/companions/REPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FormatText.h"

namespace {

class MorningReportFileTest : public ReportsFixture {
protected:
    static REPORTEX Report(int32_t number, float depth)
    {
        REPORTEX report;
        report.reportNumber = number;
        report.depth = depth;
        // The number also goes into the text, so two reports swapped or mixed up on the way differ
        // in more than one field when their bytes are compared.
        SetFixedText(report.operations, FormatText("drilling %d", number));
        return report;
    }

    // Joins the records' memory end to end, which is the layout of the file, so one comparison
    // covers count, order and content.
    static std::string Bytes(const std::vector<REPORTEX>& reports)
    {
        return std::string(reinterpret_cast<const char*>(reports.data()),
                           reports.size() * sizeof(REPORTEX));
    }

    // An older report whose fields all carry its number, its texts filling their fields to the
    // last byte where a zero would end them.
    static REPORT OldReport(uint16_t number)
    {
        REPORT old;
        // Numbers 1 to 10 keep every value distinct: gas columns step by 10, so number 10 in
        // column 0 gives 10 and number 1 in column 1 gives 11. A value converted from the wrong
        // report or cell therefore shows.
        old.reportNumber = number;
        old.reportSequence = number;
        SetFixedText(old.date, FormatText("%2d-%d-%4d", 3, number, 2024));
        SetFixedText(old.time, "10:15 AM");
        old.depth = static_cast<uint16_t>(5000 + 100 * number);
        std::memset(old.operations, 'o', sizeof old.operations);
        old.footage = static_cast<uint16_t>(100 + number);
        for (std::size_t row = 0; row < 4; ++row)
            for (std::size_t column = 0; column < 6; ++column)
                old.gasRows[row][column] =
                    static_cast<uint16_t>(1000 * row + 10 * column + number);
        for (std::size_t line = 0; line < 3; ++line)
            std::memset(old.comments[line], 'a' + static_cast<int>(line), sizeof old.comments[0]);
        SetFixedText(old.mudWeightOut, "9.6");
        std::memset(old.chlorides, 'c', sizeof old.chlorides);
        old.rotarySpeed = 120;
        old.pumpStrokes = 95;
        old.pumpPressure = 2200;
        // Quarters are exact in a float, so the converted lag can be compared for equality.
        old.lag = 31.25f + number;
        return old;
    }

    std::string RptBytes() const { return temp.ReadBytes("well/test.rpt"); }
    // Reads the records from disk again, so a test sees what was stored and not what the host
    // handed back.
    std::vector<REPORTEX> FileReports() const
    {
        return temp.ReadRecords<REPORTEX>("well/test.rpt");
    }
};

TEST_F(MorningReportFileTest, WholeReportsAreReadWithOneSpareAndWrittenBackWhole)
{
    const std::vector<REPORTEX> reports = {Report(1, 5000), Report(2, 5100), Report(3, 5200)};
    // The second pass adds 100 stray bytes, too few for a report: 4900 bytes still hold three, and
    // the remainder must neither become a report nor disturb the spare.
    for (const std::size_t tail : {std::size_t{0}, std::size_t{100}}) {
        temp.WriteBytes("well/test.rpt", Bytes(reports) + std::string(tail, '\x55'));
        int64_t size = 0;
        std::optional<std::vector<REPORTEX>> read = host.ReadReportFile(size);

        ASSERT_TRUE(read) << tail;
        // The size counts the spare, hence the minus one; the division drops any odd bytes.
        EXPECT_EQ(size / int64_t(sizeof(REPORTEX)) - 1, 3) << tail;
        ASSERT_EQ(read->size(), 4u) << tail;
        EXPECT_EQ(Bytes({read->begin(), read->begin() + 3}), Bytes(reports)) << tail;
        EXPECT_EQ(BytesOf(read->back()), BytesOf(REPORTEX{})) << tail;

        // Passing three of the four records leaves the spare out, so the file is 3 x 1600 = 4800
        // bytes and the stray tail is gone.
        ASSERT_TRUE(host.WriteReportFile(std::span<const REPORTEX>(read->data(), 3))) << tail;
        EXPECT_EQ(RptBytes(), Bytes(reports)) << tail;
        EXPECT_EQ(RptBytes().size(), 4800u) << tail;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A report file copied from a CD or a locked share arrives read-only; the dialog will save it.
TEST_F(MorningReportFileTest, AReadOnlyFileBecomesWritableWhenRead)
{
    temp.WriteRecords<REPORTEX>("well/test.rpt", std::vector<REPORTEX>{Report(1, 5000)});
    ASSERT_TRUE(sys::MarkReadOnly(temp.File("well/test.rpt")));
    int64_t size = 0;
    ASSERT_TRUE(host.ReadReportFile(size));
    struct stat status {};
    ASSERT_EQ(::stat(temp.File("well/test.rpt").c_str(), &status), 0);
    // The owner's write bit is what tells here: a trial open for writing would succeed for root
    // even on a read-only file.
    EXPECT_NE(status.st_mode & S_IWUSR, 0u);
}

TEST_F(MorningReportFileTest, NoFileIsOneZeroedReportToFill)
{
    int64_t size = 0;
    std::optional<std::vector<REPORTEX>> read = host.ReadReportFile(size);
    ASSERT_TRUE(read);
    // One spare and nothing stored: 1600 / 1600 - 1 gives 0 reports.
    EXPECT_EQ(size, 1600);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(BytesOf(read->front()), BytesOf(REPORTEX{}));
    // Reading alone must not create the file; it appears with the first save.
    EXPECT_FALSE(temp.Exists("well/test.rpt"));
}

TEST_F(MorningReportFileTest, TenOlderReportsAreConvertedOnceAndTheOriginalKept)
{
    std::vector<REPORT> old;
    for (uint16_t number = 1; number <= 10; ++number)
        old.push_back(OldReport(number));
    temp.WriteRecords<REPORT>("well/test.rpt", old);
    // Taken before the read, because the read replaces the file.
    const std::string original = RptBytes();
    // Ten records of 1264 bytes. Divided by 1600 this leaves 1440 over, so the file cannot be
    // whole newer reports.
    ASSERT_EQ(original.size(), 12640u);

    int64_t size = 0;
    const std::optional<std::vector<REPORTEX>> read = host.ReadReportFile(size);
    ASSERT_TRUE(read);
    EXPECT_EQ(size / int64_t(sizeof(REPORTEX)) - 1, 10);
    EXPECT_EQ(read->size(), 11u);
    // The spare exists in memory only: 11 records are returned but 10 x 1600 bytes are stored.
    EXPECT_EQ(RptBytes().size(), 16000u);
    EXPECT_EQ(temp.ReadBytes("well/test.rpt.old"), original);

    const std::vector<REPORTEX> converted = FileReports();
    ASSERT_EQ(converted.size(), 10u);
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const REPORTEX& r = converted[i];
        const REPORT& o = old[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(Value(r.reportNumber), Value(o.reportNumber));
        // The older report's number supplies the day number as well.
        EXPECT_EQ(Value(r.dayNumber), Value(o.reportNumber));
        EXPECT_EQ(FixedText(r.date), FixedText(o.date));
        EXPECT_EQ(FixedText(r.time), "10:15 AM");
        EXPECT_EQ(Value(r.depth), static_cast<float>(o.depth));
        EXPECT_EQ(Value(r.footage), static_cast<float>(o.footage));
        EXPECT_EQ(FixedText(r.operations), std::string(39, 'o'));
        // Each comment stops at the end of its older field, though no zero ends it there.
        EXPECT_EQ(FixedText(r.comments[0]), std::string(80, 'a'));
        EXPECT_EQ(FixedText(r.comments[1]), std::string(80, 'b'));
        EXPECT_EQ(FixedText(r.comments[2]), std::string(80, 'c'));
        EXPECT_EQ(FixedText(r.comments[3]), "");
        EXPECT_EQ(FixedText(r.comments[4]), "");
        EXPECT_EQ(FixedText(r.chlorides), std::string(9, 'c'));
        for (std::size_t row = 0; row < 4; ++row) {
            for (std::size_t column = 0; column < 6; ++column)
                EXPECT_EQ(Value(r.gasRows[row][column]),
                          static_cast<float>(o.gasRows[row][column]));
            // The older rows have six columns, so the last two have no source and stay zero.
            EXPECT_EQ(Value(r.gasRows[row][6]), 0.0f); // IC5
            EXPECT_EQ(Value(r.gasRows[row][7]), 0.0f); // NC5
        }
        EXPECT_EQ(Value(r.rotarySpeed), 120);
        EXPECT_EQ(Value(r.pumpStrokes), 95);
        EXPECT_EQ(Value(r.pumpPressure), 2200);
        EXPECT_EQ(Value(r.lag), Value(o.lag));
    }

    // Read again, the file is of the newer form and stays as it is.
    const std::string convertedBytes = RptBytes();
    ASSERT_TRUE(host.ReadReportFile(size));
    EXPECT_EQ(RptBytes(), convertedBytes);
    // A second conversion would have replaced the kept original with the converted file.
    EXPECT_EQ(temp.ReadBytes("well/test.rpt.old"), original);
}

// 126,400 bytes are 100 older reports as well as 79 newer ones: the newer form is taken.
TEST_F(MorningReportFileTest, AFileOfBothSizesIsReadAsNewerReports)
{
    std::vector<REPORTEX> reports;
    for (int32_t number = 1; number <= 79; ++number)
        reports.push_back(Report(number, static_cast<float>(5000 + number)));
    temp.WriteRecords<REPORTEX>("well/test.rpt", reports);
    const std::string before = RptBytes();
    // The smallest length both record sizes divide, as 1264 is 16 x 79 and 1600 is 16 x 100.
    ASSERT_EQ(before.size(), 126400u);

    int64_t size = 0;
    const std::optional<std::vector<REPORTEX>> read = host.ReadReportFile(size);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 80u);
    EXPECT_EQ(Value(read->at(78).reportNumber), 79);
    EXPECT_EQ(RptBytes(), before);
    // No kept original means no conversion was made.
    EXPECT_FALSE(temp.Exists("well/test.rpt.old"));
}

TEST_F(MorningReportFileTest, WhileDrillingTheSavedFileIsCopiedToTheSendFolder)
{
    const std::vector<REPORTEX> reports = {Report(1, 5000), Report(2, 5100)};
    // The working folder's file of the same name is not the well's.
    temp.WriteBytes("data/test.rpt", "not the well's report file");
    // Marks the send folder's copy, so the first save, made while not drilling, can be seen to
    // leave it alone.
    temp.WriteBytes("data/sendfile/test.rpt", "an older copy");

    ASSERT_TRUE(host.WriteReportFile(reports));
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.rpt"), "an older copy");

    installation.drilling = true;
    ASSERT_TRUE(host.WriteReportFile(reports));
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.rpt"), Bytes(reports));
}

TEST_F(MorningReportFileTest, AWriteTheDiskRefusesIsShownAndKeepsTheOldFile)
{
    const std::vector<REPORTEX> stored = {Report(1, 5000)};
    temp.WriteRecords<REPORTEX>("well/test.rpt", stored);
    const std::vector<REPORTEX> reports = {Report(1, 5000), Report(2, 5100)};

    // Two reports need 3200 bytes, over the 2048 given here, while the stored one takes 1600. The
    // outcome and the boxes shown are joined into one string inside the callback.
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp.File("well"), 2048, [&] {
            std::string text = host.WriteReportFile(reports) ? "written" : "refused";
            for (const ui::ScriptedMessageHost::Shown& box : boxes.Boxes())
                text += "\n" + box.text + "|" + box.caption;
            return text;
        });
    ASSERT_TRUE(outcome);
    // The specified words, then which file and why.
    EXPECT_EQ(*outcome, "refused\nFile Error\ncannot write " + temp.File("well/test.rpt") +
                            ": File too large|Report");
    // The failed save must leave the earlier report whole, not cut short or partly overwritten.
    EXPECT_EQ(RptBytes(), Bytes(stored));
}

TEST_F(MorningReportFileTest, AfterASaveTheLogMarksTheSavedReports)
{
    store.extendedMorningReports = true;
    ASSERT_TRUE(host.WriteReportFile(std::vector<REPORTEX>{Report(1, 5000), Report(2, 5102.5f)}));
    // Follows the write, as it does after a real save; the marks are whole numbers, so 5102.5
    // becomes 5102, and the entry after the last report is 0.
    host.FinishMorningReportSave();
    EXPECT_EQ(store.reportDepths[0], 5000);
    EXPECT_EQ(store.reportDepths[1], 5102);
    EXPECT_EQ(store.reportDepths[2], 0);
}

} // namespace
