// Applying a display scheme to the live track switches.
#include <QWidget>

#include "SchemeFixture.h"
#include "common/WindowSurface.h"
#include "curves/elog/Curves.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

class SchemeApplyTest : public SchemeFixture {
protected:
    void SetUp() override { Open(); }
};

TEST_F(SchemeApplyTest, WithoutCurvesEveryElogSwitchButXrfGammaGoesOff)
{
    StoreSchemes(OwnSchemes());
    // Every live switch starts at 0, so each 1 found afterwards was written by ApplyScheme.
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(0); });
    window->renderPending = false;

    EXPECT_EQ(window->ApplyScheme(1, false), 1);

    for (int n = 0; n < 40; ++n) {
        // With no curves loaded, switches 1 to 15 are forced to 0 except 9, while 0, 9 and 16 to
        // 39 end at 1. For example 8 gives 0, 9 gives 1 and 16 gives 1.
        const int32_t expected = n >= 1 && n <= 15 && n != 9 ? 0 : 1;
        EXPECT_EQ(window->Options().trackSwitches[n], expected) << "switch " << n;
    }
    EXPECT_EQ(window->currentScheme, 1);
    EXPECT_TRUE(window->renderPending);
}

TEST_F(SchemeApplyTest, CopiesTheChosenSchemeAndMarksTheLiveTableValid)
{
    SchemeSet schemes = OwnSchemes();
    // Element 0 is not taken over from the scheme: it is stored as 0 here and must still be 1 in
    // the live table, where it marks the table as valid.
    schemes[3].switches[0] = 0;
    for (int n : {17, 24, 30, 39})
        schemes[3].switches[n] = 0;
    StoreSchemes(schemes);

    window->ApplyScheme(3, false);

    EXPECT_EQ(window->Options().trackSwitches[0], 1);
    for (int n : {17, 24, 30, 39})
        EXPECT_EQ(window->Options().trackSwitches[n], 0) << "switch " << n;
    EXPECT_EQ(window->Options().trackSwitches[16], 1);
    EXPECT_EQ(window->currentScheme, 3);
}

class DensityPastEdge : public SchemeApplyTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(DensityPastEdge, FollowsSwitch25WhenCurvesAreLoaded)
{
    SchemeSet schemes = OwnSchemes();
    schemes[0].switches[kSchemeDensityPastEdgeSwitch] = GetParam();
    StoreSchemes(schemes);
    window->curves.Hold(std::make_shared<Curves>(*window, window->PageGeometry()));
    // The member starts as the opposite of what the scheme asks for, so that leaving it alone
    // would fail for 0 and for 1.
    window->curves->densityPorosityPastEdge = GetParam() == 0;

    window->ApplyScheme(0, false);

    EXPECT_EQ(window->curves->densityPorosityPastEdge, GetParam() != 0);
    EXPECT_EQ(window->Options().trackSwitches[kSchemeDensityPastEdgeSwitch], GetParam());
}

INSTANTIATE_TEST_SUITE_P(Switch25, DensityPastEdge, ::testing::Values(0, 1));

TEST_F(SchemeApplyTest, AlternateTrackLayoutDropsDescriptionsShowsAndMemoDescriptions)
{
    StoreSchemes(OwnSchemes());
    window->alternateTrackLayout = true;

    window->ApplyScheme(0, false);

    for (int n : {18, 19, 33})
        EXPECT_EQ(window->Options().trackSwitches[n], 0) << "switch " << n;
    // Switch 17 lies next to the dropped ones and has to survive.
    EXPECT_EQ(window->Options().trackSwitches[17], 1);
}

TEST_F(SchemeApplyTest, NumberOutsideTheSixSchemesAppliesTheMudlogScheme)
{
    SchemeSet schemes = OwnSchemes();
    // Switch 27 is turned off here in scheme 0, so finding it off after asking for 9 shows that
    // the switches of scheme 0 were applied along with its number.
    schemes[0].switches[27] = 0;
    StoreSchemes(schemes);

    window->ApplyScheme(9, false);

    EXPECT_EQ(window->currentScheme, 0);
    EXPECT_EQ(window->Options().trackSwitches[27], 0);
}

struct CurveOptionCase {
    const char* curveFileName;
    int32_t expected;
};

class StoredCurveOption : public SchemeApplyTest,
                          public ::testing::WithParamInterface<CurveOptionCase> {};

TEST_P(StoredCurveOption, IsTakenOnlyWhenTheSettingsNameACurveFile)
{
    WELLSETTINGS settings = StoredSettings();
    SetFixedText(settings.curveFileName, GetParam().curveFileName);
    settings.curveOption = 7;
    StoreSettings(settings);
    // The window's 3 and the stored 7 differ, so the result tells which one won: 7 when a curve
    // file is named, 3 when the name is empty.
    window->curveOption = 3;

    window->ApplyScheme(0, false);

    EXPECT_EQ(window->curveOption, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, StoredCurveOption,
                         ::testing::Values(CurveOptionCase{"", 3}, CurveOptionCase{"g.dvc", 7}),
                         [](const auto& info) {
                             return info.param.curveFileName[0] ? "WithCurveFile" : "WithoutCurveFile";
                         });

// Counts repaint requests, erasing ones apart from the others, so a test can tell not only whether
// the window was invalidated but how.
class CountingSurface final : public WindowSurface {
public:
    void Invalidate(bool erase) override { erase ? ++erasingInvalidations : ++otherInvalidations; }
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {}; }
    QWidget& Widget() override { return widget_; }

    int erasingInvalidations = 0;
    int otherInvalidations = 0;

private:
    QWidget widget_;
};

class Repaint : public SchemeApplyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Repaint, InvalidatesTheWholeWindowOnlyWhenAsked)
{
    CountingSurface surface;
    window->surface = &surface;
    window->ApplyScheme(0, GetParam());
    // The surface is a local of this test and the window outlives it, so the pointer is cleared
    // before the surface goes.
    window->surface = nullptr;

    EXPECT_EQ(surface.erasingInvalidations, GetParam() ? 1 : 0);
    EXPECT_EQ(surface.otherInvalidations, 0);
    // Asked or not, the render is marked as pending; the flag only decides about the invalidation.
    EXPECT_TRUE(window->renderPending);
}

INSTANTIATE_TEST_SUITE_P(Flags, Repaint, ::testing::Bool());

using SchemeApplyProfileTest = SchemeFixture;

TEST_F(SchemeApplyProfileTest, Profile62AlwaysEndsWithTheDescriptionColumnAndNoMemoDescriptions)
{
    Open(62);
    SchemeSet schemes = OwnSchemes();
    // Both switches are stored the wrong way round for this profile, so that a plain copy of the
    // scheme would fail.
    schemes[1].switches[18] = 0;
    schemes[1].switches[33] = 1;
    StoreSchemes(schemes);

    window->ApplyScheme(1, false);

    EXPECT_EQ(window->Options().trackSwitches[18], 1);
    EXPECT_EQ(window->Options().trackSwitches[33], 0);
}

} // namespace
