// A short report written over the rate track on the window's own page: the rate curve passes
// under its lines instead of through them, read back from the page's pixels.
#include <algorithm>

#include "support/painting/PaintFixture.h"
#include "paint/layout/COLORITEM.h"
#include "reports/QREPORT.h"
#include "wellfile/records/FixedText.h"

namespace short_report_over_curve_test {
namespace {

constexpr gfx::Color kReportRed = gfx::Rgb(200, 0, 0);

class ShortReportOverCurve : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        // The curve swings across the whole rate track every foot.
        EditRecords(1, 1400, [](RECORD& r) {
            const bool low = r.depth % 4 == 0;
            r.drillRateShallowFoot = low ? 0.3f : 4.6f;
            r.drillRateDeepFoot = low ? 4.6f : 0.3f;
            r.drillRateTwoFoot = 2.45f;
            r.rateScaleCode = 1;
        });
        window.OpenWell(window.dvwPath);
    }

    // The report slot whose block starts over the rate track's first third.
    int32_t SlotOverRateTrack() const
    {
        for (int32_t slot = 0; slot < 30; ++slot) {
            const int32_t x = window.MemoSlotX(slot);
            if (x > window.rateTrackX && x < window.rateTrackX + window.charWidth * 3)
                return slot;
        }
        return -1;
    }
};

TEST_F(ShortReportOverCurve, TheRateCurvePassesUnderTheReportsLines)
{
    const int32_t slot = SlotOverRateTrack();
    ASSERT_GE(slot, 0);
    QREPORT report;
    report.depth = 1040;
    report.blockType = kShortReportMechanicalOnly;
    report.mechanicalSlot = slot;
    report.mechanicalTextColour = kReportRed;
    SetFixedText(report.weightOnBit, "25");
    SetFixedText(report.rotarySpeed, "120");
    SetFixedText(report.pumpPressure, "2400");
    SetFixedText(report.pumpStrokes, "110");
    window.reports.shortReports = {report, QREPORT{}};
    window.reports.shortReportCount = 1;

    PaintAt(1000);
    ASSERT_EQ(window.hits.mechanicalReportCount, 1);
    const gfx::Rect block = window.hits.mechanicalReportBoxes[0];
    const gfx::Color curve = window.colourPens[colour_item::kRates].color;
    const int32_t h = window.rowHeight;
    const int32_t right = std::min(block.right, window.depthTrackX);
    int32_t text = 0;
    int32_t curveInText = 0;
    // Each line of the block is a row high, written half a row below its row's top; its text
    // runs from its first red pixel to its last.
    for (int32_t lineTop = block.top + h / 2; lineTop + h <= block.bottom; lineTop += h) {
        int32_t first = right;
        int32_t last = block.left;
        for (int32_t y = lineTop; y < lineTop + h; ++y)
            for (int32_t x = block.left; x < right; ++x)
                if (page.Pixel(x, y) == kReportRed) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    ++text;
                }
        for (int32_t y = lineTop + 1; y < lineTop + h - 1; ++y)
            for (int32_t x = first; x <= last; ++x)
                curveInText += page.Pixel(x, y) == curve ? 1 : 0;
    }
    int32_t curveBeside = 0;
    for (int32_t y = block.bottom + h; y < block.bottom + 4 * h; ++y)
        for (int32_t x = block.left; x < right; ++x)
            curveBeside += page.Pixel(x, y) == curve ? 1 : 0;
    EXPECT_GT(text, 0) << "the report's lines";
    EXPECT_GT(curveBeside, 0) << "the curve below the block";
    EXPECT_EQ(curveInText, 0);
}

} // namespace
} // namespace short_report_over_curve_test
