#include "paint/StorePageFixture.h"

namespace {

// The demo well opened under one site profile: each draws its page with its own layout class,
// depth column and tracks.
class StorePageTest : public StorePageFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SetInstallation("SITE PROFILE", GetParam());
        StorePageFixture::SetUp();
    }
};

// The seam between painting and the window: a page drawn from the store alone, through its well
// view and a request, is the window's own page of the same request, pixel for pixel.
TEST_P(StorePageTest, TheStoresPageIsTheWindowsAtEveryScale)
{
    ASSERT_EQ(window->siteProfile, GetParam());
    struct Scale {
        int mode;
        int32_t top;
    };
    for (const Scale scale : {Scale{1, 2000}, Scale{2, 1500}, Scale{3, 1000}, Scale{4, 1200}}) {
        SCOPED_TRACE(scale.mode);
        window->scaleMode = scale.mode;
        window->windowTopDepth = scale.top;
        const paint::PageRequest request = window->CurrentRequest();
        const gfx::Bitmap windowPage = WindowPage();
        // A page of the grid, the tracks and the heading: no blank page passes for an equal one.
        ASSERT_GT(InkedPixels(windowPage), kWidth * kHeight / 10);
        EXPECT_EQ(DifferingPixels(StorePage(request), windowPage), 0);
    }
}

// Profile 1 is the standard layout; 8 and 16 have depth columns of their own, 25 the e-log gas
// grid and 37 the wide gas track.
INSTANTIATE_TEST_SUITE_P(Profiles, StorePageTest, ::testing::Values(1, 8, 16, 25, 37));

using PageRepaintTest = StorePageFixture;

// A page owes nothing to the page drawn before it: its first lithology row has no row above it
// drawn, wherever the last page ended.
TEST_F(PageRepaintTest, APageIsDrawnAlikeWhateverPageCameBefore)
{
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        window->scaleMode = mode;
        window->windowTopDepth = 1000;
        const gfx::Bitmap first = WindowPage();
        window->windowTopDepth = 2500;
        (void)WindowPage();
        window->windowTopDepth = 1000;
        EXPECT_EQ(DifferingPixels(WindowPage(), first), 0);
    }
}

} // namespace
