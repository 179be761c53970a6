// The downtime report: the depth asked for, the one-line file in the well folder, the opener
// given its path, and the log's new marker opening the same file.
#include <optional>
#include <string>
#include <vector>

#include "app/reports/text/TextReportsFixture.h"
#include "common/CommandIds.h"
#include "platform/sys/Clock.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/painting/LogViewFixture.h"
#include "support/programs/RecordingOpener.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

namespace downtime_report_test {
namespace {

// Answers the depth prompt with text, or cancels it when text is empty; the prompt's preset
// goes into `preset` when asked for.
void AnswerDepth(ui::ScriptedDialogHost& dialogs, const std::string& text,
                 std::string* preset = nullptr)
{
    dialogs.Script([text, preset](ui::Dialog& d) {
        if (preset)
            *preset = d.GetText(ui::InputEditId);
        if (text.empty()) {
            d.Press(ui::IDCANCEL);
            return;
        }
        d.SetText(ui::InputEditId, text);
        d.Press(ui::IDOK);
    });
}

class DowntimeReport : public TextReportsTest {
protected:
    DowntimeReport() { window.currentDepth = 1101; }

    ui::ScriptedDialogHost dialogs;
};

TEST_F(DowntimeReport, WritesTheLineWithTheTwelveHourClock)
{
    struct Case {
        uint16_t hour;
        const char* time;
    };
    const Case cases[] = {{12, "12:05 PM"}, {0, "12:05 AM"}, {11, "11:05 AM"}, {23, "11:05 PM"}};
    for (const Case& c : cases) {
        sys::FakeClock clock(sys::SystemTime{2024, 4, 3, 3, c.hour, 5, 0, 0});
        AnswerDepth(dialogs, "1050");

        window.reports.DowntimeReport();

        EXPECT_EQ(temp.ReadBytes("well/test-DT@1050.txt"),
                  std::string("DOWNTIME REPORT at 1050 4/3/2024  ") + c.time + "\r\n")
            << "hour " << c.hour;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(window.downtimeDepths[0], 1050);
}

TEST_F(DowntimeReport, RefusesDepthsOutsideTheWellAndAsksAgainWithTheTypedText)
{
    std::string preset;
    std::string again;
    AnswerDepth(dialogs, "1009", &preset);   // the file start + 9
    AnswerDepth(dialogs, "1102", &again);    // below the current depth
    AnswerDepth(dialogs, "1010");            // the file start + 10

    window.reports.DowntimeReport();

    EXPECT_EQ(preset, "1100") << "the current depth made even";
    EXPECT_EQ(again, "1009");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const auto& box : boxes.Boxes()) {
        EXPECT_EQ(box.text, "Depth must be a whole number from 1010 to 1101");
        EXPECT_EQ(box.caption, "Invalid Entry");
    }
    EXPECT_TRUE(temp.Exists("well/test-DT@1010.txt"));

    AnswerDepth(dialogs, "1101");
    window.reports.DowntimeReport();
    EXPECT_TRUE(temp.Exists("well/test-DT@1101.txt")) << "the current depth is accepted";

    AnswerDepth(dialogs, "");
    window.reports.DowntimeReport();
    EXPECT_EQ(dialogs.StepsLeft(), 0u);
    EXPECT_EQ(boxes.Boxes().size(), 2u) << "cancel ends the command";
}

// On the real log view: the report's marker appears at its depth and a click on it opens the
// file the command wrote.
class DowntimeMarker : public LogViewFixture {
protected:
    DowntimeMarker() : LogViewFixture(800) {}

    std::optional<gfx::Point> MagentaPixel()
    {
        const gfx::Bitmap screen = Render();
        for (int32_t y = window_->logTopY + 1; y < window_->logRect.bottom; ++y)
            for (int32_t x = 0; x < screen.Width(); ++x)
                if (screen.Pixel(x, y) == gfx::Rgb(255, 0, 255))
                    return gfx::Point{x, y};
        return std::nullopt;
    }

    ui::ScriptedDialogHost dialogs_;
};

TEST_F(DowntimeMarker, TheOpenerGetsTheNewFileAndTheMarkerOpensItAgain)
{
    const RecordingOpener opener(temp_);
    ASSERT_TRUE(opener.Configure());
    LogWindow& w = Window(2000);
    ASSERT_FALSE(MagentaPixel()) << "no downtime yet";
    sys::FakeClock clock(sys::SystemTime{2024, 4, 3, 3, 12, 5, 0, 0});
    AnswerDepth(dialogs_, "2040");

    w.EvCommand(kCmDowntimeReport);

    const std::string path = temp_.File("wells/well-DT@2040.txt");
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{path});
    EXPECT_EQ(temp_.ReadBytes("wells/well-DT@2040.txt"),
              "DOWNTIME REPORT at 2040 4/3/2024  12:05 PM\r\n");
    EXPECT_GT(surface_.invalidations, 0);

    const std::optional<gfx::Point> marker = MagentaPixel();
    ASSERT_TRUE(marker) << "no downtime marker on the page";
    w.EvLButtonDown(0, *marker);
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{path});
}

} // namespace
} // namespace downtime_report_test
