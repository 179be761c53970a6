// The seam between painting and the window for a log image: the image of a request drawn from the
// well store alone, through its well view, is the window's own image of the same request, pixel
// for pixel, at every scale, in black and white and at 300 dpi.
#include "app/painting/StorePageFixture.h"

#include <vector>

#include "paint/image/LogImageDrawing.h"
#include "paint/image/LogImageGeometry.h"

namespace {

struct ImageCase {
    const char* name;
    int profile;
    int scaleMode;
    int32_t from;
    int32_t to;
    bool monochrome = false;
    bool dpi300 = false;
};

class StoreImageTest : public StorePageFixture, public ::testing::WithParamInterface<ImageCase> {
protected:
    void SetUp() override
    {
        SetInstallation("SITE PROFILE", GetParam().profile);
        StorePageFixture::SetUp();
    }

    // The image of the request drawn by a renderer, with the records the image export reads
    // through the renderer's well view and the heading above the rows.
    static gfx::Bitmap DrawImage(LogRenderer& renderer, const paint::WellView& view,
                                 const paint::PageRequest& request,
                                 std::span<paint::LogLayer* const> layers, int gasSystem)
    {
        const ImageCase& c = GetParam();
        paint::LogImageDrawing image(renderer, request, layers, gasSystem);
        const int32_t feetPerRow = request.scaleMode == 3 ? 10 : request.scaleMode == 4 ? 5 : 2;
        const int32_t rows = (c.to - c.from) / feetPerRow;
        // The coarse rows read the records their first row aggregates over before From.
        const int32_t lead = request.scaleMode == 3 ? 5 : request.scaleMode == 4 ? 3 : 0;
        std::vector<RECORD> records(static_cast<std::size_t>((c.to - c.from) / 2 + 110));
        (void)view.ReadDepthRecords(records, (c.from - view.StartDepth()) / view.DepthStep() - lead,
                                    static_cast<int32_t>(records.size()) - 10);
        const int32_t h = image.RowHeight();
        gfx::Bitmap drawn(image.Width(), (rows + kLogImageSpareRows + kLogImageHeadingRows) * h,
                          gfx::kWhite);
        gfx::Canvas dc(drawn);
        (void)image.Draw(dc, {.records = records, .rows = rows, .from = c.from, .to = c.to}, true);
        return drawn;
    }
};

TEST_P(StoreImageTest, TheStoresImageIsTheWindowsOwn)
{
    const ImageCase& c = GetParam();
    ASSERT_EQ(window->siteProfile, c.profile);
    window->scaleMode = c.scaleMode;
    const paint::PageRequest screen = window->CurrentRequest();
    const int32_t screenTop = window->windowTopDepth;
    paint::PageRequest request = screen;
    request.target = paint::PageTarget::Image;
    request.topDepth = c.from;
    request.monochrome = c.monochrome;
    request.image300Dpi = c.dpi300;

    // The window draws its image as the image export does, with its subsystems' layers.
    const gfx::Bitmap windowImage = DrawImage(*window, window->paintView, request,
                                              window->CurrentLayers(), window->gasSystem);
    ASSERT_GT(InkedPixels(windowImage),
              int64_t{windowImage.Width()} * windowImage.Height() / 10);
    // The image lent the screen nothing: the window keeps its scale and top ...
    EXPECT_EQ(window->scaleMode, c.scaleMode);
    EXPECT_EQ(window->windowTopDepth, screenTop);
    const gfx::Bitmap screenAfter = WindowPage();

    StoreRenderer store(this->store, *window, screen);
    const gfx::Bitmap storeImage = DrawImage(store.renderer, store.view, request, {},
                                             store.view.Settings().gasSystem);
    EXPECT_EQ(DifferingPixels(storeImage, windowImage), 0);
    // ... and its page is the page the store's renderer draws for the screen's request after the
    // same image (the lithology column's first row compares with the last row drawn, the image's).
    EXPECT_EQ(DifferingPixels(StorePage(store, screen), screenAfter), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Images, StoreImageTest,
    ::testing::Values(ImageCase{"profile1mode1", 1, 1, 1000, 1600},
                      ImageCase{"profile1mode2", 1, 2, 1000, 1600},
                      ImageCase{"profile1mode3", 1, 3, 1000, 2000},
                      ImageCase{"profile1mode4", 1, 4, 1000, 2000},
                      ImageCase{"profile8mode1", 8, 1, 1000, 1600},
                      ImageCase{"profile8mode3", 8, 3, 1000, 2000},
                      ImageCase{"profile25mode1", 25, 1, 1000, 1600},
                      ImageCase{"profile25mode4", 25, 4, 1000, 2000},
                      ImageCase{"blackAndWhite", 1, 1, 1000, 1600, true},
                      ImageCase{"blackAndWhiteMode3", 1, 3, 1000, 2000, true},
                      ImageCase{"dpi300", 1, 1, 1000, 1200, false, true},
                      ImageCase{"dpi300Mode3", 1, 3, 1000, 2000, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
