// The show and DST markers of an opened well on the real log view: the left button on the
// marker the page drew opens the show or DST dialog on that report.
#include <optional>
#include <vector>

#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "reports/dst/dstDlg.h"
#include "reports/show/showDlg.h"
#include "support/painting/LogViewFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace show_marker_click_test {
namespace {

class ShowMarkerClickTest : public LogViewFixture {
protected:
    ShowMarkerClickTest() : LogViewFixture(800) {}

    // A pixel of a marker of the colour as the view painted it; none when the page drew none.
    std::optional<gfx::Point> MarkerPixel(gfx::Color colour)
    {
        const gfx::Bitmap screen = Render();
        const int32_t right = window_->depthTrackX;
        for (int32_t y = window_->logTopY + 1; y < window_->logRect.bottom; ++y)
            for (int32_t x = right - 2 * window_->rowHeight; x <= right; ++x)
                if (screen.Pixel(x, y) == colour)
                    return gfx::Point{x, y};
        return std::nullopt;
    }

    ui::ScriptedDialogHost dialogs_;
};

TEST_F(ShowMarkerClickTest, TheLeftButtonOnAShowMarkerOpensThatShow)
{
    std::vector<SHOWREPORT> shows(3);
    const int32_t tops[3] = {1500, 2040, 2600};
    for (std::size_t i = 0; i < shows.size(); ++i) {
        shows[i].showNumber = static_cast<int16_t>(i + 1);
        SetFixedText(shows[i].interval, FormatText(" %5d to %5d", tops[i], tops[i] + 10));
    }
    temp_.WriteRecords<SHOWREPORT>("wells/well.sho", shows);
    LogWindow& w = Window(2000);
    ASSERT_EQ(w.showDepths[1], 2040);
    const auto pixel = MarkerPixel(gfx::Rgb(255, 0, 0));
    ASSERT_TRUE(pixel) << "no show marker on the page";

    int32_t shown = -1;
    bool busy = false;
    dialogs_.Script([&](ui::Dialog& d) {
        shown = dynamic_cast<showDlg&>(d).CurrentIndex();
        busy = w.busyEditing;
        d.Press(showDlg::kCloseButton);
    });
    w.EvLButtonDown(0, *pixel);

    ASSERT_EQ(dialogs_.Captions(), std::vector<std::string>{"DREVANO SHOW REPORT"});
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(w.busyEditing);
}

TEST_F(ShowMarkerClickTest, TheLeftButtonOnADstMarkerOpensThatTest)
{
    std::vector<DSTREPORT> dsts(2);
    SetFixedText(dsts[0].fromDepth, "2040");
    SetFixedText(dsts[1].fromDepth, "2600");
    temp_.WriteRecords<DSTREPORT>("wells/well.dst", dsts);
    LogWindow& w = Window(2000);
    ASSERT_EQ(w.dstDepths[0], 2040);
    const auto pixel = MarkerPixel(gfx::Rgb(0, 255, 0));
    ASSERT_TRUE(pixel) << "no DST marker on the page";

    std::string from;
    dialogs_.Script([&](ui::Dialog& d) {
        from = d.GetText(dstDlg::kFromEdit);
        d.Press(dstDlg::kCloseButton);
    });
    w.EvLButtonDown(0, *pixel);
    EXPECT_EQ(from, "2040");
}

} // namespace
} // namespace show_marker_click_test
