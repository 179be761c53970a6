// The double click on the log: the lithology entry of drilling mode with its preset start, the
// gamma scale strip and the memo editor over a memo box or a new memo's place.
#include <algorithm>

#include "app/clicks/ClickFixture.h"
#include "entry/memos/MemoEdit.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "support/PackedValue.h"

namespace clicks_test {
namespace {

// Sends double clicks to positions worked out from the window's own geometry and checks what
// opened or changed: the lithology entry with its preset, the gamma scale index in memory and on
// disk, or the memo editor. Window(top) comes first in each test, because the click helpers and
// track positions need the window it returns. Clicks on log rows mostly go through EvenYForDepth,
// which turns a depth into a y. The case structs hold a starting state with its expected result,
// and their name becomes the test's suffix.
struct LithologyPresetCase {
    const char* name;
    int32_t top;                          // the window top depth
    int32_t clicked;
    // The preset expected while the dialog is open; 0 means none.
    int32_t preset;
};

class LithologyPresetOfADoubleClick : public ClickFixture,
                                      public ::testing::WithParamInterface<LithologyPresetCase> {
protected:
    // Presets are held to this depth: a click at 2040 lies above it and is kept, while one at 2120
    // gives 2100.
    static constexpr int32_t kLastLogged = 2100;
};

TEST_P(LithologyPresetOfADoubleClick, OpensTheLithologyEntryFromTheColumnsLeftEdge)
{
    const LithologyPresetCase& c = GetParam();
    auto& w = Window(c.top);
    w.drillingMode = true;
    w.lithologyLoggedDepth = kLastLogged;
    // No case expects -1, so a dialog that did not open cannot pass for a preset of 0.
    int32_t preset = -1;
    // The script is set before the click because the dialog runs inside it. It reads the preset
    // while the entry is open and then cancels, so no lithology is entered.
    dialogs_.Script([&](ui::Dialog& d) {
        preset = w.lithologyPresetDepth;
        d.Press(ui::IDCANCEL);
    });

    DoubleClick(w.lithologyTrackX, EvenYForDepth(c.clicked));

    EXPECT_EQ(dialogs_.Captions(), std::vector<std::string>{"Enter Lithology"});
    EXPECT_EQ(preset, c.preset);
}

// The last case shows which rule wins: 2994 is below the last logged 2100, yet so close to the
// well's end at 3000 that the preset is 0 and not 2100.
INSTANTIATE_TEST_SUITE_P(
    Depths, LithologyPresetOfADoubleClick,
    ::testing::Values(LithologyPresetCase{"AboveTheLastLoggedTheClickedDepth", 2000, 2040, 2040},
                      LithologyPresetCase{"AtOrBelowItTheLastLogged", 2000, 2120, 2100},
                      LithologyPresetCase{"NearTheEndNone", 2940, 2994, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickFixture, OutsideDrillingModeADoubleClickOnTheLithologyEdgeDoesNothing)
{
    auto& w = Window(2000);
    // The depths are those of the first preset case, where the same click gives 2040. Only
    // drilling mode is missing here.
    w.lithologyLoggedDepth = 2100;

    DoubleClick(w.lithologyTrackX, EvenYForDepth(2040));

    EXPECT_TRUE(dialogs_.Captions().empty());
    EXPECT_FALSE(w.presetStartDepth);
    EXPECT_EQ(w.lithologyPresetDepth, 0);
}

// ---- The gamma scale strip below the rate track.

struct GammaStepCase {
    const char* name;
    int32_t from;
    int side;                             // +1 right of the strip's middle, -1 left of it
    int32_t to;
};

class GammaScaleStrip : public ClickFixture, public ::testing::WithParamInterface<GammaStepCase> {
};

TEST_P(GammaScaleStrip, StepsTheIndexRoundAndStoresItInTheWellSettings)
{
    const GammaStepCase& c = GetParam();
    auto& w = Window(2000);
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchRealTimeGamma, 1));
    w.openedSettings.gammaScaleIndex = c.from;
    // The middle of the rate track divides the strip: a click four pixels to its right steps the
    // index up, and one four pixels to its left steps it down.
    const int32_t middle = w.rateTrackX + w.rateColumnCount * w.rateUnitWidth / 2;
    // One row below the log's bottom, moved to the next even pixel by adding the remainder: 901
    // would become 902, and 900 would stay.
    const int32_t y = w.logRect.bottom + w.rowHeight + (w.logRect.bottom + w.rowHeight) % 2;

    DoubleClick(middle + c.side * 4, y);

    EXPECT_EQ(w.openedSettings.gammaScaleIndex, c.to);
    // The step has to reach three places: the opened settings, the scale code the window holds and
    // the record in well.cfg.
    EXPECT_EQ(w.rtGammaScaleCode, c.to);
    const auto stored = temp_.ReadRecords<WELLSETTINGS>("wells/well.cfg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Value(stored[0].gammaScaleIndex), c.to);
}

// The index runs from 1 to 9 and wraps at both ends, so 0 and 10 do not occur.
INSTANTIATE_TEST_SUITE_P(Steps, GammaScaleStrip,
                         ::testing::Values(GammaStepCase{"UpFromNineToOne", 9, 1, 1},
                                           GammaStepCase{"DownFromOneToNine", 1, -1, 9},
                                           GammaStepCase{"UpFromFour", 4, 1, 5},
                                           GammaStepCase{"DownFromFour", 4, -1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickFixture, WithoutAGammaTrackTheStripLeavesTheIndexAlone)
{
    auto& w = Window(2000);
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchRealTimeGamma, 0));
    w.openedSettings.gammaScaleIndex = 4;
    const int32_t middle = w.rateTrackX + w.rateColumnCount * w.rateUnitWidth / 2;

    // The same place as a step up in the cases above, where 4 would become 5.
    DoubleClick(middle + 4, w.logRect.bottom + w.rowHeight + (w.logRect.bottom + w.rowHeight) % 2);

    EXPECT_EQ(w.openedSettings.gammaScaleIndex, 4);
}

// ---- The memo editor.

class DoubleClickOnMemos : public ClickFixture {
protected:
    // Finds a memo by its text among the first memoCount entries; if two memos had the same text,
    // the earlier index would be returned.
    int32_t MemoIndex(std::string_view text) const
    {
        for (int32_t i = 0; i < window_->memoCount; ++i)
            if (FixedText(window_->memos[static_cast<std::size_t>(i)].text) == text)
                return i;
        ADD_FAILURE() << "no memo \"" << text << "\"";
        return -1;
    }
    gfx::Rect TextBox(int32_t index) const
    {
        const StoredRect r = window_->memos[static_cast<std::size_t>(index)].textRect;
        return {r.left, r.top, r.right, r.bottom};
    }
};

TEST_F(DoubleClickOnMemos, WhereTwoBoxesOverlapTheEarlierMemoOfTheListIsEdited)
{
    auto& w = Window(2000);
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoNotes, 1));
    const int32_t x = w.gasTrackX + 3 * w.charWidth;
    // Both memos get the same x and depth so that their boxes overlap.
    w.AddMemo("Lost circulation", x, 0, 2040);
    w.AddMemo("Mud up", x, 0, 2040);
    Render();
    const int32_t earlier = MemoIndex("Lost circulation");
    const int32_t later = MemoIndex("Mud up");
    ASSERT_LT(earlier, later);
    const gfx::Rect a = TextBox(earlier);
    const gfx::Rect b = TextBox(later);
    // A point inside both boxes: four pixels right of the further left edge and two above the
    // higher bottom. Clearing the lowest bit makes y even, so 305 becomes 304.
    const gfx::Point p{std::max(a.left, b.left) + 4,
                       (std::min(a.bottom, b.bottom) - 2) & ~1};
    // If the layout changed so that the boxes no longer shared this point, the test would stop
    // here and not blame the choice of memo.
    ASSERT_TRUE(RectContains(a, p) && RectContains(b, p));
    ASSERT_GE(w.DepthFromY(p.y), 2040);

    DoubleClick(p.x, p.y);

    ASSERT_NE(w.memoEditor, nullptr);
    EXPECT_EQ(w.memoEditor->Text(), "Lost circulation");
    EXPECT_EQ(w.drags.memoAbsoluteIndex, earlier);
    EXPECT_EQ(w.memoEditor->Place().left, a.left);
    EXPECT_EQ(w.memoEditor->Place().top, a.top);
    EXPECT_TRUE(w.memoEditBoxOpen);
}

TEST_F(DoubleClickOnMemos, ANewDescriptionMemoUnderProfile110SpansTheDescriptionColumn)
{
    auto& w = Window(2000);
    w.siteProfile = 110;
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoDescriptions, 1));
    const int32_t L = w.descriptionTrackX;
    const int32_t W = w.descriptionUnits * w.descriptionUnitWidth;
    const int32_t y = EvenYForDepth(2100);

    DoubleClick(L + w.charWidth, y);

    ASSERT_NE(w.memoEditor, nullptr);
    // The editor is as wide as the column but at least 100 pixels, so a column of 80 would still
    // give 100. It reaches 15 rows down from the click.
    EXPECT_EQ(w.memoEditor->Place(), (gfx::Rect{L, y, L + std::max(W, 100), y + 15 * w.rowHeight}));
    EXPECT_TRUE(w.memoEditor->Text().empty());
    EXPECT_TRUE(w.drags.descriptionMemo);
    // A new memo has no place in the list yet, which -1 marks; editing an existing memo puts its
    // index here.
    EXPECT_EQ(w.drags.memoAbsoluteIndex, -1);
}

TEST_F(DoubleClickOnMemos, WhileTheMemoDialogIsOpenNothingOpens)
{
    auto& w = Window(2000);
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoNotes, 1));
    // The flag alone stands for the open dialog; no dialog is run in this test.
    w.rightMemoEditOpen = true;

    DoubleClick(w.gasTrackX + 3 * w.charWidth, EvenYForDepth(2100));

    EXPECT_EQ(w.memoEditor, nullptr);
}

} // namespace
} // namespace clicks_test
