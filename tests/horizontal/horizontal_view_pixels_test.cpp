// The horizontal view's pixels held to the images it drew when they were last looked over: the
// window at the start, middle and end of a lateral at five inches, the first printed bands and the
// saved image file. A change in how the view is drawn must leave every one of them as it was.
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <QString>

#include <string>

#include "horizontal/HorizontalViewFixture.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/VirtualKeys.h"
#include "print/PRINTOPTIONS.h"
#include "support/readback/InkWords.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kFiveInchScaleMode = 2;

class HorizontalViewPixels : public HorizontalViewTest {
protected:
    // A 1,500-ft lateral, a station every 300 ft dropping 4 ft each, gas and a memo on it.
    HorzDlg* OpenLateral()
    {
        WellBuilder well(1000, 7400);
        for (int n = 0; n < 5; ++n) {
            const float md = 6000.0f + 300.0f * static_cast<float>(n);
            well.Survey({.md = md, .tvd = 6000.0f + 4.0f * static_cast<float>(n),
                         .inclination = 89, .azimuth = 90, .verticalSection = md - 5000,
                         .dogLeg = 1});
        }
        for (int32_t depth = 6000; depth <= 7400; depth += 2)
            well.Gas(depth, static_cast<float>((depth / 2) % 90));
        Open(well, "lat");
        HTEXTEX memo{};
        memo.depth = 6700;
        SetFixedText(memo.text, "sand, trace of oil");
        memo.positions[1] = 300;
        memo.drawRectangle = 1;
        memo.backgroundColour = gfx::Rgb(0, 200, 0);
        temp_.WriteRecords<HTEXTEX>("wells/lat.hxt", std::span<const HTEXTEX>(&memo, 1));
        window->reports.officeEditMode = true;
        window->printRowHeight = 10;
        return OpenView(kFiveInchScaleMode);
    }

    // The image against the expected one of that name; a differing or missing one is written to
    // the test folder of the system, to be looked at.
    static void ExpectAsBefore(const QImage& image, const std::string& name)
    {
        const QImage actual = image.convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            QImage(QString::fromStdString(std::string(HORIZONTAL_VIEW_EXPECTED) + "/" + name +
                                          ".png"))
                .convertToFormat(QImage::Format_RGB32);
        if (!expected.isNull() && expected == actual)
            return;
        const std::string written = ::testing::TempDir() + "horizontal-" + name + ".png";
        (void)actual.save(QString::fromStdString(written));
        int differing = 0;
        if (expected.size() == actual.size()) {
            for (int y = 0; y < actual.height(); ++y)
                for (int x = 0; x < actual.width(); ++x)
                    differing += expected.pixel(x, y) != actual.pixel(x, y) ? 1 : 0;
        }
        ADD_FAILURE() << name << ": " << actual.width() << "x" << actual.height() << " drawn, "
                      << expected.width() << "x" << expected.height() << " expected, "
                      << differing << " pixels differ; drawn image in " << written;
    }
};

TEST_F(HorizontalViewPixels, TheWindowShowsTheSameAtTheStartMiddleAndEnd)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->scale, 5);
    ASSERT_GT(view->imageWidth, 3 * (view->client.right - view->client.left));

    ExpectAsBefore(view->ShownWindow().Image(), "window-start");
    view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange / 2);
    ExpectAsBefore(view->ShownWindow().Image(), "window-middle");
    view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange);
    ExpectAsBefore(view->ShownWindow().Image(), "window-end");
    view->EvHScroll(ui::SB_PAGELEFT, 0);
    ExpectAsBefore(view->ShownWindow().Image(), "window-page-before-end");
}

// Whatever brought the window where it stands, it shows the margin strip and the whole view's
// columns from the offset on, white past the view's end and below it.
TEST_F(HorizontalViewPixels, TheWindowShowsTheWholeViewAfterEveryStepResizeAndEnd)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    QWidget* viewWindow = view->Window();
    const gfx::Bitmap whole = WholeView(*view);
    const auto paint = [&] {
        QPaintEvent event(viewWindow->rect());
        QCoreApplication::sendEvent(viewWindow, &event);
    };
    const auto differing = [&] {
        const gfx::Bitmap shown = view->ShownWindow();
        EXPECT_EQ(shown.Width(), view->client.right - view->client.left);
        // The window's own paint shows the same above its buttons and scroll bar.
        const QImage painted = viewWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int32_t above = view->client.bottom - HorzDlg::kBottomBand;
        EXPECT_TRUE(painted.copy(0, 0, shown.Width(), above) ==
                    shown.Image().copy(0, 0, shown.Width(), above))
            << "the paint shows what the window shows";
        return DifferingFromWholeView(*view, shown, whole);
    };
    paint();
    EXPECT_EQ(differing(), 0) << "opened";
    const int thumb = HorzDlg::kScrollRange / 3;
    const struct {
        const char* name;
        uint32_t code;
        int position;
    } steps[] = {{"line right", ui::SB_LINERIGHT, 0},     {"page right", ui::SB_PAGERIGHT, 0},
                 {"page right again", ui::SB_PAGERIGHT, 0}, {"line left", ui::SB_LINELEFT, 0},
                 {"page left", ui::SB_PAGELEFT, 0},       {"thumb drag", ui::SB_THUMBTRACK, thumb},
                 {"short drag", ui::SB_THUMBTRACK, thumb + 7}, {"back", ui::SB_THUMBTRACK, thumb - 5},
                 {"at the end", ui::SB_THUMBPOSITION, HorzDlg::kScrollRange},
                 {"past the end", ui::SB_PAGERIGHT, 0},   {"back from the end", ui::SB_PAGELEFT, 0},
                 {"at the start", ui::SB_THUMBPOSITION, 0},
                 {"before the start", ui::SB_LINELEFT, 0}, {"on from the start", ui::SB_PAGERIGHT, 0}};
    for (const auto& step : steps) {
        view->EvHScroll(step.code, step.position);
        EXPECT_EQ(differing(), 0) << step.name << ", the window from " << view->horizontalOffset;
    }
    // Wider than the room the image keeps beside the window's columns, too.
    for (const int32_t width : {view->client.right - 300, view->client.right + 200, 2600}) {
        viewWindow->resize(width, viewWindow->height());
        QCoreApplication::processEvents();
        paint();
        ASSERT_EQ(view->client.right, width);
        EXPECT_EQ(differing(), 0) << "sized to " << width;
        EXPECT_LE(view->workingImage.Width(), width + 2 * kSpareColumns + kMostRoomColumns);
        view->EvHScroll(ui::SB_PAGERIGHT, 0);
        EXPECT_EQ(differing(), 0) << "a page on at " << width;
    }
}

// The margin strip stands still while the view pages: it shows no depth label, or a label of
// the first depth would stay at the window's left edge whatever depth the window shows.
TEST_F(HorizontalViewPixels, PagedOnTheStripShowsNoDepthLabel)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    for (int page = 0; page < 4; ++page) {
        const gfx::Bitmap shown = view->ShownWindow();
        int black = 0;
        for (int32_t y = 0; y < shown.Height(); ++y)
            for (int32_t x = 0; x < view->leftMargin - 1; ++x)
                black += shown.Pixel(x, y) == gfx::kBlack ? 1 : 0;
        EXPECT_EQ(black, 0) << "the window from " << view->horizontalOffset;
        view->EvHScroll(ui::SB_PAGERIGHT, 0);
    }
}

// Over the logarithmic gas track the depth labels and the decade labels ("10K" on the top
// line) share rows: at every scale each stands clear of the others, so the words of the rows
// they share are those of the "10K" row and those of the depth labels' row added together.
TEST_F(HorizontalViewPixels, TheDepthLabelsStandClearOfTheGasDecadeLabels)
{
    ASSERT_NE(OpenLateral(), nullptr);
    for (const int mode : {kFiveInchScaleMode, 4, kOneInchScaleMode}) {
        HorzDlg* view = OpenViewAfresh(mode);
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->scale);
        ASSERT_NE(view->settings.logrithmicGas, 0);
        const QImage whole = WholeView(*view).Image();
        constexpr int kBlackText = 20;
        // "10K" is written on the gas track's top line, the depth labels at y 10.
        const std::size_t decades = InkWordsAcross(whole, 0, 10, kBlackText).size();
        const std::size_t depths = InkWordsAcross(whole, 17, 25, kBlackText).size();
        ASSERT_GT(decades, 0u);
        ASSERT_GT(depths, decades);
        EXPECT_EQ(InkWordsAcross(whole, 0, 25, kBlackText).size(), decades + depths);
    }
}

TEST_F(HorizontalViewPixels, ThePrintedBandsAreTheSame)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    PRINTOPTIONS options;
    options.startDepth = 6100;
    options.endDepth = 20000;
    options.pageWidth = 8;
    // A page of 20 dots a unit: bands of 160 ft at 2 dots a pixel.
    for (int page = 1; page <= 3; ++page) {
        gfx::Bitmap sheet(1700, 900);
        gfx::Canvas dc(sheet);
        ASSERT_NE(view->PrintViewBand(dc, options, 20, page), 0) << "page " << page;
        ExpectAsBefore(sheet.Image(), FormatText("print-page-%d", page));
    }
}

TEST_F(HorizontalViewPixels, TheSavedImageFileIsTheSame)
{
    ASSERT_NE(OpenLateral(), nullptr);
    window->CmViewHorizontal();
    RunDeferredDeletes();
    HORZSTATE state = ReadStateFile("lat");
    state.saveAsImageFile = 1;
    WriteStateFile(state, "lat");
    HorzDlg* view = OpenView(kFiveInchScaleMode);
    ASSERT_NE(view, nullptr);

    // The program folder's own "bitmaps" takes the images.
    const std::string file = window->dataFolder + FormatText("bitmaps/lat/lat@%d-%d-5in-hor.bmp",
                                                             view->firstMd, view->lastMd);
    const QImage saved(QString::fromStdString(file));
    ASSERT_FALSE(saved.isNull()) << file;
    ExpectAsBefore(saved, "image-file");
}

} // namespace
