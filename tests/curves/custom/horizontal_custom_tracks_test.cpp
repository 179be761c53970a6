// The custom tracks drawn as bands of the horizontal view into a real image: how many bands and
// captions, where the captions repeat, the logarithmic and linear point heights, the "~"
// description blocks, the square pictures and an undecodable one, the survey stations and the
// stacked legend.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CustomTrackFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/companions/DVMEMO.h"
#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr gfx::Color kBandRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kGridGrey = gfx::Rgb(192, 192, 192);
constexpr gfx::Color kHeavyNavy = gfx::Rgb(0, 0, 128);
constexpr int32_t kX0 = 100;
constexpr int32_t kBaseY = 700;
constexpr int32_t kViewEnd = 7000;

bool Reddish(gfx::Color c) { return gfx::RedOf(c) > 0 && gfx::GreenOf(c) == 0 && gfx::BlueOf(c) == 0; }

// A view of the well from 5000 ft (its first record) to 7000 ft, feet from 5001, drawn left of
// x 100 on a base line at y 700 with grid pens of their own colours.
class HorizontalBands : public CustomTrackFixture {
protected:
    HorizontalBands() : image(2200, 800, gfx::kWhite)
    {
        window.currentDepth = kViewEnd;
        window.colourPens[colour_item::kGrid] = gfx::Pen{gfx::PenStyle::Solid, 1, kGridGrey};
        window.colourPens[colour_item::kHeavyGrid] = gfx::Pen{gfx::PenStyle::Solid, 1, kHeavyNavy};
        for (int32_t depth = kStart; depth <= kViewEnd; depth += 2) {
            RECORD r{};
            r.depth = depth;
            records.push_back(r);
        }
        records.resize(records.size() + 4);
        for (int32_t depth = kStart + 1; depth <= kViewEnd; ++depth) {
            extRecord e{};
            e.depth = static_cast<float>(depth);
            ext.push_back(e);
        }
    }

    CUSTOMDATA& Layout(std::vector<CUSTOMTRACKENTRY> tracks)
    {
        CUSTCHARTCFGEX block{};
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            tracks[i].color[0] = kBandRed;
            tracks[i].penWidth[0] = 1;
            block.track[i] = tracks[i];
        }
        block.mudlogTrack[mudlog_switch::kRop] = 1;
        WriteLayout(block);
        return ScreenState();
    }

    void SetTotalGas(float value)
    {
        for (RECORD& r : records)
            if (r.depth != 0)
                r.totalGas = value;
    }

    int Draw(CUSTOMDATA& state, int32_t s, int32_t n)
    {
        image = gfx::Bitmap(2200, 800, gfx::kWhite);
        gfx::Canvas dc(image);
        return state.DrawHorizontal(dc, records, ext, n, s, kX0, kBaseY, kX0 + n * s);
    }

    // Pixels of the box [x0, x1) x [y0, y1) that pass the test.
    template <class Test>
    int Count(int32_t x0, int32_t x1, int32_t y0, int32_t y1, Test test) const
    {
        int n = 0;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x)
                n += test(image.Pixel(x, y)) ? 1 : 0;
        return n;
    }

    // The x of the middle of each run of columns that hold a pixel passing the test between
    // y0 and y1; runs more than 8 px apart are apart.
    template <class Test>
    std::vector<int32_t> Runs(int32_t y0, int32_t y1, Test test) const
    {
        std::vector<int32_t> middles;
        int32_t first = -1;
        int32_t last = -100;
        for (int32_t x = 0; x < image.Width(); ++x) {
            if (Count(x, x + 1, y0, y1, test) == 0)
                continue;
            if (x - last > 8) {
                if (first >= 0)
                    middles.push_back((first + last) / 2);
                first = x;
            }
            last = x;
        }
        if (first >= 0)
            middles.push_back((first + last) / 2);
        return middles;
    }

    static CUSTOMTRACKENTRY Band(int32_t blocks, int32_t width, std::initializer_list<uint16_t> ids,
                                 const char* label = "")
    {
        CUSTOMTRACKENTRY t = CustomTrack(blocks, width, ids);
        std::memcpy(t.label[0], label, std::strlen(label));
        return t;
    }

    std::vector<RECORD> records;
    std::vector<extRecord> ext;
    gfx::Bitmap image;
};

TEST_F(HorizontalBands, EightTracksShowSixBandsAndCaptionsForAllEight)
{
    SetTotalGas(50); // the curves run along the middle of their bands
    std::vector<CUSTOMTRACKENTRY> tracks(8, Band(1, 40, {1}, "TG"));
    CUSTOMDATA& state = Layout(tracks);
    ASSERT_EQ(Draw(state, 2, 999), 1);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const int32_t bottom = kBaseY - 40 * i;
        EXPECT_EQ(state.drawTrack[static_cast<std::size_t>(i)].xLeft, bottom);
        EXPECT_EQ(state.drawTrack[static_cast<std::size_t>(i)].xRight, bottom - 40);
        // A band's heavy bottom line; none where no band is drawn.
        EXPECT_EQ(image.Pixel(kX0 + 50, bottom) == kHeavyNavy, i < 6);
    }
    // The first captions stand at 5100 ft (198 px into the view): the labels of the tracks
    // beyond the six bands too, none between the captions.
    const int32_t labelX = kX0 + 198 + 10;
    for (int i = 6; i < 8; ++i) {
        const int32_t middle = kBaseY - 40 * i - 20;
        EXPECT_GT(Count(labelX - 20, labelX + 20, middle - 10, middle + 6, Reddish), 0) << i;
        EXPECT_EQ(Count(labelX + 60, labelX + 250, middle - 10, middle + 6, Reddish), 0) << i;
    }
}

TEST_F(HorizontalBands, CaptionsRepeatEveryFiveHundredFeetAtOnePixelAndEveryHundredFiftyAtTwo)
{
    struct Case {
        int32_t s;
        int32_t n;
        std::vector<int32_t> depths;
    };
    const Case cases[] = {
        {1, 1999, {5500, 6000, 6500}},
        {2, 999, {5100, 5250, 5400, 5550, 5700, 5850}},
    };
    CUSTOMDATA& state = Layout({Band(1, 60, {1}, "TG")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Draw(state, c.s, c.n);
        // The label rows, clear of the curve on the band bottom and the scale ends.
        const std::vector<int32_t> labels = Runs(kBaseY - 42, kBaseY - 25, Reddish);
        ASSERT_EQ(labels.size(), c.depths.size());
        for (std::size_t k = 0; k < labels.size(); ++k)
            EXPECT_NEAR(labels[k], kX0 + c.s * (c.depths[k] - (kStart + 1)) + 5 * c.s, 2) << k;
    }
}

TEST_F(HorizontalBands, PointsRiseFromTheBandBottomOnTheirScale)
{
    SetTotalGas(12);
    struct Case {
        const char* name;
        bool logarithmic;
        int32_t dir;
        int32_t y;
    };
    // A 100-px band: 12 of 0 .. 100; on a log scale from 1 (the Min of 0 is not 0.1) to 100.
    const Case cases[] = {
        {"linear", false, 1, kBaseY - 12},
        {"linear reversed", false, 0, kBaseY - 100 + 12},
        {"logarithmic", true, 1,
         static_cast<int32_t>(kBaseY - std::log(12.0) / std::log(100.0) * 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUSTOMTRACKENTRY t = Band(10, 10, {1});
        t.isLog = c.logarithmic ? 1 : 0;
        t.dir[0] = c.dir;
        CUSTOMDATA& state = Layout({t});
        Draw(state, 2, 400);
        const int32_t x = kX0 + 2 * 51; // point 50, clear of the captions at 5100 ft
        std::vector<int32_t> rows;
        for (int32_t y = kBaseY - 110; y <= kBaseY + 2; ++y)
            if (Reddish(image.Pixel(x, y)))
                rows.push_back(y);
        EXPECT_EQ(rows, std::vector<int32_t>{c.y});
    }
}

TEST_F(HorizontalBands, ATildeDescriptionRunsToTheFirstEmptyLine)
{
    const auto describe = [&](int32_t depth, const char* text) {
        RECORD& r = records[static_cast<std::size_t>((depth - kStart) / 2)];
        std::memset(r.description, 0, sizeof r.description);
        std::memcpy(r.description, text, std::strlen(text));
    };
    describe(5100, "~SAND");
    describe(5102, "GREY");
    describe(5104, "FINE");
    describe(5108, "LATER"); // after the empty line of 5106; no marker of its own
    CUSTOMTRACKENTRY t = Band(1, 100, {69});
    t.trackType = 13; // TEXT
    CUSTOMDATA& state = Layout({t});
    Draw(state, 2, 999);
    const int32_t x = kX0 + 2 * (5100 - (kStart + 1)) + 2;
    const int32_t top = kBaseY - 100 + 10;
    const auto black = [](gfx::Color c) { return c == gfx::kBlack; };
    for (int line = 0; line < 3; ++line)
        EXPECT_GT(Count(x, x + 60, top + 10 * line, top + 10 * line + 9, black), 0) << line;
    EXPECT_EQ(Count(x, x + 60, top + 40, top + 70, black), 0) << "three lines, no fourth";
    EXPECT_EQ(Count(kX0, 2200, kBaseY - 100, kBaseY, black),
              Count(x, x + 80, kBaseY - 100, kBaseY, black))
        << "no other block";
}

TEST_F(HorizontalBands, PicturesAreSquareAsHighAsTheBandAndAnUndecodableOneEndsTheColumn)
{
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(green.save(QString::fromStdString(temp.File("well/a.jpg")), "JPG"));
    ASSERT_TRUE(green.save(QString::fromStdString(temp.File("well/b.jpg")), "JPG"));
    temp.WriteBytes("well/bad.jpg", "not a picture");
    window.pictureFolder = temp.File("well/");
    window.wellPictures = {{5060, "a.jpg", 0}, {5080, "bad.jpg", 0}, {5100, "b.jpg", 0}};
    window.picturesListed = true;
    CUSTOMTRACKENTRY t = Band(1, 40, {77});
    t.trackType = 8; // PICTURES
    CUSTOMDATA& state = Layout({t});
    Draw(state, 2, 999);
    const auto greenish = [](gfx::Color c) {
        return gfx::GreenOf(c) > 150 && gfx::RedOf(c) < 80 && gfx::BlueOf(c) < 80;
    };
    // Record 30 (5060 ft) from x 100 - 70 + 4 x 28.
    const int32_t x = kX0 - 70 + 4 * 28;
    const int32_t top = kBaseY - 40;
    EXPECT_EQ(Count(x + 1, x + 39, top + 1, top + 39, greenish), 38 * 38);
    EXPECT_EQ(Count(x + 41, x + 45, top, kBaseY, greenish), 0);
    EXPECT_EQ(Count(x, x + 40, top - 5, top, greenish), 0);
    EXPECT_EQ(Count(x + 45, 2200, top, kBaseY, greenish), 0) << "the column ended at bad.jpg";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Not Loaded");
}

TEST_F(HorizontalBands, SurveyStationsAreWrittenOnlyAtFivePixelsAFoot)
{
    window.colourTable[colour_item::kSurveyData].colour = gfx::Rgb(0, 0, 255);
    records[static_cast<std::size_t>((5100 - kStart) / 2)].surveyTvd = 5000.5f;
    CUSTOMTRACKENTRY t = Band(1, 100, {72});
    t.trackType = 13; // TEXT
    CUSTOMDATA& state = Layout({t});
    const auto blue = [](gfx::Color c) { return c == gfx::Rgb(0, 0, 255); };
    for (const int32_t s : {2, 5}) {
        SCOPED_TRACE(s);
        Draw(state, s, 200);
        const int32_t x = kX0 + s * (5100 - (kStart + 1)) + s;
        const int32_t y = kBaseY + 5 - 75;
        EXPECT_EQ(Count(x, std::min(x + 100, 2200), y, y + 26, blue) > 0, s == 5);
        EXPECT_EQ(Count(0, 2200, 0, 800, blue) > 0, s == 5);
    }
}

TEST_F(HorizontalBands, AStackedTrackShowsItsLegendInEveryImage)
{
    CUSTOMTRACKENTRY t = Band(10, 10, {2, 3}, "SS");
    t.stacked = 1;
    t.color[1] = gfx::Rgb(0, 160, 0);
    CUSTOMDATA& state = Layout({t});
    // The first box at x 400 + 4 screen units, 10 px below the band's top.
    const int32_t boxX = 400 + 4 * window.charWidth + 2;
    const int32_t boxY = kBaseY - 100 + 10 + 2;
    for (int image_ = 0; image_ < 2; ++image_) {
        Draw(state, 2, 999);
        EXPECT_TRUE(state.stackedLegend);
        EXPECT_EQ(image.Pixel(boxX, boxY), kBandRed) << image_;
    }
}

TEST_F(HorizontalBands, TheMudWeightGraphRisesFromTheBaseLineWhereAWeightIsKept)
{
    records[static_cast<std::size_t>((5100 - kStart) / 2)].mudWeightOut = 10;
    CUSTOMTRACKENTRY t = Band(10, 10, {});
    t.mudWeight = 1;
    CUSTOMDATA& state = Layout({t});
    Draw(state, 2, 999);
    // Row 50 (5100 ft) at 4 px a row; 10 lb/gal at 5 px each (0.05 of the 100-px band).
    const int32_t x = kX0 + 4 * 50;
    const auto black = [](gfx::Color c) { return c == gfx::kBlack; };
    EXPECT_EQ(Count(x, x + 1, kBaseY - 49, kBaseY - 1, black), 48);
    EXPECT_EQ(Count(x - 3, x - 1, kBaseY - 49, kBaseY - 1, black), 0);
    EXPECT_GT(Count(x - 20, x + 20, kBaseY - 70, kBaseY - 50, black), 0) << "the weight written";
    EXPECT_EQ(Count(x + 5, 2200, kBaseY - 49, kBaseY - 1, black), 0) << "no other weight";
}

TEST_F(HorizontalBands, AShadingFillsOnlyWhereItsFirstEdgeLiesAboveTheSecond)
{
    CUSTOMDATA& state = Layout({Band(1, 40, {1})});
    // The first edge above the second for points 0 .. 2, below it for 3 .. 5.
    std::vector<gfx::Point> upper;
    std::vector<gfx::Point> lower;
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t x = kX0 - 20 + 20 * k;
        upper.push_back({x, k < 3 ? 600 : 650});
        lower.push_back({x, k < 3 ? 640 : 620});
    }
    {
        gfx::Canvas dc(image);
        state.FillBetweenHorizontal(dc, upper, lower, 6, kX0, kBandRed);
    }
    EXPECT_EQ(image.Pixel(kX0 + 10, 620), kBandRed);
    EXPECT_EQ(image.Pixel(kX0 - 5, 620), gfx::kWhite) << "kept right of the view's left x";
    EXPECT_EQ(image.Pixel(kX0 + 10, 645), gfx::kWhite);
    EXPECT_EQ(image.Pixel(kX0 + 60, 635), gfx::kWhite);
}

TEST_F(HorizontalBands, MemosMarkedForTheViewStandInTheirBoxesAtTheirDepths)
{
    const gfx::Color yellow = gfx::Rgb(255, 255, 0);
    const auto memo = [](int32_t depth, const char* text, bool shown) {
        DVMEMO m{};
        m.depth = depth;
        std::memcpy(m.text, text, std::strlen(text));
        m.onHorizontal = shown ? 1 : 0;
        m.backColor = gfx::Rgb(255, 255, 0);
        m.textColor = gfx::Rgb(0, 0, 255);
        return m;
    };
    window.memos = {memo(5200, "FIRST\r\nSECOND\r\nTHIRD", true), memo(5300, "HIDDEN", false),
                    memo(5400, "ONE\r\nTWO", true)};
    window.memoCount = 3;
    CUSTOMTRACKENTRY t = Band(1, 100, {78});
    t.trackType = 13; // TEXT
    CUSTOMDATA& state = Layout({t});
    Draw(state, 2, 999);
    const int32_t top = kBaseY - 100;
    const auto xOf = [](int32_t depth) { return kX0 + 2 * (depth - (kStart + 1)) + 2; };
    const auto blue = [](gfx::Color c) { return c == gfx::Rgb(0, 0, 255); };
    // Three lines: a box down to the band bottom, the lines from 10 px below the top.
    EXPECT_EQ(image.Pixel(xOf(5200) + 2, kBaseY - 5), yellow);
    EXPECT_GT(Count(xOf(5200), xOf(5200) + 80, top + 10, top + 50, blue), 0);
    // Two lines: a box two lines high.
    EXPECT_EQ(image.Pixel(xOf(5400) + 2, top + 5), yellow);
    EXPECT_NE(image.Pixel(xOf(5400) + 2, kBaseY - 5), yellow);
    // Not marked for the view: nothing.
    EXPECT_EQ(Count(xOf(5300) - 2, xOf(5300) + 40, top, kBaseY, blue), 0);
    EXPECT_NE(image.Pixel(xOf(5300) + 2, top + 5), yellow);
}

} // namespace
