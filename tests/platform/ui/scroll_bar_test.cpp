/*
 * Drives a scroll bar through its underlying Qt widget and checks the scroll codes and positions
 * its owner receives, then checks the translation of Qt keys to virtual key codes. The bar reports
 * what the user asks for, and for steps, pages and jumps it stays where it was until the owner
 * moves it.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"

namespace {

using ui::ScrollBar;

struct ScrollBarFixture : ::testing::Test {
    QWidget parent;
    std::vector<std::pair<std::uint32_t, int>> seen;
    // Comes after parent and seen, since it is built on the one and its callback fills the other.
    ScrollBar bar{parent, ScrollBar::Orientation::Vertical, gfx::Rect{0, 0, 16, 200},
                  [this](std::uint32_t code, int position) { seen.emplace_back(code, position); }};

    // The Qt widget is found as a child of the parent, which lets the tests act as the user would.
    QScrollBar& Widget() { return *parent.findChild<QScrollBar*>(); }
};

TEST_F(ScrollBarFixture, UserActionsArriveAsScrollCodesAndLeaveTheBarToTheOwner)
{
    bar.SetRange(0, 100);
    bar.SetPosition(40);
    ASSERT_TRUE(seen.empty()) << "setting the position raises nothing";

    const std::pair<QAbstractSlider::SliderAction, std::uint32_t> actions[] = {
        {QAbstractSlider::SliderSingleStepSub, ui::SB_LINEUP},
        {QAbstractSlider::SliderSingleStepAdd, ui::SB_LINEDOWN},
        {QAbstractSlider::SliderPageStepSub, ui::SB_PAGEUP},
        {QAbstractSlider::SliderPageStepAdd, ui::SB_PAGEDOWN},
        {QAbstractSlider::SliderToMinimum, ui::SB_TOP},
        {QAbstractSlider::SliderToMaximum, ui::SB_BOTTOM},
    };
    for (const auto& [action, code] : actions) {
        seen.clear();
        // A plain QScrollBar would move by itself, to 100 for SliderToMaximum, for example. Here
        // it must still stand at 40 afterwards.
        Widget().triggerAction(action);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, code);
        EXPECT_EQ(bar.Position(), 40) << "the owner decides where the bar goes";
    }
}

TEST_F(ScrollBarFixture, DraggingTheThumbTracksAndReleasingItGivesThePosition)
{
    bar.SetRange(0, 100);
    // Qt reports a changed slider position as a drag only while the slider is down, so this has to
    // come first.
    Widget().setSliderDown(true);
    Widget().setSliderPosition(70);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::make_pair(std::uint32_t(ui::SB_THUMBTRACK), 70));

    Widget().setSliderDown(false);
    EXPECT_EQ(seen.back(), std::make_pair(std::uint32_t(ui::SB_THUMBPOSITION), 70));
}

TEST(VirtualKeys, QtKeysMapToTheVirtualKeyCodes)
{
    // Letters and digits map to their ASCII codes, both Enter keys share 0x0D, and F1 to F12 run
    // from 0x70 to 0x7B. A key without a counterpart gives 0.
    const std::pair<int, std::uint32_t> keys[] = {
        {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},   {Qt::Key_Up, 0x26},       {Qt::Key_Down, 0x28},
        {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D},    {Qt::Key_Escape, 0x1B},
        {Qt::Key_A, 0x41},      {Qt::Key_Z, 0x5A},        {Qt::Key_7, 0x37},
        {Qt::Key_F1, 0x70},     {Qt::Key_F12, 0x7B},      {Qt::Key_Control, 0x11},
        {Qt::Key_Launch0, 0},
    };
    for (const auto& [qt, vk] : keys)
        EXPECT_EQ(ui::VirtualKeyFromQt(qt), vk) << qt;
}

} // namespace
