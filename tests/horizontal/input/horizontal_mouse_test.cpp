// The mouse, wheel and picture clicks of the horizontal view on a real window: the Ctrl-click
// that moves the draw-from depth, pattern stamps placed and removed in the state file, the dip
// line's read-out, the wheel's pages, the station read-out and a picture handed to the opener.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/KeyboardState.h"
#include "horizontal/input/HTEXTDLG.h"
#include "horizontal/input/HorizontalEditFixture.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "support/PackedValue.h"
#include "support/programs/RecordingOpener.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// The tests open the lateral "lat", call the view's handlers with window points or send Qt events
// to its window, then compare the state file, the memo file or the view's own fields. The view's
// settings and the state file can differ while the view is open, so which of the two a test reads
// is part of what it checks.
class HorizontalMouse : public HorizontalEditTest {
protected:
    HorzDlg* OpenLateral() { return OpenWithMemos({}); }

    // The lateral open with "Draw From (depth)" fixed at tvd in its state file.
    HorzDlg* OpenWithDrawFrom(int32_t tvd)
    {
        // The state file is rewritten after the view has opened, and nothing here tells the view.
        // The tests that use this count from the file's depth: 5900 there becomes 5800 after one
        // click above the plot.
        HorzDlg* view = OpenLateral();
        if (!view)
            return nullptr;
        HORZSTATE state = ReadStateFile("lat");
        state.drawFrom = tvd;
        state.drawFromFixed = 1;
        WriteStateFile(state, "lat");
        return view;
    }

    // The lateral with a well header and "Draw Header" on, the header shown: its legend boxes
    // are the palette of the stamps.
    HorzDlg* OpenWithHeader()
    {
        WELLHEADER header{};
        SetFixedText(header.company, "ACME OIL");
        SetFixedText(header.wellName, "FEDERAL 1H");
        temp_.WriteRecords<WELLHEADER>("wells/lat.hdr", std::span<const WELLHEADER>(&header, 1));
        if (!OpenLateral())
            return nullptr;
        // The view is closed before the state file is changed. Closing writes the view's settings
        // to the file, so drawHeader set while it was open could be overwritten.
        window->CmViewHorizontal();
        RunDeferredDeletes();
        HORZSTATE state = ReadStateFile("lat");
        state.drawHeader = 1;
        WriteStateFile(state, "lat");
        HorzDlg* view = OpenView();
        // VIEW HEADER hides a shown header as well as showing a hidden one, so the command runs
        // only when the header is not up yet.
        if (view && !view->headerShown)
            view->CmViewHeader();
        return view;
    }
    // Two pixels in from the corner keeps the click off the frame line. The box must be more than
    // two pixels wide and high.
    static gfx::Point Inside(const gfx::Rect& r) { return {r.left + 2, r.top + 2}; }

    // A window point on the section plot at a measured depth, `below` pixels under its top.
    static gfx::Point PlotPoint(const HorzDlg& view, int32_t md, int32_t below)
    {
        // `below` counts pixels, not feet. A test that needs the depth at the point asks TvdAtY
        // for it, as the stamp test does.
        return {WindowX(view, md), view.layout.sectionPlotTop + below};
    }
};

TEST_F(HorizontalMouse, CtrlClickLeftOfThePlotMovesTheDrawFromDepth)
{
    HorzDlg* view = OpenWithDrawFrom(5900);
    ASSERT_NE(view, nullptr);
    // With one view section, sections[0] is the section whose startTvd has to follow drawFrom.
    ASSERT_EQ(view->viewSectionCount, 1);
    // The strip left of the plot is where a Ctrl-click sets the depth; 30 pixels left of the
    // margin lies in it.
    const int32_t x = view->leftMargin - 30;

    // Ten pixels above the plot's top the click means one step up, not the depth under the
    // pointer: 5900 - 100 = 5800.
    view->EvLButtonDown(ui::MK_CONTROL, {x, view->layout.sectionPlotTop - 10});
    HORZSTATE state = ReadStateFile("lat");
    EXPECT_EQ(Value(state.drawFrom), 5800) << "above the plot: 100 ft up";
    EXPECT_EQ(Value(state.sections[0].startTvd), 5800.0f);

    const int32_t y = view->layout.sectionPlotTop + 120;
    // The depth is read before the click, because the click changes where the section starts and
    // the same y then stands for another TVD.
    const int32_t expected = view->TvdAtY(y, x);
    // Were the depth under the pointer still 5800, a click that did nothing would pass the checks
    // below.
    ASSERT_GT(expected, 5800);
    view->EvLButtonDown(ui::MK_CONTROL, {x, y});
    state = ReadStateFile("lat");
    EXPECT_EQ(Value(state.drawFrom), expected) << "on the plot: the TVD clicked";
    EXPECT_EQ(Value(state.sections[0].startTvd), static_cast<float>(expected));

    // This is the point of the first click, where Ctrl took 100 ft off, so a handler that ignored
    // the key state would show here.
    view->EvLButtonDown(0, {x, view->layout.sectionPlotTop - 10});
    EXPECT_EQ(Value(ReadStateFile("lat").drawFrom), expected) << "without Ctrl nothing moves";

    // The command closes an open view and opens a closed one. After this line `view` must not be
    // used.
    window->CmViewHorizontal();
    ASSERT_EQ(window->horizontalView.get(), nullptr);
    state = ReadStateFile("lat");
    EXPECT_EQ(Value(state.drawFrom), expected) << "closing keeps it";
    EXPECT_EQ(Value(state.sections[0].startTvd), static_cast<float>(expected));
}

TEST_F(HorizontalMouse, QtEventsOfTheWindowReachTheHandlers)
{
    HorzDlg* view = OpenWithDrawFrom(5900);
    ASSERT_NE(view, nullptr);
    // This local hides the fixture's `window`: up to the end of the test the name means the view's
    // Qt widget, not the program's window.
    QWidget* window = view->Window();
    const QPointF strip(view->leftMargin - 30, view->layout.sectionPlotTop - 10);
    // Ctrl travels in the event's modifiers here and has to arrive at the handler as MK_CONTROL.
    // The point is the one of the test above, so the same step from 5900 to 5800 is expected.
    QMouseEvent press(QEvent::MouseButtonPress, strip, window->mapToGlobal(strip), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    // sendEvent delivers the event before it returns, so the state file can be read on the next
    // line without running the event loop.
    QCoreApplication::sendEvent(window, &press);
    EXPECT_EQ(Value(ReadStateFile("lat").drawFrom), 5800);

    view->horizontalOffset = 2000;
    const QPointF inside(600, 300);
    // The pixel delta is left empty and the turn is given as an angle of -120, one notch towards
    // the user. It pages 500 pixels to the right, from 2000 to 2500.
    QWheelEvent wheel(inside, window->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_EQ(view->horizontalOffset, 2500);
}

TEST_F(HorizontalMouse, ALegendPickThenAClickPlacesAStampThatADoubleClickRemoves)
{
    HorzDlg* view = OpenWithHeader();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->headerShown);
    // The scale is in pixels per foot. At 5, the two double clicks below land 30 and 15 pixels
    // right of the stamp.
    ASSERT_EQ(view->scale, 5);
    ASSERT_FALSE(view->legendRects[0].IsEmpty()) << "the header drew its legend";
    const gfx::Point at = PlotPoint(*view, 7000, 60);
    const int32_t tvd = view->TvdAtY(at.y, at.x);

    // Legend box i stands for pattern i + 1, so box 0 picks pattern 1. A chosenPattern of 0 means
    // that none is picked.
    view->EvLButtonDown(0, Inside(view->legendRects[0]));
    EXPECT_EQ(view->chosenPattern, 1);
    // Without Ctrl one click uses the pick up: the stamp goes to the state file at once and
    // chosenPattern falls back to 0.
    view->EvLButtonDown(0, at);
    EXPECT_EQ(view->chosenPattern, 0);

    HORZSTATE state = ReadStateFile("lat");
    ASSERT_EQ(Value(state.stampCount), 1);
    const HORZSTAMP stamp = state.stamps[0];
    EXPECT_EQ(Value(stamp.pattern), 1);
    EXPECT_EQ(Value(stamp.md), 7000);
    EXPECT_EQ(Value(stamp.tvd), tvd);
    EXPECT_EQ(Value(stamp.onWellTrack), Value(view->settings.drawLithologyOnWellTrack));
    // The offset below the lithology strip's top is checked just for a stamp that is not drawn on
    // the well track.
    if (Value(stamp.onWellTrack) == 0)
        EXPECT_EQ(Value(stamp.verticalOffset), at.y - view->layout.lithologyStripTop);

    // The first double click misses and the second hits, so the reach of a removal lies somewhere
    // from 3 ft to under 6 ft on this side.
    view->EvLButtonDblClk(0, {WindowX(*view, 7006), at.y});
    EXPECT_EQ(Value(ReadStateFile("lat").stamps[0].pattern), 1) << "6 ft right leaves it";
    view->EvLButtonDblClk(0, {WindowX(*view, 7003), at.y});
    // Removal shows as pattern 0 in the stamp's slot, which is why the pattern is read here and
    // not stampCount.
    EXPECT_EQ(Value(ReadStateFile("lat").stamps[0].pattern), 0) << "3 ft right removes it";
}

TEST_F(HorizontalMouse, WithCtrlThePatternStaysAndNothingIsWrittenUntilTheViewCloses)
{
    HorzDlg* view = OpenWithHeader();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->legendRects[4].IsEmpty());

    view->EvLButtonDown(0, Inside(view->legendRects[4]));
    ASSERT_EQ(view->chosenPattern, 5);
    // Ctrl keeps the pick, so the second stamp needs no new visit to the legend. Both go into the
    // view's settings alone, which leaves the file at 0 stamps while the view holds 2.
    view->EvLButtonDown(ui::MK_CONTROL, PlotPoint(*view, 7000, 60));
    view->EvLButtonDown(ui::MK_CONTROL, PlotPoint(*view, 7100, 60));
    EXPECT_EQ(view->chosenPattern, 5);
    EXPECT_EQ(Value(view->settings.stampCount), 2);
    EXPECT_EQ(Value(ReadStateFile("lat").stampCount), 0);

    // Closing is what writes the two stamps. The file is read again afterwards, since the copy
    // read before it would not change.
    window->CmViewHorizontal();
    const HORZSTATE closed = ReadStateFile("lat");
    ASSERT_EQ(Value(closed.stampCount), 2);
    EXPECT_EQ(Value(closed.stamps[1].md), 7100);
    EXPECT_EQ(Value(closed.stamps[1].pattern), 5);
}

TEST_F(HorizontalMouse, StampsPlacedWithCtrlOutliveTheSetupClosedWithClose)
{
    HorzDlg* view = OpenWithHeader();
    ASSERT_NE(view, nullptr);
    view->EvLButtonDown(0, Inside(view->legendRects[4]));
    view->EvLButtonDown(ui::MK_CONTROL, PlotPoint(*view, 7000, 60));
    view->EvLButtonDown(ui::MK_CONTROL, PlotPoint(*view, 7100, 60));
    ASSERT_EQ(Value(view->settings.stampCount), 2);

    // The script has to be queued before CmSetup, which runs the dialog and returns when it is
    // closed.
    dialogs_.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    // The file still holds no stamps at this point. If the setup took the file's settings over the
    // view's, both stamps would be lost.
    view->CmSetup();

    // No step left over proves that the dialog really opened; otherwise the unchanged stamp count
    // would say nothing.
    EXPECT_EQ(dialogs_.StepsLeft(), 0u);
    EXPECT_EQ(Value(view->settings.stampCount), 2);
    EXPECT_EQ(Value(view->settings.stamps[1].md), 7100);
    window->CmViewHorizontal();
    EXPECT_EQ(Value(ReadStateFile("lat").stampCount), 2) << "they reach the file at the close";
}

// VIEW HEADER draws the legend whatever "Draw Header" says; hidden again, its place picks nothing.
TEST_F(HorizontalMouse, TheLegendOfAHiddenHeaderPicksNoPattern)
{
    HorzDlg* view = OpenWithHeader();
    ASSERT_NE(view, nullptr);
    view->settings.drawHeader = 0;
    // The recompute draws the image again with drawHeader off, so the legend found next is there
    // because the header is shown and not because of the setting.
    ASSERT_EQ(view->Recompute(false), 1);
    // The box is copied, not referenced, because hiding the header may change legendRects and the
    // click has to go where the box stood.
    const gfx::Rect oldBox = view->legendRects[4];
    ASSERT_FALSE(oldBox.IsEmpty()) << "the header shown draws its legend";

    view->Press(HorzDlg::kViewHeader);
    ASSERT_FALSE(view->headerShown);
    view->EvLButtonDown(0, Inside(oldBox));

    EXPECT_EQ(view->chosenPattern, 0);
}

TEST_F(HorizontalMouse, EditsAreRefusedOffTheFiveInchScaleAndWithCustomTracks)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    // The view is at its opening scale here, so the custom tracks are what the refusal is about.
    view->settings.drawCustomTracks = 1;
    view->EvLButtonDblClk(0, PlotPoint(*view, 7000, 60));
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, "All edits must be done with custom tracks off");
    EXPECT_EQ(boxes_.Boxes().back().caption, "INFO");

    view->settings.drawCustomTracks = 0;
    // With custom tracks off again, the scale becomes the reason. The text differs from the first
    // box's, so back() cannot pass by finding the old box.
    view->scale = 2;
    window->reports.officeEditMode = false;
    view->EvLButtonDblClk(0, PlotPoint(*view, 7000, 60));
    EXPECT_EQ(boxes_.Boxes().back().text, "All edits must be done on 5 inch view");
    EXPECT_EQ(boxes_.Boxes().back().caption, "");
}

// Outside drilling mode a double click to type a memo says why nothing opens.
TEST_F(HorizontalMouse, ADoubleClickOutsideDrillingModeSaysMemosWaitForIt)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    // Both modes are switched off, while scale and tracks stay as they opened, so neither of the
    // two refusals above comes first.
    window->reports.officeEditMode = false;
    window->drillingMode = false;
    view->EvLButtonDblClk(0, PlotPoint(*view, 7000, 60));
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, "Memos are typed on this view in drilling mode");
    EXPECT_EQ(view->MemoEditor(), nullptr);
}

TEST_F(HorizontalMouse, ADipLineOneHundredFeetRightAndTenDownReadsItsInclination)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    const gfx::Rect marker = view->path.endMarker;
    ASSERT_FALSE(marker.IsEmpty());
    // The end of the path 300 pixels right of the left margin.
    view->horizontalOffset = marker.left + 5 - 300;
    // A window x is the image x less the offset plus the left margin. With marker.left at 9000,
    // the offset is 9005 - 300 = 8705 and the anchor 9005 - 8705 + leftMargin, which is 300 right
    // of the margin. The 5 pixels put the press inside the marker, where a dip line starts.
    const gfx::Point anchor{marker.left + 5 - view->horizontalOffset + view->leftMargin,
                            marker.top + 5};
    view->EvLButtonDown(0, anchor);
    ASSERT_TRUE(view->dipLine);

    // The scale is in pixels per foot, so this is 100 ft to the right: 500 pixels at scale 5.
    const int32_t x = anchor.x + 100 * view->scale;
    const int32_t anchorTvd = view->TvdAtY(anchor.y, anchor.x);
    int32_t y = anchor.y;
    // The end is searched pixel by pixel, so the test needs no vertical scale of its own: y stops
    // at the first pixel that reads 10 ft or more below the anchor.
    while (view->TvdAtY(y, x) - anchorTvd < 10)
        ++y;
    ASSERT_LT(y, view->layout.bottomLine - 10);
    view->EvMouseMove(ui::MK_LBUTTON, {x, y});

    // Ten feet down over 100 ft along is 5.71059 degrees below horizontal, and 90 - 5.71059 =
    // 84.28941. The digits match just when the depths differ by exactly 10; 11 ft would give about
    // 83.72.
    EXPECT_NE(view->dipReadout.find("INCL= 84.28941"), std::string::npos) << view->dipReadout;
    EXPECT_NE(view->dipReadout.find(
                  "MD= " + std::to_string(view->MdAtX(anchor.x) + 100) + ".00 "),
              std::string::npos)
        << view->dipReadout;
    // The dashed line shows on the window: pixels along it differ from the image under them.
    const gfx::Bitmap shown = view->ShownWindow();
    int changed = 0;
    // The walk starts 10 pixels off the anchor, clear of the marker's middle. At scale 5 it looks
    // at 490 columns.
    for (int32_t px = anchor.x + 10; px < x; ++px) {
        // This is the row of the straight line at column px, in whole pixels: halfway along, half
        // of the drop has been added.
        const int32_t py = anchor.y + (y - anchor.y) * (px - anchor.x) / (x - anchor.x);
        // Window and image share their rows, but a column has to go through ImageX, because the
        // image is scrolled under the window.
        changed += shown.Pixel(px, py) !=
                           view->ViewPixel(view->ImageX(px), py)
                       ? 1
                       : 0;
    }
    // The dashes leave gaps and a rounded row can miss the line, so 100 changed pixels are asked
    // for and not the whole length.
    EXPECT_GT(changed, 100) << "a line of " << x - anchor.x << " pixels";
    view->EvLButtonUp(0, {x, y});
    EXPECT_FALSE(view->dipLine);
}

TEST_F(HorizontalMouse, TheWheelPagesByItsSignAndTheOffsetStaysOnTheImage)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    // This is the largest offset that scrolling to the right may reach; leftMargin is the
    // smallest.
    const int32_t most = view->imageWidth - view->client.right;
    ASSERT_GT(most, 3000);
    view->horizontalOffset = 2000;
    const struct {
        int delta;
        int32_t offset;
    } turns[] = {{-120, 2500}, {120, 2000}, {-600, 2500}, {600, 2000}};
    // A turn of 600 moves as far as one of 120, 500 pixels: the sign gives the direction and the
    // size does not count.
    for (const auto& turn : turns) {
        view->EvMouseWheel(turn.delta);
        EXPECT_EQ(view->horizontalOffset, turn.offset) << turn.delta;
    }
    // A full page back would end 400 pixels below the margin, and a full page on from most - 100
    // would end 400 past the end. Both must stop at the limit instead of refusing the turn.
    view->horizontalOffset = view->leftMargin + 100;
    view->EvMouseWheel(120);
    EXPECT_EQ(view->horizontalOffset, view->leftMargin);
    view->horizontalOffset = most - 100;
    view->EvMouseWheel(-120);
    EXPECT_EQ(view->horizontalOffset, most);
}

TEST_F(HorizontalMouse, TheViewOpensInItsScrollRangeAndClicksFindWhatIsShownUnderThem)
{
    // The first opening and closing leaves a state file to edit. The offset of 0 and the memo are
    // written while no view is open, so the next one starts from them.
    ASSERT_NE(OpenLateral(), nullptr);
    window->CmViewHorizontal();
    HORZSTATE state = ReadStateFile("lat");
    state.horizontalOffset = 0;
    WriteStateFile(state, "lat");
    WriteMemoFile({Memo(7000, "Gas show")});
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->horizontalOffset, view->leftMargin) << "below the margin the strip shows twice";

    window->reports.officeEditMode = false;
    view->EvRButtonDown(0, {WindowX(*view, 6500), 300});
    // rfind with position 0 tests for a beginning: it gives 0 if the text starts with this string.
    // The title would show another MD if the click were taken at the wrong image x.
    EXPECT_EQ(view->StationInfoText().rfind(" MD=6500 ", 0), 0u) << view->StationInfoText();
    // The second right click takes the station read-out away before the memo is clicked.
    view->EvRButtonDown(0, {WindowX(*view, 6500), 300});

    // Offsets up to 200 pixels took the click as an image x before.
    window->reports.officeEditMode = true;
    view->horizontalOffset = view->leftMargin + 100;
    // The memos and their positions are brought up to date after the offset is set and before a
    // position is used.
    view->RefreshMemos();
    const HTEXTEX& memo = view->memos[0];
    // The positions are image pixels. At an offset 100 past the margin, a memo at image x 1500
    // stands at window x 1400.
    const int32_t frameX = memo.positions[0] - (view->horizontalOffset - view->leftMargin);
    view->EvLButtonDblClk(0, {frameX + 3, memo.positions[1] + 3});
    ASSERT_NE(view->MemoEditor(), nullptr);
    // Index 0 with newMemo false shows that the click found the stored memo. A click taken at a
    // wrong x would have started a new one.
    EXPECT_EQ(view->editedMemo, 0);
    EXPECT_FALSE(view->newMemo);
    EXPECT_EQ(view->MemoEditor()->Place().left, frameX) << "the editor stands on the memo";
}

TEST_F(HorizontalMouse, AMemoOpenedAndStoredUntouchedKeepsItsText)
{
    const std::string text = "Gas show at the top of the sand, trace of oil";
    // The text is long and the font small, so that lines the editor wraps for display would show
    // up as line breaks if they were stored.
    HTEXTEX small = Memo(7000, text);
    small.fontSize = 1;
    HorzDlg* view = OpenWithMemos({small});
    ASSERT_NE(view, nullptr);
    view->horizontalOffset = view->leftMargin;
    view->RefreshMemos();
    const HTEXTEX& memo = view->memos[0];
    view->EvLButtonDblClk(0, {memo.positions[0] + 3, memo.positions[1] + 3});
    ASSERT_NE(view->MemoEditor(), nullptr);
    EXPECT_EQ(Value(view->MemoEditor()->Font().height), -10) << "the memo's own size";

    // The key counts as held until the end of the test. The Return that follows is therefore
    // Ctrl+Return, which stores the memo.
    const HeldControlKey control;
    view->MemoEditor()->EvKeyDown(ui::VK_RETURN);
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(FixedText(file[0].text), text) << "no line breaks where the memo has none";
}

TEST_F(HorizontalMouse, APaintShowsTheDragsFrameAndLeavesTheFocusInTheEditor)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    QWidget* viewWindow = view->Window();
    const gfx::Rect marker = view->path.endMarker;
    view->horizontalOffset = marker.left + 5 - 300;
    view->RefreshMemos();
    // The event is built by hand and sent directly, so the paint handler has finished when
    // sendEvent returns.
    QPaintEvent paint(viewWindow->rect());
    QCoreApplication::sendEvent(viewWindow, &paint);
    const gfx::Point anchor{view->leftMargin + 300, marker.top + 5};
    view->EvLButtonDown(0, anchor);
    ASSERT_TRUE(view->dipLine);
    view->EvMouseMove(ui::MK_LBUTTON, {anchor.x + 200, anchor.y + 40});
    // The window's picture is kept from the middle of the drag. A paint that copied the bare image
    // would wipe the dip line and differ from it.
    const QImage dragged = view->ShownWindow().Image();

    QCoreApplication::sendEvent(viewWindow, &paint);
    EXPECT_TRUE(view->ShownWindow().Image() == dragged) << "the dip line stays on the window";
    view->EvLButtonUp(0, {anchor.x + 200, anchor.y + 40});

    view->EvLButtonDblClk(0, {view->leftMargin + 150, view->layout.sectionPlotTop + 80});
    ASSERT_NE(view->MemoEditor(), nullptr);
    auto* editor = viewWindow->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    // Activation and focus take effect through the event loop. The ASSERT after it makes sure the
    // editor had the focus before the paint; without that the last check would prove nothing.
    viewWindow->activateWindow();
    editor->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QCoreApplication::sendEvent(viewWindow, &paint);
    EXPECT_EQ(QApplication::focusWidget(), editor) << "typing goes on in the editor";
}

TEST_F(HorizontalMouse, WindowBeyondANarrowerImageIsLeftBlank)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    // Once with the window showing the image as it stands, once with a dip line drawn on it,
    // the surface it was drawn on then blackened whole.
    for (const bool drawnOn : {false, true}) {
        SCOPED_TRACE(drawnOn ? "drawn on" : "the image as it stands");
        const gfx::Rect marker = view->path.endMarker;
        view->horizontalOffset = marker.left + 5 - 300;
        // The window is filled from the image first, so the second copy runs over a surface that
        // already has a picture on it.
        ASSERT_EQ(view->BlitView(view->leftMargin), 1);
        if (drawnOn) {
            const gfx::Point anchor{view->leftMargin + 300, marker.top + 5};
            view->EvLButtonDown(0, anchor);
            ASSERT_TRUE(view->dipLine);
            view->EvMouseMove(ui::MK_LBUTTON, {anchor.x + 200, anchor.y + 40});
            // Black shows up whatever the next copy leaves untouched, where an old white pixel
            // would hide it.
            gfx::Canvas dc(view->windowSurface);
            dc.FillRect({0, 0, view->windowSurface.Width(), view->windowSurface.Height()},
                        gfx::Brush::Solid(gfx::kBlack));
        }
        // The image ends 200 pixels left of the window's right edge.
        view->horizontalOffset = view->imageWidth - (view->client.right - view->leftMargin) + 200;
        // The image now ends at client.right - 200, so the pixel tested at client.right - 100 lies
        // in the middle of the strip it does not cover.
        ASSERT_EQ(view->BlitView(view->leftMargin), 1);
        EXPECT_EQ(view->ShownWindow().Pixel(view->client.right - 100, 100), gfx::kWhite);
        if (drawnOn)
            view->EvLButtonUp(0, {view->leftMargin + 500, marker.top + 45});
    }
}

TEST_F(HorizontalMouse, TextTypedInTheEditorIsSettledBeforeTheMemoDialogAScrollOrTheClose)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "alpha"), Memo(7000, "bravo"), Memo(7500, "charlie")});
    ASSERT_NE(view, nullptr);
    view->horizontalOffset = view->leftMargin;
    view->RefreshMemos();
    // The memo's place is worked out anew at each call, since deleting and scrolling change both
    // the indexes and the positions. A failed ASSERT in here leaves just the lambda; the test
    // itself goes on.
    const auto typeInto = [&](int i, const std::string& text) {
        const HTEXTEX& memo = view->memos[static_cast<std::size_t>(i)];
        const int32_t windowX = memo.positions[0] - (view->horizontalOffset - view->leftMargin);
        view->EvLButtonDblClk(0, {windowX + 3, memo.positions[1] + 3});
        ASSERT_NE(view->MemoEditor(), nullptr);
        RunDeferredDeletes(); // the editor before goes, or its box would be found
        view->Window()->findChild<QPlainTextEdit*>("1")->setPlainText(QString::fromStdString(text));
    };
    // The texts come from the memo file, not from the view, so they show what was really stored.
    const auto texts = [&] {
        std::vector<std::string> all;
        for (const HTEXTEX& memo : MemoFile())
            all.emplace_back(FixedText(memo.text));
        return all;
    };

    // The dialog deletes the first memo: the editor's index would then name another memo.
    typeInto(2, "charli");
    // The answer to the question about keeping the typed text is queued before the click that
    // brings it up.
    boxes_.Answer(ui::IDYES);
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kDeleteButton);
        d.Press(ui::IDOK);
    });
    const HTEXTEX& first = view->memos[0];
    view->EvRButtonDown(0, {first.positions[0] + 3 - view->horizontalOffset + view->leftMargin,
                            first.positions[1] + 3});
    EXPECT_EQ(view->MemoEditor(), nullptr);
    // "charli" went to the third memo before the first was deleted. Settled after the deletion,
    // index 2 would have pointed past the two memos left.
    EXPECT_EQ(texts(), (std::vector<std::string>{"bravo", "charli"}));

    // After the deletion index 0 is "bravo".
    typeInto(0, "brav");
    boxes_.Answer(ui::IDYES);
    view->EvMouseWheel(-120);
    EXPECT_EQ(view->MemoEditor(), nullptr) << "the image moved under it";
    EXPECT_EQ(texts(), (std::vector<std::string>{"brav", "charli"}));

    // The page to the right is taken back, so that the second memo is at a window position the
    // click can reach.
    view->horizontalOffset = view->leftMargin;
    view->RefreshMemos();
    typeInto(1, "char");
    boxes_.Answer(ui::IDYES);
    // The question has to be asked while the view still exists; after this call it is gone, and
    // the file alone can tell what was kept.
    window->CmViewHorizontal();
    ASSERT_EQ(window->horizontalView.get(), nullptr);
    EXPECT_EQ(texts(), (std::vector<std::string>{"brav", "char"}));
}

// Answers yes to every box; while the first is open it runs what the window's event loop would
// run meanwhile (a scroll bar's repeat).
class ReenteringMessageHost final : public ui::MessageHost {
public:
    // The host puts itself in place for its lifetime and hands back the one it found, so hosts
    // must be destroyed in the reverse order of their creation.
    ReenteringMessageHost() : previous_(ui::SetMessageHost(this)) {}
    ~ReenteringMessageHost() override { ui::SetMessageHost(previous_); }
    // A copy would put the previous host back when it was destroyed, while this one was still
    // meant to answer.
    ReenteringMessageHost(const ReenteringMessageHost&) = delete;
    ReenteringMessageHost& operator=(const ReenteringMessageHost&) = delete;

    int Show(std::string_view, std::string_view, unsigned) override
    {
        // Counted before `meanwhile` runs, so a box opened from inside it adds to the count as
        // well.
        ++shown;
        if (meanwhile) {
            // The function is moved out and the member cleared before the call. A Show reached
            // from inside then finds nothing to run; otherwise it would start the same function
            // again without end. The explicit nullptr is needed because a moved-from std::function
            // may still hold something.
            const std::function<void()> run = std::move(meanwhile);
            meanwhile = nullptr;
            run();
        }
        return ui::IDYES;
    }
    void Beep() override {}

    std::function<void()> meanwhile;
    int shown = 0;

private:
    ui::MessageHost* previous_;
};

TEST_F(HorizontalMouse, AScrollRepeatWhileTheKeepQuestionIsOpenAsksOnceAndStoresOnce)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    // The 1000 pixels leave room for several steps to the left, so the end of the range cannot
    // hide extra ones.
    view->horizontalOffset = view->leftMargin + 1000;
    view->RefreshMemos();
    view->EvLButtonDblClk(0, {view->leftMargin + 150, view->layout.sectionPlotTop + 80});
    ASSERT_NE(view->MemoEditor(), nullptr);
    RunDeferredDeletes();
    view->Window()->findChild<QPlainTextEdit*>("1")->setPlainText("typed");

    ReenteringMessageHost host;
    // These two scrolls arrive while the first is still waiting for its answer. They must neither
    // ask again, store again nor move the view.
    host.meanwhile = [&] {
        view->EvHScroll(ui::SB_LINELEFT, 0);
        view->EvHScroll(ui::SB_LINELEFT, 0);
    };
    view->EvHScroll(ui::SB_LINELEFT, 0);

    EXPECT_EQ(Value(host.shown), 1) << "one question";
    EXPECT_EQ(view->MemoEditor(), nullptr);
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 1u) << "stored once";
    EXPECT_EQ(FixedText(file[0].text), "typed");
    // One line step is 200 pixels: 1000 - 200 = 800. Had the two inner scrolls counted as well, it
    // would be 400.
    EXPECT_EQ(view->horizontalOffset, view->leftMargin + 800) << "the one step asked for";
}

TEST_F(HorizontalMouse, AMemoDraggedToTheWindowsRightEdgeIsDroppedWhereThePointerLeft)
{
    HTEXTEX placed = Memo(7000, "dragged right");
    placed.positions[1] = 300;
    HorzDlg* view = OpenWithMemos({placed});
    ASSERT_NE(view, nullptr);
    // The offset stops 400 pixels short of 7000 ft, so the memo is in the window with room to be
    // dragged to the right.
    view->horizontalOffset = view->leftMargin + (7000 - view->firstMd) * view->scale - 400;
    view->RefreshMemos();
    const HTEXTEX& memo = view->memos[0];
    const gfx::Point grab{memo.positions[0] - (view->horizontalOffset - view->leftMargin) + 3,
                          memo.positions[1] + 3};
    // A press with Ctrl on a memo picks it up; the point is 3 pixels inside its frame.
    view->EvLButtonDown(ui::MK_CONTROL, grab);
    ASSERT_TRUE(view->memoDrag);

    // Ten pixels from the right edge ends the drag by itself: no button release is sent.
    view->EvMouseMove(ui::MK_LBUTTON | ui::MK_CONTROL, {view->client.right - 10, grab.y});
    EXPECT_FALSE(view->memoDrag) << "the drag ends at the edge";
    const int32_t depth = MemoFile().at(0).depth;
    // The drop may be no deeper than the point 50 pixels inside the edge, 10 ft short of it at
    // scale 5. That keeps the memo within reach of the pointer.
    EXPECT_LE(depth, view->MdAtX(view->client.right - 50));
    EXPECT_GT(depth, 7000) << "moved right, and still in the window";
    // A depth counted back from the end of the log would ignore where the pointer was.
    EXPECT_NE(depth, view->lastMd - 50);
}

TEST_F(HorizontalMouse, ADrawFromBelowEveryStationIsRefusedAndTheViewStays)
{
    HorzDlg* view = OpenWithDrawFrom(5900);
    ASSERT_NE(view, nullptr);
    const int32_t x = view->leftMargin - 30;
    int32_t y = view->layout.sectionPlotTop + 1;
    // The search stops at the plot's bottom even if the depth is not reached, so the ASSERT after
    // it has to confirm that it was.
    while (view->TvdAtY(y, x) <= 6045 && y < view->layout.sectionPlotBottom)
        ++y;
    ASSERT_GT(view->TvdAtY(y, x), 6045) << "below the deepest station (6040)";
    // Beeps made earlier must not count, so the number is taken before the click and a rise of one
    // is expected.
    const int beeps = boxes_.Beeps();

    view->EvLButtonDown(ui::MK_CONTROL, {x, y});
    EXPECT_EQ(boxes_.Beeps(), beeps + 1);
    EXPECT_EQ(Value(ReadStateFile("lat").drawFrom), 5900) << "the file keeps the depth it had";
    window->CmViewHorizontal();
    ASSERT_EQ(window->horizontalView.get(), nullptr);
    // The new view starts from the state file, so opening it shows that the refused click left
    // nothing there that stops the well from opening.
    EXPECT_NE(OpenView(), nullptr) << "the well opens again";
}

TEST_F(HorizontalMouse, AFiveInchViewOpensAgainWhereItWasScrolled)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    view->EvMouseWheel(-120);
    view->EvMouseWheel(-120);
    // The offset is copied out because the view it belongs to is closed before the comparison.
    const int32_t scrolled = view->horizontalOffset;
    EXPECT_EQ(window->horizontalViewScaleMode, 1);
    window->CmViewHorizontal();
    RunDeferredDeletes();
    window->CmViewHorizontal();
    // The pointer is fetched again: the old one belonged to the closed view.
    view = window->horizontalView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->horizontalOffset, scrolled);
}

TEST_F(HorizontalMouse, TheMemoEditorOpensWithAnEmptyClipboard)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    window->siteProfile = 10;
    QGuiApplication::clipboard()->setText("copied elsewhere");
    // This makes sure the clipboard really took the text; if it had not, the check for an empty
    // one at the end would pass by itself.
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "copied elsewhere");

    view->EvLButtonDblClk(0, PlotPoint(*view, 7300, 80));
    ASSERT_NE(view->MemoEditor(), nullptr);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(HorizontalMouse, TheScrollBarsEndsAreTheOffsetsEndsAndTheThumbFollowsEachStep)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    auto* bar = view->Window()->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    const int32_t margin = view->leftMargin;
    const int32_t most = view->imageWidth - view->client.right;
    ASSERT_GT(most, margin + 1000);

    view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange);
    EXPECT_EQ(view->horizontalOffset, most) << "the thumb at the bar's end shows the image's end";
    // Thumb and offset both start at the margin, one ending at kScrollRange and the other at
    // `most`. With a margin of 200, a range of 1000 and a `most` of 5200, thumb 600 gives offset
    // 2700. The 2 pixels allow for whole-number rounding.
    view->EvHScroll(ui::SB_THUMBPOSITION, (margin + HorzDlg::kScrollRange) / 2);
    EXPECT_NEAR(view->horizontalOffset, (margin + most) / 2, 2) << "halfway is halfway";

    // The offset is set behind the bar's back, so the thumb can be right afterwards only if the
    // scroll step moves it.
    view->horizontalOffset = margin;
    view->EvHScroll(ui::SB_PAGERIGHT, 0);
    EXPECT_EQ(view->horizontalOffset, margin + 500);
    EXPECT_EQ(bar->value(), view->ThumbOfOffset()) << "the thumb is where the view now stands";
    EXPECT_GT(bar->value(), margin);
    // A line step of 200 would end 100 past the limit, so this one is cut short, and the thumb has
    // to stand at the very end of the bar.
    view->horizontalOffset = most - 100;
    view->EvHScroll(ui::SB_LINERIGHT, 0);
    EXPECT_EQ(view->horizontalOffset, most);
    EXPECT_EQ(bar->value(), HorzDlg::kScrollRange) << "at the image's end, the bar's end";
}

TEST_F(HorizontalMouse, ARightClickShowsTheStationUnderItAndASecondOneHidesIt)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    window->reports.officeEditMode = false;
    // The figures in brackets are the elevation less the depth: 1500 - 6500 = -5000 and 1500 -
    // 6010 = -4510.
    window->kbElevation = 1500;
    view->horizontalOffset = view->leftMargin;
    const int32_t x = WindowX(*view, 6500);

    view->EvRButtonDown(0, {x, 300});
    ASSERT_TRUE(view->StationInfoShown());
    const std::string text = view->StationInfoText();
    EXPECT_EQ(text.rfind(" MD=6500 (-5000)\n INCL=88.00\n AZM=90.00\n TVD=6010.00 (-4510.00)\n"
                         "  VS=1500.00\n",
                         0),
              0u)
        << text;

    view->EvRButtonDown(0, {x, 300});
    EXPECT_FALSE(view->StationInfoShown());
}

TEST_F(HorizontalMouse, AClickedPictureGoesToTheOpenerAsOnePath)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(sys::CreateFolders(temp_.File("pictures")));
    // The name is appended to the folder as it stands, so the folder has to end in a slash.
    window->pictureFolder = temp_.File("pictures") + "/";
    // The blank and the semicolon would split the name if it went through a shell's command line.
    // It has to arrive as one argument.
    const std::string name = "a b;rm x.jpg";
    temp_.WriteBytes("pictures/" + name, "jpeg");
    view->visiblePictures = {{7000, name}};
    // The marker is in image pixels, one for the one picture listed. The click is aimed at image
    // point 1005, 105 inside it and turned into a window x by the offset and the margin.
    view->pictureMarkers = {{1000, 100, 1020, 120}};
    const RecordingOpener opener(temp_);
    // The recording opener must be set up before the click, which hands the picture over at once.
    ASSERT_TRUE(opener.Configure());

    view->EvLButtonDown(0, {1005 - view->horizontalOffset + view->leftMargin, 105});

    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{window->pictureFolder + name});
}

} // namespace
