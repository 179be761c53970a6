// The scheme commands and the scheme items of the main menu, on a well opened for real.
#include "SchemeFixture.h"
#include "common/CommandIds.h"
#include "support/PackedValue.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

class SchemeCommandTest : public SchemeFixture {
protected:
    void SetUp() override
    {
        // The tests look at menu items, so the menu is loaded and built as soon as the well is
        // open.
        Open();
        window->LoadMenuResource(1);
        window->RebuildMenu(6);
    }

    // The scheme number as it stands at offset 3342 of the settings file.
    int32_t StoredSchemeNumber() const
    {
        const std::string bytes = temp_.ReadBytes("wells/w.cfg");
        int32_t number = -1;
        // The number takes four bytes, 3342 to 3345, so a file under 3346 bytes does not hold it
        // and the answer stays -1, which no test expects.
        if (bytes.size() >= 3346)
            std::memcpy(&number, bytes.data() + 3342, sizeof number);
        return number;
    }
};

TEST_F(SchemeCommandTest, MudlogStoresSchemeZeroAndLeavesTheOtherSettings)
{
    WELLSETTINGS settings = StoredSettings();
    // The well starts on scheme 1 with the custom tracks on and the Mudlog item unchecked, the
    // opposite of what the command must leave. The scale of 250 shows that the other settings are
    // kept.
    settings.schemeIndex = 1;
    settings.maxWobScale = 250;
    StoreSettings(settings);
    window->currentScheme = 1;
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    menu_->Check(kCmSchemeMudlog, false);

    window->EvCommand(kCmSchemeMudlog);

    EXPECT_EQ(StoredSchemeNumber(), 0);
    EXPECT_EQ(Value(StoredSettings().maxWobScale), 250);
    EXPECT_EQ(window->currentScheme, 0);
    EXPECT_FALSE(window->Options().customTracksOn);
    EXPECT_TRUE(menu_->IsChecked(kCmSchemeMudlog));
}

TEST_F(SchemeCommandTest, CustomStoresSchemeOneAndLeavesTheFourCurveTracks)
{
    window->openedSettings.profile25Variant = 1;
    SchemeSet schemes = OwnSchemes();
    // Switch 27 is off in scheme 1, so the live table shows that the scheme was applied and not
    // just its number stored.
    schemes[1].switches[27] = 0;
    StoreSchemes(schemes);

    window->EvCommand(kCmSchemeCustom);

    EXPECT_EQ(StoredSchemeNumber(), 1);
    EXPECT_EQ(window->currentScheme, 1);
    EXPECT_EQ(window->openedSettings.profile25Variant, 0);
    EXPECT_EQ(window->Options().trackSwitches[27], 0);
    EXPECT_FALSE(menu_->IsChecked(kCmSchemeMudlog));
}

TEST_F(SchemeCommandTest, UnreadableSettingsAreNotOverwrittenWithZeros)
{
    // A hundred bytes are far too few for the settings, whose scheme number alone lies at offset
    // 3342, so the command cannot read them.
    temp_.WriteBytes("wells/w.cfg", std::string(100, '\x05'));

    window->EvCommand(kCmSchemeMudlog);

    // Kept aside under a name that says so, never replaced by zeros.
    EXPECT_EQ(temp_.ReadBytes("wells/w-cfg.damaged"), std::string(100, '\x05'));
    EXPECT_FALSE(temp_.Exists("wells/w.cfg"));
    // The window still changes to the Mudlog scheme, although there is no settings file to hold
    // its number.
    EXPECT_EQ(window->currentScheme, 0);
}

struct MenuCase {
    int32_t schemeBefore;
    int32_t schemeAfter;
    bool checked;
};

class SchemeItems : public SchemeCommandTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SchemeItems, AreOnlyTheMudlogItemCheckedForSchemeZero)
{
    QMenu* popup = menu_->PopupOf(kCmSchemeMudlog);
    ASSERT_NE(popup, nullptr);
    // Old scheme items are planted so that the rebuild has something to remove. It must take out
    // everything from Custom to kLastSchemeId and leave the Mudlog item in its popup.
    for (int id = kCmSchemeCustom; id <= kLastSchemeId; ++id)
        menu_->Append(popup, id, "stale");
    window->currentScheme = GetParam().schemeBefore;

    window->RebuildMenu(6);

    EXPECT_EQ(menu_->Text(kCmSchemeMudlog), "Mudlog");
    EXPECT_EQ(menu_->PopupOf(kCmSchemeMudlog), popup);
    EXPECT_EQ(menu_->IsChecked(kCmSchemeMudlog), GetParam().checked);
    for (int id = kCmSchemeCustom; id <= kLastSchemeId; ++id)
        EXPECT_FALSE(menu_->Contains(id)) << id;
    EXPECT_EQ(window->currentScheme, GetParam().schemeAfter);
}

// A number of 4 is set back to 0 by the rebuild, and the Mudlog item is then checked; 0 and 1 are
// kept.
INSTANTIATE_TEST_SUITE_P(Numbers, SchemeItems,
                         ::testing::Values(MenuCase{0, 0, true}, MenuCase{1, 1, false},
                                           MenuCase{4, 0, true}),
                         [](const auto& info) {
                             return "SchemeNumber" + std::to_string(info.param.schemeBefore);
                         });

TEST_F(SchemeCommandTest, MenuRebuildRepairsAnUnnamedCustomScheme)
{
    SchemeSet schemes = OwnSchemes();
    SetFixedText(schemes[1].name, "");
    StoreSchemes(schemes);

    window->RebuildMenu(6);

    // One empty name is enough for the whole file to be replaced by the built-in set, not just for
    // the name to be filled in.
    EXPECT_EQ(SchemeBytes(), Bytes(BuiltInSchemes(window->siteProfile)));
    EXPECT_EQ(menu_->Text(kCmSchemeMudlog), "Mudlog");
}

struct OwnCurveCase {
    bool ownCurveFile;
    int32_t gammaInMudlog;
};

class OpeningWithCurves : public SchemeFixture,
                          public ::testing::WithParamInterface<OwnCurveCase> {};

TEST_P(OpeningWithCurves, TheWellsOwnCurveFileSwitchesOnTheMudlogGammaRay)
{
    if (GetParam().ownCurveFile)
        temp_.WriteBytes("wells/w.dvc", std::string(96, '\0'));

    Open();

    const std::vector<SCHEME> stored = temp_.ReadRecords<SCHEME>("wells/w.sch");
    ASSERT_EQ(stored.size(), 6u);
    EXPECT_EQ(stored[0].switches[kSchemeGammaRaySwitch], GetParam().gammaInMudlog);
    // Only the Mudlog scheme follows the curve file; the custom scheme stays at 0 in both cases.
    EXPECT_EQ(Value(stored[1].switches[kSchemeGammaRaySwitch]), 0);
    EXPECT_EQ(window->curvePath.empty(), !GetParam().ownCurveFile);
}

INSTANTIATE_TEST_SUITE_P(Files, OpeningWithCurves,
                         ::testing::Values(OwnCurveCase{false, 0}, OwnCurveCase{true, 1}),
                         [](const auto& info) {
                             return info.param.ownCurveFile ? "OwnCurveFile" : "NoCurveFile";
                         });

} // namespace
