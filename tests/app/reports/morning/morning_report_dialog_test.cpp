// The morning report dialog run by script through its command and its report markers: the first
// report of a well while drilling, Save and what it writes, paging and Save Short Report.
#include "support/PackedValue.h"
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

#include "platform/ui/KeyboardState.h"
#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "reports/morning/ReportDlgEx.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/readback/InkWords.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLHEADER.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace morning_report_dialog_test {
namespace {

using D = ReportDlgEx;
// The tests drive the dialog by script on a well that has a real depth file, then check what Save
// left in the report, settings and depth files and in the window's depth list. Run queues the
// steps before opening, as they are played during the open call. Drilling must be called before
// opening when a test needs a new report, because without it and without a report file the command
// only shows a message. One test reads the shown form as an image to compare headings with boxes.
constexpr int32_t kCurrentDepth = 5000;

class MorningReportDialogTest : public ReportFilesTest {
protected:
    MorningReportDialogTest()
    {
        window.startDepth = 2;
        window.currentDepth = kCurrentDepth;
        window.wellFileOpen = true;
        window.extendedMorningReports = true;
        // Save writes the mud weights into the depth record at the report's depth, so the file has
        // to exist down to kCurrentDepth.
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, kCurrentDepth), 1);
    }
    // Kept out of the constructor because one test needs the well outside drilling.
    void Drilling()
    {
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>();
    }
    // A negative number takes the menu command's way. Otherwise the report is opened by its
    // number, counted from 1, so 7 shows index 6.
    void Run(const std::function<void(D&)>& steps, int32_t number = -1)
    {
        dialogs.Script([&](ui::Dialog& d) {
            steps(dynamic_cast<D&>(d));
            if (!d.Ended())
                d.Press(D::kCloseButton);
        });
        if (number < 0)
            window.reports.OpenMorningReport();
        else
            window.reports.OpenMorningReportDialog(number, true);
    }
    void WriteReports(const std::vector<float>& depths)
    {
        std::vector<REPORTEX> reports;
        for (float depth : depths) {
            REPORTEX r;
            r.reportNumber = static_cast<int32_t>(reports.size()) + 1;
            r.depth = depth;
            // The weight is a mark that the short report test looks for in the record made from
            // the long one.
            SetFixedText(r.weightOnBit, "25");
            reports.push_back(r);
        }
        temp.WriteRecords<REPORTEX>("well/test.rpt", reports);
    }
    ui::ScriptedDialogHost dialogs;
};

TEST_F(MorningReportDialogTest, DrillingWithoutReportsMakesTheFirstAndSavesIt)
{
    Drilling();
    window.wellHasSurveys = true;
    WELLSETTINGS settings;
    // Survey printing is off in the stored options and option 0 is on. Checking the box and saving
    // must turn option 0 off and option 1 on.
    settings.morningReportOptions[0] = 1;
    temp.WriteRecords<WELLSETTINGS>("well/test.cfg", std::vector<WELLSETTINGS>{settings});
    // Logging started today: the first report is the first day.
    const sys::SystemTime now = sys::LocalTime();
    WELLHEADER header;
    SetFixedText(header.startDate, FormatText("%d/%d/%d", now.month, now.day, now.year));
    temp.WriteRecords<WELLHEADER>("well/test.hdr", std::vector<WELLHEADER>{header});
    Run([](D& d) {
        // A failed ASSERT here leaves only the steps, not the test, and Run still closes the
        // dialog.
        ASSERT_EQ(d.Count(), 1);
        EXPECT_EQ(d.GetText(D::kNumberEdit), "1");
        EXPECT_EQ(d.GetText(D::kDepthEdit), " 5000");
        EXPECT_EQ(d.GetText(D::kDaysLoggingEdit), "1");
        // 5000 - 4948 = 52, which is 50 ft below the start depth of 2 and also the lowest depth
        // that the DEPTH message allows.
        EXPECT_EQ(d.GetText(D::kFootageEdit), " 4948");
        EXPECT_FALSE(d.IsEnabled(D::kNewButton));
        // Pressing the disabled button anyway shows that no second report can be added.
        d.Press(D::kNewButton);
        EXPECT_EQ(d.Count(), 1) << "one new report an opening";
        d.SetText(D::kWtInEdit, "10.2");
        d.SetText(D::kWtOutEdit, "10.4");
        d.Check(D::kPrintSurveysCheck, true);
        d.Press(D::kSaveButton);
    });
    const std::vector<REPORTEX> saved = temp.ReadRecords<REPORTEX>("well/test.rpt");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(*sys::FileSize(temp.File("well/test.rpt")), 1600);
    EXPECT_EQ(Value(saved[0].depth), 5000);
    const std::vector<WELLSETTINGS> stored = temp.ReadRecords<WELLSETTINGS>("well/test.cfg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].morningReportOptions[0], 0);
    EXPECT_EQ(stored[0].morningReportOptions[1], 1);
    const std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    // Records start at 2 ft and come every two feet, so 5000 ft is index 4998 / 2 = 2499. A file
    // that is too short makes at() throw.
    const RECORD& atReport = records.at((kCurrentDepth - 2) / 2);
    EXPECT_EQ(atReport.depth, kCurrentDepth);
    EXPECT_FLOAT_EQ(atReport.mudWeightIn, 10.2f);
    EXPECT_FLOAT_EQ(atReport.mudWeightOut, 10.4f);
    EXPECT_EQ(window.reportDepths[0], kCurrentDepth);
}

TEST_F(MorningReportDialogTest, SaveRefusesANumberBoxWithTextAndWritesNothing)
{
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    // The cases include a fraction in a whole number box: 4.5 is a valid number, but PV must
    // refuse it.
    const Typed cases[] = {
        {D::kSpmEdit, "abc", "SPM must be a whole number from 0 to 65535"},
        {130, "12 units", "BACKGROUND GAS C1 must be a number from -1000000000 to 1000000000"},
        {162, "4.5", "PV must be a whole number from -999999 to 999999"},
        {D::kDepthEdit, "12ab", "DEPTH must be a number from 52 to 999999"},
    };
    Drilling();
    for (const Typed& c : cases) {
        boxes.Clear();
        int focused = 0;
        Run([&](D& d) {
            d.SetText(c.box, c.text);
            d.Press(D::kSaveButton);
            // Focus must go to the refused box, and it is read before Run closes the dialog.
            focused = d.FocusedId();
        });
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.text;
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.box) << c.text;
        // No report file exists at the start, and each run opens on a new unsaved report. Its
        // absence therefore proves that neither the refused Save nor the close wrote anything.
        EXPECT_FALSE(temp.Exists("well/test.rpt")) << c.text;
    }
    // An empty box stands for a value not taken.
    Run([](D& d) {
        d.SetText(D::kSpmEdit, "");
        d.Press(D::kSaveButton);
    });
    EXPECT_TRUE(temp.Exists("well/test.rpt"));
}

// Leaving the DEPTH box answers a bad depth as saving does: one message, one range, the typed
// text kept for the user to mend.
TEST_F(MorningReportDialogTest, LeavingTheDepthBoxNamesTheRangeSaveNames)
{
    Drilling();
    // 20 and -5 are numbers below the range, while the others are text or a form that isn't
    // accepted. All of them get the same message.
    for (const char* typed : {"20", "-5", "abc", "12ab", "1e9"}) {
        boxes.Clear();
        std::string left;
        Run([&](D& d) {
            d.SetText(D::kDepthEdit, typed);
            // Save is never pressed, so the message comes from leaving the box. The count after
            // the run also shows that closing adds no second one.
            d.Leave(D::kDepthEdit);
            left = d.GetText(D::kDepthEdit);
        });
        ASSERT_EQ(boxes.Boxes().size(), 1u) << typed;
        EXPECT_EQ(boxes.Boxes()[0].text, "DEPTH must be a number from 52 to 999999") << typed;
        EXPECT_EQ(left, typed);
    }
}

TEST_F(MorningReportDialogTest, AMarkerOpensTheLastReportAtItsDepth)
{
    Drilling();
    WriteReports({4000, 5000, 5001});
    // Number 2 is the report at 5000, but 5001 counts as the same depth, so the later one at index
    // 2 is shown.
    Run([](D& d) { EXPECT_EQ(d.CurrentIndex(), 2); }, 2);
}

TEST_F(MorningReportDialogTest, PreviousWithCtrlPagesFiveAtATime)
{
    Drilling();
    WriteReports({100, 200, 300, 400, 500, 600, 700, 800});
    Run([](D& d) {
        // The key counts as held until this object is destroyed at the end of the steps.
        const HeldControlKey ctrl;
        ASSERT_EQ(d.CurrentIndex(), 6);
        d.Press(D::kPreviousButton);
        EXPECT_EQ(d.CurrentIndex(), 1);
    }, 7);
    Run([](D& d) {
        const HeldControlKey ctrl;
        // From index 6 a jump of five lands on 1, but from index 5 Previous moves only one step,
        // to 4, and not to the first report.
        ASSERT_EQ(d.CurrentIndex(), 5);
        d.Press(D::kPreviousButton);
        EXPECT_EQ(d.CurrentIndex(), 4);
    }, 6);
}

TEST_F(MorningReportDialogTest, SaveShortReportAppendsOneAtTheReportDepth)
{
    Drilling();
    WriteReports({4000, 4500});
    WriteShortReports({ShortReport(3000, "old")});
    // The command opens the newest report, so the short one must take its depth of 4500 and be
    // added after the older short report.
    Run([](D& d) { d.Press(D::kSaveShortReportButton); });
    const std::vector<QREPORT> shorts = FileShortReports();
    ASSERT_EQ(shorts.size(), 2u);
    EXPECT_EQ(shorts[1].depth, 4500);
    EXPECT_EQ(FixedText(shorts[1].weightOnBit), "25");
}

// A logger reads each gas value under its own heading: on the shown form every heading of the
// gas table stands over the boxes of its column in every row.
TEST_F(MorningReportDialogTest, EachGasHeadingStandsOverTheBoxesOfItsColumn)
{
    Drilling();
    WriteReports({1000, 2000});
    // Each inner list holds the control ids of one column from the top row down, and the columns
    // stand in the same left to right order as the headings found in the image.
    const std::vector<std::vector<int>> columns = {
        {129, 134, 139, 144}, {130, 135, 140, 145}, {131, 136, 141, 146}, {132, 137, 142, 147},
        {133, 138, 143, 148}, {300, 303, 301, 302}, {202, 205, 207, 209}, {204, 206, 208, 210},
        {152, 226}};
    Run([&](D& d) {
        // The form is shown before it is grabbed, so that the image and the control positions
        // describe the same layout.
        d.Window()->show();
        const QImage shot = d.Window()->grab().toImage();
        const QRect firstRow = d.Control(129)->geometry();
        const QRect lastDepth = d.Control(226)->geometry();
        // The headings' row: the band of one row's height above the first gas row, as far as
        // the depth column; the source, flare and chokes headings stand beyond it.
        QImage headings = shot.copy(0, 0, lastDepth.right() + 1, shot.height());
        const std::vector<InkWord> words =
            InkWordsAcross(headings, firstRow.top() - firstRow.height() - 3, firstRow.top() - 1);
        // This must stop the steps when the counts differ, because the loop below uses the same
        // index for words and columns.
        ASSERT_EQ(words.size(), columns.size());
        for (std::size_t k = 0; k < columns.size(); ++k) {
            for (const int cell : columns[k]) {
                const QRect box = d.Control(cell)->geometry();
                EXPECT_GE(words[k].left, box.left()) << "heading " << k << " over " << cell;
                EXPECT_LE(words[k].right, box.right()) << "heading " << k << " over " << cell;
            }
        }
    });
}

TEST_F(MorningReportDialogTest, WithoutAReportFileOutsideDrillingNothingOpens)
{
    // Run isn't used, since no dialog is expected to open and play a script.
    window.reports.OpenMorningReport();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No report file available");
}

} // namespace
} // namespace morning_report_dialog_test
