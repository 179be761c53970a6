// The lag as the window runs it: its lag table list, a well its New command made, and the lag
// time typed before the program's exit and new start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "app/shell/NEWFILEPARAMS.h"
#include "app/shell/NewWellFiles.h"
#include "app/acquisition/drilling/LagFixture.h"
#include "app/acquisition/drilling/PanelSurface.h"
#include "platform/ui/ListBox.h"
#include "support/files/Noise.h"
#include "wellfile/companions/KeptLagTime.h"

namespace {

class LagWindowParts : public LagFixture {};

TEST_F(LagWindowParts, TheLagTableListShowsThe2000RingRows)
{
    StartDrillingWell(0, 3000, 30);
    PanelSurface surface;
    window_->surface = &surface;

    window_->ShowLagTableList();

    ASSERT_NE(window_->lagTableList, nullptr);
    EXPECT_EQ(window_->lagTableList->Count(), 2000);
    window_->lagTableList.reset();
    window_->surface = nullptr;
}

TEST_F(LagWindowParts, ANewWellNotDrilledYetHasNoRate)
{
    const std::string base = DataFile("fresh");
    const NEWFILEPARAMS params{base + ".dvw", 1000, 2, 3, false, false};
    WriteFile(base + ".dvw", BuildNewWellRecords(params, WELLSETTINGS{}, {1}));
    WriteFile(base + ".cfg", std::vector<WELLSETTINGS>{WELLSETTINGS{}});
    Open(base + ".dvw");

    window_->CmDrilling();

    ASSERT_TRUE(window_->drillingMode);
    EXPECT_EQ(Drilling().rateFeetPerHour, 0.0f) << "blank rows are not feet drilled in no time";
}

class LagTimeAcrossRestarts : public LagFixture {
protected:
    // The lag time typed into the command's prompt.
    void Type(const std::string& text)
    {
        prompts_.Script([text](ui::Dialog& dialog) {
            dialog.SetText(ui::InputEditId, text);
            dialog.Press(ui::IDOK);
        });
    }
};

// The lag time typed last is the one in effect after a restart, drilled on or not, and no record
// already drilled changes for it; a foot drilled after it carries the lag time on as before.
TEST_F(LagTimeAcrossRestarts, TheLagTimeTypedLastOutlivesARestart)
{
    StartDrillingWell(1000, 3000, 20.13f);
    const auto lagTimes = [this] {
        std::vector<float> minutes;
        for (const RECORD& record : ReadRecords<RECORD>("well.dvw"))
            minutes.push_back(float{record.carriedDrillValue});
        return minutes;
    };
    const std::vector<float> drilled = lagTimes();
    Type("25.00");
    window_->CmSetLagTime();
    ASSERT_FLOAT_EQ(Clock().lagTime, 25);

    Restart();
    EXPECT_FLOAT_EQ(Clock().lagTime, 25) << "no foot drilled since it was typed";
    EXPECT_TRUE(lagTimes() == drilled) << "a drilled record took the lag time";
    Restart();
    EXPECT_FLOAT_EQ(Clock().lagTime, 25) << "a second restart";

    Type("30.00");
    window_->CmSetLagTime();
    Clock().footSeconds = 60;
    Drilling().TakeDrilledFoot();
    Clock().footSeconds = 60;
    Drilling().TakeDrilledFoot();
    ASSERT_EQ(window_->currentDepth, 3002);
    const float carried = Clock().lagTime;
    ASSERT_GT(carried, 30.0f) << "the lag time grows with the feet drilled";

    Restart();
    EXPECT_FLOAT_EQ(Clock().lagTime, carried) << "the deeper record's lag time";
}

// The lag file's spare bytes as other programs, older copies of this one and damage leave them:
// only a lag time this program kept there, marked and in the Lag Time box's range, is taken up
// at the start; anything else leaves the last record's lag time in use.
TEST_F(LagTimeAcrossRestarts, OnlyALagTimeThisProgramKeptIsTakenUpAtTheStart)
{
    constexpr float kRecordLag = 20.13f;
    const auto marked = [](float minutes, int32_t depth) {
        LAGTABLE table;
        KeepLagTime(table, {minutes, depth});
        return std::string(reinterpret_cast<const char*>(table.keptLagTime),
                           sizeof table.keptLagTime);
    };
    std::string olderCopy(74, '\0');
    const float olderMinutes = 12.08f;
    const int32_t olderDepth = 5000;
    std::memcpy(olderCopy.data(), &olderMinutes, 4);
    std::memcpy(olderCopy.data() + 4, &olderDepth, 4);
    olderCopy[8] = 1;
    std::string flipped = marked(25, 3000);
    flipped[1] = static_cast<char>(flipped[1] ^ 0x01);
    struct Case {
        const char* what;
        std::string spare;
        float lagTime;
    };
    const Case cases[] = {
        {"letters", std::string(74, 'A'), kRecordLag},
        {"noise", Noise(74, 182), kRecordLag},
        {"an older copy's lag time", olderCopy, kRecordLag},
        {"a marked lag time damaged", flipped, kRecordLag},
        {"longer than the box takes", marked(500.01f, 3000), kRecordLag},
        {"negative", marked(-1, 3000), kRecordLag},
        {"not a number", marked(std::numeric_limits<float>::quiet_NaN(), 3000), kRecordLag},
        {"at a depth no well reaches", marked(25, 100001), kRecordLag},
        {"kept before the last record was drilled", marked(25, 2998), kRecordLag},
        {"the box's longest", marked(500, 3000), 500},
        {"none", marked(0, 3000), 0},
        {"kept after the last record was drilled", marked(25, 3002), 25},
    };
    StartDrillingWell(1000, 3000, kRecordLag);
    for (const Case& c : cases) {
        LAGTABLE table;
        ASSERT_EQ(c.spare.size(), sizeof table.keptLagTime);
        std::memcpy(table.keptLagTime, c.spare.data(), c.spare.size());
        WriteFile(DataFile("well.lag"), std::vector<LAGTABLE>{table});
        Restart();
        EXPECT_FLOAT_EQ(Clock().lagTime, c.lagTime) << c.what;
    }
}

} // namespace
