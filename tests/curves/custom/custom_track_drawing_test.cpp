// The custom tracks drawn into a real image: curve placement on linear and logarithmic scales,
// the foot stepping, the grids, the lithology column override, a new row's draw, the short-well
// and minimised cases, and the survey station text.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CustomTrackFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/TargetDrawing.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr gfx::Color kCurveRed = gfx::Rgb(255, 0, 0);

// A window on 5000 to 5100 ft with a 100-px track at x 600 whose first curve is the total gas
// on 0 to 100, drawn in red on a white image at scale mode 1 (records 2 ft, rows 10 px).
class CustomDrawing : public CustomTrackFixture {
protected:
    CustomDrawing() : image(1000, 800, gfx::kWhite)
    {
        window.scaleMode = 1;
        window.logRect = {0, kLogTop, 1000, 800};
        window.visibleRows = 60;
        // Two records before the band and the band's records, then the end of the file.
        for (int32_t depth = kStart; depth <= kCurrent; depth += 2) {
            RECORD r{};
            r.depth = depth;
            r.totalGas = 150;
            records.push_back(r);
        }
        records.resize(records.size() + 10);
        for (int32_t depth = kStart; depth <= kCurrent; ++depth) {
            extRecord e{};
            e.depth = depth;
            window.extRecordBuffer.push_back(e);
        }
    }

    CUSTOMDATA& Layout(CUSTOMTRACKENTRY track)
    {
        track.color[0] = kCurveRed;
        track.penWidth[0] = 1;
        WriteLayout(CustomLayout({track}));
        return ScreenState();
    }

    // Draws the band from the depth at its top and the extended record of that foot, as the
    // page hands them over: the record of the top depth at the five-inch scales, the first
    // row's at the compressed ones, where one-inch rows start with the record after the top.
    int DrawBand(CUSTOMDATA& state, int32_t depth, int32_t feet, int mode = 0)
    {
        gfx::Canvas dc(image);
        const int32_t firstRowLead = window.scaleMode == 3 ? 1 : 0;
        const auto at = static_cast<std::size_t>((depth - kStart) / 2 + firstRowLead);
        return state.Draw(dc, &records[at],
                          std::span<const extRecord>(window.extRecordBuffer)
                              .subspan(static_cast<std::size_t>(depth - kStart)),
                          kLogTop, feet, window.rowHeight, kCurrent, mode);
    }

    // x of the curve's pixels in row y of the track: red, or red darkened by a grid line
    // beneath it (the curves mask what they cross).
    std::vector<int32_t> RedAt(int32_t y) const
    {
        std::vector<int32_t> xs;
        for (int32_t x = kCustomX - 2; x < kCustomX + 104; ++x) {
            const gfx::Color c = image.Pixel(x, y);
            if (gfx::RedOf(c) > 0 && gfx::GreenOf(c) == 0 && gfx::BlueOf(c) == 0)
                xs.push_back(x);
        }
        return xs;
    }

    // Pixels in the box [x0, x1) x [y0, y1) that are not white.
    int Ink(int32_t x0, int32_t x1, int32_t y0, int32_t y1) const
    {
        int n = 0;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x)
                n += image.Pixel(x, y) != gfx::kWhite ? 1 : 0;
        return n;
    }

    std::vector<RECORD> records;
    gfx::Bitmap image;
};

TEST_F(CustomDrawing, LinearCurvesKeepInsideTheTrackAndFollowTheirDirection)
{
    struct Case {
        float value;
        int32_t dir;
        int32_t expectedX;
    };
    const Case cases[] = {
        {150, 1, kCustomX + 99},   // beyond Max: one pixel inside the right edge
        {52, 1, kCustomX + 52},
        {3, 0, kCustomX + 97},     // reversed: measured from the right edge
        {100, 0, kCustomX},        // 100 at the left edge
    };
    for (const Case& c : cases) {
        for (RECORD& r : records)
            if (r.depth != 0)
                r.totalGas = c.value;
        CUSTOMTRACKENTRY track = CustomTrack(10, 10, {1});
        track.dir[0] = c.dir;
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        CUSTOMDATA& state = Layout(track);
        ASSERT_EQ(DrawBand(state, kStart + 10, 40), 1);
        EXPECT_EQ(RedAt(kLogTop + 55), std::vector<int32_t>{c.expectedX}) << c.value << " " << c.dir;
    }
}

TEST_F(CustomDrawing, TotalGasFollowsTheRecordsFullScale)
{
    for (RECORD& r : records) {
        r.totalGas = 260;
        r.totalGasFullScale = 500;
    }
    CUSTOMDATA& state = Layout(CustomTrack(10, 10, {1}));
    ASSERT_EQ(DrawBand(state, kStart + 10, 40), 1);
    // 260 of 500 lies 52 % across the track.
    EXPECT_EQ(RedAt(kLogTop + 55), std::vector<int32_t>{kCustomX + 52});
    EXPECT_EQ(state.drawTrack[0].Max[0], 500);
}

TEST_F(CustomDrawing, TheTotalGasOfAnOddFootIsReadOnTheScaleOfTheRecordCoveringIt)
{
    // 260 on alternate full scales of 500 and 1000: 52 % and 26 % across the track.
    for (RECORD& r : records) {
        r.totalGas = 260;
        r.totalGasFullScale = r.depth % 4 == 0 ? 500 : 1000;
    }
    CUSTOMDATA& state = Layout(CustomTrack(10, 10, {1}));
    ASSERT_EQ(DrawBand(state, kStart + 10, 40), 1);
    // Foot f stands at kLogTop + 5 (f - 5010); record D covers feet D - 1 and D, so the curve
    // runs straight down between those two feet (foot 5011, next to the band top, is left out).
    for (int32_t recordDepth = 5014; recordDepth <= 5040; recordDepth += 2) {
        const int32_t between = kLogTop + 5 * (recordDepth - 1 - 5010) + 2;
        const int32_t x = kCustomX + (recordDepth % 4 == 0 ? 52 : 26);
        EXPECT_EQ(RedAt(between), std::vector<int32_t>{x}) << recordDepth;
    }
}

TEST_F(CustomDrawing, EachFootStandsOnTheLogsRowOfItsDepthAtEveryScaleAndRowHeight)
{
    // 15 everywhere but one record at 55, which covers its own foot and the odd one above: the
    // curve reaches x + 55 last at the record's foot, where the log puts the line under one of
    // its rows from the band's top at 5010. The peaks keep off the blue row lines, which would
    // blacken the red.
    struct Scale {
        int mode;
        int32_t peak;
        int32_t rowsToPeak;
    };
    for (const Scale scale : {Scale{1, 5050, 20}, Scale{4, 5060, 10}, Scale{3, 5050, 4}}) {
        for (const int32_t h : {5, 7, 10, 36}) {
            SCOPED_TRACE("scale mode " + std::to_string(scale.mode) + ", rows of " +
                         std::to_string(h) + " px");
            for (RECORD& r : records)
                r.totalGas = r.depth == scale.peak ? 55 : 15;
            window.scaleMode = scale.mode;
            window.rowHeight = h;
            window.logRect.bottom = 2000;
            image = gfx::Bitmap(1000, 2000, gfx::kWhite);
            CUSTOMDATA& state = Layout(CustomTrack(10, 10, {1}));
            ASSERT_EQ(DrawBand(state, kStart + 10, 60), 1);
            int32_t lastAtPeak = -1;
            for (int32_t y = kLogTop; y < 2000; ++y) {
                const std::vector<int32_t> xs = RedAt(y);
                if (std::find(xs.begin(), xs.end(), kCustomX + 55) != xs.end())
                    lastAtPeak = y;
            }
            EXPECT_EQ(lastAtPeak, kLogTop + scale.rowsToPeak * h);
        }
    }
}

TEST_F(CustomDrawing, ABandThatRanThroughJoinsAllButItsLastPoint)
{
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k].totalGas = 15 + static_cast<float>(k % 2) * 30; // clear of the block lines
    CUSTOMDATA& state = Layout(CustomTrack(10, 10, {1}));
    const ImageDrawing image(window); // no screen band end: the band runs through its points
    ASSERT_EQ(DrawBand(state, kStart + 10, 8), 1);
    // Points 0 .. 7 are joined, from the band top to 7 + 1 foot heights (5 px) below it: the
    // last two, feet of one record, by a straight drop that stops short of its end pixel.
    int32_t lowest = 0;
    for (int32_t y = kLogTop; y < kLogTop + 80; ++y)
        if (!RedAt(y).empty())
            lowest = y;
    EXPECT_EQ(lowest, kLogTop + 39);
}

TEST_F(CustomDrawing, LogGridsCountTheDecadeBoundariesBetweenTheEnds)
{
    struct Case {
        float max;
        float min;
        bool drawn;
    };
    for (const Case c : {Case{5, 0.05f, true}, Case{5, 2, false}}) {
        CUSTOMTRACKENTRY track = CustomTrack(10, 10);
        track.isLog = 1;
        track.Max[0] = c.max;
        track.Min[0] = c.min;
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        CUSTOMDATA& state = Layout(track);
        DrawBand(state, kStart + 10, 40);
        // The heavy left edge stands only with a grid.
        EXPECT_EQ(image.Pixel(kCustomX - 1, kLogTop + 5) != gfx::kWhite, c.drawn) << c.min;
    }
}

TEST_F(CustomDrawing, AShortWellGetsGridsButNoCurves)
{
    window.currentDepth = kStart + 40;
    CUSTOMDATA& state = Layout(CustomTrack(10, 10, {1}));
    EXPECT_EQ(DrawBand(state, kStart + 10, 40), 0);
    EXPECT_TRUE(RedAt(kLogTop + 15).empty());
    EXPECT_NE(image.Pixel(kCustomX, kLogTop + 15), gfx::kWhite); // the grid's left edge
    // The heavy left edge of the grid reaches one pixel above the band.
    EXPECT_EQ(Ink(0, 1000, 0, kLogTop - 1), 0) << "no headings above the log";
}

TEST_F(CustomDrawing, AMinimisedWindowDrawsNothing)
{
    CUSTOMDATA& state = Layout(CustomTrack(10, 10, {1}));
    window.windowMinimized = true;
    EXPECT_EQ(DrawBand(state, kStart + 10, 40), 0);
    for (int32_t y = 0; y < image.Height(); ++y)
        for (int32_t x = 0; x < image.Width(); ++x)
            ASSERT_EQ(image.Pixel(x, y), gfx::kWhite);
}

TEST_F(CustomDrawing, ANewRowChangesOnlyItsOwnRow)
{
    CUSTOMDATA& state = Layout(CustomTrack(10, 10, {1}));
    DrawBand(state, kStart + 10, 40);
    const gfx::Bitmap before = image.Clone();
    // As the live row draws it: the record before the new row, the row's y, two feet.
    const int32_t rowY = kLogTop + 100;
    gfx::Canvas dc(image);
    const auto at = static_cast<std::size_t>((kStart + 58 - kStart) / 2);
    state.Draw(dc, &records[at], std::span<const extRecord>(window.extRecordBuffer).subspan(58), rowY, 2, window.rowHeight,
               kStart + 60, 2);
    for (int32_t y = 0; y < image.Height(); ++y)
        for (int32_t x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != before.Pixel(x, y)) {
                ASSERT_TRUE(y >= rowY && y <= rowY + window.rowHeight) << x << "," << y;
            }
}

TEST_F(CustomDrawing, TheLithologyOverrideIsClearedAfterTheTrack)
{
    CUSTOMTRACKENTRY track = CustomTrack(10, 10);
    track.trackType = 12; // INTERPRETED LITH
    CUSTOMDATA& state = Layout(track);
    DrawBand(state, kStart + 10, 40);
    EXPECT_EQ(window.customLithologyTrackX, 0);
    EXPECT_EQ(window.customLithologyCellWidth, 0);
    EXPECT_EQ(window.customLithologyFirstItemOnly, 0);
    EXPECT_FALSE(window.elogLithologyOn);
}

TEST_F(CustomDrawing, SurveyStationsAreFoundInTheRow)
{
    window.scaleMode = 3;
    std::vector<RECORD> row(8);
    for (std::size_t k = 0; k < row.size(); ++k)
        row[k].depth = 4975 + 2 * static_cast<int32_t>(k);
    std::string text = "kept";
    EXPECT_EQ(window.FormatSurveyStation(&row[1], text, 5000), 0);
    EXPECT_EQ(text, "kept");
    row[5].surveyTvd = 4900.5f; // depth 4985
    EXPECT_EQ(window.FormatSurveyStation(&row[1], text, 4995), 0); // not 10 ft above the limit
    EXPECT_EQ(text, " 4985'4900.5'");
    EXPECT_EQ(window.FormatSurveyStation(&row[1], text, 5000), 1);
    row[5].surveyInclination = 2.5f;
    row[5].surveyAzimuth = 180;
    row[5].verticalSection = 12.25f;
    EXPECT_EQ(window.FormatSurveyStation(&row[1], text, 5000), 1);
    EXPECT_EQ(text, " 4985' 4900.5' 2.50\xB0 180.00\xB0 12.2'");
}

TEST_F(CustomDrawing, TheTracksDrawnStopAtTenWhileDrillingAndAtATrackWithoutWidth)
{
    struct Case {
        const char* name;
        int tracks;
        int zeroWidthTrack; // -1: none
        bool drilling;
        uint16_t profile;
        int drawn;
    };
    const Case cases[] = {
        {"twelve", 12, -1, false, 1, 12},
        {"twelve while drilling", 12, -1, true, 1, 10},
        {"twelve while drilling on the live-well profile", 12, -1, true, 23, 12},
        {"a third entry of width 0", 4, 2, false, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUSTCHARTCFGEX block{};
        for (int i = 0; i < c.tracks; ++i)
            block.track[static_cast<std::size_t>(i)] = CustomTrack(3, i == c.zeroWidthTrack ? 0 : 10);
        block.mudlogTrack[mudlog_switch::kRop] = 1;
        WriteLayout(block);
        window.drillingMode = c.drilling;
        window.siteProfile = c.profile;
        CUSTOMDATA& state = ScreenState();
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        DrawBand(state, kStart + 10, 40);
        // Each 30-px track laid out side by side from x 600 shows its first block line.
        for (int i = 0; i < c.tracks; ++i) {
            const int32_t x = kCustomX + 30 * i + 10;
            EXPECT_EQ(image.Pixel(x, kLogTop + 5) != gfx::kWhite, i < c.drawn) << "track " << i;
        }
    }
}

TEST_F(CustomDrawing, CoarseRowsTakeTwoOrThreeRecordsAndTheRecordBeforeWeightsTheirLine)
{
    window.scaleMode = 4;
    CUSTOMDATA& state = Layout(CustomTrack(10, 10));
    DrawBand(state, kStart + 10, 40);
    // A row after a record at a multiple of 10 ft holds two records, else three; from the
    // record of 5008 the rows' deciding records run 5008, 5014, 5020, 5024 ... 5050 (the
    // ninth line, medium) ... 5100 (the nineteenth, heavy), where the well ends.
    const int32_t x = kCustomX + 5;
    for (int32_t k = 0; k <= 18; ++k) {
        const gfx::Color c = image.Pixel(x, kLogTop + 10 * k);
        const char* expected = k == 8 ? "medium" : k == 18 ? "heavy" : "thin";
        const char* seen = c == gfx::Rgb(0, 0, 255)     ? "medium"
                           : c == gfx::Rgb(130, 130, 130) ? "heavy"
                           : c == gfx::Rgb(192, 192, 192) ? "thin"
                                                          : "other";
        EXPECT_STREQ(seen, expected) << "line " << k;
    }
    EXPECT_EQ(image.Pixel(x, kLogTop + 10 * 19 + 5), gfx::kWhite) << "no row past the well's end";
}

TEST_F(CustomDrawing, DepthLabelsStandEveryFiftyFeetAndEveryHundredOnTheCoarseScales)
{
    CUSTOMTRACKENTRY track = CustomTrack(4, 10, {70}); // DEPTH
    track.trackType = 13;                              // TEXT
    // Between the borders, around the track's centre at x 620.
    const auto label = [&](int32_t top, int32_t bottom) { return Ink(612, 628, top, bottom); };

    // Fine scale, rows of 2 ft from the record of 5012 at the band top: 5050 is row 19, 5100
    // row 44; a label runs down from two rows above its row.
    window.scaleMode = 1;
    DrawBand(Layout(track), kStart + 10, 40);
    EXPECT_GT(label(kLogTop + 170, kLogTop + 220), 0) << "5050";
    EXPECT_EQ(label(kLogTop + 230, kLogTop + 415), 0) << "nothing between";
    EXPECT_GT(label(kLogTop + 420, kLogTop + 470), 0) << "5100";

    // Coarse scale, rows of 10 ft from 5010: 5050 is row 4, 5100 row 9.
    window.scaleMode = 3;
    image = gfx::Bitmap(1000, 800, gfx::kWhite);
    DrawBand(Layout(track), kStart + 10, 40);
    EXPECT_EQ(label(kLogTop, kLogTop + 58), 0) << "no label at 5050";
    EXPECT_GT(label(kLogTop + 60, kLogTop + 110), 0) << "5100";
}

TEST_F(CustomDrawing, AnInterpretedLithologyTrackLeavesTheLogsOwnColumnAsItWas)
{
    for (RECORD& r : records)
        if (r.depth != 0)
            std::memcpy(r.lithology, "60ss,40sh", 9);
    window.lithologyTrackX = 300;
    window.lithCellWidth = 10;
    window.lithCells = 10;
    window.charWidth = 10;
    const RECORD& row = records[20]; // 5040
    // The log's own column at one row after the row above it, drawn into a fresh image as a
    // page draws them.
    const auto ownColumn = [&] {
        window.rowsDrawn = 0;
        gfx::Bitmap own(1000, 800, gfx::kWhite);
        gfx::Canvas dc(own);
        window.PaintLithologyRow(dc, records[19], window.rowHeight, 590, false, false);
        ++window.rowsDrawn;
        window.PaintLithologyRow(dc, row, window.rowHeight, 600, false, false);
        return own;
    };
    const gfx::Bitmap before = ownColumn();
    int ownInk = 0;
    for (int32_t x = 300; x < 400; ++x)
        ownInk += before.Pixel(x, 605) != gfx::kWhite ? 1 : 0;
    ASSERT_GT(ownInk, 0) << "the log's own column draws the row";
    CUSTOMTRACKENTRY track = CustomTrack(10, 10);
    track.trackType = 12; // INTERPRETED LITH
    CUSTOMDATA& state = Layout(track);
    for (const int32_t bottom : {kCurrent, kStart + 16}) { // the whole band; a band that stops early
        SCOPED_TRACE(bottom);
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        gfx::Canvas dc(image);
        state.Draw(dc, &records[5], std::span<const extRecord>(window.extRecordBuffer).subspan(11), kLogTop, 40, window.rowHeight,
                   bottom, 0);
        // The track's first row holds the lithology inside the track, none left of it.
        EXPECT_GT(Ink(kCustomX + 2, kCustomX + 100, kLogTop + 1, kLogTop + 9), 0);
        EXPECT_EQ(Ink(0, kCustomX - 2, kLogTop + 1, kLogTop + 9), 0);
        const gfx::Bitmap after = ownColumn();
        for (int32_t y = 600; y < 610; ++y)
            for (int32_t x = 0; x < 1000; ++x)
                ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
    }
}

TEST_F(CustomDrawing, ScaleLabelsWriteTheScaleEndsOrNothing)
{
    struct Case {
        const char* name;
        uint16_t id;
        int32_t blocks;
        float min;
        int16_t fullScale; // the record's total-gas scale
        const char* label;
        const char* left;  // nullptr: no labels at all
        const char* right;
    };
    const Case cases[] = {
        {"total gas on its record's scale", 1, 10, 0, 500, "TG", "<0", "500>"},
        {"a fraction on a 60-px track", 2, 6, 0.5f, 0, "C1", "<0.50", "100>"},
        {"a fraction on a 50-px track", 2, 5, 0.5f, 0, "C1", "<0", "100>"},
        {"no label in any case", 2, 10, 0, 0, "No Label", nullptr, nullptr},
    };
    constexpr int32_t kLabelY = 400;
    const int32_t h = window.rowHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUSTOMTRACKENTRY track = CustomTrack(c.blocks, 10, {c.id});
        track.Min[0] = c.min;
        std::memcpy(track.label[0], c.label, std::strlen(c.label));
        CUSTOMDATA& state = Layout(track);
        state.drawTrack = state.screenTrack;
        state.drawCount = 1;
        RECORD record = records[20];
        record.totalGasFullScale = c.fullScale;
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        {
            gfx::Canvas dc(image);
            state.DrawScaleLabels(dc, &record, kLabelY, 800, h);
        }
        const int32_t right = kCustomX + 10 * c.blocks;
        if (c.left == nullptr) {
            EXPECT_EQ(Ink(0, 1000, 0, 800), 0);
            continue;
        }
        // The ends as the canvas writes those texts alone, in the curve's colour and the
        // state's font, left- and right-aligned a row above the label line.
        gfx::Bitmap expected(1000, 800, gfx::kWhite);
        {
            gfx::Canvas dc(expected);
            dc.SetFont(state.screenFont);
            dc.SetBkMode(gfx::BkMode::Opaque);
            dc.SetTextColor(kCurveRed);
            dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
            dc.TextOut(kCustomX, kLabelY - h, c.left);
            dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
            dc.TextOut(right, kLabelY - h, c.right);
        }
        int differing = 0;
        int ink = 0;
        for (int32_t y = kLabelY - h; y < kLabelY + h; ++y)
            for (const int32_t x : {kCustomX, kCustomX + 1, kCustomX + 5, kCustomX + 10,
                                    kCustomX + 15, kCustomX + 20, right - 1, right - 5,
                                    right - 10, right - 15, right - 20}) {
                differing += image.Pixel(x, y) != expected.Pixel(x, y) ? 1 : 0;
                ink += image.Pixel(x, y) != gfx::kWhite ? 1 : 0;
            }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(differing, 0);
    }
}

// A WET-BAL RATIO track of the wetness and balance ratios drawn in black, each on 1 to 100.
CUSTOMTRACKENTRY RatioTrack(int32_t blocks, int32_t width, bool logarithmic)
{
    CUSTOMTRACKENTRY track = CustomTrack(blocks, width, {25, 26});
    track.trackType = 3;
    track.isLog = logarithmic ? 1 : 0;
    track.Min[0] = track.Min[1] = 1;
    return track;
}

void SetGases(RECORD& r, float c1, float c2, float c3)
{
    r.totalGas = c1 + c2 + c3;
    r.c1 = c1;
    r.c2 = c2;
    r.c3 = c3;
}

TEST_F(CustomDrawing, RatioTagsStandAtTheFootOfTheirDepthEndingInTen)
{
    for (RECORD& r : records)
        SetGases(r, 80, 10, 10); // wetness 20, balance 9
    WriteLayout(CustomLayout({RatioTrack(10, 10, false)}));
    CUSTOMDATA& state = ScreenState();
    // From the record of 5008: points 1 and 2 belong to 5010, point 1 at its own foot and point 2
    // at the odd foot below it; the next depth ending in 10 of a hundred, 5110, lies past the
    // band.
    DrawBand(state, kStart + 8, 40);
    const auto tagRows = [&](int32_t x0, int32_t x1) {
        std::vector<int32_t> rows;
        for (int32_t y = kLogTop - 20; y < 800; ++y)
            for (int32_t x = x0; x < x1; ++x)
                if (image.Pixel(x, y) == gfx::Rgb(255, 0, 0)) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    // Point 1 lies 10 px down; its tags stand 3 px above it, WRAT right of the wetness
    // (x 620) and BRAT three rows left of the balance (x 609).
    for (const auto& [name, rows] : {std::pair{"WRAT", tagRows(621, 700)},
                                     std::pair{"BRAT", tagRows(570, 609)}}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(rows.empty());
        // The glyphs start within the font's leading below the text top (point 2 would put it
        // 5 px lower).
        EXPECT_GE(rows.front(), kLogTop + 7);
        EXPECT_LT(rows.front(), kLogTop + 7 + 4);
        EXPECT_LT(rows.back(), kLogTop + 7 + 20);
    }
}

TEST_F(CustomDrawing, ARatioTrackIsShadedOnlyWhereBothRatiosKeepNearTen)
{
    // Records alternate between ratios both near 10 (wetness 20, balance 9) and a wetness of
    // 50, more than 6 blocks of 5 px right of the x of 10 (balance 3).
    for (RECORD& r : records) {
        if (r.depth / 2 % 2 == 0)
            SetGases(r, 80, 10, 10);
        else
            SetGases(r, 50, 25, 25);
    }
    WriteLayout(CustomLayout({RatioTrack(20, 5, true)}));
    CUSTOMDATA& state = ScreenState();
    DrawBand(state, kStart + 8, 40);
    const gfx::Color green = gfx::Rgb(176, 255, 176);
    const auto greenOnRow = [&](int32_t y) {
        int n = 0;
        for (int32_t x = kCustomX; x < kCustomX + 100; ++x)
            n += image.Pixel(x, y) == green ? 1 : 0;
        return n;
    };
    // The record of 5020 covers feet 5019 and 5020 (55 and 60 px down, 5 px a foot from 5008),
    // 5022 feet 5021 and 5022.
    EXPECT_GT(greenOnRow(kLogTop + 57), 0) << "5020: balance left of wetness, both near 10";
    EXPECT_EQ(greenOnRow(kLogTop + 67), 0) << "5022: the wetness out of the band";
    EXPECT_EQ(image.Pixel(kCustomX + 55, kLogTop + 57), green);
}

TEST_F(CustomDrawing, APorosityCrossoverMergesRedOverTheInverseOfWhatLiesBeneath)
{
    CUSTOMDATA& state = Layout(CustomTrack(10, 10));
    // Blue beneath: red merged with its inverse (yellow) turns yellow, where a copy would leave
    // red and a mask black.
    image = gfx::Bitmap(1000, 800, gfx::Rgb(0, 0, 255));
    // DPOR left of NPOR for points 0 .. 2 (y 200 .. 220), right of it for 3 .. 5.
    std::vector<gfx::Point> dpor;
    std::vector<gfx::Point> npor;
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t y = kLogTop + 10 * k;
        dpor.push_back({k < 3 ? kCustomX + 20 : kCustomX + 60, y});
        npor.push_back({k < 3 ? kCustomX + 50 : kCustomX + 40, y});
    }
    {
        gfx::Canvas dc(image);
        state.FillBetweenPorosity(dc, dpor, npor, 6, kLogTop, kCustomX, gfx::Rgb(255, 0, 0));
    }
    const gfx::Color yellow = gfx::Rgb(255, 255, 0);
    for (int32_t x = kCustomX + 22; x < kCustomX + 46; ++x)
        EXPECT_EQ(image.Pixel(x, kLogTop + 10), yellow) << x;
    EXPECT_EQ(image.Pixel(kCustomX + 10, kLogTop + 10), gfx::Rgb(0, 0, 255)) << "left of DPOR";
    for (int32_t x = kCustomX + 30; x < kCustomX + 70; ++x)
        EXPECT_EQ(image.Pixel(x, kLogTop + 45), gfx::Rgb(0, 0, 255)) << x;
}

TEST_F(CustomDrawing, ASurveyTrackWritesTheStationOfItsRowThroughTheSurveyTable)
{
    window.scaleMode = 3;
    CUSTOMTRACKENTRY track = CustomTrack(10, 10);
    track.stacked = 1; // no grid beneath the text
    track.drawSurveys = 1;
    WriteLayout(CustomLayout({track}));
    CUSTOMDATA& state = ScreenState();
    // Rows of 10 ft from the record of 5010: the third row (5030 .. 5038) holds a station, whose
    // line stands on the row's foot, 30 px down.
    const auto drawn = [&](float tvd) {
        records[17].surveyTvd = tvd; // 5034
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        DrawBand(state, kStart + 12, 40);
        return Ink(kCustomX, kCustomX + 300, kLogTop + 21, kLogTop + 31);
    };
    EXPECT_EQ(drawn(0), 0) << "no station, no line";
    ASSERT_GT(drawn(5020.5f), 0);
    gfx::Bitmap expected(1000, 800, gfx::kWhite);
    {
        gfx::Canvas dc(expected);
        dc.SetFont(window.dataFont);
        dc.SetBkMode(gfx::BkMode::Opaque);
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
        dc.TextOut(kCustomX, kLogTop + 30, " 5034'5020.5'");
    }
    for (int32_t y = kLogTop + 21; y < kLogTop + 31; ++y)
        for (int32_t x = kCustomX; x < kCustomX + 300; ++x)
            ASSERT_EQ(image.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
}

// The survey track's first line: the five-inch rows always write their record's values, the
// heading row's too; the compressed logs write the column names, a line lower.
TEST_F(CustomDrawing, ASurveyTrackHeadsItsRowsWithTheFirstStationOrTheColumnNames)
{
    struct Case {
        int scaleMode;
        const char* text;
        int32_t bottomY;
    };
    const Case cases[] = {
        {1, "5000  12.50 270.25 4990.50 100.75", kLogTop + 10},
        {3, "MD   INCL     AZM     TVD     VSEC", kLogTop + 20},
    };
    RECORD& station = records[0];
    station.surveyInclination = 12.5f;
    station.surveyAzimuth = 270.25f;
    station.surveyTvd = 4990.5f;
    station.verticalSection = 100.75f;
    for (const Case& c : cases) {
        window.scaleMode = c.scaleMode;
        CUSTOMTRACKENTRY track = CustomTrack(10, 10);
        track.stacked = 1; // no grid beneath the text
        track.drawSurveys = 1;
        WriteLayout(CustomLayout({track}));
        CUSTOMDATA& state = ScreenState();
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        DrawBand(state, c.scaleMode == 3 ? kStart + 2 : kStart, 40);

        gfx::Bitmap expected(1000, 800, gfx::kWhite);
        gfx::Size extent;
        {
            gfx::Canvas dc(expected);
            dc.SetFont(window.dataFont);
            dc.SetBkMode(gfx::BkMode::Opaque);
            dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
            dc.TextOut(kCustomX, c.bottomY, c.text);
            extent = dc.TextExtent(c.text);
        }
        // The line's lowest row height: the row line above may cover a tall font's top.
        ASSERT_GE(extent.cy, window.rowHeight);
        for (int32_t y = c.bottomY - window.rowHeight; y < c.bottomY; ++y)
            for (int32_t x = kCustomX; x < kCustomX + extent.cx; ++x)
                ASSERT_EQ(image.Pixel(x, y), expected.Pixel(x, y))
                    << "mode " << c.scaleMode << " at " << x << "," << y;
    }
}

} // namespace
