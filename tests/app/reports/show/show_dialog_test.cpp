// The show report dialog run by script over a real well: the interval dialog of a well without
// shows and its depth checks, a new show filled from the depth records, Save sorting and
// numbering the file, Delete, paging, and a refused save that keeps what was typed.
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <QFontMetrics>

#include "platform/sys/FileOps.h"
#include "reports/show/newShowDlg.h"
#include "reports/show/showDlg.h"
#include "support/files/RefusedWrites.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/EmptyBands.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLHEADER.h"
#include "support/painting/DisplayOptionsChange.h"

namespace show_dialog_test {
namespace {

using S = showDlg;
using N = newShowDlg;
// The logged range of the test well, in feet. With one record every 2 ft, the index of a depth is
// (depth - 1000) / 2. The refusal messages expected further down spell out 1000 and 3000, so a
// change here has to be made there too.
constexpr int32_t kShowStart = 1000;
constexpr int32_t kShowEnd = 3000;

// Drives the report command from a queue of dialog steps. A test first puts its records or shows
// into the temporary well files, then scripts its steps in the order the dialogs open, and only
// then calls CmShowReport, because the dialogs open inside that call. Results are read back from
// the files afterwards.
class ShowDialogTest : public ReportFilesTest {
protected:
    ShowDialogTest()
    {
        window.startDepth = kShowStart;
        window.currentDepth = kShowEnd;
        window.wellFileOpen = true;
        // The depth file has to exist before its records can be read back and replaced below.
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, kShowEnd), 1);
        // The records of a well logged from 1000 ft: record i holds 1000 + 2i ft.
        std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
        // (3000 - 1000) / 2 + 1 makes 1001 records, so both ends are included and the last one, at
        // index 1000, holds 3000 ft.
        records.resize((kShowEnd - kShowStart) / 2 + 1);
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].depth = kShowStart + 2 * static_cast<int32_t>(i);
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        // A new show is expected to take its company and well fields from these two names.
        WELLHEADER header;
        SetFixedText(header.company, "Operator");
        SetFixedText(header.wellName, "Well 7");
        temp.WriteRecords<WELLHEADER>("well/test.hdr", std::vector<WELLHEADER>{header});
    }
    // The interval dialog's step: types the interval and presses OK (or Cancel).
    static ui::ScriptedDialogHost::Step Interval(int32_t top, int32_t bottom, int button = ui::IDOK)
    {
        // Captures by value, since the step runs after this function has returned. It presses one
        // button and does no more, so a refused interval leaves the dialog open and the caller's
        // step has to close it.
        return [=](ui::Dialog& d) {
            d.SetText(N::kTopEdit, FormatText("%d", top));
            d.SetText(N::kBottomEdit, FormatText("%d", bottom));
            d.Press(button);
        };
    }
    // The steps run when the dialog opens, after this returns: they are kept by value.
    void Steps(std::function<void(S&)> steps)
    {
        // The cast to a reference throws std::bad_cast if a dialog of another type meets this
        // step. A dialog still open after the steps is closed here so that the command can return;
        // the Ended check keeps Close from being pressed on one that a step has already ended.
        dialogs.Script([steps = std::move(steps)](ui::Dialog& d) {
            steps(dynamic_cast<S&>(d));
            if (!d.Ended())
                d.Press(S::kCloseButton);
        });
    }
    // The top depth is stored nowhere but in the interval text, so sorting and markers in these
    // tests rest on its format. A top of 2000 gives "  2000 to  2010", the same form that a show
    // made by the dialog is expected to have.
    static SHOWREPORT Show(int number, int32_t top, std::string_view tag = "")
    {
        SHOWREPORT show;
        show.showNumber = static_cast<int16_t>(number);
        SetFixedText(show.interval, FormatText(" %5d to %5d", top, top + 10));
        SetFixedText(show.formation, tag);
        return show;
    }
    void WriteShows(const std::vector<SHOWREPORT>& shows) const
    {
        temp.WriteRecords<SHOWREPORT>("well/test.sho", shows);
    }
    std::vector<SHOWREPORT> FileShows() const
    {
        return temp.ReadRecords<SHOWREPORT>("well/test.sho");
    }
    // Rates and gases of the records from 1990 to 2022 ft: each a value of its own.
    void WriteIntervalRecords()
    {
        // Changes the records in place, so the depths set by the constructor stay as they are. For
        // the interval 2000 to 2010 the five records above are 1990 to 1998, the five during are
        // 2002 to 2010 and the five after are 2012 to 2020.
        std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
        const auto at = [&](int32_t depth) -> RECORD& {
            return records.at(static_cast<std::size_t>((depth - kShowStart) / 2));
        };
        for (int k = 0; k < 5; ++k) {
            RECORD& above = at(1990 + 2 * k);
            above.drillRateTwoFoot = static_cast<float>(k + 1);       // mean 3
            above.totalGas = static_cast<float>(10 * (k + 1));        // mean 30
            above.c1 = 200;
            RECORD& during = at(2002 + 2 * k);
            during.drillRateTwoFoot = static_cast<float>(2 * (k + 1)); // mean 6
            // The record at 2006 ft is the peak of the interval. Its C1 of 300 differs from its
            // neighbours' 50, so a mean or a neighbouring record would give another figure than
            // the expected one.
            during.totalGas = k == 2 ? 500.0f : 100.0f;
            during.c1 = k == 2 ? 300.0f : 50.0f;
            // IC5 and NC5 are set apart from the other records too. They also show what the summed
            // total leaves out: it is expected to be 300, where adding these two would make 316.
            during.ic5 = k == 2 ? 7.0f : 1.0f;
            during.nc5 = k == 2 ? 9.0f : 1.0f;
            RECORD& after = at(2012 + 2 * k);
            after.drillRateTwoFoot = 10;
            after.totalGas = 40;
        }
        // Large values just outside the groups expose a wrong boundary. Counting 2000 ft among the
        // records above would turn their mean rate from 3 into 115 / 6, about 19.2, and its gas of
        // 9000 would replace the peak of 500.
        at(2000).drillRateTwoFoot = 100;  // the top counts nowhere
        at(2000).totalGas = 9000;
        // Taking this record in would raise the mean rate after the interval from 10 to 1050 / 6 =
        // 175.
        at(2022).drillRateTwoFoot = 1000; // beyond the ten feet after
        records.back().gasTestFactors[0] = 100;
        temp.WriteRecords<RECORD>("well/test.dvw", records);
    }
    ui::ScriptedDialogHost dialogs;
};

TEST_F(ShowDialogTest, AWellWithoutShowsAsksTheIntervalAndCancelClosesTheDialog)
{
    dialogs.Script(Interval(2000, 2010, ui::IDCANCEL));
    window.reports.CmShowReport();
    // Two dialogs open but only one step is scripted: cancelling the interval must also end the
    // show dialog, without a button pressed there.
    EXPECT_EQ(dialogs.Captions(),
              (std::vector<std::string>{"Show Interval", "DREVANO SHOW REPORT"}));
    EXPECT_EQ(dialogs.StepsLeft(), 0u);
    EXPECT_FALSE(sys::FileSize(temp.File("well/test.sho")));
    EXPECT_FALSE(window.busyEditing);
}

TEST_F(ShowDialogTest, AnIntervalOutsideTheLoggedWellIsRefused)
{
    struct Case {
        int32_t top, bottom;
    };
    // In turn: a top above the logged start, both depths past the end, only the bottom past the
    // end, and a bottom shallower than the top.
    const Case cases[] = {{990, 1010}, {3002, 3002}, {2000, 3010}, {2010, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatText("%d to %d", c.top, c.bottom));
        // The box list grows from case to case, so it is emptied to let the count of one below
        // hold for this case alone.
        boxes.Clear();
        bool stayedOpen = false;
        // Capturing by reference is sound here because the step runs inside CmShowReport, while
        // this pass's locals are still alive. Whether OK was refused has to be noted before Cancel
        // ends the dialog.
        dialogs.Script([&](ui::Dialog& d) {
            Interval(c.top, c.bottom)(d);
            stayedOpen = !d.Ended();
            d.Press(ui::IDCANCEL);
        });
        window.reports.CmShowReport();
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Depth out of range");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Show Report");
    }
}

TEST_F(ShowDialogTest, AnIntervalThatIsNoWholeDepthIsNamedWithTheWellsRange)
{
    struct Case {
        const char* top;
        const char* bottom;
        int box;
        const char* message;
    };
    // "2000ft" and "2010.5" both begin with a valid whole number, so reading only the leading
    // digits would wrongly accept them. The box named in each case is the one that must get the
    // focus.
    const Case cases[] = {
        {"abc", "2010", N::kTopEdit, "Top of Interval must be a whole number from 1000 to 3000"},
        {"2000ft", "2010", N::kTopEdit,
         "Top of Interval must be a whole number from 1000 to 3000"},
        {"2000", "2010.5", N::kBottomEdit,
         "Bottom of Interval must be a whole number from 1000 to 3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        boxes.Clear();
        int focused = -1;
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(N::kTopEdit, c.top);
            d.SetText(N::kBottomEdit, c.bottom);
            d.Press(ui::IDOK);
            // Read between OK and Cancel, while the refusal still determines where the focus is.
            focused = d.FocusedId();
            d.Press(ui::IDCANCEL);
        });
        window.reports.CmShowReport();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.box);
        EXPECT_FALSE(sys::FileSize(temp.File("well/test.sho")));
    }
}

TEST_F(ShowDialogTest, ANewShowTakesItsRatesAndGasesFromTheRecordsAroundItsInterval)
{
    WriteIntervalRecords();
    struct Case {
        uint16_t profile;
        bool feetPerHour;
        const char* above;
        const char* during;
        const char* after;
        const char* duringC1;
    };
    // The mean rates of 3, 6 and 10 min/ft become 60 / 3 = 20, 60 / 6 = 10 and 60 / 10 = 6 ft/hr.
    // Profile 17 shows ft/hr even with the option off, and gives gases divided by 100 with two
    // decimals, so a C1 of 300 reads 3.00.
    const Case cases[] = {
        {0, false, "3.0  min/ft", "6.0  min/ft", "10.0 min/ft", "300"},
        {0, true, "20.0 ft/hr", "10.0 ft/hr", "6.0  ft/hr", "300"},
        {17, false, "20.0 ft/hr", "10.0 ft/hr", "6.0  ft/hr", "3.00"},
    };
    // Each pass starts without a show file, since it is the empty well that brings up the interval
    // dialog. The two scripted steps then answer that dialog and the show dialog, in this order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        (void)sys::DeleteFile(temp.File("well/test.sho"));
        window.siteProfile = c.profile;
        ChangeDisplayOptions(window,
                             [&](paint::DisplayOptions& o) { o.rateFeetPerHour = c.feetPerHour; });
        dialogs.Script(Interval(2000, 2010));
        Steps([](S& d) { d.Press(S::kSaveButton); });
        window.reports.CmShowReport();
        const std::vector<SHOWREPORT> saved = FileShows();
        ASSERT_EQ(saved.size(), 1u);
        const SHOWREPORT& s = saved[0];
        EXPECT_EQ(FixedText(s.interval), "  2000 to  2010");
        EXPECT_EQ(FixedText(s.company), "Operator");
        EXPECT_EQ(FixedText(s.well), "Well 7");
        EXPECT_EQ(s.showNumber, 1);
        EXPECT_EQ(FixedText(s.ropAbove), c.above);
        EXPECT_EQ(FixedText(s.ropDuring), c.during);
        EXPECT_EQ(FixedText(s.ropAfter), c.after);
        // Rows of gasRows are above, during and after; column 0 is the total and column 1 is C1.
        EXPECT_EQ(FixedText(s.gasRows[1][1]), c.duringC1) << "the peak record's C1";
        const bool percent = c.profile == 17;
        EXPECT_EQ(FixedText(s.ic5[1]), percent ? "" : "7");
        EXPECT_EQ(FixedText(s.nc5[1]), percent ? "" : "9");
        EXPECT_EQ(FixedText(s.gasRows[0][1]), percent ? "2.00" : "200") << "C1 above";
        // Without a hot-wire total the first column is the sum of C1 to NC4.
        EXPECT_EQ(FixedText(s.gasRows[1][0]), percent ? "3" : "300");
    }
    // With this flag the total column comes from totalGas instead of the sum. The profile is set
    // back because the loop leaves it at 17, which would divide the gases by 100.
    window.hotWireTotal = true;
    window.siteProfile = 0;
    (void)sys::DeleteFile(temp.File("well/test.sho"));
    dialogs.Script(Interval(2000, 2010));
    Steps([](S& d) { d.Press(S::kSaveButton); });
    window.reports.CmShowReport();
    const SHOWREPORT s = FileShows().at(0);
    // (10 + 20 + 30 + 40 + 50) / 5 = 30.
    EXPECT_EQ(FixedText(s.gasRows[0][0]), "30") << "the mean total gas of the five above";
    EXPECT_EQ(FixedText(s.gasRows[1][0]), "500") << "the peak total gas";
    EXPECT_EQ(FixedText(s.gasRows[2][0]), "40");
}

TEST_F(ShowDialogTest, AnIntervalAtTheEndOfTheFileStopsAtItsLastRecord)
{
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    // The last record is now at 2994 ft while the current depth stays at 3000, so the interval
    // 2990 to 2994 passes the range check although no record follows it.
    records.resize(records.size() - 3); // the file ends before the current depth
    for (RECORD& r : records)
        r.drillRateTwoFoot = 4;
    temp.WriteRecords<RECORD>("well/test.dvw", records);
    const int32_t last = records.back().depth;
    dialogs.Script(Interval(last - 4, last));
    Steps([](S& d) { d.Press(S::kSaveButton); });
    window.reports.CmShowReport();
    const SHOWREPORT s = FileShows().at(0);
    EXPECT_EQ(FixedText(s.ropDuring), "4.0  min/ft");
    // With no record to average, the rate after the interval is written as zero.
    EXPECT_EQ(FixedText(s.ropAfter), "0.0  min/ft");
}

TEST_F(ShowDialogTest, SavedShowsAreSortedByTopAndNumberedAndTheMarkersFollow)
{
    window.drillingMode = true;
    // Stored out of depth order on purpose: the file runs C, A, B, so index 2 is the last one
    // stored, B at 2200 ft, and not the deepest.
    WriteShows({Show(1, 2400, "C"), Show(2, 2000, "A"), Show(3, 2200, "B")});
    dialogs.Script([](ui::Dialog& d) {
        auto& s = dynamic_cast<S&>(d);
        EXPECT_EQ(s.Count(), 3);
        EXPECT_EQ(s.CurrentIndex(), 2) << "the command opens the newest";
        EXPECT_TRUE(s.IsVisible(S::kDeleteButton));
        // New leads to the interval dialog and then to the show dialog with the fourth show, which
        // the next two scripted steps answer.
        s.Press(S::kNewButton);
    });
    dialogs.Script(Interval(1500, 1510));
    Steps([](S& d) {
        EXPECT_EQ(d.Count(), 4);
        // Until it is saved, the new show is numbered by its place at the end. Saving sorts it to
        // the front, where it becomes number 1.
        EXPECT_EQ(d.GetText(S::kNumberEdit), "4");
        d.SetText(S::kFormationEdit, "N");
        d.Press(S::kSaveButton);
    });
    window.reports.CmShowReport();
    const std::vector<SHOWREPORT> saved = FileShows();
    ASSERT_EQ(saved.size(), 4u);
    std::string order;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        order += FixedText(saved[i].formation);
        EXPECT_EQ(saved[i].showNumber, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(order, "NABC");
    // The file is nothing but the records, 1320 bytes each, so four of them take 5280 bytes.
    EXPECT_EQ(*sys::FileSize(temp.File("well/test.sho")), 4 * 1320u);
    EXPECT_EQ(window.showDepths[0], 1500);
    EXPECT_EQ(window.showDepths[3], 2400);
    // A zero follows the last depth in use.
    EXPECT_EQ(window.showDepths[4], 0);
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.sho"), temp.ReadBytes("well/test.sho"))
        << "the close while drilling leaves the send folder a copy";
}

TEST_F(ShowDialogTest, SaveAndPrintRefuseANumberBoxWithTextAndStoreNothing)
{
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    const Typed cases[] = {
        {S::kGasEdits[0][1], "abc", "GAS ABOVE C1 must be a number from 0 to 1000000"},
        {S::kGasEdits[1][0], "12 units", "GAS DURING TOT must be a number from 0 to 1000000"},
        {S::kGasEdits[2][7], "-3", "GAS AFTER NC5 must be a number from 0 to 1000000"},
        {S::kNumberEdit, "one", "SHOW NO. must be a whole number from 1 to 999"},
    };
    WriteShows({Show(1, 2000, "A")});
    const std::string before = temp.ReadBytes("well/test.sho");
    for (const Typed& c : cases) {
        // Both buttons run on the same input, because Print has to check the boxes as Save does
        // and must not store anything when one is refused.
        for (const int button : {S::kSaveButton, S::kPrintButton}) {
            boxes.Clear();
            int focused = 0;
            Steps([&](S& d) {
                d.SetText(c.box, c.text);
                d.Press(button);
                focused = d.FocusedId();
            });
            window.reports.CmShowReport();
            ASSERT_EQ(boxes.Boxes().size(), 1u) << c.text;
            EXPECT_EQ(boxes.Boxes()[0].text, c.message);
            EXPECT_EQ(focused, c.box) << c.text;
            EXPECT_EQ(temp.ReadBytes("well/test.sho"), before) << c.text;
        }
    }
    // An empty gas box is a reading not taken; a stored text saves again as it came.
    std::vector<SHOWREPORT> shows = FileShows();
    // "tr" would be no number if typed, but the steps below leave its box alone, so it must pass
    // the check and be stored unchanged.
    SetFixedText(shows[0].gasRows[2][3], "tr");
    WriteShows(shows);
    boxes.Clear();
    Steps([](S& d) {
        d.SetText(S::kGasEdits[0][2], "");
        d.SetText(S::kGasEdits[1][2], "2.75");
        d.Press(S::kSaveButton);
    });
    window.reports.CmShowReport();
    EXPECT_TRUE(boxes.Boxes().empty());
    const SHOWREPORT saved = FileShows().at(0);
    EXPECT_EQ(FixedText(saved.gasRows[0][2]), "");
    EXPECT_EQ(FixedText(saved.gasRows[1][2]), "2.75");
    EXPECT_EQ(FixedText(saved.gasRows[2][3]), "tr");
}

TEST_F(ShowDialogTest, PagingAndDeletingAShow)
{
    window.drillingMode = true;
    WriteShows({Show(1, 2000, "A"), Show(2, 2200, "B"), Show(3, 2400, "C")});
    Steps([&](S& d) {
        d.Press(S::kNextButton);
        EXPECT_EQ(d.CurrentIndex(), 2) << "no show after the last";
        d.Press(S::kPreviousButton);
        EXPECT_EQ(d.GetText(S::kFormationEdit), "B");
        // The answer is set before Delete is pressed, since the question comes up during the
        // press.
        boxes.Answer(ui::IDOK);
        d.Press(S::kDeleteButton);
        EXPECT_EQ(d.Count(), 2);
        // C moves into the place of B, so the index stays at 1 and the number shown drops from 3
        // to 2, while the file still holds three shows.
        EXPECT_EQ(d.GetText(S::kFormationEdit), "C");
        EXPECT_EQ(d.GetText(S::kNumberEdit), "2");
        EXPECT_EQ(FileShows().size(), 3u) << "the file changes with the next save";
        d.Press(S::kSaveButton);
    });
    window.reports.CmShowReport();
    EXPECT_EQ(boxes.Beeps(), 1);
    const std::vector<SHOWREPORT> saved = FileShows();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(FixedText(saved[1].formation), "C");
    EXPECT_EQ(saved[1].showNumber, 2);
}

// The band under the controls holds the well's pictures: without any the dialog ends under its
// controls instead of standing over an empty grey block.
TEST_F(ShowDialogTest, AWellWithoutPicturesHasNoEmptyBandUnderTheControls)
{
    WriteShows({Show(1, 2000, "A")});
    for (const bool pictures : {false, true}) {
        // The flag alone decides whether the band is there; this test writes no picture.
        window.picturesListed = pictures;
        // The widest empty area four rows of text high.
        int widest = -1;
        int whole = 0;
        Steps([&](S& d) {
            widest = WidestEmptyArea(*d.Window(), 4 * QFontMetrics(d.Window()->font()).height());
            whole = d.Window()->width();
        });
        window.reports.CmShowReport();
        if (pictures)
            EXPECT_EQ(widest, whole) << "the pictures' band";
        else
            EXPECT_LT(widest, whole / 2);
    }
}

TEST_F(ShowDialogTest, DeletingTheOnlyShowSaysTheFileGoesAndRemovesIt)
{
    window.drillingMode = true;
    WriteShows({Show(1, 2000)});
    // Fills the markers first, so that the zero checked at the end shows that deleting cleared
    // them.
    window.LoadShowDepths();
    boxes.Answer(ui::IDOK);
    // Save is not pressed: unlike deleting one of several shows, deleting the last one takes
    // effect at once.
    Steps([](S& d) { d.Press(S::kDeleteButton); });
    window.reports.CmShowReport();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("deleted with its file at once"), std::string::npos);
    EXPECT_FALSE(sys::FileSize(temp.File("well/test.sho")));
    EXPECT_EQ(window.showDepths[0], 0);
}

// The stored formation is "A", so a dialog that reloaded the show after the failed save would show
// that instead of "typed".
TEST_F(ShowDialogTest, ARefusedSaveKeepsWhatWasTyped)
{
    WriteShows({Show(1, 2000, "A")});
    const std::string before = temp.ReadBytes("well/test.sho");
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp.File("well"), 256, [&] {
            std::string shown;
            Steps([&](S& d) {
                d.SetText(S::kFormationEdit, "typed");
                d.Press(S::kSaveButton);
                shown = d.GetText(S::kFormationEdit);
            });
            window.reports.CmShowReport();
            // Joins the caption of the last box and the text left in the edit into one string,
            // because a string is what the call hands back to the checks below.
            return boxes.Boxes().empty() ? std::string("no box")
                                         : boxes.Boxes().back().caption + "|" + shown;
        });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "Save Show failed|typed");
    // Comparing the bytes also catches a file that was cut short or partly overwritten before the
    // write failed.
    EXPECT_EQ(temp.ReadBytes("well/test.sho"), before);
}

} // namespace
} // namespace show_dialog_test
