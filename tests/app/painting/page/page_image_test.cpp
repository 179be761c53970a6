// The off-screen page image: when it is composed, its size, where it starts, and the marks and
// description line it draws differently from the window.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "support/painting/PaintFixture.h"
#include "support/painting/TargetDrawing.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// A page with nothing but what the case under test draws: no grid bitmaps, every switch off, the
// first paint done.
class PageImageTest : public PaintTest {
protected:
    void OpenBareWell(int32_t endDepth = 3000)
    {
        OpenWell(endDepth);
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(0); });
        window.firstPaintPending = false;
    }

    void Compose(int32_t top)
    {
        window.windowTopDepth = top;
        window.ComposePageImage();
    }

    void SetDescription(int32_t depth, const char* text)
    {
        EditRecords((depth - 2) / 2, 1, [text](RECORD& r) {
            std::memset(r.description, 0, sizeof r.description);
            std::strncpy(r.description, text, sizeof r.description - 1);
        });
    }

    // True when the two images give the colour to the same pixels of the rectangle.
    static bool SameColourPixels(const gfx::Bitmap& a, const gfx::Bitmap& b, gfx::Color colour,
                                 const gfx::Rect& r)
    {
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                if ((a.Pixel(x, y) == colour) != (b.Pixel(x, y) == colour))
                    return false;
        return true;
    }

    static bool HasColour(const gfx::Bitmap& image, gfx::Color colour, const gfx::Rect& r)
    {
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                if (image.Pixel(x, y) == colour)
                    return true;
        return false;
    }
};

// ---- When the image is composed: never while drilling, before the first paint, during a LAS
// import or while a log image is rendered; the pending composition is dropped all the same.

struct DeclineCase {
    const char* name;
    bool drilling;
    bool firstPaintPending;
    bool lasImport;
    bool imageRender;
};

class DeclineTest : public PageImageTest, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(DeclineTest, NoImageAndThePendingFlagIsCleared)
{
    const DeclineCase c = GetParam();
    OpenBareWell();
    window.drillingMode = c.drilling;
    window.firstPaintPending = c.firstPaintPending;
    window.las.lasImportRunning = c.lasImport;
    std::optional<ImageDrawing> logImage;
    if (c.imageRender)
        logImage.emplace(window);
    window.renderPending = true;
    Compose(1000);
    EXPECT_TRUE(window.pageImage.IsNull());
    EXPECT_FALSE(window.renderPending);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, DeclineTest,
    ::testing::Values(DeclineCase{"drilling", true, false, false, false},
                      DeclineCase{"firstPaint", false, true, false, false},
                      DeclineCase{"lasImport", false, false, true, false},
                      DeclineCase{"imageRender", false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageImageTest, TheCompressedCompositionDeclinesWhileDrilling)
{
    OpenBareWell();
    window.scaleMode = 3;
    window.drillingMode = true;
    Compose(1000);
    EXPECT_TRUE(window.pageImage.IsNull());
    EXPECT_EQ(window.windowTopDepth, 1000) << "a declined image leaves the top alone";
}

// ---- Size: the five-inch page with its top band; the compressed page two units wider and 18
// rows deeper than the window, whose row count stays as it was.

struct SizeCase {
    int mode;
    int32_t extraUnits;                   // unit widths beyond the log width
    int32_t extraRows;                    // rows beyond the window's
    bool topBand;                         // the log top y is part of the height
};

class ImageSizeTest : public PageImageTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ImageSizeTest, TheImageHoldsThePage)
{
    const SizeCase c = GetParam();
    OpenBareWell();
    window.scaleMode = c.mode;
    window.visibleRows = 40;
    window.renderPending = true;
    Compose(1000);
    const int32_t h = window.rowHeight;
    ASSERT_FALSE(window.pageImage.IsNull());
    EXPECT_EQ(window.pageImage.Width(), window.logWidth + c.extraUnits * window.charWidth);
    EXPECT_EQ(window.pageImage.Height(), (40 + c.extraRows) * h + (c.topBand ? window.logTopY : 0));
    EXPECT_EQ(window.visibleRows, 40);
    EXPECT_FALSE(window.renderPending);
}

INSTANTIATE_TEST_SUITE_P(Modes, ImageSizeTest,
                         ::testing::Values(SizeCase{1, 0, 0, true}, SizeCase{3, 2, 18, false},
                                           SizeCase{4, 2, 18, false}));

// ---- Where the image starts.

struct ImageTopCase {
    int mode;
    int32_t fileStart;
    int32_t top;
    int32_t composed;
};

class ImageTopTest : public PageImageTest, public ::testing::WithParamInterface<ImageTopCase> {};

TEST_P(ImageTopTest, TheImageStartsAtItsOwnTop)
{
    const ImageTopCase c = GetParam();
    OpenBareWell();
    window.scaleMode = c.mode;
    window.startDepth = c.fileStart;
    Compose(c.top);
    EXPECT_EQ(window.windowTopDepth, c.composed);
}

INSTANTIATE_TEST_SUITE_P(
    Tops, ImageTopTest,
    ::testing::Values(ImageTopCase{1, 2, 2990, 2940}, ImageTopCase{1, 2, 1001, 1001},
                      ImageTopCase{1, 200, 0, 200}, ImageTopCase{3, 1235, 1245, 1250},
                      ImageTopCase{3, 1235, 1247, 1250}, ImageTopCase{3, 1235, 1240, 1240},
                      ImageTopCase{3, 2, 1234, 1230}, ImageTopCase{3, 2, 2900, 2800},
                      ImageTopCase{4, 2, 2900, 2850}, ImageTopCase{4, 2, 2849, 2840}));

// ---- The depth column of a page that ends at the well's depth: the composed image numbers and
// lines the last drawn row as the window does.

TEST_F(PageImageTest, AtTheWellsDepthTheImageAndTheWindowAgreeOnTheLastRow)
{
    OpenWell(3000);
    window.firstPaintPending = false;
    PaintAt(2940);
    Compose(2940);
    ASSERT_EQ(window.windowTopDepth, 2940);
    const gfx::Bitmap& image = window.pageImage;
    const int32_t h = window.rowHeight;
    const int32_t lastRowTop = window.logTopY + (3000 - 2940 - 2) / 2 * h;
    const gfx::Rect column{window.depthTrackX, lastRowTop - 2 * h, window.porTrackX,
                           std::min(lastRowTop + 2 * h, image.Height())};
    for (int32_t y = column.top; y < column.bottom; ++y)
        for (int32_t x = column.left; x < column.right; ++x)
            ASSERT_EQ(image.Pixel(x, y), page.Pixel(x, y)) << x << "," << y;
}

// ---- The rows: a connection's "_c" one pixel lower than on screen whatever the ROP switch.

class ConnectionMarkTest : public PageImageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ConnectionMarkTest, EventOneWritesItsMarkAtTheComposedPlace)
{
    OpenBareWell();
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, GetParam() ? 1 : 0));
    Compose(1000);
    const gfx::Bitmap without = window.pageImage.Clone();
    EditRecords((1010 - 2) / 2, 1, [](RECORD& r) { r.rigEvent = 1; });
    Compose(1000);
    const gfx::Bitmap& with = window.pageImage;

    const gfx::Color colour = window.colourTable[colour_item::kLagText].colour;
    const int32_t x = window.depthTrackX + 2;
    const int32_t y = window.logTopY + (1010 - 1000 - 2) / 2 * window.rowHeight;
    gfx::Bitmap expected(with.Width(), with.Height(), gfx::kWhite);
    {
        gfx::Canvas dc(expected);
        dc.SetTextColor(colour);
        dc.TextOut(x, y + 3, "_c");
    }
    const gfx::Rect around{x - 10, y - 10, x + 60, y + 3 * window.rowHeight};
    int marked = 0;
    for (int32_t j = around.top; j < around.bottom; ++j) {
        for (int32_t i = around.left; i < around.right; ++i) {
            const bool inMark = expected.Pixel(i, j) == colour;
            marked += inMark ? 1 : 0;
            if (inMark)
                EXPECT_EQ(with.Pixel(i, j), colour) << i << "," << j;
            else
                EXPECT_EQ(with.Pixel(i, j), without.Pixel(i, j)) << i << "," << j;
        }
    }
    EXPECT_GT(marked, 0);
}

INSTANTIATE_TEST_SUITE_P(RopSwitch, ConnectionMarkTest, ::testing::Bool());

// ---- The description line in the rows: upper-cased, with its leading "~" kept.

TEST_F(PageImageTest, TheDescriptionLineIsUpperCasedWithItsTildeKept)
{
    OpenBareWell();
    window.descriptionLineInRows = true;
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
    const gfx::Color colour = window.colourTable[colour_item::kDescriptions].colour;
    const int32_t y = window.logTopY + (1012 - 1000 - 2) / 2 * window.rowHeight;
    const gfx::Rect band{window.descriptionTrackX, y, window.descriptionTrackX + 300,
                         y + window.rowHeight};
    const auto compose = [&](const char* text) {
        SetDescription(1012, text);
        Compose(1000);
        return window.pageImage.Clone();
    };
    const gfx::Bitmap written = compose("~sh gry sft");
    const gfx::Bitmap upper = compose("~SH GRY SFT");
    const gfx::Bitmap untilded = compose("SH GRY SFT");
    ASSERT_TRUE(HasColour(written, colour, band));
    EXPECT_TRUE(SameColourPixels(written, upper, colour, band));
    EXPECT_FALSE(SameColourPixels(written, untilded, colour, band));
}

// ---- No well.

TEST_F(PageImageTest, NoWellSaysSoAndKeepsTheGrid)
{
    OpenBareWell();
    window.dvwPath.clear();
    Compose(1000);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "NO Data File");
    EXPECT_EQ(messages.Boxes()[0].caption, "ERROR");
    EXPECT_FALSE(window.pageImage.IsNull());
}

TEST_F(PageImageTest, NoWellLeavesTheCompressedImageSilently)
{
    OpenBareWell();
    window.scaleMode = 3;
    window.dvwPath.clear();
    Compose(1000);
    EXPECT_TRUE(window.pageImage.IsNull());
    EXPECT_TRUE(messages.Boxes().empty());
}

} // namespace
