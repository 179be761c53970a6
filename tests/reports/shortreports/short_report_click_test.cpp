// The short reports of an opened well on the real log view: the page draws them, and the right
// button on a drawn block opens the short report dialog on that report.
#include <vector>

#include "reports/shortreports/QREPORTDLG.h"
#include "support/LogViewFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"

namespace short_report_click_test {
namespace {

class ShortReportClickTest : public LogViewFixture {
protected:
    ShortReportClickTest() : LogViewFixture(1000) {}

    // The weightOnBit text tells the reports apart in the dialog; no report number is set here.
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
    ASSERT_EQ(w.hits.mechanicalReportCount, 3);
    // A copy, so the click lands on the block as first drawn even if the window draws again. Index
    // 1 is the report at 2080.
    const gfx::Rect box = w.hits.mechanicalReportBoxes[1];

    std::string wob;
    std::string number;
    bool busy = false;
    // Set before the click, and it takes the texts and the busy flag while the dialog is still
    // open, before Close is pressed.
    dialogs_.Script([&](ui::Dialog& d) {
        wob = d.GetText(QREPORTDLG::kWobEdit);
        number = d.GetText(QREPORTDLG::kNumberEdit);
        busy = w.busyEditing;
        d.Press(QREPORTDLG::kCloseButton);
    });
    // Four pixels in from the left and at half height: a box from 100 to 140 is hit at y = 100 +
    // 40 / 2 = 120.
    w.OnLogRightButton(0, {box.left + 4, box.top + (box.bottom - box.top) / 2});

    ASSERT_EQ(dialogs_.Captions(), std::vector<std::string>{"DREVANO SHORT REPORT"});
    EXPECT_EQ(wob, "second");
    // The dialog counts from 1, so the block at index 1 shows 2.
    EXPECT_EQ(number, "2");
    EXPECT_TRUE(busy);
    EXPECT_FALSE(w.busyEditing);
}

} // namespace
} // namespace short_report_click_test
