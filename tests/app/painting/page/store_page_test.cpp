#include <filesystem>

#include "app/painting/StorePageFixture.h"
#include "paint/page/PictureNames.h"
#include "platform/sys/Paths.h"

namespace paint {

void PrintTo(const PaintNotice& notice, std::ostream* out)
{
    *out << '"' << notice.text << "\" / \"" << notice.caption << '"';
}

} // namespace paint

namespace {

struct PageCase {
    int profile;
    int scaleMode;
    int32_t top;
};

// The demo well opened under one site profile, each with its own layout class, depth column and
// tracks, and its page drawn at one scale by a window that has drawn nothing yet: the lithology
// column's first row compares with whatever row was drawn last.
class StorePageTest : public StorePageFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        SetInstallation("SITE PROFILE", GetParam().profile);
        StorePageFixture::SetUp();
    }
};

// The seam between painting and the window: a page drawn from the store alone, through its well
// view and a request, is the window's own page of the same request, pixel for pixel.
TEST_P(StorePageTest, TheStoresPageIsTheWindowsOwn)
{
    const PageCase& c = GetParam();
    ASSERT_EQ(window->siteProfile, c.profile);
    window->scaleMode = c.scaleMode;
    window->windowTopDepth = c.top;
    const paint::PageRequest request = window->CurrentRequest();
    const gfx::Bitmap windowPage = WindowPage();
    // A page of the grid, the tracks and the heading: no blank page passes for an equal one.
    ASSERT_GT(InkedPixels(windowPage), kWidth * kHeight / 10);
    EXPECT_EQ(DifferingPixels(StorePage(request), windowPage), 0);
}

// Profile 1 is the standard layout; 8 and 16 have depth columns of their own, 25 the e-log gas
// grid and 37 the wide gas track; 17 and 88 show the gas in percent on logarithmic scales in the
// alternate format, whatever the well's settings file says. Each is drawn at every scale.
std::vector<PageCase> EveryScaleOf(std::initializer_list<int> profiles)
{
    std::vector<PageCase> cases;
    for (const int profile : profiles)
        for (const PageCase scale : {PageCase{0, 1, 2000}, PageCase{0, 2, 1500},
                                     PageCase{0, 3, 1000}, PageCase{0, 4, 1200}})
            cases.push_back({profile, scale.scaleMode, scale.top});
    return cases;
}

// Painting opens no message box and writes nothing: a page of a well whose record file is gone
// hands "NO Data File" back to its caller, and a data folder without accessories keeps none.
using StorePageAloneTest = StorePageFixture;

TEST_F(StorePageAloneTest, APageHandsBackWhatItCouldNotDrawAndWritesNothing)
{
    const std::string accessories = sys::JoinPath(store.dataFolder, kAccessoryFolderName);
    std::filesystem::remove_all(accessories);
    store.dvwPath.clear();
    paint::PaintResult result;
    (void)StorePage(window->CurrentRequest(), &result);
    EXPECT_FALSE(result.drawn);
    EXPECT_EQ(result.notices, (std::vector<paint::PaintNotice>{{"NO Data File", "ERROR"}}));
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(accessories));
}

INSTANTIATE_TEST_SUITE_P(Pages, StorePageTest, ::testing::ValuesIn(EveryScaleOf({1, 8, 16, 17, 25, 37, 88})),
                         [](const auto& info) {
                             return "profile" + std::to_string(info.param.profile) + "mode" +
                                    std::to_string(info.param.scaleMode);
                         });

} // namespace
