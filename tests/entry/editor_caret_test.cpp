// The in-place editors' caret: its blink phase, and the redraw each blink asks for.
#include <gtest/gtest.h>

#include <vector>

#include "entry/EditorCaret.h"
#include "support/services/FakeRedraws.h"

namespace {

TEST(EditorCaret, EachBlinkOfAShownCaretTurnsItsPhaseAndAsksARedrawWithoutErasing)
{
    FakeRedraws redraws;
    EditorCaret caret(redraws, false);
    caret.Create(2, 14);
    caret.SetPosition(40, 60);
    caret.Blink();
    EXPECT_TRUE(redraws.requests.empty()) << "a caret not shown yet does not blink";

    caret.Show();
    EXPECT_TRUE(caret.Lit());
    caret.Blink();
    EXPECT_FALSE(caret.Lit());
    caret.Blink();
    EXPECT_TRUE(caret.Lit());
    EXPECT_EQ(redraws.requests, (std::vector<bool>{false, false}));

    // A caret that moves shows at once.
    caret.Blink();
    caret.SetPosition(48, 60);
    EXPECT_TRUE(caret.Lit());
    EXPECT_EQ(caret.Place(), (gfx::Rect{48, 60, 50, 74}));

    caret.Destroy();
    caret.Blink();
    EXPECT_EQ(redraws.requests.size(), 3u);
}

} // namespace
