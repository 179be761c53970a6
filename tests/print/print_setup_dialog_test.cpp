// The print setup dialog driven through its controls as a user would: the length it shows, the
// range it proposes, the scale and rate choices, the DST and "Print All" boxes, and what Print
// and Cancel leave for the run.
#include <QWidget>

#include "support/PackedValue.h"
#include "PrintFixture.h"

#include "horizontal/HorzDlg.h"
#include "platform/print/PrintDialog.h"
#include "print/printSetupDlg.h"
#include "wellfile/companions/DSTREPORT.h"
#include "support/hosts/print/ScriptedPrintDialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using D = printSetupDlg;

// Opens a log before the test body starts and runs the set-up dialog on it through dialogs_, which
// plays a queued step in place of a user. The step works the controls while the dialog is up; what
// it leaves behind is read from the options, the window's flags and the files under temp_.
class PrintSetup : public PrintFixture {
protected:
    PrintSetup() { OpenLog(); }
    LogWindow& w() { return *window_; }

    // Opens the dialog on fresh options, runs the step in it and answers what RunPrintSetup did.
    bool RunSetup(PRINTOPTIONS& options, ui::ScriptedDialogHost::Step step)
    {
        // The step has to be queued first, because the dialog opens and closes inside
        // RunPrintSetup.
        dialogs_.Script(std::move(step));
        // The probe comes before the opening, so a test that redirects the device and resets the
        // printer beforehand sees that device in the dialog.
        w().ProbePrinter();
        const bool printed = w().RunPrintSetup(options);
        // A step left over means that the dialog did not open, and the expectations inside the
        // step would have gone unchecked without a word.
        EXPECT_EQ(dialogs_.StepsLeft(), 0u);
        return printed;
    }
    bool RunSetup(ui::ScriptedDialogHost::Step step)
    {
        PRINTOPTIONS options{};
        return RunSetup(options, std::move(step));
    }

    void WriteDstReports(int count)
    {
        std::vector<DSTREPORT> reports(static_cast<std::size_t>(count));
        for (DSTREPORT& dst : reports)
            SetFixedText(dst.fromDepth, "2000");
        // The reports go straight to the file beside the open log; the next opening of the dialog
        // finds them without the log being opened again.
        temp_.WriteRecords<DSTREPORT>("wells/well.dst", reports);
    }

    ui::ScriptedDialogHost dialogs_;
};

// The range of 1200 to 1300 is 100 ft, which takes 5, 2 or 1 inches by scale. The full header adds
// 12 inches: 5 + 12 = 17 in the first case and 1 + 12 = 13 in the fourth.
TEST_F(PrintSetup, TheLengthFollowsTheScaleTheRangeAndTheHeader)
{
    struct Case {
        int scale;
        bool fullHeader;
        const char* length;
    };
    const Case cases[] = {
        {D::kOneFoot, true, "17 inches"},
        {D::kTwoFoot, false, "5 inches"},
        {D::kTenFoot, false, "1 inches"},
        {D::kTenFootOneFootRates, true, "13 inches"},
        {D::kFiveFoot, false, "2 inches"},
    };
    RunSetup([&](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "DREVANO PRINT SETUP");
        EXPECT_TRUE(d.IsChecked(D::kFullHeader)) << "the header is offered at every opening";
        d.SetText(D::kStartEdit, "1200");
        d.SetText(D::kEndEdit, "1300");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.length);
            // Press toggles the box, so it is pressed just when its state differs. From the
            // checked state at opening, the five cases go: no press, off, no press, on, off.
            if (d.IsChecked(D::kFullHeader) != c.fullHeader)
                d.Press(D::kFullHeader);
            d.Press(c.scale);
            EXPECT_EQ(d.GetText(D::kLength), c.length);
        }
        // A box that holds no number shows no length, until it holds one again.
        for (const char* typed : {"abc", "", "-"}) {
            d.SetText(D::kEndEdit, typed);
            d.Leave(D::kEndEdit);
            EXPECT_EQ(d.GetText(D::kLength), "") << typed;
        }
        d.SetText(D::kEndEdit, "1300");
        d.Leave(D::kEndEdit);
        EXPECT_EQ(d.GetText(D::kLength), "2 inches");
        // The two header boxes exclude each other.
        d.Press(D::kShortHeader);
        // The full header is off since the last case, so this press turns it on and has to clear
        // the short one.
        d.Press(D::kFullHeader);
        EXPECT_FALSE(d.IsChecked(D::kShortHeader));
        d.Press(ui::IDCANCEL);
    });
}

TEST_F(PrintSetup, TheRangeEndsOnATenFootMarkAndAStartBelowTheEndMovesUp)
{
    w().currentDepth = 12345;
    RunSetup([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(D::kEndEdit), "12350");
        d.SetText(D::kStartEdit, "2900");
        d.SetText(D::kEndEdit, "2494");
        // Leaving the box first raises 2494 to 2500. The start of 2900 is then deeper than the
        // end, so it becomes 2500 - 150 = 2350; counted from the typed end it would be 2344.
        d.Leave(D::kEndEdit);
        EXPECT_EQ(d.GetText(D::kStartEdit), "2350") << "the raised end 2500 less 150";
        d.Press(ui::IDCANCEL);
    });

    // Print hands the range on with 50 ft more at the end.
    PRINTOPTIONS options{};
    EXPECT_TRUE(RunSetup(options, [](ui::Dialog& d) {
        d.SetText(D::kStartEdit, "1500");
        d.SetText(D::kEndEdit, "2200");
        d.Press(ui::IDOK);
    }));
    EXPECT_EQ(options.startDepth, 1500);
    // 2200 is on a ten-foot mark already, so the 50 ft are all that is added.
    EXPECT_EQ(options.endDepth, 2250);
}

TEST_F(PrintSetup, OneFootRatesCannotBeChosenWithFeetPerHour)
{
    RunSetup([](ui::Dialog& d) {
        d.Press(D::kTenFootOneFootRates);
        ASSERT_TRUE(d.IsChecked(D::kTenFootOneFootRates));
        d.Press(D::kFeetPerHour);
        EXPECT_FALSE(d.IsEnabled(D::kTenFootOneFootRates));
        // Disabling the radio is not enough: a choice left checked would stay in force with no way
        // to press it.
        EXPECT_FALSE(d.IsChecked(D::kTenFootOneFootRates));
        EXPECT_TRUE(d.IsChecked(D::kTenFoot)) << "the same scale stays chosen";
        d.Press(D::kTenFootOneFootRates);
        EXPECT_FALSE(d.IsChecked(D::kTenFootOneFootRates));
        d.Press(D::kFeetPerHour);
        EXPECT_TRUE(d.IsEnabled(D::kTenFootOneFootRates));
        d.Press(ui::IDCANCEL);
    });

    // A window showing feet per hour opens with the radio disabled.
    ChangeDisplayOptions(w(), [&](paint::DisplayOptions& o) { o.rateFeetPerHour = true; });
    // Nothing is pressed here: the rate unit and the lock both come from the window's display
    // options when the dialog opens.
    RunSetup([](ui::Dialog& d) {
        EXPECT_TRUE(d.IsChecked(D::kFeetPerHour));
        EXPECT_FALSE(d.IsEnabled(D::kTenFootOneFootRates));
        d.Press(ui::IDCANCEL);
    });
}

TEST_F(PrintSetup, OneFootRatesPrintAtTheOneInchScaleForThatRunOnly)
{
    // Takes the place of the abort dialog for the run. JobStarted is called from within PrintLog,
    // so it can note the window's state while the job is under way; once PrintLog returns, the
    // one-foot choice is already taken back.
    struct RunWatch final : print::AbortDialogHost {
        LogWindow& window;
        int scaleMode = 0;
        bool oneFootRates = false;
        explicit RunWatch(LogWindow& w) : window(w) {}
        void JobStarted(std::string_view) override
        {
            scaleMode = window.Request().scaleMode;
            oneFootRates = window.printOneFootRatesOnOneInch;
        }
        bool UserCancelled(int) override { return false; }
        void JobEnded() override {}
    } watch(w());
    const int windowScale = w().scaleMode;
    // SetAbortDialogHost hands back the host it replaces. That one is restored right after the
    // run, since watch is a local object and must not stay registered past the test.
    print::AbortDialogHost* const before = print::SetAbortDialogHost(&watch);
    dialogs_.Script([](ui::Dialog& d) {
        d.SetText(D::kStartEdit, "2000");
        d.SetText(D::kEndEdit, "2500");
        d.Press(D::kTenFootOneFootRates);
        d.Press(ui::IDOK);
    });
    w().PrintLog();
    print::SetAbortDialogHost(before);

    EXPECT_EQ(watch.scaleMode, windowScale) << "the screen keeps its scale while the run prints";
    EXPECT_TRUE(watch.oneFootRates);
    EXPECT_FALSE(w().printOneFootRatesOnOneInch) << "the run's end takes the choice back";
    EXPECT_EQ(w().scaleMode, windowScale) << "the window's own scale is back";
    // The file is named after the end handed to the run, 2500 + 50 = 2550, and the one-inch scale.
    EXPECT_GE(PdfPageCount(SendFile("well@2550-1inch.pdf")), 1);
}

TEST_F(PrintSetup, DepthsThatAreNoWholeNumbersAreRefusedAndTheDialogStaysOpen)
{
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    const Typed cases[] = {
        {D::kStartEdit, "abc", "Start Depth must be a whole number from 0 to 100000"},
        {D::kEndEdit, "2500.5", "End Depth must be a whole number from 0 to 100000"},
    };
    for (const Typed& c : cases) {
        boxes_.Clear();
        int focused = 0;
        bool stayed = false;
        const bool printed = RunSetup([&](ui::Dialog& d) {
            d.SetText(D::kStartEdit, "2000");
            d.SetText(D::kEndEdit, "2500");
            // Both boxes hold good depths first and one is then overwritten, so the message and
            // the focus can be due to that box alone.
            d.SetText(c.box, c.text);
            d.Press(ui::IDOK);
            // The state and the focus are read inside the step, while the dialog still exists.
            stayed = !d.Ended();
            focused = d.FocusedId();
            d.Press(ui::IDCANCEL);
        });
        EXPECT_FALSE(printed) << c.text;
        EXPECT_TRUE(stayed) << c.text;
        ASSERT_EQ(boxes_.Boxes().size(), 1u) << c.text;
        EXPECT_EQ(boxes_.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.box) << c.text;
    }
}

// Letters in the end box must not count as 0. If they did, the start of 2000 would lie deeper than
// the end and be moved on leaving the box.
TEST_F(PrintSetup, AnEndBoxOfLettersLeavesTheTypedStartAndPrintNamesTheEndBox)
{
    bool stayed = false;
    RunSetup([&](ui::Dialog& d) {
        d.SetText(D::kStartEdit, "2000");
        d.SetText(D::kEndEdit, "abc");
        d.Leave(D::kEndEdit);
        EXPECT_EQ(d.GetText(D::kStartEdit), "2000");
        d.Press(ui::IDOK);
        stayed = !d.Ended();
        d.Press(ui::IDCANCEL);
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "End Depth must be a whole number from 0 to 100000");
}

// Print, not Cancel, ends both openings, so the second starts from what a completed set-up leaves
// in the window. A width adjusted in place would differ from one opening to the next.
TEST_F(PrintSetup, TheRecommendedWidthIsTheSameAtEveryOpening)
{
    ChangeDisplayOptions(w(), [&](paint::DisplayOptions& o) { o.customTracksOn = false; });
    std::vector<std::string> widths;
    for (int opening = 0; opening < 2; ++opening) {
        PRINTOPTIONS options{};
        RunSetup(options, [&](ui::Dialog& d) {
            widths.push_back(d.GetText(D::kRecommendedWidth));
            d.Press(ui::IDOK);
        });
    }
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_EQ(widths[0], widths[1]);
}

// Both depths are whole numbers within 0 to 100000, so they pass the number check and are refused
// by the well's range: 5000 is deeper than 3000.
TEST_F(PrintSetup, ARangeBelowTheWellIsRefusedNamingTheWellsRange)
{
    int focused = 0;
    bool stayed = false;
    const bool printed = RunSetup([&](ui::Dialog& d) {
        d.SetText(D::kStartEdit, "5000");
        d.SetText(D::kEndEdit, "5600");
        d.Press(ui::IDOK);
        stayed = !d.Ended();
        focused = d.FocusedId();
        d.Press(ui::IDCANCEL);
    });
    EXPECT_FALSE(printed);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(focused, D::kStartEdit);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Start Depth 5000 is below the well, which is logged from 1000 to 3000 ft");
}

TEST_F(PrintSetup, TheDstBoxIsOfferedOnlyForAWellWithDstsAndStartsUncheckedEachTime)
{
    RunSetup([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsEnabled(D::kDstPages));
        EXPECT_EQ(d.GetText(D::kDstPages), " Print DST's at end of log");
        d.Press(ui::IDCANCEL);
    });

    WriteDstReports(2);
    // The second opening shows that the box pressed in the first was not remembered.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        RunSetup([](ui::Dialog& d) {
            EXPECT_TRUE(d.IsEnabled(D::kDstPages));
            EXPECT_FALSE(d.IsChecked(D::kDstPages));
            d.Press(D::kDstPages);
            d.Press(D::kDataAsText);
            d.Press(D::kTenFootOneFootRates);
            d.Press(ui::IDCANCEL);
        });
        // Cancel leaves none of the run's choices behind.
        EXPECT_FALSE(w().printDstPages);
        EXPECT_FALSE(w().printDataAsText);
        EXPECT_FALSE(w().printOneFootRatesOnOneInch);
    }

    // So the header page printed next is the header, not a page of data as text.
    w().headerOnlyPrint = true;
    w().PrintLog();
    w().headerOnlyPrint = false;
    EXPECT_EQ(PdfPageCount(TargetPdf()), 1);
    EXPECT_EQ(PdfPageText(TargetPdf(), 1).find("Odd ft"), std::string::npos);
}

TEST_F(PrintSetup, PrintAllIsRememberedForTheWellAtOnce)
{
    RunSetup([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsChecked(D::kPrintAll));
        d.Press(D::kPrintAll);
        EXPECT_EQ(d.GetText(D::kStartEdit), "1000");
        EXPECT_EQ(d.GetText(D::kEndEdit), "3000");
        d.Press(ui::IDCANCEL);
    });
    // Read from the disk and not from the window, to show that the press itself saved the setting.
    const std::vector<WELLSETTINGS> stored = temp_.ReadRecords<WELLSETTINGS>("wells/well.cfg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].printAll, 1) << "written by the box, though the run was cancelled";

    RunSetup([](ui::Dialog& d) {
        EXPECT_TRUE(d.IsChecked(D::kPrintAll));
        // An opening with the box already on starts at 1002, where the press above gave 1000.
        EXPECT_EQ(d.GetText(D::kStartEdit), "1002");
        EXPECT_TRUE(d.IsChecked(D::kFullHeader));
        d.Press(D::kPrintAll);
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(temp_.ReadRecords<WELLSETTINGS>("wells/well.cfg")[0].printAll, 0);
}

TEST_F(PrintSetup, PrintFillsTheOptionsAndTheWindowsPrintFlags)
{
    // Starting values for the checks below: the tops line is off and gets switched on in the
    // dialog, the gas style is not pressed and must come through as 1, and the descriptions are
    // marked present for the coarse-descriptions flag.
    w().wellSettings.drawTopsLine = 0;
    w().wellSettings.gasLineStyle = 1;
    w().depthFacts.descriptionsPresent = true;
    PRINTOPTIONS options{};
    ASSERT_TRUE(RunSetup(options, [](ui::Dialog& d) {
        EXPECT_TRUE(d.IsChecked(D::kNarrowFormat));
        EXPECT_FALSE(d.IsEnabled(D::kNarrowFormat));
        EXPECT_FALSE(d.IsChecked(D::kTopsLine)) << "the display draws no tops line";
        EXPECT_EQ(d.GetText(D::kResolution), "300 X 300");
        // One press sets two things: scale 3 in the options and the five-foot rates flag in the
        // well settings.
        d.Press(D::kTenFootFiveFootRates);
        d.Press(D::kRateBlocked);
        d.Press(D::kHalfScale);
        // The full header is on at opening; choosing the short one clears it, hence fullHeader 0
        // below.
        d.Press(D::kShortHeader);
        d.Press(D::kDataAsText);
        d.Press(D::kTopsLine);
        d.Press(D::kTypeLabel);
        d.Press(ui::IDOK);
    }));
    EXPECT_EQ(options.scale, 3);
    EXPECT_EQ(options.rateLineStyle, 0);
    EXPECT_EQ(options.gasLineStyle, 1);
    EXPECT_EQ(options.halfScale, 1);
    EXPECT_EQ(options.shortHeader, 1);
    EXPECT_EQ(options.fullHeader, 0);
    EXPECT_EQ(options.colour, 1) << "the PDF device prints in colour";
    EXPECT_EQ(options.dataAsText, 1);
    EXPECT_EQ(Value(w().wellSettings.fiveFootRatesOnOneInch), 1);
    EXPECT_TRUE(w().printDataAsText);
    EXPECT_TRUE(w().printTopsShown);
    EXPECT_TRUE(w().narrowFormat);
    EXPECT_FALSE(w().printHorizontalView);
    EXPECT_TRUE(w().printCoarseDescriptions) << "a one-inch scale prints the descriptions";
    // The label choice belongs to the well and not to the run, so it is kept in the window's
    // settings and written to the file as well.
    EXPECT_EQ(w().wellSettings.headerTypeLabel, 1);
    EXPECT_EQ(temp_.ReadRecords<WELLSETTINGS>("wells/well.cfg")[0].headerTypeLabel, 1);
}

TEST_F(PrintSetup, SetupPrinterProbesTheChosenPrinterAgain)
{
    print::ScriptedPrintDialog printDialog;
    printDialog.Answer(true);
    Redirect({"", 300, kLetter, "Mono Laser", false});
    // With the printer gone, the probe in RunSetup makes one on the redirected monochrome device.
    w().printer.reset();
    RunSetup([this](ui::Dialog& d) {
        EXPECT_FALSE(d.IsEnabled(D::kColour));
        // The user picks a colour printer of 600 dpi in the system's dialog.
        Redirect({"", 600, kLetter, "PDF"});
        // The scripted dialog just answers yes, so the user's pick is played by replacing the
        // window's printer before the button is pressed.
        w().printer = std::make_unique<print::Printer>();
        d.Press(D::kSetupPrinter);
        EXPECT_EQ(d.GetText(D::kResolution), "600 X 600");
        EXPECT_TRUE(d.IsEnabled(D::kColour));
        EXPECT_TRUE(d.IsChecked(D::kColour));

        // Without a printer the button shows a message and leaves the system's dialog closed, so
        // Shown stays at 1.
        w().printer.reset();
        d.Press(D::kSetupPrinter);
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(printDialog.Shown(), 1);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "No printer in print CMSetup");
}

TEST_F(PrintSetup, AnOpenHorizontalViewLocksTheLogsChoicesAndIsPrintedItself)
{
    WriteDstReports(2); // the DST box stays locked for the view even for a well with DSTs
    w().horizontalView =
        std::make_unique<HorzDlg>(w(), w().PageGeometry(), HorzDlg::kResourceId, 0);
    w().horizontalView->Create();
    ASSERT_TRUE(w().horizontalView->IsVisible());
    // A window manager would put a moved frame back a title bar higher: the view stays put.
    QWidget* view = w().horizontalView->Window();
    // Taken before the dialog opens and compared both inside it and after the run.
    const QPoint placed = view->pos();
    PRINTOPTIONS options{};
    ASSERT_TRUE(RunSetup(options, [this, view, placed](ui::Dialog& d) {
        EXPECT_EQ(view->pos(), placed);
        for (const int id : {D::kOneFoot, D::kTwoFoot, D::kTenFoot, D::kFiveFoot,
                             D::kTenFootFiveFootRates, D::kTenFootOneFootRates, D::kShortHeader,
                             D::kRatePointToPoint, D::kGasBlocked, D::kTopsLine, D::kFeetPerHour,
                             D::kColour, D::kFullHeader, D::kHalfScale, D::kDataAsText,
                             D::kPictures, D::kDstPages})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_FALSE(d.IsChecked(D::kDataAsText));
        EXPECT_EQ(d.IsChecked(D::kFullHeader), w().horizontalView->FullHeaderChoice());
        EXPECT_TRUE(d.IsChecked(D::kColour)) << "the colour printer prints the view in colour";
        d.Press(ui::IDOK);
    }));
    EXPECT_TRUE(w().printHorizontalView);
    EXPECT_FALSE(w().printDataAsText);
    // The run takes the options the dialog filled and, by the flag checked above, prints the view
    // in place of the log.
    w().PrintWithOptions(options);
    EXPECT_EQ(view->pos(), placed);
    w().horizontalView.reset();
}


} // namespace
