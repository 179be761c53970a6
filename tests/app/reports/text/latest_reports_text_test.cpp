// "&Save Reports As Text": the latest morning report, show and DST of the well folder as one
// text file of the data folder, compared byte for byte with golden/latest_reports.txt.
#include <optional>

#include "app/reports/text/TextReportsFixture.h"
#include "common/CommandIds.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace latest_reports_text_test {
namespace {

// The golden file is built on these values, so a change here needs the same change there. Tests
// that want another report alter the returned copy.
REPORT MorningReport()
{
    REPORT r;
    r.reportNumber = 7;
    SetFixedText(r.date, "4/3/2024");
    SetFixedText(r.time, "6:00 AM");
    r.depth = 8540;
    SetFixedText(r.operations, "Drilling ahead");
    SetFixedText(r.averageRop, "45 fph");
    r.footage = 312;
    SetFixedText(r.lithology1, "Sh gy-dk gy");
    SetFixedText(r.lithology2, "Ls tan");
    SetFixedText(r.formation, "Lansing");
    SetFixedText(r.nextTop, "Kansas City");
    // Four rows of six 16-bit counts. The second row is the one printed as the maximum formation
    // gas, with formationGasDepth as its depth; its sixth value, 120, does not appear in that
    // line. The empty braces make the last row zeros.
    const uint16_t gases[4][6] = {{12, 900, 80, 30, 10, 5},
                                  {245, 15000, 2100, 800, 310, 120},
                                  {40, 2000, 150, 60, 20, 8},
                                  {}};
    // A plain copy of 4 x 6 x 2 = 48 bytes, which relies on gasRows having the same element size
    // and row order as the array above.
    std::memcpy(r.gasRows, gases, sizeof gases);
    r.formationGasDepth = 8524;
    SetFixedText(r.survey, "1.25 deg @ 8400");
    SetFixedText(r.mudWeightOut, "9.1");
    SetFixedText(r.viscosity, "45");
    SetFixedText(r.filtrate, "8.8");
    SetFixedText(r.ph, "9.5");
    SetFixedText(r.chlorides, "12000");
    SetFixedText(r.weightOnBit, "25");
    r.rotarySpeed = 65;
    r.pumpPressure = 1450;
    r.pumpStrokes = 58;
    r.lag = 38.5f;
    // The second comment is left blank between two filled ones, so the golden text also settles
    // how a gap is printed.
    SetFixedText(r.comments[0], "Trip for bit at 8200");
    SetFixedText(r.comments[2], "Good show at 8524");
    return r;
}

// Shows differ in their number alone, which is what the settings remember to decide whether a show
// is new.
SHOWREPORT Show(int16_t number)
{
    SHOWREPORT s;
    SetFixedText(s.company, "Ridge Oil Co");
    SetFixedText(s.well, "Hanna 4-12");
    s.showNumber = number;
    SetFixedText(s.interval, " 8520 to  8530");
    SetFixedText(s.formation, "Lansing");
    SetFixedText(s.lithology, "Ls");
    SetFixedText(s.description[0], "Ls tan oolitic");
    SetFixedText(s.description[1], "good intergranular por");
    SetFixedText(s.description[3], "not written");
    SetFixedText(s.ropAbove, "4 mpf");
    SetFixedText(s.ropDuring, "1.5 mpf");
    SetFixedText(s.ropAfter, "4.5 mpf");
    // Unlike the morning report's counts, the gas values of a show are text, so they are set cell
    // by cell and not copied as a block.
    const char* rows[3][6] = {{"20", "1500", "110", "40", "12", "9"},
                              {"245", "15000", "2100", "800", "310", "99"},
                              {"30", "1800", "140", "50", "15", "9"}};
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 6; ++k)
            SetFixedText(s.gasRows[row][k], rows[row][k]);
    SetFixedText(s.porosity, "fair");
    SetFixedText(s.fluorescence, "bright yellow");
    SetFixedText(s.cut, "fast streaming");
    SetFixedText(s.comments[0], "Recommend DST");
    SetFixedText(s.comments[2], "Called office");
    return s;
}

// The number is text in the DST record but an integer in the settings: "3" is remembered as 3.
DSTREPORT Dst(const char* number)
{
    DSTREPORT d;
    SetFixedText(d.number, number);
    SetFixedText(d.fromDepth, "8515");
    SetFixedText(d.toDepth, "8545");
    SetFixedText(d.formation, "Lansing");
    SetFixedText(d.initialHydrostatic, "4100");
    SetFixedText(d.initialFlowPressure, "45-120");
    SetFixedText(d.initialFlowTime, "30");
    SetFixedText(d.initialShutInPressure, "1450");
    SetFixedText(d.initialShutInTime, "45");
    SetFixedText(d.finalFlowPressure, "130-260");
    SetFixedText(d.finalFlowTime, "60");
    SetFixedText(d.finalShutInPressure, "1440");
    SetFixedText(d.finalShutInTime, "90");
    SetFixedText(d.finalHydrostatic, "4080");
    SetFixedText(d.drillPipeRecovery[0], "620 ft gas in pipe");
    SetFixedText(d.drillPipeRecovery[1], "180 ft oil cut mud");
    SetFixedText(d.samplerRecovery[0], "2000 cc oil");
    SetFixedText(d.comment1, "Good test");
    SetFixedText(d.comments23[1], "Tool slid 2 ft");
    return d;
}

class LatestReportsText : public TextReportsTest {
protected:
    // A well with two morning reports, two shows and two DSTs: the last of each is written.
    void WriteReports() const
    {
        // The order within a file matters, as the last record is taken for the latest. The earlier
        // ones carry lower numbers, so reading the wrong end would show in the text and in the
        // remembered numbers.
        WriteHeader(Header());
        REPORT older = MorningReport();
        older.reportNumber = 6;
        temp.WriteRecords<REPORT>("well/test.rpt", std::vector<REPORT>{older, MorningReport()});
        temp.WriteRecords<SHOWREPORT>("well/test.sho", std::vector<SHOWREPORT>{Show(2), Show(3)});
        temp.WriteRecords<DSTREPORT>("well/test.dst", std::vector<DSTREPORT>{Dst("1"), Dst("2")});
        // A default settings record must exist for the numbers to be stored, since the command
        // does not create one. It starts with 0 for both the last show and the last DST, so show 3
        // and DST 2 count as new.
        temp.WriteBytes("well/test.cfg", BytesOf(WELLSETTINGS{}));
    }

    WELLSETTINGS Settings() const
    {
        WELLSETTINGS settings;
        // Reads the file again at each call, so a test sees what was saved and not what the window
        // holds. A failed read marks the test as failed but still returns the default record.
        EXPECT_TRUE(ReadSingleRecord(temp.File("well/test.cfg"), settings));
        return settings;
    }

    std::string Written() const { return temp.ReadBytes("data/test.txt"); }
};

TEST_F(LatestReportsText, WritesTheLatestReportsAsTheGoldenFileIntoTheDataFolder)
{
    WriteReports();

    window.EvCommand(kCmSaveReportsAsText);

    const std::string golden = Golden("latest_reports.txt");
    // Stops here when the golden file is missing, because Golden then returns an empty string.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Written(), golden);
    EXPECT_FALSE(temp.Exists("well/test.txt")) << "nothing is written beside the well";
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "the user is told where the text went";
    EXPECT_EQ(boxes.Boxes()[0].text, "Reports saved as text to\n" + temp.File("data/test.txt"));
    // The numbers are those of the last records in their files, Show(3) and Dst("2").
    EXPECT_EQ(Settings().lastShowWrittenAsText, 3);
    EXPECT_EQ(Settings().lastDstWrittenAsText, 2);
}

TEST_F(LatestReportsText, ASecondRunWritesTheMorningReportAloneUntilANewerShowOrDstExists)
{
    WriteReports();
    // The first run stores show 3 and DST 2 in the settings, which is why the second run finds
    // neither of them new.
    window.reports.SaveReportsAsText();
    const std::string first = Written();

    window.reports.SaveReportsAsText();
    const std::string morningOnly = Written();
    // The morning report comes first in the file and does not change between runs, so the shorter
    // text must be the beginning of the longer one.
    EXPECT_TRUE(first.starts_with(morningOnly));
    EXPECT_EQ(morningOnly.find("SHOW REPORT"), std::string::npos);
    EXPECT_EQ(morningOnly.find("DST REPORT"), std::string::npos);

    // DST 3 is now newer than the stored 2, while the show file still ends with 3. One kind can
    // therefore be written without the other, and the stored show number must survive the save.
    temp.WriteRecords<DSTREPORT>("well/test.dst", std::vector<DSTREPORT>{Dst("2"), Dst("3")});
    window.reports.SaveReportsAsText();
    EXPECT_EQ(Written().find("SHOW REPORT"), std::string::npos);
    EXPECT_NE(Written().find("DST NO.: 3"), std::string::npos);
    EXPECT_EQ(Settings().lastDstWrittenAsText, 3);
    EXPECT_EQ(Settings().lastShowWrittenAsText, 3);

    // The numbers are the settings record's words at +20 and +24.
    const std::string bytes = temp.ReadBytes("well/test.cfg");
    // Read from the raw bytes and not through WELLSETTINGS, so that a moved member fails here even
    // though writing and reading through the same type would still agree.
    int32_t dst = 0;
    int32_t show = 0;
    std::memcpy(&dst, bytes.data() + 20, 4);
    std::memcpy(&show, bytes.data() + 24, 4);
    EXPECT_EQ(dst, 3);
    EXPECT_EQ(show, 3);
}

TEST_F(LatestReportsText, TheMaximumFormationGasLineEndsWithItsDepthRightAligned)
{
    WriteHeader(Header());
    // Turns the label of the first gas from TOT, as the fixture's false gives it, into H.W.
    window.hotWireTotal = true;

    // The path goes in without its extension: "data/test" becomes data/test.txt. A return of 1
    // stands for a text that was written.
    ASSERT_EQ(window.reports.WriteMorningReportText(temp.File("data/test"), MorningReport()), 1);

    const std::string text = Written();
    EXPECT_NE(text.find("\r\n\r Max Formation Gas..:  H.W.: 245    C1: 15000  C2: 2100   "
                        "C3: 800    C4: 310   AT  8524\r\n\r"),
              std::string::npos)
        << text;
}

TEST_F(LatestReportsText, AWellWithoutReportsStillWritesANewShowAndKeepsItsSettingsUnread)
{
    // Neither a morning report nor a settings file is written. The missing report gives the first
    // box but doesn't end the command, so the show is still saved and the second box tells of it.
    temp.WriteRecords<SHOWREPORT>("well/test.sho", std::vector<SHOWREPORT>{Show(1)});

    window.reports.SaveReportsAsText();

    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No report file found");
    EXPECT_EQ(boxes.Boxes()[0].caption, "File Error ");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Save Reports As Text");
    EXPECT_TRUE(Written().starts_with(
        "                                 SHOW REPORT\r\n\r\r\n\r COMPANY: Ridge Oil Co\r\n\r"));
    EXPECT_FALSE(temp.Exists("well/test.cfg")) << "a settings record that was never read stays";
}

TEST_F(LatestReportsText, AReportFileTooShortForAReportIsNoReport)
{
    WriteHeader(Header());
    // A REPORT takes 1264 bytes and a REPORTEX 1600, so 1000 bytes hold neither, and an empty file
    // is treated the same way as a short one.
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1000}}) {
        SCOPED_TRACE(bytes);
        temp.WriteBytes("well/test.rpt", std::string(bytes, '\0'));

        window.reports.SaveReportsAsText();

        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "No report file found");
        EXPECT_FALSE(temp.Exists("data/test.txt")) << "no blank morning report";
        // The boxes add up over the passes, so they are cleared to let the next pass expect
        // exactly one again.
        boxes.Clear();
    }
}

TEST_F(LatestReportsText, AWellOfNewerReportsIsReadInItsOwnRecordSize)
{
    WriteHeader(Header());
    REPORTEX first;
    first.reportNumber = 11;
    REPORTEX last;
    last.reportNumber = 12;
    SetFixedText(last.date, "3-4-2024");
    last.depth = 4800;
    last.footage = 260;
    last.lag = 20;
    last.gasRows[1][0] = 410;
    // Too large for the 16-bit counts of the older form, which end at 65535, so the value comes
    // out whole only if the record is read in its wider form. It also has six digits where the
    // other rows here have at most five.
    last.gasRows[1][1] = 126722;
    last.formationGasDepth = 4790;
    SetFixedText(last.weightOnBit, "25");
    // 1264 x 100 = 1600 x 79: a file both forms divide is read as the profile keeps it.
    for (const std::size_t reports : {std::size_t{2}, std::size_t{79}}) {
        SCOPED_TRACE(reports);
        // The filler records carry number 11 and the last one 12, so the text shows whether the
        // end of the file was found with the right record size.
        std::vector<REPORTEX> file(reports, first);
        file.back() = last;
        temp.WriteRecords<REPORTEX>("well/test.rpt", file);
        // Set just for the ambiguous size. In the pass with two reports it stays false, and the
        // newer form must still be recognised.
        window.extendedMorningReports = reports == 79;

        window.reports.SaveReportsAsText();

        const std::string text = Written();
        EXPECT_NE(text.find(" DATE:     3-4-2024         REPORT No.:  12 "), std::string::npos)
            << text;
        EXPECT_NE(text.find(" DEPTH:    4800 "), std::string::npos);
        EXPECT_NE(text.find(" FOOTAGE SINCE LAST REPORT: 260 "), std::string::npos);
        EXPECT_NE(text.find(" LAGTIME:   20.0 "), std::string::npos);
        EXPECT_NE(text.find("TOT: 410    C1: 126722  C2: 0      C3: 0      C4: 0     AT  4790"),
                  std::string::npos);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << "only where the text went";
        EXPECT_EQ(boxes.Boxes()[0].caption, "Save Reports As Text");
        boxes.Clear();
    }
}

TEST_F(LatestReportsText, AFileThatCannotBeWrittenIsToldAndTheOldOneStays)
{
    WriteReports();
    temp.WriteBytes("data/test.txt", "old");

    const std::string path = temp.File("data/test.txt");
    // The lambda hands its findings back as a string, and the checks are made on that string
    // afterwards. An outcome without a value means the run gave no result, so the test stops
    // there.
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("data"), 64, [&] {
        window.reports.SaveReportsAsText();
        // The morning report, the show and the DST go in one write: one box names the file.
        std::string told;
        for (const ui::ScriptedMessageHost::Shown& box : boxes.Boxes()) {
            // A box that opens with the expected words and names the file is shortened to "named",
            // so further wording in it doesn't matter. An unexpected box keeps its full text and
            // appears in the failure message. The one comparison below thus covers the number of
            // boxes, their text and their captions.
            const bool named = box.text.starts_with("Unable to open file\n") &&
                               box.text.find(path) != std::string::npos;
            told += (named ? "named|" : box.text + "|") + box.caption + "\n";
        }
        return told;
    });

    ASSERT_TRUE(outcome);
    const std::string refused = "named|File Error\n";
    EXPECT_EQ(*outcome, refused);
    EXPECT_EQ(Written(), "old");
    // The stored number may move only after the text has been written. Had it become 3 here, the
    // next run would leave the show out.
    EXPECT_EQ(Settings().lastShowWrittenAsText, 0) << "a show not written is written next time";
}

TEST_F(LatestReportsText, IsRefusedWithABeepWhileAnEditorHoldsTheWell)
{
    // With the reports in place there is something to save, so the missing text file can be put
    // down to busyEditing alone.
    WriteReports();
    window.busyEditing = true;

    window.reports.SaveReportsAsText();

    EXPECT_EQ(boxes.Beeps(), 1);
    EXPECT_FALSE(temp.Exists("data/test.txt"));
}

} // namespace
} // namespace latest_reports_text_test
