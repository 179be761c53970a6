// A record's value printed at the one- and two-inch scales stands at its own depth on the custom
// tracks as on the log's gas track: the page printed on the PDF printer at 300 dpi and read back
// with pdftoppm.
#include <QColor>
#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "PagesPrintout.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "header/HeaderFixture.h"
#include "support/painting/CustomTrackLayouts.h"
#include "wellfile/records/extRecord.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr float kBase = 10;
constexpr float kPeak = 150;
// The record of 1160 covers feet 1159 and 1160, the foot of a 10-ft row: drawn 2 ft deep, the
// custom curve's peak would stand on the row below.
constexpr int32_t kPeakRecord = 1160;

bool CurveRed(const QColor& c) { return c.red() >= 200 && c.green() <= 100 && c.blue() <= 100; }

// A total-gas custom track on 0 to 200 in red beside the log's gas track, on a well with its
// extended records, printed in colour.
class PrintedCustomFeet : public HeaderFixture {
protected:
    PrintedCustomFeet()
    {
        LogWindow& win = w();
        win.printInColour = true;
        ChangeDisplayOptions(win, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
        CUSTOMTRACKENTRY track = CustomTrack(10, 10, {1});
        track.Max[0] = 200;
        track.color[0] = gfx::Rgb(255, 0, 0);
        track.penWidth[0] = 2;
        (void)CUSTOMDATA(win, win.PageGeometry(), 0).WriteLayout(CustomLayout({track}));
        win.extRecordBuffer.clear();
        for (int32_t depth = 1000; depth <= 3000; ++depth) {
            extRecord e{};
            e.depth = static_cast<float>(depth);
            win.extRecordBuffer.push_back(e);
        }
        ProbeAndLayOut();
        w().MakePrintFonts();
    }

    // The first page at the scale from 1100 ft, the gas 10 everywhere but the peak's record.
    QImage Printed(int scaleMode, float peak)
    {
        std::vector<RECORD> records = Records();
        for (RECORD& r : records)
            r.totalGas = r.c1 = r.depth == kPeakRecord ? peak : kBase;
        records.push_back(RECORD{}); // the end mark
        // The rows start with the record after 1100 ft at one inch, with it at two.
        const std::size_t first = (1100 - 1000) / 2 + (scaleMode == 3 ? 1 : 0);
        PagesPrintout printout({[&](gfx::Canvas& dc) {
            PRINTOPTIONS options = Options(1000, 3000, scaleMode, false);
            options.pageLength = 11;
            options.pageWidth = 15;
            options.scale = scaleMode;
            options.colour = 1;
            (void)w().PrintLogPageCoarse(dc, printer_->request, &records[first], 40, 3000,
                                         options);
        }}, w().printDotsPerInch);
        printer_.emplace(w());
        printer_->request.ScaleTo(scaleMode);
        EXPECT_TRUE(w().printer->Print(printout));
        printer_.reset();
        return PageImage();
    }

    std::optional<PrinterDrawing> printer_;
};

TEST_F(PrintedCustomFeet, ARecordsGasStandsOnTheRowOfItsDepthOnTheCustomTrackAndTheGasTrack)
{
    for (const int scaleMode : {3, 4}) {
        SCOPED_TRACE(scaleMode == 3 ? "one inch" : "two inch");
        const QImage flat = Printed(scaleMode, kBase);
        const QImage peak = Printed(scaleMode, kPeak);
        ASSERT_FALSE(flat.isNull());
        ASSERT_FALSE(peak.isNull());
        const LogWindow& win = w();
        ASSERT_TRUE(win.printCustomData);
        const CUSTOMTRACKENTRY& t = win.printCustomData->printTrack[0];
        // The rows the gas track's peak changes, right of its middle, in the page's pixels.
        std::vector<int32_t> gasRows;
        const int32_t gasRight = OnDevice(win.printGasTrackRight);
        for (int32_t y = 0; y < peak.height(); ++y) {
            int changed = 0;
            for (int32_t x = OnDevice((win.printGasTrackX + win.printGasTrackRight) / 2.0);
                 x < gasRight; ++x)
                changed += peak.pixel(x, y) != flat.pixel(x, y) ? 1 : 0;
            if (changed >= 10)
                gasRows.push_back(y);
        }
        ASSERT_FALSE(gasRows.empty());
        // The rows where the custom curve reaches the peak's x.
        std::vector<int32_t> customRows;
        const int32_t peakX = OnDevice(t.xLeft + (t.xRight - t.xLeft) * 0.7);
        const int32_t customRight = OnDevice(t.xRight);
        for (int32_t y = 0; y < peak.height(); ++y)
            for (int32_t x = peakX; x < customRight - 2; ++x)
                if (CurveRed(QColor(peak.pixel(x, y)))) {
                    customRows.push_back(y);
                    break;
                }
        ASSERT_FALSE(customRows.empty());
        EXPECT_GE(customRows.front(), gasRows.front());
        EXPECT_LE(customRows.back(), gasRows.back())
            << "custom " << customRows.front() << ".." << customRows.back() << ", gas "
            << gasRows.front() << ".." << gasRows.back();
    }
}

} // namespace
