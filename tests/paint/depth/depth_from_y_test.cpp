#include "paint/LayoutFixture.h"

namespace {

// A well from 0 to 1001 ft shown from 500 ft, log rows 10 pixels high from y 160 to y 500.
class DepthFromYTest : public LayoutTest {
protected:
    DepthFromYTest()
    {
        Layout(1);
        window.startDepth = 0;
        window.currentDepth = 1001;
        window.windowTopDepth = 500;
        window.scaleMode = 1;
        window.visibleBottomY = 500;
    }
};

TEST_F(DepthFromYTest, OutsideTheDrawnRowsAnswersTheCurrentDepthMadeEven)
{
    EXPECT_EQ(window.DepthFromY(100), 1000);
    EXPECT_EQ(window.DepthFromY(159), 1000);
    EXPECT_EQ(window.DepthFromY(501), 1000);
}

TEST_F(DepthFromYTest, RowsCountFeetOfTheScale)
{
    EXPECT_EQ(window.DepthFromY(160), 500);
    EXPECT_EQ(window.DepthFromY(200), 508);
    window.scaleMode = 3;
    EXPECT_EQ(window.DepthFromY(200), 540);
    window.scaleMode = 4;
    EXPECT_EQ(window.DepthFromY(200), 520);
}

TEST_F(DepthFromYTest, TheLowerHalfOfARowReadsOneFootDeeper)
{
    EXPECT_EQ(window.DepthFromY(205), 508);
    EXPECT_EQ(window.DepthFromY(206), 509);
    // The half is judged on y itself, not on its distance from the log top.
    window.logTopY = 165;
    EXPECT_EQ(window.DepthFromY(176), 503);
}

TEST_F(DepthFromYTest, InsideTheLogTheDepthStaysBetweenStartPlus12AndTheCurrentDepth)
{
    window.windowTopDepth = 0;
    EXPECT_EQ(window.DepthFromY(170), 12);
    window.startDepth = 100;
    EXPECT_EQ(window.DepthFromY(400), 112);
    window.startDepth = 0;
    window.windowTopDepth = 990;
    EXPECT_EQ(window.DepthFromY(400), 1001);
}

} // namespace
