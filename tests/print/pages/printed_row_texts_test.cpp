// Texts the printed depth column writes across the tracks, read back from the PDF as pixels: the
// WOB scale row beside the rate scale labels of the compressed scales, and survey stations kept
// inside the log at every scale.
#include <QImage>

#include <string>
#include <vector>

#include "PrintFixture.h"

namespace {

constexpr int kDotsPerInch = 300;

// A page 15 in wide on a plain 300-dpi printer: the log prints at its full width.
class PrintedRowTexts : public PrintFixture {
protected:
    PrintedRowTexts()
    {
        Redirect({TargetPdf(), kDotsPerInch, {1080, 792}, "Office Laser"});
        OpenLog();
    }

    LogWindow& w() { return *window_; }

    // The well again with a rate on every record, optionally a survey station every 100 ft.
    void RewriteWell(bool stations)
    {
        std::vector<RECORD> well = Records();
        for (RECORD& r : well) {
            // The first record holds the record size where later ones hold their rates.
            if (r.depth == well.front().depth)
                continue;
            r.drillRateTwoFoot = 2.0f + static_cast<float>(r.depth % 40) / 10.0f;
            r.rateScaleCode = 1;
            const bool station = stations && r.depth % 100 == 60;
            r.surveyMd = station ? static_cast<float>(r.depth) : 0;
            r.surveyTvd = station ? static_cast<float>(r.depth) - 10.5f : 0;
            r.surveyInclination = station ? 12.25f : 0;
            r.surveyAzimuth = station ? 245.5f : 0;
            r.verticalSection = station ? 1234.5f : 0;
        }
        temp_.WriteRecords<RECORD>("wells/well.dvw", well);
        w().OpenWell(WellPath("well.dvw"));
        w().surveyTextOn = true;
    }

    QImage PrintFirstPage(int scaleMode, int32_t start, int32_t end)
    {
        PRINTOPTIONS options = Options(start, end, scaleMode, false);
        (void)PrintLogRange(options, start, end);
        return PdfPageImage(TargetPdf(), 1, kDotsPerInch);
    }
};

bool Differs(const QImage& a, const QImage& b, int x, int y)
{
    return qGray(a.pixel(x, y)) != qGray(b.pixel(x, y));
}

TEST_F(PrintedRowTexts, TheWobScaleRowOfTheCompressedScalesStaysClearOfTheRateScaleLabels)
{
    RewriteWell(false);
    for (const int mode : {3, 4}) {
        SCOPED_TRACE(mode);
        // 1200 to 2400 ft at one inch, 1200 to 1800 at two: the labels of 1540 (and of 2040)
        // and a WOB row are on the first page.
        const int32_t end = mode == 3 ? 2400 : 1800;
        w().trackSwitches[LogPainter::kSwitchWob] = 0;
        const QImage plain = PrintFirstPage(mode, 1200, end);
        const std::vector<PdfWordBox> words = PdfPageWords(TargetPdf(), 1, kDotsPerInch);
        w().trackSwitches[LogPainter::kSwitchWob] = 1;
        const QImage withWob = PrintFirstPage(mode, 1200, end);
        ASSERT_FALSE(plain.isNull());
        ASSERT_EQ(plain.size(), withWob.size());

        // The rate scale labels of code 1 are the single digits over the rate track.
        std::vector<PdfWordBox> labels;
        for (const PdfWordBox& word : words)
            if (word.text.size() == 1 && word.text >= "1" && word.text <= "5" &&
                word.xMin < w().printDepthTrackX)
                labels.push_back(word);
        ASSERT_GE(labels.size(), 5u);

        int wobInk = 0;
        int wobOnLabels = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = w().printRateTrackX; x < w().printDepthTrackX; ++x) {
                if (!Differs(plain, withWob, x, y))
                    continue;
                ++wobInk;
                for (const PdfWordBox& label : labels)
                    if (x >= label.xMin - 2 && x <= label.xMax + 2 && y >= label.yMin - 2 &&
                        y <= label.yMax + 2)
                        ++wobOnLabels;
            }
        EXPECT_GT(wobInk, 0) << "the WOB scale is printed";
        EXPECT_EQ(wobOnLabels, 0);
    }
}

TEST_F(PrintedRowTexts, ASurveyStationsLineEndsInsideTheLogAtEveryScale)
{
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        const int32_t end = mode == 1 ? 1400 : 2400;
        RewriteWell(false);
        const QImage plain = PrintFirstPage(mode, 1200, end);
        RewriteWell(true);
        const QImage surveyed = PrintFirstPage(mode, 1200, end);
        ASSERT_FALSE(plain.isNull());
        ASSERT_EQ(plain.size(), surveyed.size());

        const int32_t logRight = w().printLogWidth;
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (Differs(plain, surveyed, x, y))
                    ++(x < logRight ? inside : outside);
        EXPECT_GT(inside, 0) << "the stations are printed";
        EXPECT_EQ(outside, 0);
    }
}

} // namespace
