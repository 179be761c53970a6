// The older morning report dialog run by script through the Morning Report command and its
// markers over a real well: opening, the percent cells, the lag box, Delete, Save with the mud
// weights and the report part, and the older-form choice of the command.
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

#include "common/CommandIds.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "reports/PdfTools.h"
#include "reports/morning/OlderReportResource.h"
#include "reports/morning/reportDlg.h"
#include "support/hosts/print/PrivateCupsServer.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/readback/InkWords.h"
#include "wellfile/companions/BITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace older_morning_report_test {
namespace {

using D = reportDlg;
// Besides the depth the well stands at, this is the depth a new report takes: the tests expect
// 5000 in its DEPTH box.
constexpr int32_t kCurrentDepth = 5000;

// Fixture for a well from 2 to 5000 ft with a real depth file and header on disk but no report
// file. A test first writes what it needs to disk, then opens the dialog through Run, and
// afterwards judges the result by reading the files again and by the message boxes collected in
// boxes.
class OlderMorningReportTest : public ReportFilesTest {
protected:
    OlderMorningReportTest()
    {
        window.startDepth = 2;
        window.currentDepth = kCurrentDepth;
        window.wellFileOpen = true;
        // With the extended form off, the command opens a reportDlg. Run casts to that type, so
        // every scripted test depends on this switch.
        window.extendedMorningReports = false;
        // Records lie 2 ft apart from 2 ft on, so the tests find the record of a depth at (depth -
        // 2) / 2; 4000 ft is index 1999.
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, kCurrentDepth), 1);
        WELLHEADER header;
        SetFixedText(header.company, "Operator");
        temp.WriteRecords<WELLHEADER>("well/test.hdr", std::vector<WELLHEADER>{header});
    }
    // Puts the window in drilling mode with a fresh Driller. Call it before Run, and before
    // setting any driller field, since it replaces the driller. Tests that leave it out look at
    // the well outside drilling.
    void Drilling()
    {
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>();
    }
    // Runs the command (number < 0) or a marker's opening, then closes what stays open.
    void Run(const std::function<void(D&)>& steps, int32_t number = -1)
    {
        // The script runs while the dialog is open, so steps may read its boxes only inside this
        // callback. The cast to a reference throws if another dialog opened, rather than letting
        // the steps work on the wrong one.
        dialogs.Script([&](ui::Dialog& d) {
            steps(dynamic_cast<D&>(d));
            if (!d.Ended())
                d.Press(D::kCloseButton);
        });
        // Marker numbers count from 1, so the negative default can stand for the command.
        if (number < 0)
            window.reports.OpenMorningReport();
        else
            window.reports.OpenMorningReportDialog(number, false);
    }
    // The number goes into both the number and the sequence, and also into the weight on bit as
    // "W3" for report 3, so that each record has a text of its own. Every other field keeps
    // REPORT's default.
    static REPORT Report(int number, uint16_t depth)
    {
        REPORT r;
        r.reportNumber = static_cast<uint16_t>(number);
        r.reportSequence = static_cast<uint16_t>(number);
        r.depth = depth;
        SetFixedText(r.weightOnBit, FormatText("W%d", number));
        return r;
    }
    // Replaces the report file with one report per depth, numbered from 1 in the order given. The
    // depths need not be sorted or distinct.
    void WriteReports(const std::vector<uint16_t>& depths)
    {
        // The number is taken from the size before the push, so the first report gets 0 + 1.
        std::vector<REPORT> reports;
        for (uint16_t depth : depths)
            reports.push_back(Report(static_cast<int>(reports.size()) + 1, depth));
        temp.WriteRecords<REPORT>("well/test.rpt", reports);
    }
    // Drilling at a site that shows C1 to NC4 in percent, C1's test gas response 100.
    void DrillingInPercent()
    {
        // Factor index 0 belongs to C1. Only the last record of the depth file is given the
        // factor, and the percent tests expect it to apply to reports at other depths too, such as
        // 4000 ft. A stored C1 of 250 then shows as 250 / 100 = 2.50.
        Drilling();
        window.siteProfile = 4;
        std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
        records.back().gasTestFactors[0] = 100;
        temp.WriteRecords<RECORD>("well/test.dvw", records);
    }
    // Reads the disk anew at each call, so it shows what was really saved and not what the dialog
    // holds in memory.
    std::vector<REPORT> FileReports() const { return temp.ReadRecords<REPORT>("well/test.rpt"); }
    ui::ScriptedDialogHost dialogs;
};

TEST_F(OlderMorningReportTest, DrillingWithoutAFileOpensOnTheFirstNewReport)
{
    Drilling();
    Run([](D& d) {
        EXPECT_EQ(d.Count(), 1);
        EXPECT_EQ(d.GetText(D::kNumberEdit), "1");
        EXPECT_EQ(d.GetText(D::kDepthEdit), "5000");
        // With no earlier report the footage counts from 52 ft, the file's start plus 50: 5000 -
        // 52 = 4948. The same 52 is the lowest depth the DEPTH box accepts.
        EXPECT_EQ(d.GetText(D::kFootageEdit), "4948");
        EXPECT_EQ(d.GetText(D::kOperationsEdit), "");
        EXPECT_FALSE(d.IsEnabled(D::kNewButton));
        d.Press(D::kSaveButton);
    });
    ASSERT_EQ(dialogs.Captions(), std::vector<std::string>{"DREVANO MORNING REPORT"});
    const std::vector<REPORT> saved = FileReports();
    ASSERT_EQ(saved.size(), 1u);
    // One report takes 1264 bytes and the file holds nothing else. The short-file tests below
    // build on this size.
    EXPECT_EQ(*sys::FileSize(temp.File("well/test.rpt")), 1264u);
    EXPECT_EQ(saved[0].depth, kCurrentDepth);
    // Saving also leaves a copy of the whole report file in the send folder, and the line after
    // next shows that the window's own list of report depths is brought up to date.
    EXPECT_TRUE(sys::FileSize(temp.File("data/sendfile/test.rpt")));
    EXPECT_EQ(window.reportDepths[0], kCurrentDepth);
}

TEST_F(OlderMorningReportTest, DrillingOverAFileTooShortForAReportOpensOnNewReportOne)
{
    // 0 bytes is what a plug-back above the first report leaves.
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{1263}}) {
        // The sizes cover an empty file, a single byte, and 1263, one byte short of a whole
        // report. Each round writes the file again, which removes the report saved by the round
        // before.
        SCOPED_TRACE(bytes);
        temp.WriteBytes("well/test.rpt", std::string(bytes, '\0'));
        Drilling();
        // The expectations inside the script would be skipped unnoticed if no dialog opened, so
        // the flag proves that it did.
        bool opened = false;
        Run([&](D& d) {
            opened = true;
            EXPECT_EQ(d.Count(), 1);
            EXPECT_EQ(d.GetText(D::kNumberEdit), "1");
            EXPECT_EQ(d.GetText(D::kDepthEdit), "5000");
            d.Press(D::kSaveButton);
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(boxes.Boxes().empty());
        const std::vector<REPORT> saved = FileReports();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].reportNumber, 1);
        // The leftover bytes are gone: the file is exactly one report long, not the old fragment
        // with a report added after it.
        EXPECT_EQ(*sys::FileSize(temp.File("well/test.rpt")), 1264u);
    }
}

TEST_F(OlderMorningReportTest, TheFirstReportTakesTheLagAndOneRateAndTellsOfGasBeyondItsBoxes)
{
    Drilling();
    // The clock's 20 minutes become the first report's lag, both in the box and in the saved
    // field.
    window.acquisition.driller->rigClock = std::make_unique<LogTime>(window.acquisition, 20.0f);
    // Both halves of the rate text come from this one figure: 60 / 30 gives 2.0 min/ft beside 30
    // ft/hr. The last foot's 4 minutes would have given 15 ft/hr, so they must not show up in the
    // text.
    window.acquisition.driller->rateFeetPerHour = 30;
    window.acquisition.lastFootMinutes = 4;
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    // A single record stands out, at (4000 - 2) / 2 = 1999. Its C1 of 126722 is above the 65535 a
    // 16-bit cell can hold.
    RECORD& peak = records[(4000 - 2) / 2];
    peak.totalGas = 900;
    peak.c1 = 126722;
    temp.WriteRecords<RECORD>("well/test.dvw", records);

    Run([](D& d) {
        EXPECT_EQ(d.GetText(D::kLagEdit), " 20 min ");
        EXPECT_EQ(d.GetText(D::kAverageRopEdit), "2.0 min/ft, 30 ft/hr");
        d.Press(D::kSaveButton);
    });

    ASSERT_FALSE(boxes.Boxes().empty());
    // The message gives the real amount, which is lost once the report is saved, because the cell
    // keeps only 65535.
    EXPECT_EQ(boxes.Boxes()[0].text, "Gas of 126722 units is more than this report form can "
                                     "hold:\nits boxes show 65535+ in its place.");
    const std::vector<REPORT> saved = FileReports();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FLOAT_EQ(saved[0].lag, 20.0f);
    EXPECT_EQ(FixedText(saved[0].averageRop), "2.0 min/ft, 30 ft/hr");
    EXPECT_EQ(saved[0].formationGasDepth, 4000);
    const uint16_t c1 = saved[0].gasRows[1][1];
    EXPECT_EQ(c1, 65535);
}

// A gas cell holds 65535 at most: the cut value is marked wherever the report shows it, and a
// cell left as shown keeps what it holds.
TEST_F(OlderMorningReportTest, AGasCutToItsBoxIsMarkedInTheFormThePrintoutAndTheText)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    Drilling();
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    RECORD& peak = records[(4000 - 2) / 2];
    peak.totalGas = 900;
    peak.c1 = 126722;
    temp.WriteRecords<RECORD>("well/test.dvw", records);
    // The redirection outlives the dialog, so it is lifted right after Run. The assertions come
    // later, and one that returns early cannot leave it on for the next test.
    print::RedirectPrintersToPdf(print::PdfTarget{temp.File("redirected.pdf"), 300});

    std::string total;
    std::string c1;
    Run([&](D& d) {
        // Gas boxes are numbered by row: the first five columns are 129 + 5 * row + column, and
        // the sixth is 155 + row. Box 134 is thus the total and 135 the C1 of row 1, the maximum
        // formation gas.
        total = d.GetText(134);
        c1 = d.GetText(135);
        d.Press(D::kSaveButton);
        d.Press(D::kPrintButton);
    });
    print::RedirectPrintersToPdf(std::nullopt);

    EXPECT_EQ(total, "900");
    EXPECT_EQ(c1, "65535+");
    ASSERT_EQ(FileReports().size(), 1u);
    const uint16_t saved = FileReports()[0].gasRows[1][1];
    EXPECT_EQ(saved, 65535) << "the marked cell is saved as it was";
    const std::string page =
        pdf_tools::PageText(window.printer->WrittenPdf(), 1);
    EXPECT_NE(page.find("65535+"), std::string::npos) << page;

    // The text export works from the saved reports, so it has to run after the Save above. Only
    // the full cell gets the plus sign; 900 and 0 are written plain.
    window.EvCommand(kCmSaveReportsAsText);
    const std::string text = temp.ReadBytes("data/test.txt");
    EXPECT_NE(text.find(" Max Formation Gas..:  TOT: 900    C1: 65535+  C2: 0 "),
              std::string::npos)
        << text;
}

// On a print service's queue that has stopped taking jobs, Print says so instead of nothing.
TEST_F(OlderMorningReportTest, APrintTheQueueRefusesIsToldNamingTheQueue)
{
    // A server of the test's own lets it close a queue without touching the machine's real
    // printers.
    print::PrivateCupsServer cups;
    ASSERT_TRUE(cups.Running()) << cups.WhyNot();
    ASSERT_TRUE(cups.AddQueue("Rig_Office", "Letter", 600, true));
    ASSERT_TRUE(cups.Refuse("Rig_Office"));
    WriteReports({1000, 2000});
    // Without the fixture's printer the window has to find one when Print is pressed, and the
    // message then names the private server's queue.
    window.printer.reset();
    Run([](D& d) { d.Press(D::kPrintButton); });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Nothing was printed: the print queue Rig_Office refused "
                                     "\"Drevano Report\".\nThe queue is not accepting jobs.");
    // The refusal must also be real: no job file may have reached the server.
    EXPECT_TRUE(cups.JobFiles().empty());
}

TEST_F(OlderMorningReportTest, APartialFileOutsideDrillingHasNoReports)
{
    // 1000 bytes are less than one report. Outside drilling there is no new report to offer, so
    // the command answers with a box and no dialog, which is why it is called directly and not
    // through Run.
    temp.WriteBytes("well/test.rpt", std::string(1000, '\0'));
    window.reports.OpenMorningReport();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No reports available");
    EXPECT_EQ(*sys::FileSize(temp.File("well/test.rpt")), 1000u) << "nothing written";
}

TEST_F(OlderMorningReportTest, TheCommandOpensTheNewestAndAMarkerTheLastAtItsDepth)
{
    // Reports 3, 4 and 5 lie at 5000, 5001 and 5000 ft, close enough to share a marker.
    // CurrentIndex counts from 0, so marker 3 leads to index 4, which is report 5.
    WriteReports({4000, 4500, 5000, 5001, 5000, 6000});
    int32_t shown = -1;
    Run([&](D& d) { shown = d.CurrentIndex(); });
    EXPECT_EQ(shown, 5) << "the command shows the newest";
    Run([&](D& d) { shown = d.CurrentIndex(); }, 3);
    EXPECT_EQ(shown, 4) << "reports 3, 4 and 5 lie within 2 ft of each other";
    // Number 7 is one past the six reports, and the dialog falls back to the newest, as the
    // command does.
    Run([&](D& d) { shown = d.CurrentIndex(); }, 7);
    EXPECT_EQ(shown, 5) << "a number beyond the reports is ignored";
}

TEST_F(OlderMorningReportTest, PercentCellsAreSavedAsStoredValues)
{
    DrillingInPercent();
    // The cells hold stored values, and the form divides them by the column's factor: with C1 at
    // 100, 250 shows as 2.50 and 15000 as 150.00, while C2 at factor 1 shows 25 as 25.00. The
    // total is not a percent column and stays 700.
    REPORT r = Report(1, 4000);
    r.gasRows[1][0] = 700;
    r.gasRows[1][1] = 250;
    r.gasRows[1][2] = 25;                 // C2's factor stays 1
    r.gasRows[2][1] = 65535;              // a full cell, in percent too
    r.gasRows[3][1] = 15000;
    temp.WriteRecords<REPORT>("well/test.rpt", std::vector<REPORT>{r});
    Run([](D& d) {
        EXPECT_EQ(d.GetText(134), "700");
        EXPECT_EQ(d.GetText(135), "2.50 ");
        EXPECT_EQ(d.GetText(136), "25.00 ");
        // The full cell keeps its plus sign after the division: 65535 / 100 is 655.35.
        EXPECT_EQ(d.GetText(140), "655.35+");
        EXPECT_EQ(d.GetText(145), "150.00 ");
        // Only this cell is typed into. Saving multiplies it by the factor and rounds to a whole
        // number, so 3.5 becomes 4, while the untouched cells keep their stored values without a
        // trip through the shown text.
        d.SetText(136, "3.5");
        d.Press(D::kSaveButton);
    });
    const REPORT saved = FileReports().at(0);
    EXPECT_EQ(saved.gasRows[1][0], 700);
    EXPECT_EQ(saved.gasRows[1][1], 250);
    EXPECT_EQ(saved.gasRows[1][2], 4) << "3.5 of a factor 1, whole";
    EXPECT_EQ(saved.gasRows[2][1], 65535);
    EXPECT_EQ(saved.gasRows[3][1], 15000);
}

// Leaving the DEPTH box and saving answer a depth above the file's start (2 + 50 ft) with one
// message naming one range; the typed text stays for the user to mend.
TEST_F(OlderMorningReportTest, TheDepthBoxHasOneRangeAndOneMessage)
{
    Drilling();
    WriteReports({4000});
    // The texts cover a number below the range, a negative one, nothing, letters, and a number
    // above 65535.
    for (const char* typed : {"20", "-5", "", "abc", "70000"}) {
        boxes.Clear();
        std::string left;
        Run([&](D& d) {
            d.SetText(D::kDepthEdit, typed);
            d.Leave(D::kDepthEdit);
            left = d.GetText(D::kDepthEdit);
            d.Press(D::kSaveButton);
        });
        // One box comes from leaving the field and the other from Save, both with the same words.
        // The stored depth stays 4000.
        ASSERT_EQ(boxes.Boxes().size(), 2u) << typed;
        for (const auto& box : boxes.Boxes())
            EXPECT_EQ(box.text, "DEPTH must be a whole number from 52 to 65535") << typed;
        EXPECT_EQ(left, typed);
        EXPECT_EQ(FileReports().at(0).depth, 4000) << typed;
    }
}

TEST_F(OlderMorningReportTest, ShowingAndSavingKeepTheStoredLag)
{
    Drilling();
    REPORT strokes = Report(1, 4000);
    // A report with a pump rate holds its lag in strokes: 1200 strokes at 100 a minute show as 12
    // min. Without a pump rate the lag is in minutes, and 45.6 shows as 45.
    strokes.lag = 1200;
    strokes.pumpStrokes = 100;
    REPORT minutes = Report(2, 4500);
    minutes.lag = 45.6f;
    temp.WriteRecords<REPORT>("well/test.rpt", std::vector<REPORT>{strokes, minutes});
    // The dialog opens on the newest report, so the second one is checked first. Both are saved
    // untouched, which would turn 45.6 into 45 if Save read the lag back from its box.
    Run([](D& d) {
        EXPECT_EQ(d.GetText(D::kLagEdit), " 45 min ");
        d.Press(D::kPreviousButton);
        EXPECT_EQ(d.GetText(D::kLagEdit), " 12 min  1200stk");
        d.Press(D::kSaveButton);
        d.Press(D::kNextButton);
        d.Press(D::kSaveButton);
    });
    const std::vector<REPORT> saved = FileReports();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_FLOAT_EQ(saved[0].lag, 1200);
    EXPECT_FLOAT_EQ(saved[1].lag, 45.6f);
    // A typed lag is the user's: it replaces the stored one.
    Run([](D& d) {
        d.SetText(D::kLagEdit, "30");
        d.Press(D::kSaveButton);
    });
    EXPECT_FLOAT_EQ(FileReports().at(1).lag, 30);
}

TEST_F(OlderMorningReportTest, SaveRefusesANumberBoxWithTextAndWritesNothing)
{
    // One refused entry: the box typed into, the text, and the message expected to name that box
    // and its range.
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    const Typed cases[] = {
        {D::kSpmEdit, "abc", "SPM must be a whole number from 0 to 65535"},
        {D::kBackgroundC1Edit, "12 units",
         "BACKGROUND GAS C1 must be a whole number from 0 to 65535"},
        {152, "70000", "MAX FORMATION GAS DEPTH must be a whole number from 0 to 65535"},
        {D::kFootageEdit, "4.5",
         "FOOTAGE SINCE LAST REPORT must be a whole number from 0 to 65535"},
        {D::kDepthEdit, "", "DEPTH must be a whole number from 52 to 65535"},
        {D::kLagEdit, "abc", "LAGTIME must be a number from 0 to 100000"},
    };
    Drilling();
    WriteReports({4000});
    const std::string before = temp.ReadBytes("well/test.rpt");
    for (const Typed& c : cases) {
        // Both save buttons must check the boxes before writing, so each entry is tried with each
        // of them.
        for (const int button : {D::kSaveButton, D::kSaveShortReportButton}) {
            boxes.Clear();
            int focused = 0;
            Run([&](D& d) {
                d.SetText(c.box, c.text);
                d.Press(button);
                // The focus is read while the dialog is still open. It must be on the refused box,
                // so that the user lands where the mistake is.
                focused = d.FocusedId();
            });
            ASSERT_EQ(boxes.Boxes().size(), 1u) << c.text;
            EXPECT_EQ(boxes.Boxes()[0].text, c.message);
            EXPECT_EQ(focused, c.box) << c.text;
            // The whole file is compared byte for byte, and the short report's file must not
            // appear either.
            EXPECT_EQ(temp.ReadBytes("well/test.rpt"), before) << c.text;
            EXPECT_FALSE(temp.Exists("well/test.qpt")) << c.text;
        }
    }
    // An empty number box stands for no value.
    boxes.Clear();
    // A blank in these boxes is saved as 0. The DEPTH box differs: an empty depth is among the
    // refused cases above.
    Run([](D& d) {
        d.SetText(D::kSpmEdit, "");
        d.SetText(D::kBackgroundC1Edit, " ");
        d.SetText(D::kLagEdit, "");
        d.Press(D::kSaveButton);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
    const REPORT saved = FileReports().at(0);
    EXPECT_EQ(saved.pumpStrokes, 0);
    EXPECT_EQ(saved.gasRows[0][1], 0);
    EXPECT_FLOAT_EQ(saved.lag, 0);
}

TEST_F(OlderMorningReportTest, ATypedPercentCellMustFitItsFieldAtTheColumnsFactor)
{
    DrillingInPercent();
    REPORT r = Report(1, 4000);
    r.gasRows[1][1] = 250;
    temp.WriteRecords<REPORT>("well/test.rpt", std::vector<REPORT>{r});
    int focused = 0;
    Run([&](D& d) {
        // At factor 100 a typed 700 would be stored as 70000, more than the cell's 65535. The
        // limit in the message is therefore 65535 / 100 = 655.35, not the plain 65535 of a factor
        // 1 column.
        d.SetText(135, "700");
        d.Press(D::kSaveButton);
        focused = d.FocusedId();
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "MAX FORMATION GAS C1 must be a number from 0 to 655.35");
    EXPECT_EQ(focused, 135);
    EXPECT_EQ(FileReports().at(0).gasRows[1][1], 250);
    Run([](D& d) {
        // 6.5 fits and is stored as 6.5 * 100 = 650.
        d.SetText(135, "6.5");
        d.Press(D::kSaveButton);
    });
    EXPECT_EQ(FileReports().at(0).gasRows[1][1], 650);
}

TEST_F(OlderMorningReportTest, DeleteRenumbersAndTheLastShowsTheOneBefore)
{
    Drilling();
    WriteReports({4000, 4100, 4200, 4300});
    Run([](D& d) {
        // Four reports open at index 3, so two steps back reach index 1, the report at 4100 ft.
        d.Press(D::kPreviousButton);
        d.Press(D::kPreviousButton);
        ASSERT_EQ(d.CurrentIndex(), 1);
        // Deleting in the middle keeps the index, so the report at 4200 ft moves into place and
        // becomes number 2.
        d.Press(D::kDeleteButton);
        EXPECT_EQ(d.Count(), 3);
        EXPECT_EQ(d.GetText(D::kNumberEdit), "2");
        EXPECT_EQ(d.GetText(D::kDepthEdit), "4200");
        d.Press(D::kNextButton);
        // This report is the last one, at 4300 ft. Nothing follows to take its place, so the index
        // drops from 2 to 1.
        d.Press(D::kDeleteButton);
        EXPECT_EQ(d.Count(), 2);
        EXPECT_EQ(d.CurrentIndex(), 1);
        EXPECT_EQ(d.GetText(D::kDepthEdit), "4200");
        d.Press(D::kSaveButton);
    });
    const std::vector<REPORT> saved = FileReports();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].depth, 4000);
    EXPECT_EQ(saved[1].depth, 4200);
    EXPECT_EQ(saved[1].reportNumber, 2);
}

TEST_F(OlderMorningReportTest, DeletingTheOnlyReportSaysTheFileGoesAtOnce)
{
    Drilling();
    WriteReports({4000});
    // The answer must be set before the dialog runs, because Delete asks while the script is
    // pressing the button.
    boxes.Answer(ui::IDOK);
    Run([](D& d) { d.Press(D::kDeleteButton); });
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_NE(boxes.Boxes()[0].text.find("deleted with its file at once"), std::string::npos);
    // The file is gone although Save was never pressed.
    EXPECT_FALSE(sys::FileSize(temp.File("well/test.rpt")));
}

TEST_F(OlderMorningReportTest, ABitNumberNamingNoBitShowsABlankBitText)
{
    Drilling();
    // Bit 1 ran from 100 to 3000 ft and bit 2 went in at 3000 with no depth out set. A report at
    // 4000 ft therefore belongs to bit 2, and one at 10 ft lies above both.
    std::vector<BITRECORD> bits(2);
    bits[0].number = 1;
    bits[0].depthIn = 100;
    bits[0].depthOut = 3000;
    SetFixedText(bits[0].brand, "hughes");
    bits[1].number = 2;
    bits[1].depthIn = 3000;
    temp.WriteRecords<BITRECORD>("well/test.bit", bits);
    std::vector<REPORT> reports = {Report(1, 10), Report(2, 4000)};
    reports[0].bitNumber = 0;
    temp.WriteRecords<REPORT>("well/test.rpt", reports);
    Run([](D& d) {
        EXPECT_EQ(d.GetText(D::kBitNumberEdit), "2") << "the bit drilling at 4000 ft";
        EXPECT_NE(d.GetText(D::kBitText), " ");
        d.Press(D::kPreviousButton);
        // Blank here is a single space, not an empty string.
        EXPECT_EQ(d.GetText(D::kBitText), " ") << "no bit ran at the report's depth";
    });
}

TEST_F(OlderMorningReportTest, SaveStoresTheMudWeightsThatStartWithANumber)
{
    Drilling();
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    // Mud weights live in the depth file, in the record at the report's depth, and not in the
    // report. Save has to write to this record, index 1999.
    const std::size_t at = (4000 - 2) / 2;
    records[at].mudWeightOut = 10.1f;
    temp.WriteRecords<RECORD>("well/test.dvw", records);
    WriteReports({4000});
    Run([](D& d) {
        // The leading number is used and the unit after it ignored, so "9.6ppg" stores 9.6.
        // "heavy" has no number to take, and the 10.1 put in the record beforehand shows that it
        // is kept and not zeroed.
        d.SetText(D::kWtInEdit, "9.6ppg");
        d.SetText(D::kWtOutEdit, "heavy");
        d.Press(D::kSaveButton);
    });
    const RECORD record = temp.ReadRecords<RECORD>("well/test.dvw").at(at);
    EXPECT_FLOAT_EQ(record.mudWeightIn, 9.6f);
    EXPECT_FLOAT_EQ(record.mudWeightOut, 10.1f) << "a text starting with a letter leaves it";
}

TEST_F(OlderMorningReportTest, MoreThanTwentyReportsSendTheSavedOneAsAPart)
{
    Drilling();
    // 21 reports are one more than the twenty up to which a save sends the whole file, as the
    // first test shows for a single report.
    std::vector<uint16_t> depths;
    for (uint16_t d = 0; d < 21; ++d)
        depths.push_back(static_cast<uint16_t>(1000 + 100 * d));
    WriteReports(depths);
    (void)sys::CreateFolders(temp.File("well/sendfile"));
    // Parts carry the report number as a three-digit extension. Saving clears this well's older
    // part but must leave a part under another well's name alone.
    temp.WriteBytes("well/sendfile/test.003", "stale part");
    temp.WriteBytes("well/sendfile/other.004", "another well's part");
    Run([](D& d) {
        // From report 21, fourteen steps back lead to report 7, which becomes part 007.
        for (int i = 0; i < 14; ++i)
            d.Press(D::kPreviousButton);
        ASSERT_EQ(d.GetText(D::kNumberEdit), "7");
        d.Press(D::kSaveButton);
    });
    const std::vector<REPORT> part = temp.ReadRecords<REPORT>("well/sendfile/test.007");
    ASSERT_EQ(part.size(), 1u);
    EXPECT_EQ(part[0].reportNumber, 7);
    EXPECT_FALSE(sys::FileSize(temp.File("well/sendfile/test.003")));
    EXPECT_TRUE(sys::FileSize(temp.File("well/sendfile/other.004")));
    EXPECT_FALSE(sys::FileSize(temp.File("data/sendfile/test.rpt")))
        << "with both switches off the whole file stays";
}

TEST_F(OlderMorningReportTest, ANewReportSavedAtTheStatisticsSiteWritesTheDayText)
{
    Drilling();
    window.siteProfile = 55;
    // With every drill rate at zero no time counts as on bottom. This drives the statistics to
    // their edge, where the rates must come out as 0.0 and not as a division by zero.
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    for (RECORD& r : records)
        r.drillRateShallowFoot = r.drillRateDeepFoot = 0;
    temp.WriteRecords<RECORD>("well/test.dvw", records);
    // The earlier report at 4000 ft makes the new one's footage 5000 - 4000 = 1000, the total feet
    // in the text. The file ends its lines with a carriage return and line feed.
    WriteReports({4000});
    Run([](D& d) {
        d.Press(D::kNewButton);
        ASSERT_EQ(d.Count(), 2);
        d.Press(D::kSaveButton);
    });
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].text, "Write text file, Ok or cancel");
    // No on-bottom time in the interval: a whole day off bottom and no rate.
    EXPECT_EQ(temp.ReadBytes("data/test-rpt.txt"),
              "LAST 24 HOUR CALCULATED STATISTICS\r\n\r\n"
              "Total Off Bottom Time: 24:00:00\r\n"
              "Total On Bottom Time:  00:00:00\r\n"
              "Percentage Off Bottom Time: 100.0%\r\n"
              "Percentage Drilling Time: 0.0%\r\n"
              "Average Gas Units: 0\r\n"
              "Average (On Bottom) ROP Min/Ft: 0.0\r\n"
              "Average (On Bottom) ROP Ft/Hr: 0.0\r\n"
              "Max Gas Units: 0\r\n"
              "Total Feet Drilled: 1000\r\n");
    // Cancel writes nothing.
    (void)sys::DeleteFile(temp.File("data/test-rpt.txt"));
    // The text file of the first run has just been deleted, so finding none after this run proves
    // that Cancel wrote nothing.
    boxes.Answer(ui::IDCANCEL);
    Run([](D& d) {
        d.Press(D::kNewButton);
        d.Press(D::kSaveButton);
    });
    EXPECT_FALSE(sys::FileSize(temp.File("data/test-rpt.txt")));
}

// A logger reads each gas value under its own title: on the shown form every title of the gas
// table stands over the boxes of its column in every row, whichever titles the switches choose.
TEST_F(OlderMorningReportTest, EachGasTitleStandsOverTheBoxesOfItsColumn)
{
    // No drilling is needed here: the test only looks at the drawn form, with two stored reports
    // to open.
    WriteReports({1000, 2000});
    // The cells of each column, row by row; the depth column has no box on the background row.
    const std::vector<std::vector<int>> columns = {
        {129, 134, 139, 144}, {130, 135, 140, 145}, {131, 136, 141, 146}, {132, 137, 142, 147},
        {133, 138, 143, 148}, {155, 156, 157, 158}, {152, 161, 162}};
    for (const bool hotwire : {false, true}) {
        for (const bool combined : {false, true}) {
            SCOPED_TRACE(std::string(hotwire ? "hot wire" : "total") +
                         (combined ? ", C4 and C5" : ", IC4 and NC4"));
            window.hotWireTotal = hotwire;
            window.wellSettings.combineIc4Nc4 = combined ? 1 : 0;
            Run([&](D& d) {
                // The titles are found as ink in a picture of the window and not asked of
                // controls, so the check sees what is really drawn.
                d.Window()->show();
                const QImage shot = d.Window()->grab().toImage();
                const QRect firstRow = d.Control(129)->geometry();
                // The titles' row: the band of one row's height above the first gas row.
                const std::vector<InkWord> titles =
                    InkWordsAcross(shot, firstRow.top() - firstRow.height() - 3, firstRow.top() - 1);
                // Each title must be drawn as one word and none may be missing. The loop below
                // indexes titles by column, so a wrong count has to stop the script here.
                ASSERT_EQ(titles.size(), columns.size());
                for (std::size_t k = 0; k < columns.size(); ++k) {
                    for (const int cell : columns[k]) {
                        const QRect box = d.Control(cell)->geometry();
                        // The whole title must lie between the left and right edges of every box
                        // in its column; overlapping the column is not enough.
                        EXPECT_GE(titles[k].left, box.left()) << "title " << k << " over " << cell;
                        EXPECT_LE(titles[k].right, box.right()) << "title " << k << " over " << cell;
                    }
                }
            });
        }
    }
}

// The form as its resource lays it out: each "AT" depth on the row of the gas it is the depth
// of, right of the row's last cell, and the form no taller than what it holds.
TEST(OlderMorningReportForm, EachGasDepthStandsOnItsRowAndTheFormFitsItsControls)
{
    const ui::DialogResource& form = older_report_resource::Resource();
    // A lambda that returns a value cannot use the ASSERT macros, which return nothing. A missing
    // id is therefore recorded as a failure and a blank control handed back to let the test go on.
    const auto control = [&form](int id) {
        for (const ui::ControlResource& c : form.controls)
            if (c.id == id)
                return c;
        ADD_FAILURE() << "no control " << id;
        return ui::ControlResource{};
    };
    // A gas row by its control ids: its first and last cells and the depth box that belongs to it.
    // The last cell is from the 155 to 158 group, which does not follow on from the row's other
    // ids.
    struct Row {
        int firstCell, lastCell, depth;
    };
    for (const Row& row : {Row{134, 156, 152}, Row{139, 157, 161}, Row{144, 158, 162}}) {
        SCOPED_TRACE(row.depth);
        EXPECT_EQ(control(row.depth).y, control(row.firstCell).y);
        EXPECT_GT(control(row.depth).x, control(row.lastCell).x);
    }
    // Finds the lowest edge of any control; the form may reach at most 10 units below it.
    int bottom = 0;
    for (const ui::ControlResource& c : form.controls)
        bottom = std::max(bottom, c.y + c.h);
    EXPECT_LE(form.h, bottom + 10);
}

} // namespace
} // namespace older_morning_report_test
