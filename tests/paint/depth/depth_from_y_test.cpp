#include "paint/LayoutFixture.h"

namespace {

// A well from 0 to 1001 ft shown from 500 ft, log rows 10 pixels high from y 160 to y 500.
class DepthFromYTest : public LayoutTest {
protected:
    DepthFromYTest()
    {
        Layout(1);
        store.startDepth = 0;
        store.currentDepth = 1001;
        request.topDepth = 500;
        request.scaleMode = 1;
        renderer.visibleBottomY = 500;
    }
};

TEST_F(DepthFromYTest, OutsideTheDrawnRowsAnswersTheCurrentDepthMadeEven)
{
    EXPECT_EQ(renderer.DepthFromY(100), 1000);
    EXPECT_EQ(renderer.DepthFromY(159), 1000);
    EXPECT_EQ(renderer.DepthFromY(501), 1000);
}

TEST_F(DepthFromYTest, RowsCountFeetOfTheScale)
{
    EXPECT_EQ(renderer.DepthFromY(160), 500);
    EXPECT_EQ(renderer.DepthFromY(200), 508);
    request.scaleMode = 3;
    EXPECT_EQ(renderer.DepthFromY(200), 540);
    request.scaleMode = 4;
    EXPECT_EQ(renderer.DepthFromY(200), 520);
}

// At two inches the rows hold the 4 ft below each 10-ft mark and the 6 ft after them: a point
// reads the foot the rows draw there, not an even 5 ft a row.
TEST_F(DepthFromYTest, AtTwoInchesAPointReadsTheFootOfTheRowsFourAndSixFeetGroups)
{
    request.scaleMode = 4;
    const struct {
        int32_t y;
        int32_t depth;
    } cases[] = {{160, 500}, {163, 501}, {169, 503}, {170, 504}, {176, 507}, {179, 509},
                 {180, 510}, {190, 514}, {199, 519}, {200, 520}, {330, 584}, {340, 590}};
    for (const auto& c : cases)
        EXPECT_EQ(renderer.DepthFromY(c.y), c.depth) << "y " << c.y;
}

TEST_F(DepthFromYTest, TheLowerHalfOfARowReadsOneFootDeeper)
{
    EXPECT_EQ(renderer.DepthFromY(205), 508);
    EXPECT_EQ(renderer.DepthFromY(206), 509);
    // The half is judged on y itself, not on its distance from the log top.
    renderer.logTopY = 165;
    EXPECT_EQ(renderer.DepthFromY(176), 503);
}

TEST_F(DepthFromYTest, InsideTheLogTheDepthStaysBetweenStartPlus12AndTheCurrentDepth)
{
    request.topDepth = 0;
    EXPECT_EQ(renderer.DepthFromY(170), 12);
    store.startDepth = 100;
    EXPECT_EQ(renderer.DepthFromY(400), 112);
    store.startDepth = 0;
    request.topDepth = 990;
    EXPECT_EQ(renderer.DepthFromY(400), 1001);
}

} // namespace
