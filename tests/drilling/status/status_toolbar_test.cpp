// The drilling status toolbar: captions that follow the rig clock, and its two buttons.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include "GamePortRigFixture.h"
#include "drilling/lag/STROKES.h"
#include "platform/ui/CaptionRoom.h"

namespace {

using CaptionPair = std::pair<std::string, std::string>;

// Runs the toolbar with a scripted game port, set before drilling starts so that no real device is
// needed. The toolbar is there only once drilling has started, and SetUp checks this before
// Toolbar() dereferences it.
class StatusToolbar : public GamePortRigFixture {
protected:
    void SetUp() override
    {
        rig_.acquisition.gamePort = std::make_unique<input::ScriptedGamePort>();
        StartDrilling();
        ASSERT_NE(Drilling().toolbar, nullptr);
    }

    TOOLBAR& Toolbar() { return *Drilling().toolbar; }
    CaptionPair Captions()
    {
        return {Toolbar().GetText(TOOLBAR::kBottomButton), Toolbar().GetText(TOOLBAR::kPumpButton)};
    }
};

TEST_F(StatusToolbar, IsTheDrillingStatusWindowWithBothButtonsInUse)
{
    EXPECT_EQ(Toolbar().Caption(), "Drilling Status");
    EXPECT_EQ(Drilling().onBottomSwitchMode, 2);
    EXPECT_TRUE(Toolbar().Window()->isVisible());
    EXPECT_EQ(Captions(), (CaptionPair{"On Bottom", "Pump On"}));
    EXPECT_TRUE(Toolbar().IsEnabled(TOOLBAR::kBottomButton));
    EXPECT_TRUE(Toolbar().IsEnabled(TOOLBAR::kPumpButton));
}

// The window is the width of its two buttons; a window manager's title bar beside its icon and
// buttons would show "Dri...us" of its caption. The window is as wide as its caption needs.
TEST_F(StatusToolbar, IsWideEnoughForItsCaptionInATitleBar)
{
    QWidget& window = *Toolbar().Window();
    QFont bold = window.font();
    bold.setBold(true);
    const int caption = QFontMetrics(bold).horizontalAdvance(window.windowTitle());
    // The caption is measured in bold, and 3 * 24 + 24 = 96 pixels are added for the buttons and
    // the icon that share the title bar with it.
    EXPECT_GE(window.width(), caption + 3 * 24 + 24);
    EXPECT_GE(window.width(), ui::CaptionRoomWidth(window));
}

// The two clock flags and the captions they must give. On bottom the pump reads "Pump On" whatever
// circulating says; only off bottom does that flag decide the pump's caption.
struct CaptionCase {
    bool offBottom;
    bool circulating;
    const char* bottom;
    const char* pump;
};

class ToolbarCaptions : public StatusToolbar, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ToolbarCaptions, FollowTheClock)
{
    const CaptionCase& c = GetParam();
    // Disabled beforehand so that the last check shows Refresh enabling the button again, not
    // merely leaving it as it was.
    Toolbar().Enable(TOOLBAR::kPumpButton, false);
    Toolbar().Refresh(c.offBottom, c.circulating);
    EXPECT_EQ(Captions(), (CaptionPair{c.bottom, c.pump}));
    EXPECT_TRUE(Toolbar().IsEnabled(TOOLBAR::kPumpButton));
}

INSTANTIATE_TEST_SUITE_P(States, ToolbarCaptions,
                         ::testing::Values(CaptionCase{false, false, "On Bottom", "Pump On"},
                                           CaptionCase{false, true, "On Bottom", "Pump On"},
                                           CaptionCase{true, true, "Off Bottom", "Pump On"},
                                           CaptionCase{true, false, "Off Bottom", "Pump Off"}));

// The first click changes both flags, since circulating without drilling means being off bottom.
// The second stops only the circulation and leaves the bit off bottom, so returning to bottom
// takes the other button.
TEST_F(StatusToolbar, PumpOnWhileDrillingGoesOffBottomAndCirculatesInOneClick)
{
    Toolbar().Press(TOOLBAR::kPumpButton);
    EXPECT_TRUE(Clock().offBottom);
    EXPECT_TRUE(Clock().circulating);
    EXPECT_EQ(Captions(), (CaptionPair{"Off Bottom", "Pump On"}));

    Toolbar().Press(TOOLBAR::kPumpButton);
    EXPECT_TRUE(Clock().offBottom);
    EXPECT_FALSE(Clock().circulating);
    EXPECT_EQ(Captions(), (CaptionPair{"Off Bottom", "Pump Off"}));
}

// The first press goes off bottom and circulates as it does without a counter. The second, which
// would otherwise give "Pump Off", leaves circulating set while the clock has a stroke counter.
TEST_F(StatusToolbar, WithAStrokeCounterThePumpButtonDoesNotStopCirculating)
{
    Clock().strokes = std::make_unique<STROKES>(rig_.acquisition);
    Toolbar().Press(TOOLBAR::kPumpButton);
    Toolbar().Press(TOOLBAR::kPumpButton);
    EXPECT_TRUE(Clock().circulating);
    EXPECT_EQ(Captions(), (CaptionPair{"Off Bottom", "Pump On"}));
}

// Going off bottom with this button does not start circulation, unlike the pump button, so the
// pump reads "Pump Off". Back on bottom the caption is "Pump On" again without a press of the pump
// button.
TEST_F(StatusToolbar, TheBottomButtonTogglesTheClock)
{
    Toolbar().Press(TOOLBAR::kBottomButton);
    EXPECT_TRUE(Clock().offBottom);
    EXPECT_EQ(Captions(), (CaptionPair{"Off Bottom", "Pump Off"}));

    Toolbar().Press(TOOLBAR::kBottomButton);
    EXPECT_FALSE(Clock().offBottom);
    EXPECT_EQ(Captions(), (CaptionPair{"On Bottom", "Pump On"}));
}

TEST_F(StatusToolbar, AGamePortMessageRefreshesTheCaptions)
{
    // Setting the flag on the clock does not touch the captions by itself. The message, a press of
    // button 2, makes the toolbar read the clock, and with no circulation started the pump shows
    // "Pump Off".
    Clock().offBottom = true;
    Message(0x202);
    EXPECT_EQ(Captions(), (CaptionPair{"Off Bottom", "Pump Off"}));
}

} // namespace
