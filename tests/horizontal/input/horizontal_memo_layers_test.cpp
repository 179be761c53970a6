// Memos and description boxes drawn into the horizontal view's image, read back pixel by pixel:
// where a memo's box stands by its switches, the scales it shows at, and the description boxes
// kept clear of the well path.
#include <array>
#include <cstring>

#include "horizontal/LevelTrace.h"
#include "horizontal/input/HorizontalEditFixture.h"
#include "platform/gfx/Canvas.h"
#include "support/PackedValue.h"

namespace {

// A strong green that the tests count as the trace of a memo's background, so a pixel of exactly
// this colour means that a memo was filled there.
constexpr gfx::Color kMemoFill = gfx::Rgb(0, 200, 0);

// The drawing tests share one filled memo, a pixel count over the place where it stands, and a
// scroll to that place. The count reads the part of the view that the images hold, so a test
// scrolls with ShowMemoDepth before it calls FillPixels.
class HorizontalMemoLayers : public HorizontalEditTest {
protected:
    static HTEXTEX FilledMemo(uint8_t oneInch)
    {
        // The array positions holds left, top, right and bottom in that order. A test gives the
        // top alone; the view works out the other three from the depth, the text and the font when
        // it lays the memo out.
        HTEXTEX memo = Memo(7000, "first line\r\nsecond");
        memo.positions[1] = 300;
        memo.drawRectangle = 1;
        memo.backgroundColour = kMemoFill;
        memo.drawOnOneInch = oneInch;
        return memo;
    }

    // Fill pixels in the band where memo 0 stands at 7000 ft, of the working image or its clean
    // copy (both hold the window's part of the view).
    static int FillPixels(const gfx::Bitmap& image, const HorzDlg& view)
    {
        // The memo's left edge in view coordinates: with a first depth of 6000 and 5 pixels a
        // foot, 7000 ft stands 5000 pixels right of the left margin. The rows from 295 to 359
        // begin just above the memo's top of 300.
        const int32_t left = view.leftMargin + (7000 - view.firstMd) * view.scale;
        int count = 0;
        for (int32_t x = left; x < left + 120; ++x)
            for (int32_t y = 295; y < 360; ++y)
                count += HeldPixel(view, image, x, y) == kMemoFill ? 1 : 0;
        return count;
    }

    // Scrolls the view until the window shows 7000 ft, where the memos stand.
    static void ShowMemoDepth(HorzDlg& view)
    {
        // The offset stops 100 pixels short of the memo's depth, so the box begins inside the
        // window and not on its edge. KeepOffsetOnImage follows at once, since the offset was set
        // past the view's own scrolling.
        view.horizontalOffset = view.MdX(7000) - 100;
        view.KeepOffsetOnImage();
        // A fatal assertion needs a function that returns void, and it leaves this helper alone:
        // the calling test runs on after a failure here.
        ASSERT_EQ(view.BlitView(view.leftMargin), 1);
    }
};

TEST_F(HorizontalMemoLayers, AMemoIsFilledOnTheWorkingImageOnlyAndOnTwoInchesWhenAskedTo)
{
    HorzDlg* view = OpenWithMemos({FilledMemo(0)});
    ASSERT_NE(view, nullptr);
    ShowMemoDepth(*view);
    EXPECT_GT(FillPixels(view->workingImage, *view), 200);
    EXPECT_EQ(FillPixels(view->cleanImage, *view), 0) << "the clean copy has no memos";
    const HTEXTEX& memo = view->memos[0];
    // Two text lines of equal height plus 2 pixels: lines of 15 pixels would give 32, and 32 - 2
    // divides evenly by the two lines.
    const int32_t height = memo.positions[3] - memo.positions[1];
    EXPECT_EQ(Value(memo.positions[0]), view->leftMargin + (7000 - view->firstMd) * 5);
    EXPECT_EQ((height - 2) % 2, 0) << "two lines and 2 pixels";

    // The same command opens and closes the view. The deferred deletion has to run before the next
    // opening, and both the old view pointer and the memo reference taken from it are done with
    // from here on.
    window->CmViewHorizontal();
    RunDeferredDeletes();
    view = OpenView(4);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->scale, 2);
    ShowMemoDepth(*view);
    EXPECT_EQ(FillPixels(view->workingImage, *view), 0) << "not for the one and two inch views";

    window->CmViewHorizontal();
    RunDeferredDeletes();
    // Written while the view is closed, so that the next opening reads the changed switch from the
    // file. Text, depth and top stay the same, which leaves the switch as the sole cause of the
    // fill.
    WriteMemoFile({FilledMemo(1)});
    view = OpenView(4);
    ASSERT_NE(view, nullptr);
    ShowMemoDepth(*view);
    EXPECT_GT(FillPixels(view->workingImage, *view), 100) << "DRAW ON ONE INCH";
}

TEST_F(HorizontalMemoLayers, AViewWithoutMemosKeepsOneImageAndTheFirstMemoTakesTheCleanCopy)
{
    HorzDlg* view = OpenWithMemos({});
    ASSERT_NE(view, nullptr);
    ShowMemoDepth(*view);
    EXPECT_TRUE(view->cleanImage.IsNull()) << "nothing drawn over the render, nothing to keep";

    // The list and its count are separate fields, so both are set before the refresh.
    view->memos = {FilledMemo(0)};
    view->memoCount = 1;
    view->RefreshMemos();
    EXPECT_GT(FillPixels(view->workingImage, *view), 200);
    ASSERT_FALSE(view->cleanImage.IsNull());
    EXPECT_EQ(FillPixels(view->cleanImage, *view), 0) << "the copy was taken before the memo";

    // Moved away, the memo leaves nothing of itself where it stood.
    view->memos[0].depth = 7600;
    // The refresh has to put the clean copy back before it draws. The new place is 600 ft away,
    // 3000 pixels at 5 pixels a foot, far outside the 120 columns counted, so green found here
    // could only be left over from the old place.
    view->RefreshMemos();
    EXPECT_EQ(FillPixels(view->workingImage, *view), 0);
}

TEST_F(HorizontalMemoLayers, AMemoWithoutABackgroundColourIsFilledWhiteAfterAColouredOne)
{
    HTEXTEX plain = Memo(7300, "no colour");
    plain.positions[1] = 300;
    plain.drawRectangle = 1;
    // The coloured memo comes first, so a fill colour carried over from one memo to the next would
    // show in the second box.
    HorzDlg* view = OpenWithMemos({FilledMemo(0), plain});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->memoCount, 2);
    const HTEXTEX& drawn = view->memos[1];
    const gfx::Bitmap image = WholeView(*view);
    int coloured = 0;
    int white = 0;
    // The bounds leave out the outermost pixels, where the rectangle's line runs. The count of
    // white pixels also proves that the box has an inside: with an empty box the count of green
    // ones would be zero for nothing.
    for (int32_t x = drawn.positions[0] + 1; x < drawn.positions[2] - 1; ++x)
        for (int32_t y = drawn.positions[1] + 1; y < drawn.positions[3] - 1; ++y) {
            coloured += image.Pixel(x, y) == kMemoFill ? 1 : 0;
            white += image.Pixel(x, y) == gfx::kWhite ? 1 : 0;
        }
    EXPECT_EQ(coloured, 0) << "not the first memo's fill";
    EXPECT_GT(white, 100);
}

TEST_F(HorizontalMemoLayers, AMemoAboveTheDrawFromDepthCannotBeClickedAndKeepsItsTop)
{
    HTEXTEX shallow = FilledMemo(0);
    HorzDlg* view = OpenWithMemos({shallow, Memo(7500, "deeper")});
    ASSERT_NE(view, nullptr);
    // The depth of 7200 falls between the memos at 7000 and 7500, so the redraw hides the first
    // and keeps the second.
    view->drawFromDepth = 7200;
    ASSERT_EQ(view->DrawMemos(0, false), 1);
    const HTEXTEX& hidden = view->memos[0];
    EXPECT_EQ(Value(hidden.positions[0]), 0);
    EXPECT_EQ(Value(hidden.positions[2]), 0) << "no frame to click";
    EXPECT_EQ(Value(hidden.positions[1]), 300) << "its place when it shows again";
    // The hidden memo goes through the file as well. A top cleared by hiding would be stored as 0,
    // and a memo with a top of 0 is placed anew below the gas track.
    ASSERT_EQ(view->WriteMemos(view->memos, view->memoCount), 1);
    EXPECT_EQ(Value(MemoFile()[0].positions[1]), 300);
}

TEST_F(HorizontalMemoLayers, TheFontSizeAndBoldSetTheBoxOfTheText)
{
    // Sizes 0 to 4 of one text, then size 2 in bold.
    std::vector<HTEXTEX> memos;
    // The loop's last turn, 5, is not a font size but the bold variant of size 2. The text is the
    // same throughout, so differences between boxes come from the font alone.
    for (int32_t size = 0; size <= 5; ++size) {
        HTEXTEX memo = Memo(6500 + 200 * size, "Sandstone, grey");
        memo.positions[1] = 300;
        memo.fontSize = size == 5 ? 2 : size;
        memo.bold = size == 5 ? 1 : 0;
        memos.push_back(memo);
    }
    HorzDlg* view = OpenWithMemos(memos);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->memoCount, 6);
    const auto height = [&](int i) {
        const HTEXTEX& memo = view->memos[static_cast<std::size_t>(i)];
        return memo.positions[3] - memo.positions[1];
    };
    const auto width = [&](int i) {
        const HTEXTEX& memo = view->memos[static_cast<std::size_t>(i)];
        return memo.positions[2] - memo.positions[0];
    };
    EXPECT_EQ(height(0), height(2)) << "no size is MEDIUM's 12";
    EXPECT_LT(height(1), height(2));
    EXPECT_LT(height(2), height(3));
    EXPECT_LT(height(3), height(4));
    EXPECT_GT(width(5), width(2)) << "bold is wider";
    // The expected box is measured with the view's own canvas and not written as fixed numbers, so
    // it holds for whatever metrics the font has. The font is a copy of the template, set to the
    // height of LARGE at normal weight, and the canvas is closed again after measuring.
    gfx::Canvas& dc = view->ImageDc();
    gfx::Font font = view->fontTemplate;
    font.height = -16;
    font.weight = 400;
    dc.SetFont(font);
    const int32_t lineHeight = dc.GetTextMetrics().height;
    const int32_t textWidth = dc.TextExtent("Sandstone, grey").cx;
    view->CloseImageDc();
    EXPECT_EQ(height(4), lineHeight + 2) << "one line of LARGE and 2 pixels";
    EXPECT_EQ(width(4), textWidth + window->charWidth) << "the text and one layout unit";
}

// One memo for each way of placing a box, with the last two telling a missing top from a given
// one: a top of 0 counts as not placed and goes 20 pixels below the gas track, while 300 is kept.
TEST_F(HorizontalMemoLayers, TheSwitchesPlaceTheBoxOnTheBottomOrBelowTheGasTrack)
{
    HTEXTEX bottom = Memo(6500, "bottom");
    bottom.bottom = 1;
    HTEXTEX ending = Memo(7000, "ends here");
    ending.bottomEnd = 1;
    HTEXTEX described = Memo(7500, "described");
    described.isDescription = 1;
    HTEXTEX topped = Memo(8000, "topped");
    topped.option = 1;
    const HTEXTEX unplaced = Memo(8300, "never placed");
    HTEXTEX placed = Memo(8600, "placed");
    placed.positions[1] = 300;
    HorzDlg* view = OpenWithMemos({bottom, ending, described, topped, unplaced, placed});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->memoCount, 6);
    const HorizontalTrackLayout& l = view->layout;
    // A copy of a memo's frame: its packed fields are read through no pointer of their own.
    const auto frame = [&](int i) {
        std::array<int32_t, 4> copy{};
        std::memcpy(copy.data(), view->memos[static_cast<std::size_t>(i)].positions, sizeof copy);
        return copy;
    };

    EXPECT_EQ(Value(frame(0)[3]), l.sectionPlotBottom);
    EXPECT_EQ(Value(frame(1)[3]), l.sectionPlotBottom);
    EXPECT_EQ(Value(frame(1)[2]), view->leftMargin + (7000 - view->firstMd) * 5)
        << "the box ends at the memo's depth";
    EXPECT_EQ(Value(frame(2)[1]), l.gasBottom + 20);
    EXPECT_EQ(Value(frame(3)[1]), l.gasBottom + 20);
    EXPECT_EQ(Value(frame(4)[1]), l.gasBottom + 20) << "not over the curves at the top";
    EXPECT_EQ(Value(frame(5)[1]), 300);
    // Whichever rule placed the box, its corner rectangle follows the lower right of the frame.
    // With a character width of 8 and a right edge of 500, it spans x 484 to 500.
    for (int i = 0; i < 6; ++i) {
        const gfx::Rect corner = view->memoCorners[static_cast<std::size_t>(i)];
        EXPECT_EQ(corner.right, Value(frame(i)[2])) << i;
        EXPECT_EQ(corner.bottom, Value(frame(i)[3])) << i;
        EXPECT_EQ(corner.Width(), 2 * window->charWidth) << i;
    }
}

TEST_F(HorizontalMemoLayers, ADescriptionStandsInTheTextTrackAndAMemoLeftOfThePlotIsNotDrawn)
{
    HorzDlg* view = OpenWithMemos({});
    ASSERT_NE(view, nullptr);
    // The first opening serves to learn where the plot begins, which the second memo's depth
    // depends on. The state file is changed after the closing, because closing stores the view's
    // own state and would write over an earlier change.
    const int32_t firstMd = view->firstMd;
    window->CmViewHorizontal();
    RunDeferredDeletes();
    HORZSTATE state = ReadStateFile("lat");
    state.drawTextInOwnTrack = 1;
    WriteStateFile(state, "lat");
    HTEXTEX described = FilledMemo(0);
    described.isDescription = 1;
    HTEXTEX leftOfPlot = FilledMemo(0);
    // Four feet before the first depth is 20 pixels left of the margin at 5 pixels a foot, inside
    // the columns searched at the end.
    leftOfPlot.depth = firstMd - 4;
    WriteMemoFile({leftOfPlot, described});
    view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->memoCount, 2);
    // This rules out the other reason for a memo to be missing: it was not passed over by depth,
    // so its absence from the image comes from its position.
    ASSERT_EQ(view->firstDrawnMemo, 0) << "the memo left of the plot is below the draw-from depth";

    const HorizontalTrackLayout& l = view->layout;
    ASSERT_GT(l.textTrackBottom - l.textTrackTop, 10);
    const gfx::Bitmap image = WholeView(*view);
    // Six pixels right of the box's left edge, to keep the probe off the edge itself.
    const int32_t x = view->leftMargin + (7000 - firstMd) * view->scale + 6;
    EXPECT_EQ(image.Pixel(x, l.textTrackBottom - 3), kMemoFill) << "filled down the text track";
    const int32_t frameTop = Value(view->memos[1].positions[1]);
    EXPECT_EQ(frameTop, l.gasBottom + 20) << "the stored frame stays";
    int frameFill = 0;
    for (int32_t py = frameTop; py < frameTop + 20; ++py)
        frameFill += image.Pixel(x, py) == kMemoFill ? 1 : 0;
    EXPECT_EQ(frameFill, 0) << "nothing where its frame stands";
    int leftFill = 0;
    for (int32_t px = view->leftMargin - 30; px < view->leftMargin + 60; ++px)
        for (int32_t py = 295; py < 360; ++py)
            leftFill += image.Pixel(px, py) == kMemoFill ? 1 : 0;
    EXPECT_EQ(leftFill, 0) << "a box whose left is not right of the left margin is not drawn";
}

TEST_F(HorizontalMemoLayers, OverCustomTracksABoxInTheirBandIsDrawnBelowItAndKeepsItsFrame)
{
    HTEXTEX high = FilledMemo(0);
    high.positions[1] = 20;
    HorzDlg* view = OpenWithMemos({high});
    ASSERT_NE(view, nullptr);
    // The band is switched on by hand after the layout, so the memo already has its frame at 20,
    // inside the band's 60 pixels, when the restore draws it again.
    view->settings.drawCustomTracks = 1;
    view->layout.customTracksHeight = 60;
    view->RestoreCleanImage();

    const HTEXTEX& memo = view->memos[0];
    const int32_t height = memo.positions[3] - memo.positions[1];
    // A box lower than 60 pixels ends above 80, where the moved one begins, so the two probes
    // cannot hit the same box. With a height of 32 they read rows 96 and 36.
    ASSERT_LT(height, 60);
    EXPECT_EQ(Value(memo.positions[1]), 20) << "the stored frame keeps its place";
    const int32_t x = memo.positions[2] - 4; // right of the text, inside the box
    const gfx::Bitmap image = WholeView(*view);
    EXPECT_EQ(image.Pixel(x, 80 + height / 2), kMemoFill) << "moved down by the band's height";
    EXPECT_NE(image.Pixel(x, 20 + height / 2), kMemoFill);
}

TEST_F(HorizontalMemoLayers, ABoxIsPushedBelowThePathAlsoWhereThePathEndsInsideIt)
{
    HorzDlg* view = OpenWithMemos({});
    ASSERT_NE(view, nullptr);
    // A level path at y 200 from x 100 to 199.
    view->path.trace = LevelTrace(100, {100, 200});
    struct PushCase {
        const char* name;
        gfx::Rect box;
        int32_t top;
    };
    // Boxes are left, top, right, bottom. A box that meets the path at y 200 ends with its top 30
    // pixels below it: 190 moves to 230. In the second case the path covers columns 150 to 199 and
    // the rest of the box has none, which must neither stop the push nor read beyond the trace.
    const PushCase cases[] = {
        {"the path runs through", {120, 190, 180, 220}, 230},
        {"the path ends inside", {150, 190, 250, 220}, 230},
        {"the path passes below", {120, 100, 180, 150}, 100},
        {"no path under the box", {300, 190, 350, 220}, 190},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::Rect box = c.box;
        view->PushBoxBelowPath(box);
        EXPECT_EQ(box.top, c.top);
        EXPECT_EQ(box.Height(), c.box.Height());
    }
}

TEST_F(HorizontalMemoLayers, ADescriptionRunBeginningWithATildeIsBoxedClearOfThePath)
{
    WellBuilder well = SteepLateral();
    // Two neighbouring records form one run, and the tilde on its first record asks for the box.
    // The pair at 7500 is the same without a tilde, as the counterpart.
    SetFixedText(well.At(6150).description, "~Sandstone");
    SetFixedText(well.At(6152).description, "grey, fine");
    SetFixedText(well.At(7500).description, "no tilde");
    SetFixedText(well.At(7502).description, "not boxed");
    Open(well, "lat");
    // The path gets a colour of its own because the search below looks for black; a black path
    // could be taken for a box's edge.
    window->colourTable[colour_item::kWellTrack].colour = gfx::Rgb(200, 0, 200);
    window->InitColourTable(0);
    window->reports.officeEditMode = true;
    ASSERT_NE(OpenView(), nullptr);
    window->CmViewHorizontal();
    RunDeferredDeletes();
    HORZSTATE state = ReadStateFile("lat");
    state.drawDescriptions = 1;
    WriteStateFile(state, "lat");
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);

    const gfx::Bitmap image = WholeView(*view);
    const int32_t plainTop = view->layout.sectionPlotTop + 20;
    // Looks down one column for the box's upper line and gives its row, or -1 when there is none.
    // Two black pixels 10 apart in the same row are required, so that a single stroke of a letter
    // is less likely to pass for the line.
    const auto topEdge = [&](int32_t md) {
        const int32_t x = view->MdX(static_cast<float>(md)) + 1;
        for (int32_t y = plainTop; y < view->layout.sectionPlotBottom; ++y)
            if (image.Pixel(x, y) == gfx::kBlack && image.Pixel(x + 10, y) == gfx::kBlack)
                return y;
        return -1;
    };
    const gfx::Point start = view->path.trace.Front();
    // The trace holds one point for each pixel column from its first point on, so the distance in
    // x is the index: with a start at 100, x 850 is point 750.
    const auto pathY = [&](int32_t md) {
        return view->path.trace
            .At(static_cast<std::size_t>(view->MdX(static_cast<float>(md)) - start.x))
            .y;
    };
    // Both bounds are needed for the test to mean anything: the path has to cross the 30 pixels
    // below the first place, or there would be no reason to push the box.
    ASSERT_GT(pathY(6150), plainTop) << "the path runs through the box's first place";
    ASSERT_LT(pathY(6150), plainTop + 30);

    const int32_t top = topEdge(6150);
    ASSERT_GT(top, 0) << "a box at 6150 ft";
    EXPECT_GT(top, plainTop) << "pushed down";
    EXPECT_EQ((top - plainTop) % 10, 0) << "in 10-pixel steps";
    // With a first place of 220 and the path at 235, the top must be at least 265, and the first
    // 10-pixel step that reaches it is 270.
    EXPECT_GE(top, pathY(6150) + 30);
    EXPECT_EQ(topEdge(7500), -1) << "a run without a tilde has no box";
}

} // namespace
