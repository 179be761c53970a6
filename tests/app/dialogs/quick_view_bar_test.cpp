// The quick-view bar on a real window and well: each button's effect, the enable states that
// follow the log, the bar's place and colour, and its position kept in the well settings.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <QMenuBar>
#include <QPoint>
#include <QWidget>

#include "support/window/WellOpeningFixture.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/view/LogView.h"
#include "app/view/MainFrame.h"
#include "drilling/Driller.h"
#include "horizontal/HorzDlg.h"
#include "support/PackedValue.h"
#include "support/wells/WellBuilder.h"
#include "support/window/WidgetSurface.h"

namespace {

// A horizontal view that shows and keeps its survey-label switch, in place of the real window.
class ShownHorizontalView final : public HorzDlg {
public:
    // Built on the window's page geometry but never created on the screen; the bar only asks it
    // for its state.
    explicit ShownHorizontalView(LogWindow& w) : HorzDlg(w, w.PageGeometry(), kResourceId, 0) {}
    // Fixed at true, so the bar treats the view as open for as long as the window holds it.
    bool IsVisible() const override { return true; }
    void SetFocus() override {}
    int ToggleSurveyLabels() override
    {
        // Flips the flag and nothing else, which lets a test see that the bar went through the
        // view and not through the log's own survey switch.
        labels = !labels;
        return 1;
    }
    bool SurveyLabelsShown() const override { return labels; }

    // Open to the tests, which also set it directly to show that the bar reads it afresh.
    bool labels = false;
};

class QuickViewBarTest : public WellOpeningFixture {
protected:
    // A window on a well from start to end ft, 1600 x 900 at the screen's corner, scale 5 inch.
    LogWindow& Window(int32_t start = 1000, int32_t end = 3000)
    {
        return WindowOn(MakeWell("well", start, end));
    }

    // The same on a well whose steep stations make a horizontal section.
    LogWindow& HorizontalWellWindow()
    {
        WellBuilder well(1000, 9000);
        // Five stations, at 6000, 6500, 7000, 7500 and 8000, all well inside the hole from 1000 to
        // 9000.
        for (int32_t md = 6000; md <= 8000; md += 500)
            well.Station(static_cast<float>(md), 6000, 45);
        well.Write(temp_, "wells/well");
        return WindowOn(WellPath("well.dvw"));
    }

    // Every test goes through here first, by Window() or HorizontalWellWindow(), because the other
    // helpers use window_ unchecked.
    LogWindow& WindowOn(const std::string& path)
    {
        // A shown widget as the window the log shows in.
        surface_.widget.show();
        window_ = OpenWindow();
        window_->OpenWell(path);
        // The surface, sizes and scale are set after the well is opened, so the tests start from
        // these values whatever opening left in them.
        window_->surface = &surface_;
        window_->firstPaintPending = false;
        // The height of 860 is what the custom track test counts its visible rows from.
        window_->clientSize = {1600, 860};
        window_->windowLeft = 0;
        window_->windowTop = 0;
        window_->windowWidth = 1600;
        window_->windowHeight = 900;
        window_->scaleMode = 1;
        return *window_;
    }

    // Puts a new bar in the window's own slot and creates it there. A bar made earlier is
    // destroyed by this, so a reference from a former call must not be used afterwards. State that
    // the bar is to show at creation has to be set before the call.
    QBTNDLG& Bar(int mode = 1)
    {
        window_->quickViewBar = std::make_unique<QBTNDLG>(*window_, 62, mode);
        window_->quickViewBar->Create();
        return *window_->quickViewBar;
    }

    // Opens the horizontal view at view scale mode `mode` beside the log.
    ShownHorizontalView& HorizontalView(int mode)
    {
        // The reference stays good after the move, since only ownership passes to the window; it
        // ends when horizontalView is reset or replaced.
        auto view = std::make_unique<ShownHorizontalView>(*window_);
        ShownHorizontalView& shown = *view;
        window_->horizontalView = std::move(view);
        window_->horizontalViewScaleMode = mode;
        return shown;
    }

    // Reads the settings back through the window's loader, so a test sees what was stored and not
    // just what the window holds in memory.
    WELLSETTINGS StoredSettings() const
    {
        WELLSETTINGS settings;
        EXPECT_EQ(window_->LoadWellSettings(settings), 1);
        return settings;
    }

    // Declared before window_ and so destroyed after it: the window keeps a plain pointer to this
    // surface.
    WidgetSurface surface_;
    std::unique_ptr<LogWindow> window_;
};

// The mode numbers don't follow the inches: 5 inch is 1, 2 inch is 4 and 1 inch is 3.
struct ScaleCase {
    const char* name;
    int button;
    int mode;
};

class ScaleButtons : public QuickViewBarTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleButtons, SetTheScaleAndDisableOnlyTheirOwnButton)
{
    const ScaleCase c = GetParam();
    LogWindow& w = Window();
    // Starts from a scale other than the one asked for, so the press has to change something: the
    // 5 inch case starts at 3, the others at 1.
    w.scaleMode = c.mode == 1 ? 3 : 1;
    QBTNDLG& bar = Bar();

    bar.Press(c.button);

    EXPECT_EQ(w.scaleMode, c.mode);
    // The button of the scale in force is the one disabled, and the other two must be enabled
    // again.
    for (int id : {QBTNDLG::kFiveInch, QBTNDLG::kTwoInch, QBTNDLG::kOneInch})
        EXPECT_EQ(bar.IsEnabled(id), id != c.button) << id;
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleButtons,
                         ::testing::Values(ScaleCase{"FiveInch", QBTNDLG::kFiveInch, 1},
                                           ScaleCase{"TwoInch", QBTNDLG::kTwoInch, 4},
                                           ScaleCase{"OneInch", QBTNDLG::kOneInch, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Separates the mode a view has before the press from the one recorded after it. In the 1 inch
// case the mode goes from 2 to 3 and the reopened view draws 1 pixel per foot.
struct ViewScaleCase {
    const char* name;
    int button;
    int viewModeBefore;
    int viewModeAfter;                    // a view drawn at 5 inches records 1: it reopens as it was
    float viewScale;                      // pixels per foot of the reopened view
};

class HorizontalViewScaleButtons : public QuickViewBarTest,
                                   public ::testing::WithParamInterface<ViewScaleCase> {};

TEST_P(HorizontalViewScaleButtons, RescaleTheOpenViewAndLeaveTheLogAlone)
{
    const ViewScaleCase c = GetParam();
    LogWindow& w = HorizontalWellWindow();
    w.horizontalViewScaleMode = c.viewModeBefore;
    w.CmViewHorizontal();
    ASSERT_TRUE(w.horizontalView);
    QBTNDLG& bar = Bar();

    bar.Press(c.button);

    EXPECT_EQ(w.horizontalViewScaleMode, c.viewModeAfter);
    ASSERT_TRUE(w.horizontalView) << "closed and opened again";
    // An exact comparison is sound here, as 5, 2 and 1 have exact float values.
    EXPECT_EQ(w.horizontalView->HorizontalScale(), c.viewScale);
    // WindowOn set the log to 1, and a press meant for the view must leave it there.
    EXPECT_EQ(w.scaleMode, 1);
    for (int id : {QBTNDLG::kFiveInch, QBTNDLG::kTwoInch, QBTNDLG::kOneInch})
        EXPECT_EQ(bar.IsEnabled(id), id != c.button) << id;
    EXPECT_EQ(bar.GetText(QBTNDLG::kHorizontal), "Hide Horz");
    EXPECT_EQ(sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("").find(" Inch at "),
              std::string::npos)
        << "the log's scale commands did not run";
}

INSTANTIATE_TEST_SUITE_P(
    Scales, HorizontalViewScaleButtons,
    ::testing::Values(ViewScaleCase{"FiveInch", QBTNDLG::kFiveInch, 3, 1, 5},
                      ViewScaleCase{"TwoInch", QBTNDLG::kTwoInch, 2, 4, 2},
                      ViewScaleCase{"OneInch", QBTNDLG::kOneInch, 2, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the bar through three states: view open with labels off, view open with labels on, and
// view gone. The log's own survey switch is set against the view's in the first two, so a caption
// taken from the wrong one fails.
TEST_F(QuickViewBarTest, UpdateCaptionsFollowsTheVisibleHorizontalView)
{
    LogWindow& w = Window();
    w.surveyTextOn = true;
    QBTNDLG& bar = Bar();
    // View mode 4 is 2 inch while the log stands at 5 inch, so the disabled button shows which of
    // the two scales the bar follows.
    ShownHorizontalView& view = HorizontalView(4);

    bar.UpdateCaptions(0);
    EXPECT_TRUE(bar.IsEnabled(QBTNDLG::kFiveInch));
    EXPECT_FALSE(bar.IsEnabled(QBTNDLG::kTwoInch));
    EXPECT_TRUE(bar.IsEnabled(QBTNDLG::kOneInch));
    EXPECT_EQ(bar.GetText(QBTNDLG::kHorizontal), "Hide Horz");
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "View Svy") << "the view's labels are off";

    view.labels = true;
    w.surveyTextOn = false;
    bar.UpdateCaptions(0);
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "Hide Svy");

    // With the view gone, the captions must come from the log again, whose scale is 1 and whose
    // survey text was switched off above.
    w.horizontalView.reset();
    bar.UpdateCaptions(0);
    EXPECT_FALSE(bar.IsEnabled(QBTNDLG::kFiveInch)) << "the log's 5 inch scale counts again";
    EXPECT_EQ(bar.GetText(QBTNDLG::kHorizontal), "View Horz");
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "View Svy");
}

TEST_F(QuickViewBarTest, SurveyButtonWithTheViewOpenSwitchesOnlyTheViewsLabels)
{
    LogWindow& w = Window();
    w.surveyTextOn = false;
    ShownHorizontalView& view = HorizontalView(2);
    QBTNDLG& bar = Bar(1);
    // Read after the bar is made, so that only the two presses could account for a difference in
    // the file.
    const std::string settingsBefore = sys::ReadWholeFile(WellPath("well.cfg")).value_or("");

    bar.Press(QBTNDLG::kSurvey);
    EXPECT_TRUE(view.labels);
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "Hide Svy");
    bar.Press(QBTNDLG::kSurvey);
    EXPECT_FALSE(view.labels);
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "View Svy");

    EXPECT_FALSE(w.surveyTextOn);
    EXPECT_EQ(sys::ReadWholeFile(WellPath("well.cfg")).value_or(""), settingsBefore);
    EXPECT_EQ(sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("").find("Survey At"),
              std::string::npos);
}

TEST_F(QuickViewBarTest, CaptionsAndScaleStatesOnCreation)
{
    Window();
    QBTNDLG& bar = Bar();
    EXPECT_EQ(bar.Caption(), "Quick View");
    EXPECT_EQ(bar.GetText(QBTNDLG::kFiveInch), " 5 \"");
    EXPECT_EQ(bar.GetText(QBTNDLG::kTwoInch), " 2 \"");
    EXPECT_EQ(bar.GetText(QBTNDLG::kOneInch), " 1 \"");
    EXPECT_EQ(bar.GetText(QBTNDLG::kZoom), "Zoom On");
    EXPECT_EQ(bar.GetText(QBTNDLG::kCustomTracks), "Show C/T");
    EXPECT_FALSE(bar.IsEnabled(QBTNDLG::kFiveInch));
    EXPECT_TRUE(bar.IsEnabled(QBTNDLG::kTwoInch));
    EXPECT_TRUE(bar.IsEnabled(QBTNDLG::kOneInch));
    EXPECT_FALSE(bar.IsEnabled(QBTNDLG::kPictures)) << "the well has no pictures";
}

// The well is 150 feet long, from 1000 to 1150. Each refused press leaves the scale at 5 inch and
// adds one message, in the order of the presses.
TEST_F(QuickViewBarTest, ShortWellRefusesTheCompressedScales)
{
    LogWindow& w = Window(1000, 1150);
    QBTNDLG& bar = Bar();

    bar.Press(QBTNDLG::kOneInch);
    bar.Press(QBTNDLG::kTwoInch);

    EXPECT_EQ(w.scaleMode, 1);
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Not enough feet in the file to view 1 inch log");
    EXPECT_EQ(boxes_.Boxes()[1].text, "Not enough feet in the file to view 2 inch log");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "");
}

// Checks two separate reasons for ignoring a press, first an open entry dialog, then a foot still
// being completed while drilling.
TEST_F(QuickViewBarTest, EditorsAndAPendingFootIgnoreTheButtons)
{
    LogWindow& w = Window();
    QBTNDLG& bar = Bar();
    w.entryDialogOpen = true;
    bar.Press(QBTNDLG::kOneInch);
    EXPECT_EQ(w.scaleMode, 1);

    // Cleared so that the second half rests on the pending foot alone.
    w.entryDialogOpen = false;
    w.drillingMode = true;
    w.acquisition.driller = std::make_unique<Driller>();
    w.acquisition.driller->completingFoot = true;
    bar.Press(QBTNDLG::kOneInch);
    bar.Press(QBTNDLG::kCustomTracks);
    EXPECT_EQ(w.scaleMode, 1);
    EXPECT_FALSE(w.Options().customTracksOn);
}

struct SpanCase {
    const char* name;
    int32_t span;
    bool zoomEnabled;
};

class ZoomSpan : public QuickViewBarTest, public ::testing::WithParamInterface<SpanCase> {};

// The limit itself still allows the zoom: from a start of 1000, a current depth of 31000 leaves
// the button enabled and 31002 disables it.
TEST_P(ZoomSpan, ZoomIsDisabledOnlyBeyondThirtyThousandFeet)
{
    LogWindow& w = Window();
    // Set before Bar(), since the button's state is read straight after the bar is created.
    w.currentDepth = w.startDepth + GetParam().span;
    EXPECT_EQ(Bar().IsEnabled(QBTNDLG::kZoom), GetParam().zoomEnabled);
}

INSTANTIATE_TEST_SUITE_P(Spans, ZoomSpan,
                         ::testing::Values(SpanCase{"Exactly30000", 30000, true},
                                           SpanCase{"Beyond30000", 30002, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickViewBarTest, ZoomButtonSwitchesTheZoomViewAndItsCaption)
{
    LogWindow& w = Window();
    QBTNDLG& bar = Bar();

    bar.Press(QBTNDLG::kZoom);
    EXPECT_TRUE(w.zoomViewShown);
    EXPECT_EQ(bar.GetText(QBTNDLG::kZoom), "Zoom Off");

    bar.Press(QBTNDLG::kZoom);
    EXPECT_FALSE(w.zoomViewShown);
    EXPECT_EQ(bar.GetText(QBTNDLG::kZoom), "Zoom On");
}

TEST_F(QuickViewBarTest, CustomTracksSwitchZoomOffApplySchemeOneAndBackToZero)
{
    LogWindow& w = Window();
    QBTNDLG& bar = Bar();
    // The zoom view is switched on first, as otherwise nothing would show that the custom tracks
    // turn it off.
    bar.Press(QBTNDLG::kZoom);
    ASSERT_TRUE(w.zoomViewShown);

    bar.Press(QBTNDLG::kCustomTracks);
    EXPECT_FALSE(w.zoomViewShown);
    EXPECT_EQ(bar.GetText(QBTNDLG::kZoom), "Zoom On");
    EXPECT_FALSE(bar.IsEnabled(QBTNDLG::kZoom));
    EXPECT_EQ(bar.GetText(QBTNDLG::kCustomTracks), "Hide C/T");
    EXPECT_TRUE(w.Options().customTracksOn);
    EXPECT_EQ(w.currentScheme, 1);
    // The scheme in force before the press, which the second press brings back.
    EXPECT_EQ(bar.PreviousScheme(), 0);
    // Five rows are kept back below the log's top and the division drops a part row. With a top of
    // 100 and rows of 16 pixels, (860 - 100 - 80) / 16 gives 42.
    EXPECT_EQ(w.visibleRows, (860 - w.logTopY - 5 * w.rowHeight) / w.rowHeight);

    bar.Press(QBTNDLG::kCustomTracks);
    EXPECT_EQ(bar.GetText(QBTNDLG::kCustomTracks), "Show C/T");
    EXPECT_TRUE(bar.IsEnabled(QBTNDLG::kZoom));
    EXPECT_FALSE(w.Options().customTracksOn);
    EXPECT_EQ(w.currentScheme, 0);

    // Read after both presses, so one look finds both entries; 3000 is the depth the default well
    // ends at.
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    EXPECT_NE(journal.find(" View CT At 3000  "), std::string::npos);
    EXPECT_NE(journal.find(" Hide CT at 3000  "), std::string::npos);
}

TEST_F(QuickViewBarTest, CustomTracksAreRefusedWithTheAirFormat)
{
    LogWindow& w = Window();
    // Set on the window after the well is opened and before the button is pressed, and so in force
    // when the bar checks it.
    w.wellSettings.airDrilling = 1;
    Bar().Press(QBTNDLG::kCustomTracks);
    EXPECT_FALSE(w.Options().customTracksOn);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Custom Tracks Not Available wit Air Format");
}

TEST_F(QuickViewBarTest, SurveyButtonSwitchesTheDisplayAndStoresIt)
{
    LogWindow& w = Window();
    w.surveyTextOn = true;
    QBTNDLG& bar = Bar(1);
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "Hide Svy");

    bar.Press(QBTNDLG::kSurvey);
    EXPECT_FALSE(w.surveyTextOn);
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "View Svy");
    // The switch must reach the stored settings on each press, 0 when hidden and 1 when shown, and
    // not just the window's flag.
    EXPECT_EQ(Value(StoredSettings().showSurveyData), 0);

    bar.Press(QBTNDLG::kSurvey);
    EXPECT_EQ(bar.GetText(QBTNDLG::kSurvey), "Hide Svy");
    EXPECT_EQ(Value(StoredSettings().showSurveyData), 1);
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    EXPECT_NE(journal.find(" Hide Survey At 3000  "), std::string::npos);
    EXPECT_NE(journal.find(" View Survey At 3000  "), std::string::npos);
}

// Mode 1 leaves both buttons enabled even without surveys. Mode 0 disables both and, at creation,
// also clears the survey display that was on.
TEST_F(QuickViewBarTest, ModeZeroWithoutSurveysSwitchesTheSurveyDisplayOffAndDisablesIt)
{
    LogWindow& w = Window();
    w.wellHasSurveys = false;
    w.surveyTextOn = true;
    QBTNDLG& allowed = Bar(1);
    EXPECT_TRUE(allowed.IsEnabled(QBTNDLG::kHorizontal));
    EXPECT_TRUE(allowed.IsEnabled(QBTNDLG::kSurvey));
    EXPECT_TRUE(w.surveyTextOn);

    // Replaces the first bar, so the reference named allowed is dead from here on.
    QBTNDLG& refused = Bar(0);
    EXPECT_FALSE(refused.IsEnabled(QBTNDLG::kHorizontal));
    EXPECT_FALSE(refused.IsEnabled(QBTNDLG::kSurvey));
    EXPECT_FALSE(w.surveyTextOn);
    EXPECT_EQ(refused.GetText(QBTNDLG::kSurvey), "View Svy");
}

// Surveys in the well keep the survey button enabled in mode 0, though the horizontal button is
// still refused.
TEST_F(QuickViewBarTest, ModeZeroWithSurveysKeepsTheSurveyButtonAndTheMoveOnlyDisables)
{
    LogWindow& w = Window();
    w.wellHasSurveys = true;
    w.surveyTextOn = true;
    QBTNDLG& bar = Bar(0);
    EXPECT_FALSE(bar.IsEnabled(QBTNDLG::kHorizontal));
    EXPECT_TRUE(bar.IsEnabled(QBTNDLG::kSurvey));

    // The surveys go away while the bar stands. Reposition then works out the enable state again
    // but, unlike creation in mode 0, must not touch surveyTextOn.
    w.wellHasSurveys = false;
    bar.Reposition();
    EXPECT_FALSE(bar.IsEnabled(QBTNDLG::kSurvey));
    EXPECT_TRUE(w.surveyTextOn) << "a move of the window leaves the survey display as it is";
}

TEST_F(QuickViewBarTest, PicturesButtonSwitchesThePictures)
{
    LogWindow& w = Window();
    // Has to be set before the bar is made, because a well without pictures gets a disabled
    // button.
    w.picturesListed = true;
    QBTNDLG& bar = Bar();

    bar.Press(QBTNDLG::kPictures);
    EXPECT_TRUE(w.picturesShown);
    EXPECT_EQ(bar.GetText(QBTNDLG::kPictures), "Pics Off");
    bar.Press(QBTNDLG::kPictures);
    EXPECT_FALSE(w.picturesShown);
    EXPECT_EQ(bar.GetText(QBTNDLG::kPictures), "Pics On");
}

// The bar stands inside the main window at every width it is narrowed to, and a move or a size
// change that leaves the width alone leaves the bar where it was made.
TEST_F(QuickViewBarTest, TheBarStaysInsideTheNarrowedWindowAndKeepsItsPlace)
{
    LogWindow& w = Window();
    MainFrame frame(w);
    w.LoadMenuResource(1);
    frame.resize(1600, 1000);
    frame.show();
    // Lets the layout of the frame and its menu row finish, as the bar's place is measured against
    // both.
    QCoreApplication::processEvents();
    w.firstPaintPending = false;
    QBTNDLG& bar = Bar();
    const QRect made = bar.Window()->geometry();
    const QList<QAction*> menus = frame.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    // The right edge of the last menu, which the bar may not reach at any width below.
    const int menuItemsRight = frame.menuBar()->actionGeometry(menus.back()).right();
    EXPECT_EQ(made.x(), w.gasTrackX) << "over the gas track while the window has room";
    // The handlers are called directly with the client size unchanged, which leaves the bar no
    // reason to move.
    w.EvMove({40, 30});
    w.EvSize(LogWindow::kSizeRestored, w.clientSize);
    EXPECT_EQ(bar.Window()->geometry(), made) << "no jump on a move or a repaint's size";

    for (const int width : {1200, 900, 700, 560, 420}) {
        SCOPED_TRACE(width);
        frame.resize(width, 1000);
        QCoreApplication::processEvents();
        const QRect placed = bar.Window()->geometry();
        EXPECT_TRUE(bar.Window()->isVisible());
        EXPECT_GE(placed.left(), 0);
        // Both right edges are the last pixel inside: at a width of 420 the frame's is 419, and
        // the bar may end there.
        EXPECT_LE(placed.right(), frame.rect().right()) << "the bar ends inside the window";
        EXPECT_GT(placed.left(), menuItemsRight) << "the menus stay within reach";
        // A button that starts beyond the bar's width is out of sight and is skipped; one that
        // starts within it must also end within it.
        for (const QAbstractButton* button : bar.Window()->findChildren<QAbstractButton*>())
            if (button->x() < placed.width())
                EXPECT_LE(button->geometry().right(), placed.width() - 1)
                    << button->text().toStdString() << " shows whole or not at all";
        w.EvMove({40, 30});
        EXPECT_EQ(bar.Window()->geometry(), placed) << "the same place at the same width";
    }
}

TEST_F(QuickViewBarTest, PositionIsWrittenToTheSettingsAndReadBack)
{
    LogWindow& w = Window();
    QBTNDLG& bar = Bar();
    // The window is placed off the screen's corner, so that a position saved relative to the
    // window would differ from one on the screen.
    w.windowLeft = 40;
    w.windowTop = 30;
    bar.Reposition();

    bar.SavePosition();

    const WELLSETTINGS settings = StoredSettings();
    // The bar is a child of the main window, so its own x and y have to be turned into screen
    // coordinates to compare with the stored pair.
    const QPoint onScreen = bar.Window()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(Value(settings.quickViewBarPosition[0]), onScreen.x());
    EXPECT_EQ(Value(settings.quickViewBarPosition[1]), onScreen.y());
    EXPECT_EQ(bar.Window()->y(), 0) << "on the menu row's top after a move as before it";
}

TEST_F(QuickViewBarTest, TheBarIsPartOfTheMainWindowOverItsMenuRow)
{
    LogWindow& w = Window();
    MainFrame frame(w);
    w.LoadMenuResource(1);
    frame.resize(1600, 1000);
    frame.show();
    w.firstPaintPending = false;
    w.windowLeft = 0;
    w.windowTop = 0;
    const int32_t menuBottom = frame.menuBar()->geometry().bottom();

    // Stays at -1 until the first run has recorded a place; the second run is compared with it.
    int firstX = -1;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QBTNDLG& bar = Bar();
        QWidget* shown = bar.Window();
        EXPECT_FALSE(shown->isWindow()) << "no window of its own above other programs";
        EXPECT_EQ(shown->parentWidget(), &frame);
        EXPECT_TRUE(shown->isVisibleTo(&frame));
        EXPECT_LE(shown->x() + shown->width(), frame.width());
        if (firstX >= 0)
            EXPECT_EQ(shown->x(), firstX) << "the same place every time";
        firstX = shown->x();
        EXPECT_EQ(shown->y(), 0);
        // The log's top in the frame's coordinates, to match the bar's geometry. With a menu row
        // ending at 21 and the log starting at 22, the bar may reach down to 26.
        const QPoint logTop = frame.View().mapTo(&frame, QPoint(0, 0));
        EXPECT_LE(shown->geometry().bottom(), std::max(menuBottom, logTop.y()) + 4)
            << "the log's heading stays uncovered";
        // Removes the bar, so that the next run places a new one from nothing.
        window_->quickViewBar.reset();
    }
}

TEST_F(QuickViewBarTest, AnUnreadableSettingsFileIsNotReplacedByTheSavedPosition)
{
    Window();
    QBTNDLG& bar = Bar();
    const std::string path = WellPath("well.cfg");
    // The file is spoilt only once the bar stands, so the save is what meets a record of five
    // bytes.
    temp_.WriteBytes("wells/well.cfg", "short");

    bar.SavePosition();

    // Kept aside under a name that says so, never replaced by a record holding only the position.
    EXPECT_EQ(temp_.ReadBytes("wells/well-cfg.damaged"), "short");
    EXPECT_FALSE(sys::Exists(path));
}

TEST_F(QuickViewBarTest, BackgroundIsBlue)
{
    // Called for its effect: it opens the window that Bar() builds on.
    Window();
    // grab() paints the widget into an image of its own, so nothing lying over the bar on the
    // screen can change the corner pixel.
    const QImage image = Bar().Window()->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 128, 255));
}

} // namespace
