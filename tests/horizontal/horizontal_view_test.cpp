// The horizontal view window on a real main window: opening and its refusals, placement, the
// working settings, the bottom row, and every way of closing it with its state stored.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <vector>

#include "common/CommandIds.h"
#include "platform/gfx/Bitmap.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/dialogs/STATUSDLG.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "horizontal/BuildingStatus.h"
#include "horizontal/HorizontalViewFixture.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/readback/InkWords.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// Opens the horizontal view on a well in a temporary folder and checks what comes out of it: the
// window and its controls, the message boxes and the stored state record. Tests that need a header
// or a state file write it first, because the view takes its working settings from those files as
// it opens. CmViewHorizontal is a toggle, so the same command that opens the view closes it at the
// end of a looped case. While open, the view works on its own copy of the settings; closing puts
// the fields it owns back into the file and leaves the rest as the file holds them.
constexpr const char* kNoHorizontalData =
    "No Horizontal data available.There must be 4 or more surveys with INCL GREATER THAN 10 deg\n"
    "And TVD greater than the file start depth + 50 ft, AND greater than the DRAW FROM DEPTH.\n"
    "Go to Setup..Horizontal Options, and Set DRAW FROM DEPTH to zero.";

// Adds the two record builders that the tests below share; the closing tests derive from it to
// reuse them.
class HorizontalView : public HorizontalViewTest {
protected:
    // Writes one whole header record, so fields not passed here keep the record's defaults. Call
    // it before the view opens: the caption and the KB that the offsets are reckoned from are
    // taken then.
    void WriteHeader(const char* wellName, const char* kb) const
    {
        WELLHEADER header;
        SetFixedText(header.wellName, wellName);
        SetFixedText(header.kellyBushing, kb);
        temp_.WriteRecords<WELLHEADER>("wells/well.hdr", std::span<const WELLHEADER>(&header, 1));
    }

    // The fixed tvd and vertical offset let a test see that a stamp moved as a whole: a 12 found
    // beside the pattern in another slot came along with it. A pattern of 0 marks an empty slot,
    // so pass a nonzero one.
    static HORZSTAMP Stamp(uint16_t pattern, uint16_t md)
    {
        HORZSTAMP stamp;
        stamp.pattern = pattern;
        stamp.md = md;
        stamp.tvd = 6000;
        stamp.verticalOffset = 12;
        return stamp;
    }
};

// The state file does not have to exist beforehand: the opening itself leaves one beside the well.
// The refusal test further down checks that a refused opening leaves none.
TEST_F(HorizontalView, OpensPlacedOverTheLogWithItsStateFileAndChecksItsMenuItem)
{
    WriteHeader("Lateral 7", "");
    HorzDlg* view = OpenView();

    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->Caption(), "HORIZONTAL VIEW..Lateral 7");
    EXPECT_TRUE(menu_->IsChecked(kCmViewHorizontal));
    EXPECT_FALSE(window->statusWindow) << "the status window goes with a built view";
    EXPECT_TRUE(temp_.Exists("wells/well.hor"));
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(HorizontalView, WithoutHorizontalDataTheUserIsToldWhomToCallAndNothingStaysOpen)
{
    // The contact in the message is read from the user's registry, so it has to be in place before
    // the opening that fails.
    SetInstallation("SITE PROFILE", 1);
    (void)sys::RegistryFile::User().SetString("SOFTWARE\\DREVANO\\SITE", "SUPPORT CONTACT",
                                              "Dana at 555 0100");
    // Two stations at 2 and 3 degrees miss the message's conditions twice over: fewer than four
    // surveys, and none above 10 degrees.
    WellBuilder vertical(1000, 9000);
    vertical.Station(5000, 4998, 2).Station(6000, 5996, 3);
    Open(vertical, "vertical");
    // Set beforehand so that the check after the failed opening proves the flag is cleared on that
    // path too, and not merely that it was never raised.
    window->busyEditing = true;

    EXPECT_EQ(OpenView(), nullptr);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              std::string(kNoHorizontalData) + "\nFor help, call Dana at 555 0100.");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "INFO");
    EXPECT_FALSE(window->busyEditing);
    EXPECT_FALSE(window->statusWindow) << "no building box stays over a view not built";
    EXPECT_FALSE(menu_->IsChecked(kCmViewHorizontal));
}

// The box that stands while the view is built reads whole: its line shows the text, every
// letter of it, and the window is wide enough for the same words in its title beside the title
// bar's buttons, near the screen's bottom right corner and wholly on it.
TEST_F(HorizontalView, TheBuildingBoxReadsWholeAndStandsOnTheScreen)
{
    const std::string text = "ONE MOMENT..BUILDING HORIZONTAL VIEW";
    for (const QSize screen : {QSize(1920, 1080), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        // The box is placed by the window's own record of the screen size, so both sizes can be
        // tried whatever screen the test runs on.
        window->screenWidth = screen.width();
        window->screenHeight = screen.height();
        ShowBuildingStatus(*window);
        ASSERT_TRUE(window->statusWindow);
        STATUSDLG& status = *window->statusWindow;
        EXPECT_EQ(status.Caption(), text);
        QWidget& box = *status.Window();
        box.show();
        const QRect place = box.geometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(place)) << place.x() << "," << place.y();
        EXPECT_GE(place.right(), screen.width() - 300);
        QFont title = box.font();
        // Measured in bold, the wider form of the font, with 100 pixels added for the title bar's
        // buttons.
        title.setBold(true);
        EXPECT_GE(place.width(), QFontMetrics(title).horizontalAdvance(QString::fromStdString(text)) + 100);

        // The ink of the line is as wide as the text's own ink in the line's font.
        const QWidget& line = *status.Control(STATUSDLG::kLine1);
        ASSERT_TRUE(line.isVisibleTo(&box));
        const QImage shot = box.grab().toImage();
        // Three pixels are cut from each side so that a border of the control is not read as ink
        // of the text.
        const QRect inside = line.geometry().adjusted(3, 3, -3, -3);
        const std::vector<InkWord> shown =
            InkWordsAcross(shot.copy(inside), 0, inside.height());
        // The 20 extra pixels leave 10 on each side of the text, which is drawn from x 10, so no
        // letter is cut off in the reference picture.
        QImage alone(line.fontMetrics().horizontalAdvance(QString::fromStdString(text)) + 20,
                     line.height(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            painter.setFont(line.font());
            painter.setPen(Qt::black);
            painter.drawText(10, line.fontMetrics().ascent() + 2, QString::fromStdString(text));
        }
        const std::vector<InkWord> drawn = InkWordsAcross(alone, 0, alone.height());
        ASSERT_FALSE(shown.empty());
        ASSERT_FALSE(drawn.empty());
        // Comparing spans from the first word's left to the last word's right makes the text's
        // position in the line irrelevant. A line with letters cut off would come out narrower
        // than the reference; 2 pixels are allowed for rendering.
        EXPECT_NEAR(shown.back().right - shown.front().left,
                    drawn.back().right - drawn.front().left, 2);
    }
    // No view is built in this test, so nothing else takes the box down.
    window->statusWindow.reset();
}

TEST_F(HorizontalView, AnEditorHoldingTheWellRefusesTheOpeningAndTheClosing)
{
    // This flag stands for an open data entry dialog. The refusal comes before any trace of an
    // opening: no state file and no building box.
    window->entryDialogOpen = true;
    EXPECT_EQ(OpenView(), nullptr);
    EXPECT_FALSE(temp_.Exists("wells/well.hor"));
    EXPECT_FALSE(window->statusWindow);

    window->entryDialogOpen = false;
    ASSERT_NE(OpenView(), nullptr);
    // With the view already open, the same command would close it; the flag blocks that direction
    // as well.
    window->entryDialogOpen = true;
    window->CmViewHorizontal();
    EXPECT_TRUE(window->horizontalView);

    // One box for each refusal, and the same words for opening and closing.
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    for (const auto& box : boxes_.Boxes()) {
        EXPECT_EQ(box.text, "Can not view horizontal in data entry mode");
        EXPECT_EQ(box.caption, "ERROR");
    }
}

// The last three cases stand five rows down and are twelve rows shorter than the screen: at 1080
// with row 10 that is 50 down and 1080 - 120 = 960 high. The 1280 x 1000 screen has its own rule,
// four rows down and eight rows shorter: 40 and 1000 - 80 = 920.
TEST_F(HorizontalView, IsPlacedByTheScreenAndTheRowHeight)
{
    struct Case {
        int32_t width, height, row;
        int32_t topBelowMainWindow, viewHeight;
    };
    for (const Case c : {Case{1280, 1000, 10, 40, 920}, Case{1920, 1080, 10, 50, 960},
                         Case{1280, 1024, 12, 60, 880}, Case{1024, 768, 12, 60, 624}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " row " << c.row);
        window->screenWidth = c.width;
        window->screenHeight = c.height;
        window->rowHeight = c.row;

        HorzDlg* view = OpenView(kOneInchScaleMode);

        ASSERT_NE(view, nullptr);
        // The frame, title bar included, stands at the place; the window has the size.
        EXPECT_EQ(view->Window()->frameGeometry().topLeft(),
                  QPoint(20, 30 + c.topBelowMainWindow));
        // The width leaves 20 pixels free on each side of the screen.
        EXPECT_EQ(view->Window()->size(), QSize(c.width - 40, c.viewHeight));
        // The first image fills the placed window, not the size the window was made with.
        EXPECT_EQ(view->client.bottom, c.viewHeight);
        // The image may fall up to 30 pixels short of the window's height.
        EXPECT_GE(view->imageHeight, c.viewHeight - 30);
        // Closes the view, so that the next case is placed afresh from its own screen and row
        // height.
        window->CmViewHorizontal();
    }
}

// Values out of range do not all go to the nearest bound. A scale below 1 becomes 1, but a gas
// scale of 10 falls back to 1 while a gamma scale of 10 becomes 6. The number of gases is cut from
// 9 to 7, and 0 is allowed to stand.
TEST_F(HorizontalView, TheOpeningBoundsTheScalesAndTakesTheOffsetKbsLessTheWellsKb)
{
    struct Case {
        int32_t rate, gas, gamma, gases;
        int32_t boundRate, boundGas, boundGamma, boundGases;
    };
    WriteHeader("Lateral 7", "1000");
    for (const Case c : {Case{0, 10, 0, 9, 1, 1, 1, 7}, Case{6, 9, 10, 7, 6, 9, 6, 7},
                         Case{-3, 0, 9, 0, 1, 1, 9, 0}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.gas << " " << c.gamma);
        HORZSTATE file{};
        file.rateScale = c.rate;
        file.gasScale = c.gas;
        file.gammaScale = c.gamma;
        file.numberOfGases = c.gases;
        // Offsets are stored as KBs and used as differences from the well's KB of 1000: 1200 gives
        // 200 for the target and 1100 gives 100 for the anchor.
        file.targetOffsetKb = 1200;
        file.anchorOffsetKb = 1100;
        file.scaling = 2.0f;
        WriteStateFile(file);

        const HorzDlg* view = OpenView();

        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Value(view->settings.rateScale), c.boundRate);
        EXPECT_EQ(Value(view->settings.gasScale), c.boundGas);
        EXPECT_EQ(Value(view->settings.gammaScale), c.boundGamma);
        EXPECT_EQ(Value(view->settings.numberOfGases), c.boundGases);
        EXPECT_EQ(view->targetOffset, 200);
        EXPECT_EQ(view->anchorOffset, 100);
        EXPECT_EQ(view->HorizontalScale(), 2.0f) << "the saved scaling";
        window->CmViewHorizontal();
        // Read after the close, because closing also writes the file: the bounded values must not
        // slip in with the view's own fields.
        EXPECT_EQ(Value(ReadStateFile().gasScale), c.gas) << "the bounds are not written back";
    }
}

TEST_F(HorizontalView, AnAnchorKbThatLooksLikeAnOffsetIsQuestionedAndNoKbGivesNoOffsets)
{
    WriteHeader("Lateral 7", "1000");
    // The anchor file can be empty; the test needs its path to be chosen, not its contents.
    temp_.WriteBytes("wells/anchor.dvc", "");
    HORZSTATE file{};
    SetFixedText(file.anchorGammaFile, WellPath("anchor.dvc"));
    // Against a KB of 1000 an anchor KB of 30 looks like a difference typed in place of a KB. The
    // user is told, and the view opens all the same.
    file.anchorOffsetKb = 30;
    // Without this zero the anchor would come out as 30 - 1000 = -970. A target KB of 0 turns both
    // offsets off, the anchor's included.
    file.targetOffsetKb = 0;
    WriteStateFile(file);

    const HorzDlg* view = OpenView(kOneInchScaleMode);

    ASSERT_NE(view, nullptr);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "The offset KB appears out of range\nThe value should be the KB of the offset "
              "file\nThe value will be used as is if not changed in\n Horizontal Setup");
    EXPECT_EQ(view->anchorGammaPath, WellPath("anchor.dvc"));
    EXPECT_EQ(view->anchorOffset, 0) << "no target KB: neither offset counts";
    EXPECT_EQ(view->targetOffset, 0);
}

TEST_F(HorizontalView, TheWellsTargetFileIsTakenWhenNoneIsChosen)
{
    // Named after the well and lying beside it, the file is picked up although no target file was
    // chosen in the state.
    temp_.WriteBytes("wells/well.trg", std::string(24, '\0'));

    const HorzDlg* view = OpenView();

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->targetFilePath, WellPath("well.trg"));
    // Checked while the view is still open, so the found path is stored by the opening and does
    // not wait for the close.
    EXPECT_EQ(FixedText(ReadStateFile().targetHorizontalFile), WellPath("well.trg"));
    EXPECT_EQ(view->anchorGammaPath, "") << "\"NOT SELECTED\" chooses nothing";
}

TEST_F(HorizontalView, ChosenFilesThatCameThroughAShareAreLookedForBesideTheWell)
{
    // Paths under this folder count as having come through the share. It must be set before the
    // view opens and works out its paths.
    window->shareSendFolder = temp_.File("share/remote1/");
    struct Case {
        std::string stored, used;
    };
    // A path from the share folder or from a Dropbox folder keeps its file name and gets the
    // well's folder; other paths are used as stored, and both forms of "nothing chosen" become
    // empty. The last case guards the comparison: "remote12" begins with the letters of "remote1"
    // but is another folder. The test creates none of these files, so the outcome rests on the
    // path alone.
    const Case cases[] = {
        {"NOT SELECTED", ""},
        {"", ""},
        {temp_.File("share/remote1/offset.dvc"), WellPath("offset.dvc")},
        {temp_.File("home/Dropbox/rig 4/offset.dvc"), WellPath("offset.dvc")},
        {temp_.File("drevano/offsets/offset.dvc"), temp_.File("drevano/offsets/offset.dvc")},
        {temp_.File("share/remote12/offset.dvc"), temp_.File("share/remote12/offset.dvc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        HORZSTATE file{};
        // The same path goes into all three fields, since each of them has to follow the same
        // rule.
        SetFixedText(file.anchorGammaFile, c.stored);
        SetFixedText(file.targetGammaFile, c.stored);
        SetFixedText(file.targetHorizontalFile, c.stored);
        WriteStateFile(file);

        const HorzDlg* view = OpenView(kOneInchScaleMode);

        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->anchorGammaPath, c.used);
        EXPECT_EQ(view->targetGammaPath, c.used);
        EXPECT_EQ(view->targetFilePath, c.used);
        window->CmViewHorizontal();
    }
}

TEST_F(HorizontalView, AStampCountOfNoneOrBeyondTheTableLoadsTheFirstTenEntries)
{
    // Both 0 and 776 fall back to the first ten entries, which takes in slots 0 and 4 but not slot
    // 11. A count of 12 is within the table and is used as it stands, so slot 11 is read as well.
    for (uint16_t count : {uint16_t{0}, uint16_t{776}, uint16_t{12}}) {
        SCOPED_TRACE(count);
        HORZSTATE file{};
        file.stamps[0] = Stamp(3, 6100);
        file.stamps[4] = Stamp(7, 6200);
        file.stamps[11] = Stamp(9, 6300);
        file.stampCount = count;
        WriteStateFile(file);

        const HorzDlg* view = OpenView(kOneInchScaleMode);

        ASSERT_NE(view, nullptr);
        // Empty slots are left out of the count: slots 0, 4 and 11 give 3, while the first ten
        // slots give 2.
        const int expected = count == 12 ? 3 : 2;
        EXPECT_EQ(Value(view->settings.stampCount), expected);
        EXPECT_EQ(Value(view->settings.stamps[0].pattern), 3);
        EXPECT_EQ(Value(view->settings.stamps[1].pattern), 7) << "packed";
        // With 12 entries read, the stamp from slot 11 lands in slot 2; otherwise the slot after
        // the packed ones stays empty.
        EXPECT_EQ(Value(view->settings.stamps[2].pattern), count == 12 ? 9 : 0);
        window->CmViewHorizontal();
    }
}

TEST_F(HorizontalView, TheBottomRowFollowsTheWindowsSize)
{
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);

    view->Window()->resize(1000, 600);
    // Called directly, so that the row is laid out before the checks whether or not a resize event
    // has been delivered.
    view->EvSize();

    // The row's top is 600 - 16 = 584. Each button starts 5 pixels after the one before it ends:
    // 25 + 80 + 5 = 110, 110 + 50 + 5 = 165, 165 + 60 + 5 = 230.
    EXPECT_EQ(view->Control(HorzDlg::kViewHeader)->geometry(), QRect(25, 584, 80, 15));
    EXPECT_EQ(view->Control(HorzDlg::kSetup)->geometry(), QRect(110, 584, 50, 15));
    EXPECT_EQ(view->Control(HorzDlg::kZoomIn)->geometry(), QRect(165, 584, 60, 16));
    EXPECT_EQ(view->Control(HorzDlg::kZoomOut)->geometry(), QRect(230, 584, 60, 16));
    EXPECT_TRUE(view->IsVisible(HorzDlg::kViewHeader));
    EXPECT_TRUE(view->IsVisible(HorzDlg::kSetup));
    EXPECT_FALSE(view->IsVisible(HorzDlg::kZoomIn)) << "no single section with steep stations";
    EXPECT_FALSE(view->IsVisible(HorzDlg::kZoomOut));
    EXPECT_FALSE(view->IsVisible(HorzDlg::kClose));
    EXPECT_EQ(view->GetText(HorzDlg::kViewHeader), "VIEW HEADER");
    // Each sizing builds a new scroll bar, so a leftover one would show here as a second child.
    const QList<QScrollBar*> bars = view->Window()->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 1) << "the old bar goes with every size";
    // The bar takes what the buttons leave: from x 300 to the right edge, 1000 - 300 = 700 wide.
    EXPECT_EQ(bars[0]->geometry(), QRect(300, 581, 700, 20));
    EXPECT_EQ(bars[0]->minimum(), HorzDlg::kNarrowMargin);
    EXPECT_EQ(bars[0]->maximum(), 1560);

    // One section together with steep stations brings out the zoom buttons. These fields take
    // effect on the row at the next EvSize, which is why it is called again below.
    view->settings.sectionCount = 1;
    view->steepStations = 3;
    view->headerShown = true;
    window->transfer.remoteWellView = true;
    view->EvSize();
    EXPECT_TRUE(view->IsVisible(HorzDlg::kZoomIn));
    EXPECT_TRUE(view->IsVisible(HorzDlg::kZoomOut));
    EXPECT_FALSE(view->IsVisible(HorzDlg::kSetup)) << "a received well is only looked at";
    EXPECT_EQ(view->GetText(HorzDlg::kViewHeader), "HIDE HEADER");
    // The shown header widens the left margin as part of the same sizing.
    EXPECT_EQ(view->leftMargin, HorzDlg::kHeaderWidth);
}

// The caption names what the next press will do, so it reads "HIDE HEADER" while the header is
// shown. Two presses must bring both the flag and the caption back.
TEST_F(HorizontalView, ViewHeaderFlipsTheHeaderAndItsCaption)
{
    HorzDlg* view = OpenView(kOneInchScaleMode);
    ASSERT_NE(view, nullptr);

    view->Press(HorzDlg::kViewHeader);
    EXPECT_TRUE(view->headerShown);
    EXPECT_EQ(view->GetText(HorzDlg::kViewHeader), "HIDE HEADER");
    view->Press(HorzDlg::kViewHeader);
    EXPECT_FALSE(view->headerShown);
    EXPECT_EQ(view->GetText(HorzDlg::kViewHeader), "VIEW HEADER");
}

// VIEW HEADER widens the margin for the header block: the block stands in it on the window,
// whether or not the setup's "Draw Header" is ticked.
TEST_F(HorizontalView, ViewHeaderShowsTheHeaderBlockInTheMarginItOpens)
{
    WELLHEADER header{};
    SetFixedText(header.company, "ACME OIL");
    SetFixedText(header.wellName, "FEDERAL 1H");
    // Saved before the view opens, so that the header block has a company and a well name to show.
    ASSERT_EQ(window->SaveWellHeader(header), 1);
    HorzDlg* view = OpenView(kOneInchScaleMode);
    ASSERT_NE(view, nullptr);
    // Turned off so that ink found in the margin can come from the button alone.
    view->settings.drawHeader = 0;
    const auto inkInHeaderFields = [view] {
        int ink = 0;
        const gfx::Bitmap shown = view->ShownWindow();
        // Counts from the right of the narrow strip to x 480 and from y 10 to 199. The minimum
        // with the image's size keeps the reads inside a smaller window.
        for (int32_t y = 10; y < std::min(shown.Height(), 200); ++y)
            for (int32_t x = HorzDlg::kNarrowMargin; x < std::min(shown.Width(), 480); ++x)
                ink += shown.Pixel(x, y) != gfx::kWhite;
        return ink;
    };

    view->Press(HorzDlg::kViewHeader);
    ASSERT_EQ(view->leftMargin, HorzDlg::kHeaderWidth);
    // One thin upright line through the 190 rows counted would give 190 pixels, so more than 200
    // asks for more than such a line.
    EXPECT_GT(inkInHeaderFields(), 200) << "the company and well lines in the margin";
}

TEST_F(HorizontalView, TheQuickViewBarFollowsTheRealView)
{
    // The bar has to exist before the view opens, as its captions are expected to change with the
    // view.
    window->quickViewBar = std::make_unique<QBTNDLG>(*window, 62, 1);
    QBTNDLG& bar = *window->quickViewBar;
    bar.Create();

    bar.Press(QBTNDLG::kHorizontal);
    ASSERT_TRUE(window->horizontalView);
    EXPECT_EQ(bar.GetText(QBTNDLG::kHorizontal), "Hide Horz");

    bar.Press(QBTNDLG::kSurvey);
    EXPECT_TRUE(window->horizontalView->SurveyLabelsShown());
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "Hide Svy");
    // The bar's press has switched the labels on, so a direct toggle switches them off again.
    EXPECT_EQ(window->horizontalView->ToggleSurveyLabels(), 1);
    EXPECT_FALSE(window->horizontalView->SurveyLabelsShown());

    bar.Press(QBTNDLG::kHorizontal);
    EXPECT_FALSE(window->horizontalView);
    EXPECT_EQ(bar.GetText(QBTNDLG::kHorizontal), "View Horz");
}

TEST_F(HorizontalView, OpeningAndClosingWhileDrillingAreJournalled)
{
    // The mode, the driller and its clock are all set up before the opening, because that is the
    // first event to be journalled.
    window->drillingMode = true;
    window->acquisition.driller = std::make_unique<Driller>();
    window->acquisition.driller->rigClock = std::make_unique<LogTime>(window->acquisition, 0.0f);

    ASSERT_NE(OpenView(kOneInchScaleMode), nullptr);
    window->CmViewHorizontal();

    // The drilling journal is kept in capitals.
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    // The two blanks before the depth belong to the journal's text; a change in how the depth is
    // padded would break both searches.
    EXPECT_NE(journal.find("VIEW HORZ AT  9000"), std::string::npos) << journal;
    EXPECT_NE(journal.find("CLOSE HORZ AT  9000"), std::string::npos) << journal;
    // Switched off again before the fixture takes the window down.
    window->drillingMode = false;
}

// ---- Closing.

enum class CloseWay { Toggle, CloseBox, WellClosed, RecentWell };

// Turns a way into the suffix of its test's name. The table is indexed by the enum's value, so its
// order must match CloseWay and a new way needs an entry here, or the read runs past the end.
// GoogleTest wants such names unique and made of letters, digits and underscores.
std::string CloseWayName(CloseWay way)
{
    constexpr const char* kNames[] = {"Toggle", "CloseBox", "WellClosed", "RecentWell"};
    return kNames[static_cast<int>(way)];
}

// Runs one test body once for each way of closing, with the record builders inherited from
// HorizontalView.
class HorizontalViewClose : public HorizontalView,
                            public ::testing::WithParamInterface<CloseWay> {
protected:
    // Takes the open view down by one of the four routes. Each route must have let the view go by
    // the time this returns, since the caller checks at once that the window no longer holds it.
    void Close(CloseWay way)
    {
        switch (way) {
        case CloseWay::Toggle:
            window->CmViewHorizontal();
            break;
        case CloseWay::CloseBox:
            // Closing the Qt window leaves the view's removal to a deferred delete, so the queue
            // has to be run before the view is gone.
            window->horizontalView->Window()->close();
            RunDeferredDeletes();
            break;
        case CloseWay::WellClosed:
            window->CloseOpenWellWindows();
            break;
        case CloseWay::RecentWell:
            // The other well must be on disk and in the first recent slot before the command,
            // which opens the entry that its id stands for. Opening it closes the present well
            // together with its view.
            HorizontalWell().Write(temp_, "wells/other");
            window->recentFiles[0] = WellPath("other.dvw");
            window->CmOpenRecent(kFirstRecentId);
            break;
        }
    }
};

// Stamps are packed twice. Loading moves patterns 3 and 7 from slots 0 and 2 to slots 0 and 1;
// then the first is cleared and 11 is put in slot 2, so closing stores 7 and 11 in slots 0 and 1
// with a count of 2. Sections are not packed: 7000 stays in slot 2 and 6500 fills the gap in slot
// 1.
TEST_P(HorizontalViewClose, StoresStampsSectionsOffsetAndDrawFromAndLetsTheViewGo)
{
    HORZSTATE file{};
    file.stamps[0] = Stamp(3, 6100);
    file.stamps[2] = Stamp(7, 6200);
    file.stampCount = 3;
    file.sections[0].startMd = 6000;
    file.sections[2].startMd = 7000;
    file.sectionCount = 2;
    file.horizontalOffset = 120;
    file.scaling = 1.0f;
    WriteStateFile(file);
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);

    // What the view's mouse, zoom and section work changes while it is open.
    view->settings.stamps[0].pattern = 0;
    // The loaded count is 2, so this slot lies beyond it. That the stamp is stored anyway shows
    // that closing goes through the table's slots and does not rely on the old count.
    view->settings.stamps[2] = Stamp(11, 6400);
    view->settings.sections[1].startMd = 6500;
    view->settings.sectionCount = 3;
    view->settings.drawFrom = 5800;
    view->horizontalOffset = 240;
    // And what the setup dialog saved meanwhile.
    HORZSTATE saved = ReadStateFile();
    // The open view still holds the older gas scale. If closing wrote out its whole copy, this 5
    // would be lost; it has to read the file again and replace its own fields only.
    saved.gasScale = 5;
    WriteStateFile(saved);

    Close(GetParam());

    EXPECT_FALSE(window->horizontalView);
    EXPECT_FALSE(menu_->IsChecked(kCmViewHorizontal));
    const HORZSTATE stored = ReadStateFile();
    EXPECT_EQ(Value(stored.stampCount), 2);
    EXPECT_EQ(Value(stored.stamps[0].pattern), 7);
    EXPECT_EQ(Value(stored.stamps[1].pattern), 11);
    EXPECT_EQ(Value(stored.stamps[1].md), 6400);
    // The offset came along with the pattern and the depth, so the stamp was moved whole.
    EXPECT_EQ(Value(stored.stamps[1].verticalOffset), 12);
    // The slot that the packing emptied must not keep a second copy of the moved stamp.
    EXPECT_EQ(Value(stored.stamps[2].pattern), 0);
    EXPECT_EQ(Value(stored.sections[0].startMd), 6000.0f);
    EXPECT_EQ(Value(stored.sections[1].startMd), 6500.0f);
    EXPECT_EQ(Value(stored.sections[2].startMd), 7000.0f);
    EXPECT_EQ(Value(stored.sectionCount), 3);
    EXPECT_EQ(Value(stored.horizontalOffset), 240);
    EXPECT_EQ(Value(stored.drawFrom), 5800);
    EXPECT_EQ(Value(stored.gasScale), 5) << "the rest as the file holds it";
    EXPECT_EQ(Value(stored.scaling), 1.0f);
}

// A way added to CloseWay is tested only when it is listed here too.
INSTANTIATE_TEST_SUITE_P(Ways, HorizontalViewClose,
                         ::testing::Values(CloseWay::Toggle, CloseWay::CloseBox,
                                           CloseWay::WellClosed, CloseWay::RecentWell),
                         [](const auto& info) { return CloseWayName(info.param); });

TEST_F(HorizontalView, ARigsSharedWellKeepsItsClosingStateInTheDataFolder)
{
    window->sharedFolderMode = true;
    // With the shared mode on, this entry sends the view's state file to the data folder, which is
    // "program" in the test's tree.
    window->filesInDataFolder[2] = 1;
    HORZSTATE file{};
    file.gasScale = 3;
    file.stamps[1] = Stamp(5, 6150);
    file.stampCount = 2;
    // Written straight to the data folder: the state must be read from there at the opening as
    // well as stored there at the close.
    temp_.WriteRecords<HORZSTATE>("program/well.hor", std::span<const HORZSTATE>(&file, 1));
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Value(view->settings.gasScale), 3) << "read from the data folder";

    view->settings.drawFrom = 5900;
    view->settings.sections[0].startMd = 6000;
    view->settings.sectionCount = 1;
    window->CmViewHorizontal();

    // Closing must not leave a second state file beside the shared well.
    EXPECT_FALSE(temp_.Exists("wells/well.hor"));
    HORZSTATE stored{};
    const std::string bytes = temp_.ReadBytes("program/well.hor");
    // The size is checked before the copy, so a short file ends the test here and the copy never
    // reads past the bytes.
    ASSERT_EQ(bytes.size(), sizeof stored);
    std::memcpy(&stored, bytes.data(), sizeof stored);
    EXPECT_EQ(Value(stored.drawFrom), 5900);
    EXPECT_EQ(Value(stored.sections[0].startMd), 6000.0f);
    EXPECT_EQ(Value(stored.sectionCount), 1);
    // Packed on the way through: the one stamp sat in slot 1 under a count of 2, and is stored in
    // slot 0 under a count of 1.
    EXPECT_EQ(Value(stored.stampCount), 1);
    EXPECT_EQ(Value(stored.stamps[0].pattern), 5);
    EXPECT_EQ(Value(stored.gasScale), 3);
}

TEST_F(HorizontalView, ASecondReleaseWritesAndFreesNothing)
{
    HorzDlg* view = OpenView(kOneInchScaleMode);
    ASSERT_NE(view, nullptr);

    // The first release stores the state and drops what the view holds, while the view object
    // itself remains and can be asked again.
    view->SaveStateAndRelease();
    EXPECT_TRUE(view->Released());
    EXPECT_TRUE(view->memos.empty());
    HORZSTATE changed = ReadStateFile();
    // The count of 4 in the file and the 7000 in the view are markers. A second store would
    // replace the first with the number of stamps held and would bring the second into the file.
    changed.stampCount = 4;
    WriteStateFile(changed);
    view->settings.drawFrom = 7000;
    view->SaveStateAndRelease();

    EXPECT_EQ(Value(ReadStateFile().stampCount), 4);
    EXPECT_EQ(Value(ReadStateFile().drawFrom), 0);
}

TEST_F(HorizontalView, AnOpenChildDialogKeepsTheViewOpen)
{
    HorzDlg* view = OpenView(kOneInchScaleMode);
    ASSERT_NE(view, nullptr);
    const std::string before = temp_.ReadBytes("wells/well.hor");
    // An unsaved change, so that any store made while the view is kept open would alter the file's
    // bytes.
    view->settings.drawFrom = 7000;

    HorzSetupDlg setup(*window, view, HorzSetupDlg::kResourceId);
    // The view holds a plain pointer to a dialog on the test's stack, so the pointer has to be
    // cleared before the dialog goes out of scope.
    view->setupDialog = &setup;
    // The toggle closes the setup dialog quietly but leaves the view's pointer set, which is why
    // the close box below still finds a child open.
    window->CmViewHorizontal();
    EXPECT_EQ(window->horizontalView.get(), view) << "the toggle closes only the setup dialog";
    EXPECT_EQ(boxes_.Beeps(), 0);

    view->Window()->close();
    // Had the close been accepted, the view would be deleted here; running the queue makes the
    // next check count.
    RunDeferredDeletes();
    EXPECT_EQ(window->horizontalView.get(), view) << "the close box beeps instead";
    EXPECT_EQ(boxes_.Beeps(), 1);
    view->setupDialog = nullptr;

    ui::Dialog memo(nullptr, {"memo", "Arial", 8, 100, 50, {}});
    // A memo dialog is not closed on the view's behalf: the toggle and the close box each beep,
    // which takes the count from 1 to 3.
    view->memoDialog = &memo;
    window->CmViewHorizontal();
    view->Window()->close();
    RunDeferredDeletes();
    EXPECT_EQ(window->horizontalView.get(), view);
    EXPECT_EQ(boxes_.Beeps(), 3);
    EXPECT_FALSE(view->Released()) << "a kept view still works";
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), before) << "nothing stored while kept";
    view->memoDialog = nullptr;

    // With both pointers cleared the toggle closes the view, and the change held back until now is
    // stored.
    window->CmViewHorizontal();
    EXPECT_EQ(Value(ReadStateFile().drawFrom), 7000);
}

TEST_F(HorizontalView, TheSetupButtonBeepsWhileTheSetupDialogIsOpen)
{
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    HorzSetupDlg setup(*window, view, HorzSetupDlg::kResourceId);
    // Makes the view believe its setup is already running, so the press beeps and opens no second
    // one.
    view->setupDialog = &setup;

    view->Press(HorzDlg::kSetup);
    EXPECT_EQ(boxes_.Beeps(), 1);

    view->setupDialog = nullptr;
    ui::ScriptedDialogHost dialogs;
    // Has to be in place before the press: it cancels the setup dialog as soon as that runs, so
    // the press returns without a user.
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    view->Press(HorzDlg::kSetup);
    // Still the one beep from before: the second press opened the dialog.
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_EQ(view->setupDialog, nullptr) << "cleared when the dialog's run ended";
}

} // namespace
