// A value kept for a single foot, or for the two feet a record covers, stands at its own depth on
// the custom tracks of a real log view as on the log's tracks: the total gas of one record, the
// real-time gamma of one foot and the weight on bit of one foot, drawn and told by the pop-ups.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "CustomTrackViewFixture.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/wells/PerFootRecords.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr int32_t kOwnFeetTop = 2900;
constexpr gfx::Color kOwnFeetRed = gfx::Rgb(255, 0, 0);
constexpr uint16_t kTotalGasId = 1;
constexpr uint16_t kWeightOnBitId = 11;
constexpr uint16_t kRealTimeGammaId = 20;
// Every value is 10 but the peaks of 150, the gamma's foot after its peak at 100. The peaks stand
// clear of the 10-ft grid lines, which would blacken them.
constexpr float kOwnFeetBase = 10;
constexpr float kOwnFeetPeak = 150;
constexpr float kAfterPeak = 100;
constexpr int32_t kGasRecord = 2954; // covers feet 2953 and 2954
constexpr int32_t kGammaFoot = 2963; // the odd foot above the record of 2964, kept at its +348
constexpr int32_t kWobFoot = 2974;

// The value each curve gives a foot: the gas from the record that covers the foot, the gamma
// and the weight on bit from the foot itself.
float GasOfFoot(int32_t foot)
{
    const int32_t record = foot % 2 == 0 ? foot : foot + 1;
    return record == kGasRecord ? kOwnFeetPeak : kOwnFeetBase;
}
float GammaOfFoot(int32_t foot)
{
    return foot == kGammaFoot ? kOwnFeetPeak : foot == kGammaFoot + 1 ? kAfterPeak : kOwnFeetBase;
}
float WobOfFoot(int32_t foot) { return foot == kWobFoot ? kOwnFeetPeak : kOwnFeetBase; }

// A well of 1000 to 3000 ft shown from 2900 ft in rows of 10 px (5 px a foot), with three custom
// tracks of 100 px on 0 to 200: total gas, real-time gamma and weight on bit. The custom tracks
// take the gas track's place: a window without them shows the gas track.
class CustomOwnFeet : public CustomTrackViewFixture {
protected:
    LogWindow& Window(float gasPeak, bool customTracks = true)
    {
        WellBuilder well(kStart, kEnd);
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD& r = well.At(depth);
            // The gas track's pop-up totals the chromatograph's gases.
            r.totalGas = depth == kGasRecord ? gasPeak : kOwnFeetBase;
            r.c1 = r.totalGas;
            r.gammaFirst = GammaOfFoot(depth - 1);
            r.gammaSecond = GammaOfFoot(depth);
        }
        std::vector<extRecord> feet = Feet<extRecord>(kStart, kEnd - kStart + 1);
        for (extRecord& x : feet)
            x.wob = WobOfFoot(static_cast<int32_t>(x.depth));
        const CUSTCHARTCFGEX layout = CustomLayout({Track(kTotalGasId, "TG"),
                                                    Track(kRealTimeGammaId, "RTG"),
                                                    Track(kWeightOnBitId, "WOB")});
        LogWindow& w = ShowWell(well, feet, layout, kOwnFeetTop, customTracks);
        if (!customTracks)
            EXPECT_LT(w.gasTrackX + 100, w.gasTrackRight);
        return w;
    }

    static CUSTOMTRACKENTRY Track(uint16_t id, const char* label)
    {
        CUSTOMTRACKENTRY track = CustomTrack(10, 10, {id});
        track.Max[0] = 200;
        track.color[0] = kOwnFeetRed;
        track.penWidth[0] = 1;
        SetFixedText(track.label[0], label);
        return track;
    }

    int32_t FootY(int32_t foot) const
    {
        return window_->logTopY + (foot - kOwnFeetTop) * window_->rowHeight / 2;
    }

    // The x a value of the 0 to 200 scale takes on custom track t.
    int32_t ValueX(int t, float value) const
    {
        const CUSTOMTRACKENTRY& track = window_->screenCustomData->screenTrack[t];
        return track.xLeft + static_cast<int32_t>(value * 100 / 200);
    }

    // The rows in which custom track t's curve reaches the x of a peak, from y0 to y1 (the
    // five-inch page's feet from 10 ft below its top to 20 ft below the WOB's foot).
    std::vector<int32_t> PeakRows(const gfx::Bitmap& page, int t, int32_t y0 = 0,
                                  int32_t y1 = 0) const
    {
        if (y1 <= y0) {
            y0 = FootY(kOwnFeetTop + 10);
            y1 = FootY(kWobFoot + 20);
        }
        const CUSTOMTRACKENTRY& track = window_->screenCustomData->screenTrack[t];
        std::vector<int32_t> rows;
        for (int32_t y = y0; y < y1; ++y) {
            const RedCurveSpan drawn(page, track.xLeft, track.xRight, y, y);
            if (!drawn.Empty() && drawn.most >= ValueX(t, kOwnFeetPeak) - 1)
                rows.push_back(y);
        }
        return rows;
    }

    // What a press at x just above a foot's depth, inside the foot, pops up.
    std::string PopupAt(int32_t x, int32_t foot)
    {
        LogWindow& w = *window_;
        w.EvLButtonDown(0, {x, FootY(foot) - 1});
        return w.popupOpen ? w.popup.text : std::string();
    }
};

TEST_F(CustomOwnFeet, TheCustomTrackDrawsARecordsGasOnTheRowTheGasTrackDrawsItOn)
{
    (void)Window(kOwnFeetBase, false);
    const gfx::Bitmap flat = Render();
    const LogWindow& w = Window(kOwnFeetPeak, false);
    const gfx::Bitmap peak = Render();

    // The rows the gas track's peak changes, right of its middle.
    std::vector<int32_t> gasRows;
    for (int32_t y = w.logTopY + 1; y < w.logRect.bottom; ++y) {
        int32_t changed = 0;
        for (int32_t x = (w.gasTrackX + w.gasTrackRight) / 2; x < w.gasTrackRight; ++x)
            changed += peak.Pixel(x, y) != flat.Pixel(x, y) ? 1 : 0;
        if (changed >= 10)
            gasRows.push_back(y);
    }
    ASSERT_FALSE(gasRows.empty());
    // Rows counted from the top of the log, which each window lays out for itself.
    const int32_t gasTop = gasRows.front() - w.logTopY;
    const int32_t gasBottom = gasRows.back() - w.logTopY;
    EXPECT_LE(gasTop, FootY(kGasRecord - 2) + 1 - w.logTopY);
    EXPECT_GE(gasBottom, FootY(kGasRecord) - 1 - w.logTopY);

    // The custom curve stands at the peak from the foot above the record's depth to its depth,
    // within the gas track's row.
    const LogWindow& custom = Window(kOwnFeetPeak);
    const std::vector<int32_t> customRows = PeakRows(Render(), 0);
    ASSERT_FALSE(customRows.empty());
    EXPECT_EQ(customRows.front(), FootY(kGasRecord - 1));
    EXPECT_EQ(customRows.back(), FootY(kGasRecord));
    EXPECT_GE(customRows.front() - custom.logTopY, gasTop);
    EXPECT_LE(customRows.back() - custom.logTopY, gasBottom);
}

TEST_F(CustomOwnFeet, OneFootValuesAreDrawnAtTheirOwnFoot)
{
    (void)Window(kOwnFeetPeak);
    const gfx::Bitmap page = Render();
    for (const auto& [track, foot] : {std::pair{1, kGammaFoot}, std::pair{2, kWobFoot}}) {
        SCOPED_TRACE(track == 1 ? "gamma" : "weight on bit");
        EXPECT_EQ(PeakRows(page, track), std::vector<int32_t>{FootY(foot)});
    }
}

TEST_F(CustomOwnFeet, BothPopupsNameTheValueOfTheFootUnderThePointer)
{
    const int32_t firstFoot = kGasRecord - 4;
    const int32_t lastFoot = kWobFoot + 3;
    LogWindow& w = Window(kOwnFeetPeak);
    for (int32_t foot = firstFoot; foot <= lastFoot; ++foot) {
        SCOPED_TRACE(foot);
        for (int t = 0; t < 3; ++t) {
            const std::string shown = PopupAt(w.screenCustomData->tracks[t].left + 10, foot);
            const char* label = t == 0 ? "TG" : t == 1 ? "RTG" : "WOB";
            const float value = t == 0 ? GasOfFoot(foot) : t == 1 ? GammaOfFoot(foot)
                                                                  : WobOfFoot(foot);
            EXPECT_EQ(shown, FormatText("%s =%.2f  \nAt %d \n", label,
                                        static_cast<double>(value), foot));
        }
    }
    // The gas track's pop-up names the record that covers the foot, and its gas.
    LogWindow& gasShown = Window(kOwnFeetPeak, false);
    const int32_t gasX = gasShown.gasTrackX + 3 * gasShown.charWidth;
    for (int32_t foot = firstFoot; foot <= lastFoot; ++foot) {
        SCOPED_TRACE(foot);
        const int32_t record = foot % 2 == 0 ? foot : foot + 1;
        const std::string gas = PopupAt(gasX, foot);
        EXPECT_EQ(gas.rfind(FormatText(" HW=%d units", static_cast<int>(GasOfFoot(foot))), 0), 0u)
            << gas;
        EXPECT_TRUE(gas.ends_with(FormatText("\n at %d", record))) << gas;
    }
}

// A scale as the logger picks it, the window top its page is drawn from and where, counted from
// the log's top in rows of 10 px, the log's rows put the feet the peaks stand on: half a row a
// foot at five inches, a tenth at one inch, and at two inches a row for the 4 ft after each 10-ft
// mark and one for the 6 ft after them.
struct ScaleFeet {
    const char* name;
    void (LogWindow::*pick)();
    int32_t top;
    int32_t gasFeet[2];                   // feet 2953 and 2954, which the gas record covers
    int32_t gammaFoot;
    int32_t wobFoot;
};

constexpr gfx::Color kWobCurve = gfx::Rgb(0, 150, 200);
constexpr ScaleFeet kScales[] = {
    {"five-inch", &LogWindow::CmScaleFiveInch, 2900, {265, 270}, 315, 370},
    {"two-inch", &LogWindow::CmScaleTwoInch, 2850, {207, 210}, 227, 250},
    {"one-inch", &LogWindow::CmScaleOneInch, 2700, {253, 254}, 263, 274},
};

TEST_F(CustomOwnFeet, AtEveryScaleACustomCurveAndTheLogDrawAFootsValueOnTheRowsOfItsDepth)
{
    for (const ScaleFeet& scale : kScales) {
        SCOPED_TRACE(scale.name);
        const auto show = [&](LogWindow& w) {
            (w.*scale.pick)();
            w.windowTopDepth = scale.top;
            w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchWob, 1));
            w.colourPens[colour_item::kWob] = gfx::Pen{gfx::PenStyle::Solid, 1, kWobCurve};
            return Render();
        };
        // The log's gas track: the rows its peak changes, right of the track's middle.
        (void)Window(kOwnFeetBase, false);
        const gfx::Bitmap flat = show(*window_);
        const LogWindow& log = Window(kOwnFeetPeak, false);
        const gfx::Bitmap peak = show(*window_);
        std::vector<int32_t> gasRows;
        for (int32_t y = log.logTopY + 1; y < log.logRect.bottom; ++y) {
            int32_t changed = 0;
            for (int32_t x = (log.gasTrackX + log.gasTrackRight) / 2; x < log.gasTrackRight; ++x)
                changed += peak.Pixel(x, y) != flat.Pixel(x, y) ? 1 : 0;
            if (changed >= 5)
                gasRows.push_back(y - log.logTopY);
        }
        ASSERT_FALSE(gasRows.empty());
        // The log's WOB curve: the rows near the foot where it reaches furthest right, the
        // reading above the full scale held at the track's edge.
        std::vector<int32_t> wobRows;
        int32_t furthest = log.rateTrackX;
        for (int32_t y = scale.wobFoot - 8; y <= scale.wobFoot + 8; ++y)
            for (int32_t x = log.rateTrackX; x < log.depthTrackX; ++x) {
                if (peak.Pixel(x, log.logTopY + y) != kWobCurve || x < furthest)
                    continue;
                if (x > furthest)
                    wobRows.clear();
                furthest = x;
                if (wobRows.empty() || wobRows.back() != y)
                    wobRows.push_back(y);
            }
        EXPECT_EQ(wobRows, std::vector<int32_t>{scale.wobFoot});

        // The custom tracks put each peak on the rows of its feet, inside the gas track's row.
        const LogWindow& custom = Window(kOwnFeetPeak);
        const gfx::Bitmap page = show(*window_);
        const auto near = [&](int t, int32_t from, int32_t to) {
            std::vector<int32_t> rows =
                PeakRows(page, t, custom.logTopY + from - 8, custom.logTopY + to + 9);
            for (int32_t& y : rows)
                y -= custom.logTopY;
            return rows;
        };
        const std::vector<int32_t> gas = near(0, scale.gasFeet[0], scale.gasFeet[1]);
        ASSERT_FALSE(gas.empty());
        EXPECT_EQ(gas.front(), scale.gasFeet[0]);
        EXPECT_EQ(gas.back(), scale.gasFeet[1]);
        EXPECT_GE(gas.front(), gasRows.front());
        EXPECT_LE(gas.back(), gasRows.back());
        EXPECT_EQ(near(1, scale.gammaFoot, scale.gammaFoot), std::vector<int32_t>{scale.gammaFoot});
        EXPECT_EQ(near(2, scale.wobFoot, scale.wobFoot), std::vector<int32_t>{scale.wobFoot});
    }
}

// A scale label marks a depth on the five-inch page every 200 ft: the right end of the gas
// curve's scale is written right-aligned a row above the line of its depth, 2800 ft here.
TEST_F(CustomOwnFeet, AScaleLabelStandsOnTheRowOfTheDepthItMarks)
{
    constexpr int32_t kTop = 2750;
    constexpr int32_t kMarked = 2800;
    LogWindow& w = Window(kOwnFeetBase);
    w.windowTopDepth = kTop;
    const gfx::Bitmap page = Render();
    const CUSTOMTRACKENTRY& track = w.screenCustomData->screenTrack[0];
    const int32_t line = w.logTopY + (kMarked - kTop) * w.rowHeight / 2;
    std::vector<int32_t> rows;
    for (int32_t y = w.logTopY; y < w.logRect.bottom; ++y)
        if (!RedCurveSpan(page, track.xRight - 30, track.xRight, y, y).Empty())
            rows.push_back(y);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), line - w.rowHeight);
    EXPECT_LE(rows.back(), line);
}

} // namespace

namespace {

// A band drawn from extended records held apart from the window's, as a renderer of its own
// holds them, whose last foot is 2970 ft: the curves end there, reading nothing past the last
// record handed in (the peak at 2974 beyond it stays undrawn), while the same band handed the
// well's feet to 3000 ft reaches the peak.
TEST_F(CustomOwnFeet, ACurveEndsAtTheLastExtendedRecordItIsHanded)
{
    LogWindow& w = Window(kOwnFeetPeak);
    constexpr int32_t kLastFoot = 2970;
    std::vector<RECORD> records;
    for (int32_t depth = kOwnFeetTop - 4; depth <= kEnd; depth += 2) {
        RECORD& r = records.emplace_back();
        r.depth = depth;
        r.totalGas = kOwnFeetBase;
    }
    records.emplace_back(); // a blank record ends the window
    const auto feetFrom = [&](int32_t last) {
        std::vector<extRecord> feet = Feet<extRecord>(kOwnFeetTop, last - kOwnFeetTop + 1);
        for (extRecord& x : feet)
            x.wob = WobOfFoot(static_cast<int32_t>(x.depth));
        return feet;
    };
    const auto draw = [&](const std::vector<extRecord>& feet) {
        gfx::Bitmap page(1600, 900, gfx::kWhite);
        gfx::Canvas dc(page);
        (void)w.screenCustomData->Draw(dc, &records[2], feet, w.logTopY, 2 * (kEnd - kOwnFeetTop),
                                       w.rowHeight, kEnd, 0);
        return page;
    };
    const int32_t y1 = FootY(kWobFoot + 20);
    EXPECT_EQ(PeakRows(draw(feetFrom(kEnd)), 2, FootY(kOwnFeetTop + 10), y1),
              std::vector<int32_t>{FootY(kWobFoot)});
    const gfx::Bitmap cut = draw(feetFrom(kLastFoot));
    EXPECT_TRUE(PeakRows(cut, 2, FootY(kOwnFeetTop + 10), y1).empty());
    const CUSTOMTRACKENTRY& track = w.screenCustomData->screenTrack[2];
    EXPECT_FALSE(RedCurveSpan(cut, track.xLeft, track.xRight, FootY(kLastFoot) - 10,
                              FootY(kLastFoot) - 6).Empty());
    EXPECT_TRUE(RedCurveSpan(cut, track.xLeft, track.xRight, FootY(kLastFoot) + 6, y1).Empty());
}

} // namespace
