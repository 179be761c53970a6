// The window's Lag Calculator command: it runs the calculator with the lag standing still and
// journals its close, refuses while the lag cannot be calculated, and the lag time saved
// outlives the program's exit and new start.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/CommandIds.h"
#include "app/acquisition/drilling/LagFixture.h"
#include "drilling/lag/CalculatorExampleWell.h"
#include "drilling/lag/LagCalcDlg.h"

namespace {

using D = LagCalcDlg;
using Step = ui::ScriptedDialogHost::Step;

class LagCalculatorCommand : public LagFixture {
protected:
    // Drilling to depth ft with the lag data in the well's .lag file and a measured lag of
    // lagTime minutes.
    void Drill(const LAGTABLE& lag, int32_t depth = 5000, float lagTime = 25)
    {
        WriteFile(DataFile("well.lag"), std::vector<LAGTABLE>{lag});
        StartDrillingWell(1000, depth, lagTime);
        Clock().updatesSinceStart = 15;
    }

    // The command with its steps on the calculator.
    void RunCalculator(std::initializer_list<Step> steps)
    {
        for (const Step& step : steps)
            prompts_.Script(step);
        window_->EvCommand(kCmLagCalculator);
        EXPECT_EQ(prompts_.StepsLeft(), 0u);
    }

    LAGTABLE SavedLag() const
    {
        LAGTABLE lag;
        const std::string bytes = sys::ReadWholeFile(DataFile("well.lag")).value_or("");
        EXPECT_EQ(bytes.size(), sizeof lag);
        std::memcpy(&lag, bytes.data(), std::min(bytes.size(), sizeof lag));
        return lag;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes_.Boxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(LagCalculatorCommand, OpeningCalculatesTheExampleWell)
{
    Drill(CalculatorExampleWell());
    RunCalculator({[this](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "DREVANO LAG CALCULATOR");
        EXPECT_EQ(d.GetText(D::kOpenHoleLength), "3000.00");
        EXPECT_EQ(d.GetText(D::kDrillPipe1Length), "5000.00");
        EXPECT_FALSE(d.IsEnabled(D::kDrillPipe1Length));
        EXPECT_EQ(d.GetText(D::kHoleVolume), "362.05");
        EXPECT_EQ(d.GetText(D::kStringVolume), "88.77");
        EXPECT_EQ(d.GetText(D::kDisplacement), "32.61");
        EXPECT_EQ(d.GetText(D::kAnnularVolume), "240.68");
        EXPECT_EQ(d.GetText(D::kLagMinutes), "25.33");
        EXPECT_EQ(d.GetText(D::kLagStrokes).substr(0, 6), "2533.4");
        EXPECT_EQ(d.GetText(D::kBarrelsPerMinute), "9.50");
        EXPECT_EQ(d.GetText(D::kGallonsPerMinute), "399.00");
        EXPECT_EQ(d.GetText(D::kHydrostatic), "2600.00") << "5000 ft x 10 lb/gal x 0.052";
        EXPECT_EQ(d.GetText(D::kMeasuredLagMinutes), "25.00");
        EXPECT_EQ(d.GetText(D::kMeasuredLagStrokes), "2500");
        EXPECT_EQ(d.GetText(D::kTotalSpm), "100 spm");
        EXPECT_EQ(d.GetText(D::kLagNow), "PUMPS NOT RUNNING");
        EXPECT_TRUE(window_->acquisition.lagDialogOpen)
            << "the lag stands still while the dialog is open";
        d.Press(ui::IDOK);
    }});
    EXPECT_FALSE(window_->acquisition.lagDialogOpen);
    EXPECT_TRUE(boxes_.Boxes().empty()) << ::testing::PrintToString(BoxTexts());
    const LAGTABLE saved = SavedLag();
    EXPECT_NEAR(saved.annularVolume, 240.68f, 0.01f);
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    EXPECT_NE(journal.find("EDIT LAG  AT 5000 MGLA="), std::string::npos);
    EXPECT_NE(journal.find("CLOSE LAG CALC AT  5000  "), std::string::npos);
}

// The lag time Save puts in use is the one in effect after a restart, though no foot was drilled
// after it, and the calculator's own later saves of its table leave it so.
TEST_F(LagCalculatorCommand, TheLagTimeSavedOutlivesARestart)
{
    Drill(CalculatorExampleWell(), 5000, 20.13f);
    RunCalculator({[](ui::Dialog& d) {
        d.SetText(D::kMeasuredLagMinutes, "13.04");
        d.Press(D::kSave);
        d.Press(ui::IDOK);
    }});
    const float saved = Clock().lagTime;
    ASSERT_NE(saved, 20.13f);
    RunCalculator({[](ui::Dialog& d) { d.Press(ui::IDOK); }});

    Restart();
    EXPECT_FLOAT_EQ(Clock().lagTime, saved);
}

TEST_F(LagCalculatorCommand, TheCommandRefusesWhileTheLagCannotBeCalculated)
{
    struct Case {
        bool airDrilling;
        int32_t clockUpdates;
        const char* refusal;
    };
    for (const Case& c :
         {Case{true, 15, "Lag calculator is not available when AIR DRILLING is checked\n"},
          Case{false, 14, "Lag calculator not available, try again in about 10 seconds"}}) {
        SCOPED_TRACE(c.refusal);
        Drill(CalculatorExampleWell());
        window_->wellSettings.airDrilling = c.airDrilling ? 1 : 0;
        Clock().updatesSinceStart = c.clockUpdates;
        boxes_.Clear();
        RunCalculator({});
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text.rfind(c.refusal, 0), 0u);
        EXPECT_TRUE(prompts_.Captions().empty()) << "no dialog";
        window_->wellSettings.airDrilling = 0;
        window_->CmDrilling();
    }
}

} // namespace
