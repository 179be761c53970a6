// A short report's block written over the rate track keeps the rate scale's labels off its
// text: read back from a real log view, no label pixel stands inside the block's box, whichever
// slot of the rate track holds it and wherever its depth puts it against the label row.
#include <string>

#include "reports/QREPORT.h"
#include "support/painting/LogViewFixture.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr gfx::Color kRateScaleLabels = gfx::Rgb(200, 0, 200);

class ShortReportLabelRow : public LogViewFixture {
protected:
    ShortReportLabelRow() : LogViewFixture(900) {}
};

TEST_F(ShortReportLabelRow, TheRateLabelsStandClearOfAReportsText)
{
    int blocksOverTheRateTrack = 0;
    // The window's label rows fall at 2010, 2110, ...: reports from a row above to a few rows
    // below one, in the slots of the rate track.
    for (const int32_t depth : {2096, 2100, 2104, 2108, 2110})
        for (const int16_t slot : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(std::to_string(depth) + " ft, slot " + std::to_string(slot));
            LogWindow& w = Window(2000);
            w.colourTable[colour_item::kRates].colour = kRateScaleLabels;
            QREPORT report;
            report.depth = depth;
            report.blockType = kShortReportMechanicalOnly;
            report.mechanicalSlot = slot;
            SetFixedText(report.weightOnBit, "25");
            SetFixedText(report.rotarySpeed, "0");
            SetFixedText(report.pumpPressure, "0");
            SetFixedText(report.pumpStrokes, "90");
            w.reports.shortReports = {report, QREPORT{}};
            w.reports.shortReportCount = 1;
            const gfx::Bitmap page = Render();
            ASSERT_GE(w.hits.mechanicalReportCount, 1);
            const gfx::Rect box = w.hits.mechanicalReportBoxes[0];
            if (box.left >= w.depthTrackX || box.right <= w.rateTrackX)
                continue;
            ++blocksOverTheRateTrack;
            int inside = 0;
            for (int32_t y = box.top - 2; y <= box.bottom + 2; ++y)
                for (int32_t x = box.left - 2; x <= box.right + 2; ++x)
                    if (x >= 0 && y >= 0 && x < page.Width() && y < page.Height() &&
                        page.Pixel(x, y) == kRateScaleLabels)
                        ++inside;
            EXPECT_EQ(inside, 0) << "label pixels in the block at " << box.left << "," << box.top
                                 << " - " << box.right << "," << box.bottom;
        }
    EXPECT_GT(blocksOverTheRateTrack, 0);
}

} // namespace
