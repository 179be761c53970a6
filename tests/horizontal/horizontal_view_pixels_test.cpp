// The horizontal view's pixels held to the images it drew when they were last looked over: the
// window at the start, middle and end of a lateral at five inches, the first printed bands and the
// saved image file. A change in how the view is drawn must leave every one of them as it was.
#include <QImage>
#include <QString>

#include <string>

#include "horizontal/HorizontalViewFixture.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/VirtualKeys.h"
#include "print/PRINTOPTIONS.h"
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

    ExpectAsBefore(view->windowSurface.Image(), "window-start");
    view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange / 2);
    ExpectAsBefore(view->windowSurface.Image(), "window-middle");
    view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange);
    ExpectAsBefore(view->windowSurface.Image(), "window-end");
    view->EvHScroll(ui::SB_PAGELEFT, 0);
    ExpectAsBefore(view->windowSurface.Image(), "window-page-before-end");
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
