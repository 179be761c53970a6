#include "paint/RendererFixture.h"

namespace {

// The page's geometry as a part reads it: the renderer seen as paint::LogGeometry only.
class PageGeometryTest : public RendererTest {
protected:
    PageGeometryTest() { OpenWell(3000); }

    const paint::LogGeometry& geometry = renderer;
};

// A part drawing a row at once (a drilled foot, a lagged gas row) finds it where the page drew
// the record of its depth: one row for every two feet below the window top.
TEST_F(PageGeometryTest, ADepthsRowIsTheRowThePageDrawsItsRecordIn)
{
    const struct {
        int32_t top;
        int32_t depth;
    } cases[] = {{0, 2}, {0, 4}, {500, 502}, {500, 540}, {500, 541}, {2940, 3000}};
    for (const auto& c : cases) {
        request.topDepth = c.top;
        EXPECT_EQ(geometry.DepthRowY(c.depth), RowY(c.depth)) << c.top << " " << c.depth;
    }
}

TEST_F(PageGeometryTest, ARowsDepthIsTheDepthDrawnAtTheTopOfItsRecordsRow)
{
    (void)PaintAt(500);
    for (const int32_t depth : {502, 520, 600})
        EXPECT_EQ(geometry.DepthFromY(geometry.DepthRowY(depth)), depth - 2) << depth;
}

// Inside a page draw, a layer reads the page's request and switches; outside, the screen's as
// they stand then.
TEST_F(PageGeometryTest, InsideAPageThePartsReadThePagesRequestAndOutsideTheScreens)
{
    request.trackSwitches[LogPainter::kSwitchWob] = 0;
    {
        PrinterTarget printer(*this);
        request.trackSwitches[LogPainter::kSwitchWob] = 1;
        EXPECT_TRUE(geometry.Request().Printing());
        EXPECT_FALSE(geometry.SwitchOn(LogPainter::kSwitchWob));
    }
    EXPECT_FALSE(geometry.Request().Printing());
    EXPECT_TRUE(geometry.SwitchOn(LogPainter::kSwitchWob));
}

} // namespace
