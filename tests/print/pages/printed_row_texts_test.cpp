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

    // What the well is rewritten with.
    struct Rewrite {
        bool stations = false;            // a survey station every 100 ft, or every 50 ft
        bool everyFifty = false;
        bool rates = true;                // a rate on every record, or none
        bool gas = false;                 // gas across the gas track
    };

    void RewriteWell(bool stations) { RewriteWell(Rewrite{.stations = stations}); }
    void RewriteWell(const Rewrite& with)
    {
        std::vector<RECORD> well = Records();
        for (RECORD& r : well) {
            // The first record holds the record size where later ones hold their rates.
            if (r.depth == well.front().depth)
                continue;
            r.drillRateTwoFoot = with.rates ? 2.0f + static_cast<float>(r.depth % 40) / 10.0f : 0;
            r.drillRateShallowFoot = r.drillRateDeepFoot = r.drillRateTwoFoot;
            r.rateScaleCode = 1;
            r.gasScaleCode = 1;
            r.totalGas = with.gas ? 20.0f + static_cast<float>(r.depth % 150) : 0;
            r.c1 = with.gas ? 10.0f + static_cast<float>(r.depth * 7 % 160) : 0;
            const bool station =
                with.stations && r.depth % (with.everyFifty ? 50 : 100) == (with.everyFifty ? 10 : 60);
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

// The pixels that differ between two prints of a page inside a word's box.
int DiffersIn(const QImage& a, const QImage& b, const PdfWordBox& word)
{
    int n = 0;
    for (int y = static_cast<int>(word.yMin); y < static_cast<int>(word.yMax); ++y)
        for (int x = static_cast<int>(word.xMin); x < static_cast<int>(word.xMax); ++x)
            n += Differs(a, b, x, y) ? 1 : 0;
    return n;
}

bool Meet(const PdfWordBox& a, const PdfWordBox& b)
{
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// A station's value: the number and its foot or degree sign.
bool StationWord(const std::string& text)
{
    const auto endsWith = [&](const std::string& end) {
        return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    return endsWith("'") || endsWith("\u00B0");
}

TEST_F(PrintedRowTexts, TheWobScaleRowOfTheCompressedScalesStaysClearOfTheRateScaleLabels)
{
    RewriteWell(false);
    for (const int mode : {3, 4}) {
        SCOPED_TRACE(mode);
        // 1200 to 2400 ft at one inch, 1200 to 1800 at two: the labels of 1540 (and of 2040)
        // and a WOB row are on the first page.
        const int32_t end = mode == 3 ? 2400 : 1800;
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchWob, 0));
        const QImage plain = PrintFirstPage(mode, 1200, end);
        const std::vector<PdfWordBox> words = PdfPageWords(TargetPdf(), 1, kDotsPerInch);
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchWob, 1));
        const QImage withWob = PrintFirstPage(mode, 1200, end);
        ASSERT_FALSE(plain.isNull());
        ASSERT_EQ(plain.size(), withWob.size());

        // The rate scale labels of code 1 are the single digits over the rate track.
        std::vector<PdfWordBox> labels;
        for (const PdfWordBox& word : words)
            if (word.text.size() == 1 && word.text >= "1" && word.text <= "5" &&
                word.xMin < OnDevice(w().printDepthTrackX))
                labels.push_back(word);
        ASSERT_GE(labels.size(), 5u);

        int wobInk = 0;
        int wobOnLabels = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = OnDevice(w().printRateTrackX); x < OnDevice(w().printDepthTrackX); ++x) {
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

        const int32_t logRight = OnDevice(w().printLogWidth);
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

// The rate curve passes under the scale labels and the WOB scale it crosses: inside their words
// the page with rates is the page without.
TEST_F(PrintedRowTexts, TheRateCurvePassesUnderTheRateLabelsAndTheWobScaleAtEveryScale)
{
    w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchWob, 1));
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        const int32_t end = mode == 1 ? 1600 : 2400;
        RewriteWell(Rewrite{.rates = false});
        const QImage still = PrintFirstPage(mode, 1200, end);
        RewriteWell(Rewrite{});
        const QImage rated = PrintFirstPage(mode, 1200, end);
        const std::vector<PdfWordBox> words = PdfPageWords(TargetPdf(), 1, kDotsPerInch);
        ASSERT_FALSE(still.isNull());
        ASSERT_EQ(still.size(), rated.size());

        int labels = 0;
        int curveBesideLabels = 0;
        for (const PdfWordBox& word : words) {
            const bool scaleWord = word.text == "WOB" || word.text == "klb" ||
                                   (word.text.size() == 1 && word.text >= "0" && word.text <= "5");
            if (!scaleWord || word.xMin > OnDevice(w().printDepthTrackX))
                continue;
            ++labels;
            EXPECT_EQ(DiffersIn(still, rated, word), 0) << word.text << " " << word.yMin;
            const PdfWordBox row{"", static_cast<double>(OnDevice(w().printRateTrackX)), word.yMin,
                                 static_cast<double>(OnDevice(w().printDepthTrackX)), word.yMax};
            curveBesideLabels += DiffersIn(still, rated, row);
        }
        EXPECT_GE(labels, 5 + 3) << "a row of rate labels and the WOB scale";
        EXPECT_GT(curveBesideLabels, 0) << "the curve runs through the labels' rows";
    }
}

// At every scale a station's line keeps to the gas track it is written in, in a plain face a row
// high, clear of the gas scale labels, and the gas curves pass under it.
TEST_F(PrintedRowTexts, SurveyStationsKeepToTheGasTrackClearOfItsLabelsOverItsCurves)
{
    for (const int mode : {1, 3, 4}) {
        SCOPED_TRACE(mode);
        const int32_t end = mode == 1 ? 1600 : 2400;
        RewriteWell(Rewrite{.stations = true, .everyFifty = true});
        const QImage still = PrintFirstPage(mode, 1200, end);
        RewriteWell(Rewrite{.stations = true, .everyFifty = true, .gas = true});
        const QImage gassed = PrintFirstPage(mode, 1200, end);
        const std::vector<PdfWordBox> words = PdfPageWords(TargetPdf(), 1, kDotsPerInch);
        ASSERT_FALSE(still.isNull());
        ASSERT_EQ(still.size(), gassed.size());

        const double gasLeft = OnDevice(w().printGasTrackX);
        const double gasRight = OnDevice(w().printGasTrackRight);
        std::vector<PdfWordBox> stations;
        std::vector<PdfWordBox> gasLabels;
        for (const PdfWordBox& word : words) {
            if (StationWord(word.text))
                stations.push_back(word);
            else if (word.xMin >= gasLeft && word.xMax <= gasRight + OnDevice(w().printWidthUnit))
                gasLabels.push_back(word);
        }
        ASSERT_GE(stations.size(), 4u);
        ASSERT_GE(gasLabels.size(), 7u) << "a row of gas labels";
        for (const PdfWordBox& station : stations) {
            EXPECT_GE(station.xMin, gasLeft) << station.text << " " << station.yMin;
            EXPECT_LE(station.xMax, gasRight) << station.text << " " << station.yMin;
            EXPECT_LE(station.yMax - station.yMin, 1.25 * OnDevice(w().printRowHeight))
                << station.text;
            EXPECT_EQ(DiffersIn(still, gassed, station), 0) << station.text << " " << station.yMin;
            for (const PdfWordBox& label : gasLabels)
                EXPECT_FALSE(Meet(station, label)) << station.text << " over " << label.text;
        }
    }
}

} // namespace
