// The motor speed of a short report: from the extended record of a logged foot, from the lag
// data and the live pump strokes near the current depth, and typed into a new report's MRPM when
// its depth is left while drilling.
#include "app/reports/ReportFilesFixture.h"

#include <functional>
#include <vector>

#include "drilling/Driller.h"
#include "reports/shortreports/QREPORTDLG.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/ExtChannels.h"

namespace motor_rpm_test {
namespace {

constexpr int32_t kStart = 1000;
constexpr int32_t kCurrentDepth = 5000;

class MotorRpmTest : public ReportFilesTest {
protected:
    MotorRpmTest()
    {
        window.startDepth = kStart;
        window.currentDepth = kCurrentDepth;
        window.wellFileOpen = true;
        EXPECT_EQ(window.CreateExtFile(kStart, kCurrentDepth), 1);
    }

    // The extended record of the foot at depth with the pumps' strokes, barrels per stroke and
    // the motor's revolutions per gallon.
    void WriteFoot(int32_t depth, float strokes, float barrels, float revsPerGallon)
    {
        std::vector<extRecord> records = temp.ReadRecords<extRecord>("well/test.dvx");
        extRecord& foot = records.at(static_cast<std::size_t>(depth - kStart));
        SetExtChannel(foot, ext_channel::kPumpSpm, strokes);
        SetExtChannel(foot, ext_channel::kBarrelsPerStroke, barrels);
        SetExtChannel(foot, ext_channel::kMotorRevsPerGallon, revsPerGallon);
        temp.WriteRecords<extRecord>("well/test.dvx", records);
    }

    // Lag data of pump 1 on the hole (0.1 bbl a stroke at full efficiency) and a 0.33 rev/gal
    // motor; the live feed pumps 100 strokes a minute.
    static void OnePump(LAGTABLE& lag, WITSSAMPLE& wits)
    {
        lag.motorRevsPerGallon = 0.33f;
        lag.pump1StrokesPerMinute = 100;
        lag.pump1BarrelsPerStroke = 0.1f;
        lag.pumpEfficiency[0] = 1.0f;
        lag.pumpOnHole[0] = 1;
        wits.pumpSpm[0] = 100;
    }
};

TEST_F(MotorRpmTest, ALoggedFootGivesTheSpeedOfItsExtendedRecord)
{
    WriteFoot(3000, 100, 0.1f, 0.33f);
    EXPECT_NEAR(window.reports.MotorRpmAtDepth(nullptr, nullptr, 3000), 138.6f, 0.01f);
    EXPECT_EQ(window.reports.MotorRpmAtDepth(nullptr, nullptr, 3002), 0.0f);
}

TEST_F(MotorRpmTest, NearTheCurrentDepthTheLivePumpsGiveTheSpeed)
{
    struct Case {
        const char* name;
        std::function<void(LAGTABLE&, WITSSAMPLE&)> change;
        int32_t depth;
        float rpm;
    };
    const Case cases[] = {
        {"one pump", [](LAGTABLE&, WITSSAMPLE&) {}, 4990, 138.6f},
        {"a second pump on the hole that is not pumping adds no barrels",
         [](LAGTABLE& lag, WITSSAMPLE&) {
             lag.pump2BarrelsPerStroke = 0.2f;
             lag.pumpEfficiency[1] = 1.0f;
             lag.pumpOnHole[1] = 1;
         },
         4990, 138.6f},
        {"two pumps pumping: their mean barrels, their strokes added",
         [](LAGTABLE& lag, WITSSAMPLE& wits) {
             lag.pump2BarrelsPerStroke = 0.2f;
             lag.pumpEfficiency[1] = 0.5f;
             lag.pumpOnHole[1] = 1;
             wits.pumpSpm[1] = 50;
         },
         4990, 42 * 0.1f * 0.33f * 150},
        {"no pump on the hole", [](LAGTABLE& lag, WITSSAMPLE&) { lag.pumpOnHole[0] = 0; }, 4990,
         0},
        {"no motor", [](LAGTABLE& lag, WITSSAMPLE&) { lag.motorRevsPerGallon = 0; }, 4990, 0},
        {"above the logged well", [](LAGTABLE&, WITSSAMPLE&) {}, kStart + 10, 0},
    };
    for (const Case& c : cases) {
        LAGTABLE lag{};
        WITSSAMPLE wits{};
        OnePump(lag, wits);
        c.change(lag, wits);
        EXPECT_NEAR(window.reports.MotorRpmAtDepth(&lag, &wits, c.depth), c.rpm, 0.01f) << c.name;
    }
    LAGTABLE lag{};
    WITSSAMPLE wits{};
    OnePump(lag, wits);
    EXPECT_EQ(window.reports.MotorRpmAtDepth(nullptr, &wits, 4990), 0.0f);
}

TEST_F(MotorRpmTest, ANewReportsDepthLeftWhileDrillingFillsItsMotorSpeed)
{
    WriteFoot(3000, 100, 0.1f, 0.33f);
    WriteShortReports({ShortReport(2000, "a")});
    window.drillingMode = true;
    window.acquisition.driller = std::make_unique<Driller>();
    ui::ScriptedDialogHost dialogs;
    dialogs.Script([](ui::Dialog& d) {
        d.Press(QREPORTDLG::kNewButton);
        d.SetText(QREPORTDLG::kDepthEdit, "3000");
        d.Leave(QREPORTDLG::kDepthEdit);
        EXPECT_EQ(d.GetText(QREPORTDLG::kMotorRpmEdit), "139");
        d.SetText(QREPORTDLG::kDepthEdit, "5010");
        d.Leave(QREPORTDLG::kDepthEdit);
        d.Press(QREPORTDLG::kCloseButton);
    });
    window.reports.CmShortReport();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Report Depth must be a whole number from 1049 to 5000");
}

} // namespace
} // namespace motor_rpm_test
