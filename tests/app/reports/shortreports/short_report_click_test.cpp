// The short reports of an opened well on the real log view: the page draws them, and the right
// button on a drawn block opens the short report dialog on that report.
#include <vector>

#include "reports/shortreports/QREPORTDLG.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/LogViewFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"

namespace short_report_click_test {
namespace {

class ShortReportClickTest : public LogViewFixture {
protected:
    ShortReportClickTest() : LogViewFixture(1000) {}

    static QREPORT Report(int32_t depth, const char* wob)
    {
        QREPORT report;
        report.depth = depth;
        report.blockType = kShortReportMechanicalOnly;
        report.mechanicalSlot = 20;
        report.mechanicalFramed = 1;
        SetFixedText(report.weightOnBit, wob);
        SetFixedText(report.pumpStrokes, "100");
        return report;
    }

    ui::ScriptedDialogHost dialogs_;
};

TEST_F(ShortReportClickTest, TheRightButtonOnADrawnBlockOpensTheDialogOnItsReport)
{
    temp_.WriteRecords<QREPORT>("wells/well.qpt", std::vector<QREPORT>{Report(2040, "first"),
                                                                        Report(2080, "second"),
                                                                        Report(2120, "third")});
    LogWindow& w = Window(2000);
    ASSERT_EQ(w.pageHits.mechanicalReportCount, 3);
    const gfx::Rect box = w.pageHits.mechanicalReportBoxes[1];

    std::string wob;
    std::string number;
    bool busy = false;
    dialogs_.Script([&](ui::Dialog& d) {
        wob = d.GetText(QREPORTDLG::kWobEdit);
        number = d.GetText(QREPORTDLG::kNumberEdit);
        busy = w.busyEditing;
        d.Press(QREPORTDLG::kCloseButton);
    });
    w.OnLogRightButton(0, {box.left + 4, box.top + (box.bottom - box.top) / 2});

    ASSERT_EQ(dialogs_.Captions(), std::vector<std::string>{"DREVANO SHORT REPORT"});
    EXPECT_EQ(wob, "second");
    EXPECT_EQ(number, "2");
    EXPECT_TRUE(busy);
    EXPECT_FALSE(w.busyEditing);
}

// A click finds the blocks of the page on screen: a page the window's renderer draws afterwards
// for something else, an image of other depths, leaves them as they are.
TEST_F(ShortReportClickTest, APageDrawnForAnImageLeavesTheBlocksAClickFinds)
{
    temp_.WriteRecords<QREPORT>("wells/well.qpt", std::vector<QREPORT>{Report(2040, "first"),
                                                                        Report(2080, "second")});
    LogWindow& w = Window(2000);
    ASSERT_EQ(w.pageHits.mechanicalReportCount, 2);
    const gfx::Rect box = w.pageHits.mechanicalReportBoxes[1];

    paint::PageRequest image = w.CurrentRequest();
    image.target = paint::PageTarget::Image;
    image.topDepth = 2600;
    gfx::Bitmap other(1200, 1000, gfx::kWhite);
    {
        gfx::Canvas dc(other);
        (void)w.DrawLogPage(dc, image, w.CurrentLayers(), nullptr);
    }

    std::string wob;
    dialogs_.Script([&](ui::Dialog& d) {
        wob = d.GetText(QREPORTDLG::kWobEdit);
        d.Press(QREPORTDLG::kCloseButton);
    });
    w.OnLogRightButton(0, {box.left + 4, box.top + (box.bottom - box.top) / 2});
    ASSERT_EQ(dialogs_.Captions(), std::vector<std::string>{"DREVANO SHORT REPORT"});
    EXPECT_EQ(wob, "second");
}

} // namespace
} // namespace short_report_click_test
