// The texts of the depth column stay readable on the window's log, read back from a real log
// view by the colours they and the curves are drawn in: the rate curve passes under the scale
// labels and the WOB scale; a survey station in the rate track keeps clear of the depth numbers
// with the curve under it; the markers leave the rate labels whole and, while an entry dialog
// lends the page its records, stand beside the rows of their depths.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "entry/session/LogGasInput.h"
#include "paint/layout/ClearPlacement.h"
#include "platform/ui/dialogs/InputText.h"
#include "platform/gfx/PixelProbe.h"
#include "support/readback/ColourGroups.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/WellBuilder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr gfx::Color kRateLabels = gfx::Rgb(200, 0, 200);
constexpr gfx::Color kWobLabels = gfx::Rgb(0, 150, 200);
constexpr gfx::Color kStations = gfx::Rgb(150, 90, 0);
constexpr gfx::Color kRateCurve = gfx::Rgb(0, 170, 60);
constexpr gfx::Color kDstGreen = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kReportYellow = gfx::Rgb(255, 255, 0);
// Letters of one label stand closer than this; labels stand further apart.
constexpr int32_t kLetterGap = 2;

class LogPageLabels : public LogViewFixture {
protected:
    LogPageLabels() : LogViewFixture(900) {}

    // Rates that swing across the track from row to row, and from one 10-ft row to the next
    // when compressed, so that the curve runs across every label's row; a survey station every
    // 100 ft.
    static WellBuilder SwingingRates()
    {
        WellBuilder well(kStart, kEnd);
        for (int32_t depth = kStart + 2; depth <= kEnd; depth += 2) {
            RECORD& r = well.At(depth);
            const float rate = 0.3f + 0.45f * static_cast<float>(depth * 7 % 11);
            r.drillRateShallowFoot = r.drillRateDeepFoot = r.drillRateTwoFoot = rate;
            r.rateScaleCode = 1;
        }
        for (int32_t md = kStart + 60; md < kEnd; md += 100)
            well.Survey({static_cast<float>(md), static_cast<float>(md) - 20.5f, 12.25f, 245.5f,
                         1234.5f});
        return well;
    }

    // The window on the well with the WOB scale on, its labels, stations and rate curve each in
    // a colour of its own.
    LogWindow& Open(const WellBuilder& well, int32_t top)
    {
        LogWindow& w = WindowOn(well.Write(temp_, "wells/well"), {1200, 900}, top);
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchWob, 1));
        w.colourTable[colour_item::kRates].colour = kRateLabels;
        w.colourTable[colour_item::kWob].colour = kWobLabels;
        w.colourTable[colour_item::kLagText].colour = kStations;
        w.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kRateCurve};
        return w;
    }

    gfx::Rect RateTrack() const
    {
        const LogWindow& w = *window_;
        // Below the track's heading, which is lettered in the rates' colour too; the last label
        // stands on the track's right edge.
        return {w.rateTrackX, w.logTopY + w.rowHeight, w.depthTrackX + w.charWidth,
                w.logRect.bottom};
    }

    // How many of the labels' glyph boxes, widened by `air`, hold pixels of the colour.
    static int Crossed(const gfx::Bitmap& page, const std::vector<gfx::Rect>& labels,
                       gfx::Color colour, int32_t air = 0)
    {
        int crossed = 0;
        for (const gfx::Rect& l : labels)
            crossed += ColourPixelsIn(page, colour,
                                      {l.left - air, l.top - air, l.right + air, l.bottom + air}) > 0
                           ? 1
                           : 0;
        return crossed;
    }
};

TEST_F(LogPageLabels, TheRateCurvePassesUnderTheRateLabelsAndTheWobScaleAtEveryScale)
{
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        LogWindow& w = Open(SwingingRates(), 1500);
        w.scaleMode = mode;
        const gfx::Bitmap page = Render();
        const std::vector<gfx::Rect> rateLabels =
            ColourGroups(page, kRateLabels, RateTrack(), kLetterGap);
        const std::vector<gfx::Rect> wobLabels =
            ColourGroups(page, kWobLabels, RateTrack(), kLetterGap);
        ASSERT_GE(rateLabels.size(), 5u);
        ASSERT_GE(wobLabels.size(), 3u) << "0, WOB klb, 100";
        // The curve swings through the labels: without the WOB scale it runs through its texts.
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchWob, 0));
        EXPECT_GT(Crossed(Render(), wobLabels, kRateCurve), 0);
        EXPECT_EQ(Crossed(page, rateLabels, kRateCurve), 0);
        EXPECT_EQ(Crossed(page, wobLabels, kRateCurve), 0);
    }
}

// At the one- and two-inch scales the WOB scale stands half a label modulus below the scale
// labels, between two depth numbers, and moves down clear of the labels a rate scale changed on
// its row writes there: none of its texts meets a number or a label.
struct WobRow {
    const char* what;
    int scaleMode;
    int32_t changedFrom;                  // the rate scale changes at this record, 0 never
};

void PrintTo(const WobRow& c, std::ostream* os)
{
    *os << c.what;
}

class WobRowTest : public LogPageLabels, public ::testing::WithParamInterface<WobRow> {};

TEST_P(WobRowTest, TheWobScaleMeetsNoLabelAndNoNumber)
{
    const WobRow& c = GetParam();
    WellBuilder well = SwingingRates();
    for (int32_t depth = c.changedFrom; c.changedFrom != 0 && depth <= kEnd; depth += 2)
        well.At(depth).rateScaleCode = 2;
    LogWindow& w = Open(well, 1500);
    w.scaleMode = c.scaleMode;
    const gfx::Bitmap page = Render();
    const std::vector<gfx::Rect> wob = ColourGroups(page, kWobLabels, RateTrack(), kLetterGap);
    // The depth numbers are lettered in the stations' colour, the scale labels in the rates'.
    std::vector<gfx::Rect> others = ColourGroups(page, kStations, RateTrack(), kLetterGap);
    const std::vector<gfx::Rect> labels = ColourGroups(page, kRateLabels, RateTrack(), kLetterGap);
    others.insert(others.end(), labels.begin(), labels.end());
    ASSERT_GE(wob.size(), 3u) << "0, WOB klb, 100";
    ASSERT_GE(labels.size(), 5u);
    for (const gfx::Rect& text : wob)
        for (const gfx::Rect& other : others)
            EXPECT_FALSE(BoxesMeet(text, other))
                << text.left << "," << text.top << " meets " << other.left << "," << other.top;
}

INSTANTIATE_TEST_SUITE_P(
    CompressedScales, WobRowTest,
    ::testing::Values(WobRow{"one inch", 3, 0},
                      // The row of 1740 holds the texts of the WOB scale of 1790.
                      WobRow{"one inch, a rate scale changed on the WOB row", 3, 1732},
                      WobRow{"two inch", 4, 0},
                      // The row of 1716 holds the texts of the WOB scale of 1740.
                      WobRow{"two inch, a rate scale changed on the WOB row", 4, 1712}));

// Site profile 23 writes the stations in the rate track: a line keeps left of the depth
// numbers' boxes, and the rate curve passes under it.
TEST_F(LogPageLabels, AStationInTheRateTrackKeepsClearOfTheDepthBoxesWithTheCurveUnderIt)
{
    SetInstallation("SITE PROFILE", 23);
    SetInstallation("OFFICE INSTALLATION", 1);
    LogWindow& w = Open(SwingingRates(), 1500);
    ASSERT_EQ(w.surveyTextX, w.rateTrackX);
    const gfx::Bitmap page = Render();
    const int32_t boxLeft = w.depthTrackX - 9 * w.charWidth / 2;
    int stationGroups = 0;
    for (const gfx::Rect& text : ColourGroups(page, kStations, RateTrack(), kLetterGap)) {
        if (text.left >= boxLeft)
            continue; // a depth number
        ++stationGroups;
        EXPECT_LT(text.right, boxLeft) << text.left << "," << text.top;
        EXPECT_EQ(ColourPixelsIn(page, kRateCurve, text), 0) << text.left << "," << text.top;
    }
    EXPECT_GE(stationGroups, 2) << "the page's stations";
}

// A DST at the row of the page's first rate labels would cover their last one: the labels move
// down clear of it.
TEST_F(LogPageLabels, ADstMarkerLeavesTheRateLabelsWhole)
{
    LogWindow& w = Open(SwingingRates(), 1500);
    w.dstDepths = {};
    w.dstDepths[0] = 1510;
    const gfx::Bitmap page = Render();
    const std::vector<gfx::Rect> labels = ColourGroups(page, kRateLabels, RateTrack(), kLetterGap);
    ASSERT_FALSE(gfx::test::ColourBox(page, kDstGreen).IsEmpty());
    ASSERT_EQ(labels.size() % 5, 0u) << "whole rows of 1 to 5";
    EXPECT_EQ(Crossed(page, labels, kDstGreen, kLetterGap + 1), 0);
}

// While the gas entry lends the page its window from 10 ft above the start, the markers stand
// at the rows of their depths: the DST of the start depth and the morning report at TD beside
// the coal rows drawn for them, and the rate labels whole.
TEST_F(LogPageLabels, WithTheGasEntryOpenTheMarkersStandBesideTheirRows)
{
    WellBuilder well = SwingingRates();
    for (const int32_t depth : {2960, 3000})
        SetFixedText(well.At(depth).lithology, "100co");
    LogWindow& w = Open(well, 1500);
    w.dstDepths = {};
    w.dstDepths[0] = 2960;
    w.reportDepths = {};
    w.reportDepths[0] = 3000;

    ui::ScriptedDialogHost dialogs;
    dialogs.Script([](ui::Dialog& d) {
        d.SetText(ui::InputEditId, "2960");
        d.Press(ui::IDOK);
    });
    gfx::Bitmap page;
    dialogs.Script([&](ui::Dialog& d) {
        page = Render();
        d.Press(ui::IDCANCEL);
    });
    w.CmEnterGas();
    ASSERT_EQ(dialogs.StepsLeft(), 0u);
    ASSERT_FALSE(page.IsNull());

    // The coal rows, down the middle of the lithology track.
    const int32_t x = w.lithologyTrackX + 5 * w.lithCellWidth;
    std::vector<int32_t> coalBottoms;
    for (int32_t y = w.logTopY; y < w.logRect.bottom; ++y)
        if (page.Pixel(x, y) == gfx::kBlack && page.Pixel(x, y + 1) != gfx::kBlack)
            coalBottoms.push_back(y + 1);
    ASSERT_EQ(coalBottoms.size(), 2u);
    const gfx::Rect dst = gfx::test::ColourBox(page, kDstGreen);
    const gfx::Rect report = gfx::test::ColourBox(page, kReportYellow);
    EXPECT_NEAR(dst.bottom, coalBottoms[0], 2);
    EXPECT_NEAR(report.bottom, coalBottoms[1], 2);
    const std::vector<gfx::Rect> labels = ColourGroups(page, kRateLabels, RateTrack(), kLetterGap);
    ASSERT_GE(labels.size(), 5u);
    EXPECT_EQ(Crossed(page, labels, kDstGreen, kLetterGap + 1), 0);
}

} // namespace

namespace {

constexpr gfx::Color kWobLine = gfx::Rgb(0, 60, 160);

// The WOB scale on the screen at every scale, as on paper: its letters stand on white, clear of
// the grid's lines and the curves, and its line runs below them with white between, not along
// their feet.
TEST_F(LogPageLabels, TheWobScaleLettersStandOnWhiteAboveTheirLine)
{
    for (const int mode : {1, 3, 4}) {
        SCOPED_TRACE(mode);
        LogWindow& w = Open(SwingingRates(), 1500);
        w.colourPens[colour_item::kWob] = gfx::Pen{gfx::PenStyle::Solid, 1, kWobLine};
        w.scaleMode = mode;
        const gfx::Bitmap page = Render();
        const gfx::Rect track = RateTrack();
        std::vector<int32_t> lines;
        for (int32_t y = track.top; y < track.bottom; ++y)
            if (ColourPixelsIn(page, kWobLine, {track.left, y, track.right, y + 1}) >
                track.Width() / 2)
                lines.push_back(y);
        ASSERT_FALSE(lines.empty());
        const std::vector<gfx::Rect> texts = ColourGroups(page, kWobLabels, track, kLetterGap);
        for (const int32_t line : lines) {
            int scaleTexts = 0;
            for (const gfx::Rect& text : texts) {
                if (text.bottom > line || text.bottom < line - 2 * w.rowHeight)
                    continue;
                ++scaleTexts;
                EXPECT_GE(line - text.bottom, 3) << text.left << "," << text.top;
                int32_t behind = 0;
                for (int32_t y = text.top; y < text.bottom; ++y)
                    for (int32_t x = text.left; x < text.right; ++x)
                        behind += page.Pixel(x, y) != kWobLabels && page.Pixel(x, y) != gfx::kWhite;
                EXPECT_EQ(behind, 0) << text.left << "," << text.top;
            }
            EXPECT_GE(scaleTexts, 3) << "0, WOB klb, 100 above the line at " << line;
        }
    }
}

// The header is drawn over what stands above the log's top: a WOB scale in the first rows shows
// its texts whole below it, or is left out, never as a cut strip of letters. The tops of one
// label modulus put the scale's row at each place on the page.
struct WobTops {
    int scaleMode;
    int32_t step;                         // a row's feet
    int32_t modulus;
};

TEST_F(LogPageLabels, AWobScaleInTheFirstRowsIsWholeOrLeftOut)
{
    for (const auto& [mode, step, modulus] : {WobTops{1, 2, 100}, WobTops{3, 10, 500},
                                               WobTops{4, 10, 200}}) {
        SCOPED_TRACE(mode);
        LogWindow& w = Open(SwingingRates(), 1500);
        w.scaleMode = mode;
        const gfx::Bitmap whole = Render();
        const gfx::Rect track{w.rateTrackX, 0, w.depthTrackX + w.charWidth, whole.Height()};
        const std::vector<gfx::Rect> reference = ColourGroups(whole, kWobLabels, track, kLetterGap);
        ASSERT_GE(reference.size(), 3u) << "0, WOB klb, 100";
        const int32_t letterHeight = std::ranges::min(reference, {}, &gfx::Rect::Height).Height();
        for (int32_t top = 1200; top < 1200 + modulus; top += step) {
            w.windowTopDepth = top;
            const gfx::Bitmap page = Render();
            for (const gfx::Rect& text : ColourGroups(page, kWobLabels, track, kLetterGap)) {
                EXPECT_GE(text.top, w.logTopY) << "top " << top << ": at " << text.left;
                EXPECT_GE(text.Height(), letterHeight) << "top " << top << ": at " << text.left;
            }
        }
    }
}

} // namespace
