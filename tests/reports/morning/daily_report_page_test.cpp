// The daily drilling report page painted at a printer's unit of 30 pixels into a real image and
// read back pixel by pixel: its boxes and pens, the gas source squares and the underlines.
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/companions/REPORTEX.h"
#include "reports/morning/DailyReportPage.h"
#include "wellfile/settings/WELLHEADER.h"

namespace daily_report_page_test {
namespace {

constexpr int32_t kU = 30;
constexpr int32_t kM = 7 * kU;

struct Painted {
    gfx::Bitmap image{2550, 3300};
    bool Black(int32_t x, int32_t y) const { return image.Pixel(x, y) == gfx::kBlack; }
    // The run of black pixels through (x, y) downwards from its first.
    int32_t VerticalRun(int32_t x, int32_t y) const
    {
        while (y > 0 && Black(x, y - 1))
            --y;
        int32_t n = 0;
        while (Black(x, y + n))
            ++n;
        return n;
    }
    int32_t HorizontalRun(int32_t x, int32_t y) const
    {
        while (x > 0 && Black(x - 1, y))
            --x;
        int32_t n = 0;
        while (Black(x + n, y))
            ++n;
        return n;
    }
};

Painted Paint(const REPORTEX& report)
{
    Painted p;
    WELLHEADER header;
    daily_report_page::Page page;
    page.report = &report;
    page.header = &header;
    page.u = kU;
    gfx::Canvas dc(p.image);
    daily_report_page::PaintPage(dc, page);
    return p;
}

TEST(DailyReportPage, BoxesSpanTheMarginsWithTheThickPen)
{
    const Painted p = Paint(REPORTEX{});
    const int32_t top = 10 * kU;
    // B3 runs from M - u to M + 68u with an 8-pixel frame.
    const int32_t y = top + 20 * kU;
    EXPECT_GE(p.HorizontalRun(kM - kU, y), 7);
    EXPECT_LE(p.HorizontalRun(kM - kU, y), 9);
    EXPECT_TRUE(p.Black(kM + 68 * kU, y));
    EXPECT_FALSE(p.Black(kM + 68 * kU + 8, y));
    EXPECT_GE(p.VerticalRun(kM + 10 * kU, top), 7);
}

TEST(DailyReportPage, TheSourceCrossesItsSquareOnly)
{
    REPORTEX report;
    report.gasSources[0] = 1;             // separator
    report.gasSources[1] = 0;             // flow line
    report.gasSources[2] = 2;             // neither
    report.gasSources[3] = 2;
    const Painted p = Paint(report);
    // Row 0's squares lie from H - 0.25L down 1.5u, H = last header row + 1.6L.
    const int32_t y0 = static_cast<int32_t>(11.5 * kU);
    const int32_t h = y0 + 10 * kU + static_cast<int32_t>(3.2 * kU);
    const int32_t top0 = h - static_cast<int32_t>(0.5 * kU);
    const int32_t middle0 = top0 + static_cast<int32_t>(0.75 * kU);
    const int32_t flowCentre = kM + 30 * kU;
    const int32_t sepCentre = kM + 37 * kU;
    EXPECT_TRUE(p.Black(sepCentre, middle0));
    EXPECT_FALSE(p.Black(flowCentre, middle0));
    // Row 1 from J + 2u, J = top + 2.4u.
    const int32_t middle1 = top0 + static_cast<int32_t>(2.4 * kU) + static_cast<int32_t>(2.75 * kU);
    EXPECT_TRUE(p.Black(flowCentre, middle1));
    EXPECT_FALSE(p.Black(sepCentre, middle1));
}

TEST(DailyReportPage, UnderlinesAreFourPixelsAndAnEmptyValueStillHasOne)
{
    const Painted p = Paint(REPORTEX{});
    // The empty operations value of the fifth header row: underlined from M + 8u - u/2.
    const int32_t y0 = static_cast<int32_t>(11.5 * kU);
    const int32_t row = y0 + 8 * kU;
    const int32_t x = kM + 20 * kU;
    int32_t y = row;
    while (y < row + 3 * kU && !p.Black(x, y))
        ++y;
    ASSERT_LT(y, row + 3 * kU) << "no underline below the empty operations";
    EXPECT_EQ(p.VerticalRun(x, y), 4);
    EXPECT_FALSE(p.Black(kM + 26 * kU + 3, y + 1));
}

} // namespace
} // namespace daily_report_page_test
