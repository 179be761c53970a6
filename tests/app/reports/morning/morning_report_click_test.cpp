// The morning report markers of an opened well on the real log view: the left button on the
// yellow marker the page drew opens the report dialog, on the last report made at that depth.
#include <optional>
#include <vector>

#include "wellfile/companions/REPORTEX.h"
#include "reports/morning/ReportDlgEx.h"
#include "support/painting/LogViewFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"

namespace morning_report_click_test {
namespace {

class MorningReportClickTest : public LogViewFixture {
protected:
    MorningReportClickTest() : LogViewFixture(800) {}

    // A pixel of a report marker as the view painted it; none when the page drew none.
    std::optional<gfx::Point> ReportMarkerPixel()
    {
        const gfx::Bitmap screen = Render();
        const int32_t right = window_->depthTrackX;
        for (int32_t y = window_->logTopY + 1; y < window_->logRect.bottom; ++y)
            for (int32_t x = right - 2 * window_->rowHeight; x <= right; ++x)
                if (screen.Pixel(x, y) == gfx::Rgb(255, 255, 0))
                    return gfx::Point{x, y};
        return std::nullopt;
    }

    ui::ScriptedDialogHost dialogs_;
};

TEST_F(MorningReportClickTest, TheLeftButtonOnAMarkerOpensTheLastReportAtItsDepth)
{
    SetInstallation("SITE PROFILE", 10); // a site that keeps the extended reports
    std::vector<REPORTEX> reports(3);
    const float depths[] = {1500, 2040, 2041};
    for (std::size_t i = 0; i < reports.size(); ++i) {
        reports[i].reportNumber = static_cast<int32_t>(i) + 1;
        reports[i].depth = depths[i];
    }
    temp_.WriteRecords<REPORTEX>("wells/well.rpt", reports);
    LogWindow& w = Window(2000);
    ASSERT_TRUE(w.extendedMorningReports);
    w.reports.officeEditMode = true;
    ASSERT_EQ(w.reportDepths[1], 2040);
    const auto pixel = ReportMarkerPixel();
    ASSERT_TRUE(pixel) << "no report marker on the page";
    ASSERT_LE(std::abs(w.DepthFromY(pixel->y) - 2040), 6);

    int32_t shown = -1;
    bool busy = false;
    dialogs_.Script([&](ui::Dialog& d) {
        shown = dynamic_cast<ReportDlgEx&>(d).CurrentIndex();
        busy = w.busyEditing;
        d.Press(ReportDlgEx::kCloseButton);
    });
    w.EvLButtonDown(0, *pixel);

    ASSERT_EQ(dialogs_.Captions(), std::vector<std::string>{"DREVANO MORNING REPORT"});
    EXPECT_EQ(shown, 2) << "the second of the two reports at 2040 ft";
    EXPECT_TRUE(busy);
    EXPECT_FALSE(w.busyEditing);
}

} // namespace
} // namespace morning_report_click_test
