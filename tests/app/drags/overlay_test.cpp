// The offset well's rate curve dragged in depth over the log, and the Ctrl gas readout of the
// gas track's scale edge.
#include "app/drags/DragFixture.h"
#include "support/PackedValue.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace drags_test {
namespace {

class OffsetOverlay : public DragFixture {
protected:
    // An offset well from 1000 to 3000 ft whose rates step every ten feet, beside the log.
    LogWindow& OverlayWindow()
    {
        std::vector<RECORD> records;
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD r{};
            r.depth = depth;
            const float rate = 1.0f + static_cast<float>((depth / 10) % 4);
            r.drillRateShallowFoot = rate;
            r.drillRateDeepFoot = rate;
            r.drillRateTwoFoot = rate;
            records.push_back(r);
        }
        temp_.WriteRecords<RECORD>("wells/offset.dvw", records);
        auto& w = Window(2000);
        w.offsetWellPath = WellPath("offset.dvw");
        w.offsetWellStartDepth = kStart;
        w.offsetWellEndDepth = kEnd;
        w.offsetWellShift = 0;
        w.offsetRopOn = true;
        w.kbElevation = 1000;
        w.offsetWellKb = 1010;
        Render();
        return w;
    }
};

TEST_F(OffsetOverlay, TheWholeOffsetWellIsReadForTheDrag)
{
    auto& w = OverlayWindow();

    w.LoadOffsetWellRecords();

    EXPECT_EQ(w.offsetWellRecordCount, 1001);
    ASSERT_EQ(w.offsetWellAllRecords.size(), 1011u);
    EXPECT_EQ(Value(w.offsetWellAllRecords[0].depth), kStart);
    EXPECT_EQ(Value(w.offsetWellAllRecords[1000].depth), kEnd);
    EXPECT_EQ(Value(w.offsetWellAllRecords[1001].depth), 0);
    EXPECT_EQ(w.offsetWellFirstShown, 2000);
}

TEST_F(OffsetOverlay, DraggedTwoRowsDownTheCurveIsShiftedAndTheShiftIsRemembered)
{
    auto& w = OverlayWindow();
    ASSERT_TRUE(w.scaleMode == 1 || w.scaleMode == 2);
    ASSERT_GT(w.pageHits.offsetCurvePoints.size(), 10u);
    const gfx::Point on = w.pageHits.offsetCurvePoints[8];
    ASSERT_TRUE(w.IsNearOffsetCurve(on.x, on.y));
    Press(on.x, on.y);
    ASSERT_TRUE(w.drags.offsetActive);
    const int32_t h = w.rowHeight;

    Move(on.x, on.y + 2 * h);

    // Half a row is one two-foot step of the five-inch log.
    EXPECT_EQ(w.offsetWellShift, (-2 * h) / (h / 2));
    EXPECT_FALSE(Drawn().IsNull());
    Release(on.x, on.y + 2 * h);

    EXPECT_FALSE(w.drags.offsetActive);
    WELLSETTINGS settings;
    ASSERT_EQ(w.LoadWellSettings(settings), 1);
    bool remembered = false;
    for (const OFFSETWELLSLOT& slot : settings.offsetWells)
        if (FixedText(slot.path) == w.offsetWellPath && slot.active) {
            remembered = true;
            EXPECT_EQ(Value(slot.depthShift), w.offsetWellShift);
        }
    EXPECT_TRUE(remembered);
}

TEST_F(OffsetOverlay, PastTheOffsetWellsRecordsTheDragBeeps)
{
    auto& w = OverlayWindow();
    const gfx::Point on = w.pageHits.offsetCurvePoints[8];
    Press(on.x, on.y);
    ASSERT_TRUE(w.drags.offsetActive);
    const int beeps = boxes_.Beeps();
    // A shift that puts the window top past the offset well's end.
    w.drags.curveBaseShift = 2 * (kEnd - w.windowTopDepth);

    Move(on.x, on.y);

    EXPECT_EQ(boxes_.Beeps(), beeps + 1);
}

// ---- The Ctrl gas readout.

TEST_F(DragFixture, WithCtrlOverTheGasScaleEdgeTheRowsGasAndTheLargestAreShown)
{
    auto& w = Window(2000);
    const gfx::Rect edge = w.gasScaleEdgeRect;
    ASSERT_GT(edge.Width(), 0);
    const int32_t x = edge.left + 2;
    const int32_t row = 20;
    const int32_t y = w.logTopY + row * w.rowHeight + 2;
    // The records drawn in the rows, as the page reads them from the well: a row draws the
    // window's record after the one at its top edge.
    for (const auto& [at, gas] : {std::pair{row, 37.9f}, std::pair{row + 2, 12.0f}}) {
        RECORD record = RecordAt(w.pageHits.rowRecords[static_cast<std::size_t>(at + 1)].depth);
        record.totalGas = gas;
        WriteRecord(record);
    }
    Render();

    Move(x, y, ui::MK_CONTROL);
    EXPECT_TRUE(w.drags.gasReadout.active);
    EXPECT_EQ(w.drags.gasReadout.largest, 37);
    EXPECT_FALSE(Drawn().IsNull());
    Move(x, y + 2 * w.rowHeight, ui::MK_CONTROL);
    EXPECT_EQ(w.drags.gasReadout.largest, 37);

    Move(x, y, 0); // Ctrl let go
    EXPECT_FALSE(w.drags.gasReadout.active);
    EXPECT_EQ(w.drags.gasReadout.largest, 0);
}

} // namespace
} // namespace drags_test
