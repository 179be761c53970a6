// Short report blocks taken with Ctrl on the log and dropped at another depth and place: the
// well's short report file takes the new place.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "platform/ui/KeyboardState.h"
#include "platform/ui/VirtualKeys.h"
#include "reports/QREPORT.h"
#include "support/PackedValue.h"
#include "support/painting/LogViewFixture.h"
#include "wellfile/records/FixedText.h"

namespace {

class ShortReportDropTest : public LogViewFixture {
protected:
    static constexpr int32_t kBoxLeft = 400;
    static constexpr int32_t kGrabOffset = 10;

    ShortReportDropTest() : LogViewFixture(1000) {}

    static QREPORT Report(int32_t depth, const char* tag, int32_t type)
    {
        QREPORT report;
        report.depth = depth;
        report.blockType = type;
        report.mechanicalSlot = 20;
        report.mudSlot = 30;
        SetFixedText(report.weightOnBit, tag);
        return report;
    }

    void WriteReports(const std::vector<QREPORT>& reports)
    {
        temp_.WriteRecords<QREPORT>("wells/well.qpt", reports);
    }
    std::vector<QREPORT> FileReports() const
    {
        return temp_.ReadRecords<QREPORT>("wells/well.qpt");
    }

    // The block of the report at depth, drawn from that depth's row, is taken with Ctrl on its
    // grab band and let go where its top lies in the row of dropDepth - 2 (the drop takes the
    // next even depth below), its left edge at x.
    void DragBlock(bool mechanical, int32_t depth, int32_t dropDepth, int32_t x)
    {
        LogWindow& w = *window_;
        paint::PageHits& hits = w.pageHits;
        const int32_t top = YForDepth(depth);
        const gfx::Rect box{kBoxLeft, top, kBoxLeft + 60, top + 3 * w.rowHeight};
        const gfx::Rect handle{kBoxLeft, top, kBoxLeft + 60, top + 4};
        hits.mechanicalReportCount = mechanical ? 1 : 0;
        hits.mudReportCount = mechanical ? 0 : 1;
        (mechanical ? hits.mechanicalReportBoxes : hits.mudReportBoxes)[0] = box;
        (mechanical ? hits.mechanicalReportHandles : hits.mudReportHandles)[0] = handle;
        {
            const HeldControlKey control;
            w.EvLButtonDown(ui::MK_CONTROL, {kBoxLeft + kGrabOffset, top + 1});
        }
        ASSERT_TRUE(w.reportDragActive);
        const gfx::Point drop{x + kGrabOffset, YForDepth(dropDepth - 2)};
        w.EvMouseMove(ui::MK_LBUTTON, drop);
        w.EvLButtonUp(0, drop);
        EXPECT_FALSE(w.reportDragActive);
    }

    // The first left edge of a block in the slot, and the fine offset it gives.
    int32_t SlotLeft(int32_t slot, int32_t& fine) const
    {
        for (int32_t x = 0; x < 1200; ++x) {
            int32_t offset = 0;
            if (window_->PositionSlotFromX(x, offset) == slot) {
                fine = offset;
                return x;
            }
        }
        ADD_FAILURE() << "no x in slot " << slot;
        return 0;
    }
};

TEST_F(ShortReportDropTest, ADroppedBlockTakesItsSlotAndTheDepthAsTheBlockKindAllows)
{
    const std::vector<QREPORT> stored = {Report(2060, "both", kShortReportBothBlocks),
                                         Report(2080, "mud", kShortReportMudOnly)};
    WriteReports(stored);
    Window(2000);
    // The opening loaded the well's short reports.
    ASSERT_EQ(window_->reports.shortReportCount, 2);

    struct Case {
        const char* name;
        bool mechanical;
        int32_t takenAt;
        const char* movedTag;
        int32_t movedDepth;
    };
    const Case cases[] = {
        {"the mechanical block of a report with both", true, 2060, "both", 2020},
        {"the mud block of a report with both", false, 2060, "both", 2060},
        {"the mud block of a report with it alone", false, 2080, "mud", 2020},
    };
    int32_t fine = 0;
    const int32_t left = SlotLeft(7, fine);
    for (const Case& c : cases) {
        WriteReports(stored);
        window_->reports.LoadShortReports();
        DragBlock(c.mechanical, c.takenAt, 2020, left);

        const std::vector<QREPORT> saved = FileReports();
        ASSERT_EQ(saved.size(), 2u) << c.name;
        const auto moved = std::find_if(saved.begin(), saved.end(), [&](const QREPORT& r) {
            return FixedText(r.weightOnBit) == c.movedTag;
        });
        ASSERT_NE(moved, saved.end()) << c.name;
        EXPECT_EQ(Value(moved->depth), c.movedDepth) << c.name;
        EXPECT_EQ(Value(c.mechanical ? moved->mechanicalSlot : moved->mudSlot), 7) << c.name;
        EXPECT_EQ(Value(c.mechanical ? moved->mechanicalFineOffset : moved->mudFineOffset), fine)
            << c.name;
        // The other block stays where it was.
        EXPECT_EQ(Value(c.mechanical ? moved->mudSlot : moved->mechanicalSlot),
                  c.mechanical ? 30 : 20)
            << c.name;
        // The file stays in depth order, numbered from 1.
        EXPECT_LE(Value(saved[0].depth), Value(saved[1].depth)) << c.name;
        EXPECT_EQ(Value(saved[0].reportNumber), 1) << c.name;
        EXPECT_EQ(Value(saved[1].reportNumber), 2) << c.name;
        EXPECT_EQ(window_->reports.shortReportCount, 2) << c.name;
    }
}

} // namespace
