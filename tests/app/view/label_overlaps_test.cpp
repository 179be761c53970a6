// Texts that meet on the five-inch log keep clear of each other: the depth numbers over the
// rate-scale labels' boxes, a long note beside a depth box, a top's label beside a note at its
// depth. Each is read back from the log view as the window paints it, on a wide screen.
#include <gtest/gtest.h>

#include <QWidget>

#include <cstdio>
#include <cstring>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "app/view/LogView.h"
#include "paint/depth/DepthColumnGeometry.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/WellBuilder.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

class LabelOverlapsTest : public LogViewFixture {
protected:
    static constexpr gfx::Color kTopColour = gfx::Rgb(0, 128, 128);

    LabelOverlapsTest() : LogViewFixture(960), well_(1000, 3000)
    {
        for (int32_t depth = 1000; depth <= 3000; depth += 2)
            well_.At(depth).rateScaleCode = 1;
    }

    void Note(int32_t depth, const char* text)
    {
        std::snprintf(well_.At(depth).note, sizeof well_.At(depth).note, "%s", text);
    }

    // Opens the well on a 1600-pixel screen and shows the log from top down.
    void Show(int32_t top)
    {
        const std::string path = well_.Write(temp_, "wells/well");
        if (!shows_.empty())
            temp_.WriteRecords<SHOWREPORT>("wells/well.sho", shows_);
        if (!dsts_.empty())
            temp_.WriteRecords<DSTREPORT>("wells/well.dst", dsts_);
        if (!reports_.empty())
            temp_.WriteRecords<REPORT>("wells/well.rpt", reports_);
        WindowOn(path, {1600, 960}, top, 1600);
        for (const TOPSEX& t : tops_)
            window_->tops.push_back(t);
        window_->topsShown = true;
        page_ = Render();
    }

    void Top(int32_t depth, const char* text)
    {
        TOPSEX top;
        top.depth = depth;
        top.colour = kTopColour;
        std::strncpy(top.text, text, sizeof top.text - 1);
        tops_.push_back(top);
    }

    // A show, a DST and a morning report from the depth, written to the well's own files.
    void ShowReport(int32_t depth)
    {
        SHOWREPORT show;
        show.showNumber = static_cast<int16_t>(shows_.size() + 1);
        SetFixedText(show.interval, FormatText(" %5d to %5d", depth, depth + 10).c_str());
        shows_.push_back(show);
    }
    void DstReport(int32_t depth)
    {
        DSTREPORT dst;
        SetFixedText(dst.fromDepth, std::to_string(depth).c_str());
        dsts_.push_back(dst);
    }
    void MorningReport(int32_t depth)
    {
        REPORT report;
        report.depth = static_cast<uint16_t>(depth);
        reports_.push_back(report);
    }

    int32_t RowY(int32_t depth) const
    {
        return window_->logTopY + (depth - window_->windowTopDepth - 2) / 2 * window_->rowHeight;
    }

    DepthColumnGeometry Column() const
    {
        RECORD first;
        first.depth = window_->windowTopDepth + 2;
        return window_->DepthColumnPlacement(first, window_->rowHeight, window_->charWidth);
    }

    // The depth number's box at the row of depth d, as the depth column draws it.
    gfx::Rect NumberBox(int32_t depth) const
    {
        const DepthColumnGeometry g = Column();
        const int32_t h = window_->rowHeight;
        return {g.boxLeft, RowY(depth) - h, g.numberEdge, RowY(depth) + h + 2};
    }

    int32_t PixelsOf(gfx::Color colour, const gfx::Rect& r) const
    {
        int32_t count = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                count += page_.Pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    bool ColourIn(gfx::Color colour, const gfx::Rect& r) const
    {
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                if (page_.Pixel(x, y) == colour)
                    return true;
        return false;
    }

    // True when the last digit of the depth number at d shows in the number's colour.
    bool LastDigitShows(int32_t depth) const
    {
        const DepthColumnGeometry g = Column();
        const int32_t right = g.numberEdge - window_->charWidth / 4;
        const int32_t top = Trunc(RowY(depth) - g.numberRise);
        return ColourIn(g.numberColour, {right - 4, top, right, top + window_->rowHeight + 4});
    }

    static bool Overlap(const gfx::Rect& a, const gfx::Rect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    WellBuilder well_;
    std::vector<TOPSEX> tops_;
    std::vector<SHOWREPORT> shows_;
    std::vector<DSTREPORT> dsts_;
    std::vector<REPORT> reports_;
    gfx::Bitmap page_{1, 1, gfx::kWhite};
};

TEST_F(LabelOverlapsTest, DepthNumberStaysWholeOverTheRateScaleLabels)
{
    // No row of this page starts a hundred feet: the labels go to the page's fifth row, the row
    // of 2950.
    Show(2940);
    EXPECT_TRUE(LastDigitShows(2950));
    EXPECT_TRUE(LastDigitShows(3000));
}

TEST_F(LabelOverlapsTest, LongNoteKeepsClearOfTheDepthBoxOfItsRow)
{
    Note(3000, "Circ btms up at 3000 ft, pumps at 90 SPM");
    Show(2940);
    ASSERT_EQ(window_->pageHits.noteBoxCount, 1);
    const gfx::Rect note = window_->pageHits.noteBoxes[0].box;
    EXPECT_FALSE(Overlap(note, NumberBox(3000)));
    EXPECT_LT(note.bottom, RowY(3000)) << "the note stays just above its depth";
    EXPECT_TRUE(LastDigitShows(3000));
    // The box's left border runs whole down its height.
    const gfx::Rect box = NumberBox(3000);
    for (int32_t y = box.top + 1; y < box.bottom - 1; ++y)
        EXPECT_EQ(page_.Pixel(box.left, y), gfx::kBlack) << y;
}

TEST_F(LabelOverlapsTest, ShortNoteStaysOnItsRow)
{
    Note(3000, "Trip");
    Show(2940);
    ASSERT_EQ(window_->pageHits.noteBoxCount, 1);
    EXPECT_GT(window_->pageHits.noteBoxes[0].box.bottom, RowY(3000) - window_->rowHeight);
}

TEST_F(LabelOverlapsTest, TopLabelRisesAboveTheNoteAtItsDepth)
{
    Note(1250, "Circ btms up at 1250 ft");
    Top(1250, "Kestrel Sand");
    Show(1200);
    ASSERT_EQ(window_->pageHits.noteBoxCount, 1);
    const gfx::Rect note = window_->pageHits.noteBoxes[0].box;
    // Inside the note's box the top's colour shows only on the rows of its line, which crosses
    // the whole track.
    for (int32_t y = note.top; y < note.bottom; ++y) {
        if (page_.Pixel(window_->rateTrackX + 2, y) == kTopColour)
            continue;
        EXPECT_FALSE(ColourIn(kTopColour, {note.left, y, note.right, y + 1})) << y;
    }
    EXPECT_TRUE(ColourIn(kTopColour,
                         {note.left, note.top - 3 * window_->rowHeight, note.right, note.top}));
}

// ---- Markers, a top's label and a survey station where they would meet other texts.

TEST_F(LabelOverlapsTest, MarkersAtADepthNumberStandBesideItAndBesideEachOther)
{
    ShowReport(2950);
    DstReport(2950);
    MorningReport(2950);
    Show(2900);
    ASSERT_EQ(window_->showDepths[0], 2950);
    ASSERT_EQ(window_->dstDepths[0], 2950);
    ASSERT_EQ(window_->reportDepths[0], 2950);

    const gfx::Rect number = NumberBox(2950);
    EXPECT_TRUE(LastDigitShows(2950));
    const int32_t h = window_->rowHeight;
    // Each marker shows whole: none lies under another, none on the number.
    const gfx::Rect band{window_->rateTrackX, number.top - h, number.right, number.bottom + h};
    const int32_t whole = (2 * h - 2) * (2 * h - 2);
    const struct {
        const char* name;
        gfx::Color colour;
    } markers[] = {{"show", gfx::Rgb(255, 0, 0)},
                   {"DST", gfx::Rgb(0, 255, 0)},
                   {"report", gfx::Rgb(255, 255, 0)}};
    for (const auto& marker : markers) {
        SCOPED_TRACE(marker.name);
        EXPECT_FALSE(ColourIn(marker.colour, number));
        EXPECT_GE(PixelsOf(marker.colour, band), whole * 3 / 4);
    }
}

TEST_F(LabelOverlapsTest, TopLabelOnTheFirstRowStaysBelowTheTrackTitles)
{
    Top(1204, "Basal Sand");
    Show(1200);
    const int32_t h = window_->rowHeight;
    const gfx::Rect titles{window_->rateTrackX, window_->logTopY - 3 * h, window_->gasTrackRight,
                           window_->logTopY};
    EXPECT_FALSE(ColourIn(kTopColour, titles));
    // The label is written, just below its line.
    EXPECT_TRUE(ColourIn(kTopColour, {window_->rateTrackX, RowY(1204) + h + 2,
                                      window_->gasTrackRight, RowY(1204) + 4 * h}));
}

TEST_F(LabelOverlapsTest, SurveyStationEndsInsideTheGasTrack)
{
    RECORD& station = well_.At(2836);
    station.surveyMd = 2837.64f;
    station.surveyTvd = 2837.64f;
    station.surveyAzimuth = 147.25f;
    station.surveyInclination = 24.5f;
    station.verticalSection = 609.02f;
    Show(2800);
    ASSERT_TRUE(window_->surveyTextOn);
    const int32_t h = window_->rowHeight;
    const int32_t y = RowY(2836);
    const gfx::Color text = window_->colourTable[colour_item::kLagText].colour;
    // The station's line stands in the rows above its own.
    const gfx::Rect line{window_->surveyTextX, y - 2 * h, window_->gasTrackRight, y};
    EXPECT_TRUE(ColourIn(text, line));
    EXPECT_FALSE(ColourIn(text, {window_->gasTrackRight + 1, y - 2 * h,
                                 window_->gasTrackRight + 40 * window_->charWidth, y}));
}

// Rate scale labels that would stand on the rows of the 2950 number: a page that no row gave
// labels (they go near its top, where 2950 is the fifth row), and a scale change at 2950.
struct RateLabelCase {
    const char* name;
    int32_t top;
    int32_t changeDepth;                  // from here on the scale code is 1, above it 4; 0 none
};

class RateLabelsBesideNumbers : public LabelOverlapsTest,
                                public ::testing::WithParamInterface<RateLabelCase> {};

TEST_P(RateLabelsBesideNumbers, StandClearOfTheNumber)
{
    const RateLabelCase& c = GetParam();
    if (c.changeDepth != 0)
        for (int32_t depth = 1000; depth < c.changeDepth; depth += 2)
            well_.At(depth).rateScaleCode = 4;
    Show(c.top);
    const DepthColumnGeometry g = Column();
    const gfx::Color labels = window_->colourTable[colour_item::kRates].colour;
    const int32_t top = Trunc(RowY(2950) - g.numberRise);
    // The last label, centred on the rate track's right edge, would read as a fifth digit.
    EXPECT_FALSE(ColourIn(labels, {g.numberEdge - window_->charWidth / 4 + 1, top,
                                   g.numberEdge + window_->charWidth, top + window_->rowHeight}));
    EXPECT_TRUE(ColourIn(labels, {window_->rateTrackX, RowY(2950), g.numberEdge,
                                  RowY(2950) + 6 * window_->rowHeight}));
}

INSTANTIATE_TEST_SUITE_P(Pages, RateLabelsBesideNumbers,
                         ::testing::Values(RateLabelCase{"NoLabelRowOnThePage", 2940, 0},
                                           RateLabelCase{"ScaleChangeAtTheNumber", 2900, 2950}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
