// The WITS link's analyser result files in a temporary result folder, each written under a
// temporary name and renamed as the integrator does: the total gas and its hot-wire window,
// the chromatograph report and its analysis, the channel files and the dead C1 warning.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "WitsFixture.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasDisplayDlg.h"
#include "platform/sys/Paths.h"

namespace {

// Exercises the link's readers of analyser result files by calling them directly, with no line or
// timer involved. The fixture points the link at paths in a temporary folder; a test puts a file
// there, calls the reader for it, and then checks the gas values, the outgoing and current-foot
// copies, the message windows and the log. Reading uses a file up, so a test that reads twice
// writes twice. The later tests turn to the readout line and to the surface lag, which holds
// readings back and gives them out later.
class AnalyserResultFiles : public WitsFixture {
protected:
    AnalyserResultFiles()
    {
        (void)sys::CreateFolders(temp.File("sri"));
        Wits& l = link();
        l.resultFiles = true;
        l.ratioMode = 1;
        l.analyserResultPath = temp.File("sri/report.txt");
        // The order matters: slot 0 is the file WriteTotalGas fills, and slot 2 is the one
        // ReadChannel4Result takes.
        const char* names[] = {"Drevano_TGA", "Drevano_CH3", "Drevano_CH4", "Drevano_CH5"};
        for (std::size_t i = 0; i < 4; ++i)
            l.resultFileNames[i] = temp.File("sri/" + std::string(names[i]) + ".res");
    }

    // The text of the message window acquisition asked for last; empty when none.
    std::string LastMessage() const
    {
        return rig.notices.messages.empty() ? std::string() : rig.notices.messages.back();
    }

    // The rename makes the finished file appear under its real name in one step, so a reader can't
    // meet half a text. A failed assertion here leaves only Write; the calling test runs on.
    void Write(const std::string& path, const std::string& text)
    {
        const std::string writing = temp.File("sri/writing.tmp");
        temp.WriteBytes("sri/writing.tmp", text);
        ASSERT_TRUE(sys::MoveFile(writing, path, true));
    }
    // The value is the fourth blank-separated field of the TG line, after "TG", "1" and "2".
    void WriteTotalGas(const std::string& value)
    {
        Write(link().resultFileNames[0], "Header\r\nRUN 12\r\nTG 1 2 " + value + "\r\n");
    }
    static bool Exists(const std::string& path) { return sys::FileSize(path).has_value(); }
    // A log that was never written reads as empty, which the oversized report's test relies on.
    std::string AnalyserLog() const
    {
        return sys::ReadWholeFile(temp.File("data/test-sri.txt")).value_or("");
    }
};

} // namespace

// 50 less a zero of 10 gives 40, while 1.5 is lifted to the floor of 2. Infinite, NaN and
// overflowing texts end at the same floor instead of reaching the gas values.
TEST_F(AnalyserResultFiles, TotalGasTakesField4LessTheZeroAndAtLeast2)
{
    struct Case {
        const char* value;
        float zero;
        float expected;
    };
    for (const Case& c : {Case{"1.5", 0, 2}, Case{"50", 10, 40}, Case{"inf", 0, 2},
                          Case{"nan", 0, 2}, Case{"1e999", 10, 2}}) {
        link().hotwireZero = c.zero;
        WriteTotalGas(c.value);
        link().ReadTotalGasResult();
        EXPECT_FLOAT_EQ(link().gasValues[0], c.expected) << c.value;
        EXPECT_FALSE(Exists(link().resultFileNames[0]));
    }
}

TEST_F(AnalyserResultFiles, OnlyTotalGasWithinTheHotWireDelaySetsTheAnalyserValue)
{
    link().hotWireDelay = 30;
    link().analysisStartMs = GasMonitorClockMs();
    clock.Advance(29000);
    WriteTotalGas("70");
    link().ReadTotalGasResult();
    EXPECT_EQ(link().analyserValue, 70);
    EXPECT_FLOAT_EQ(link().gasRecord.sampleTotalOrNc5, 70);

    // Now 29 + 4 = 33 seconds have passed since the analysis start, beyond the delay of 30, so 90
    // must not replace the 70 taken at 29 seconds.
    clock.Advance(4000);
    WriteTotalGas("90");
    link().ReadTotalGasResult();
    EXPECT_EQ(link().analyserValue, 70);
}

// The value is the third field of a component's line. The fractions are shares of the components'
// sum: 5000 / 5300 is about 0.943 and 300 / 5300 about 0.057, with slot 0 standing at the whole,
// 1.
TEST_F(AnalyserResultFiles, AReportGivesComponentsAndTheirFractions)
{
    Write(link().analyserResultPath, "SRI report\r\nRUN 1\r\nC1 x 5000\r\nC2 x 300\r\n");
    link().ReadAnalyserResults();
    const Wits& l = link();
    EXPECT_FLOAT_EQ(l.gasValues[1], 5000);
    EXPECT_FLOAT_EQ(l.gasValues[2], 300);
    EXPECT_FLOAT_EQ(l.analysisFractions[1], 5000.0f / 5300.0f);
    EXPECT_FLOAT_EQ(l.analysisFractions[2], 300.0f / 5300.0f);
    EXPECT_FLOAT_EQ(l.analysisFractions[0], 1.0f);
    EXPECT_FLOAT_EQ(l.witsOut[1], 5000);
    EXPECT_FLOAT_EQ(acq.currentFootGas[2], 300);
    EXPECT_FALSE(Exists(l.analyserResultPath));
    // The log gives the components times 100, so 5000 appears as 500000 and 300 as 30000; the
    // total is 0 because the report has no TG line.
    EXPECT_NE(AnalyserLog().find("TGA =0  @ 5000 500000     30000"), std::string::npos) << AnalyserLog();
}

// 1e39 is a valid number but exceeds the largest float, about 3.4e38, so it is dropped like nan
// and inf. The good C1 in the same report must still be taken.
TEST_F(AnalyserResultFiles, ReportValuesThatNoFieldCanHoldGiveNoGas)
{
    Write(link().analyserResultPath, "RUN\r\nC1 x 500\r\nC2 x nan\r\nC3 x inf\r\nIC4 x 1e39\r\n");
    link().ReadAnalyserResults();
    EXPECT_FLOAT_EQ(link().gasValues[1], 500);
    for (std::size_t k = 2; k <= 4; ++k) {
        EXPECT_EQ(link().gasValues[k], 0) << k;
        EXPECT_EQ(acq.currentFootGas[k], 0) << k;
    }
}

// With the switch on, 2500 / 100 = 25 comes from the fifth field, and the 5000 in the third is
// ignored.
TEST_F(AnalyserResultFiles, ThePpmSwitchTakesField5InHundredths)
{
    link().gasPpm = true;
    Write(link().analyserResultPath, "RUN\r\nC1 x 5000 y 2500\r\n");
    link().ReadAnalyserResults();
    EXPECT_FLOAT_EQ(link().gasValues[1], 25);
}

// C2 and C3 add up to 12 beside a C1 of 0, so the heavier gases are cleared at both depths. Only
// the warning depends on depth: 4520 is a multiple of ten and 4521 is not.
TEST_F(AnalyserResultFiles, ADeadC1ClearsTheHeavierGasAndWarnsAtTenFeetOfLagDepth)
{
    for (const int32_t lagDepth : {4521, 4520}) {
        acq.driller->lagDepth = lagDepth;
        rig.notices.messages.clear();
        Write(link().analyserResultPath, "RUN\r\nC1 x 0\r\nC2 x 5\r\nC3 x 7\r\n");
        link().ReadAnalyserResults();
        for (std::size_t k = 2; k <= 7; ++k)
            EXPECT_FLOAT_EQ(link().gasValues[k], 0) << k;
        // A find result of 0 means that the message starts with this text; with no message the
        // search fails and the left side is false. The text quotes 5 and 7 units although both
        // gases have been cleared by now.
        EXPECT_EQ(LastMessage().find("There is 0 C1 being read from the SRI.This is possibly an "
                                     "error, as there is 5 U of C2, 7 U of C3, 0 U of C4") == 0,
                  lagDepth == 4520)
            << lagDepth;
    }
}

// The analyser's reports meet the one rule the WITS text meets: a truncated sum of eleven units
// beside a dead C1 is noise, one just short of it stays.
TEST_F(AnalyserResultFiles, TheDeadC1RuleClearsFromATruncatedSumOfEleven)
{
    // A multiple of ten, so that every clearing also brings the warning and both can be checked
    // together.
    acq.driller->lagDepth = 4520;
    // 10.99 truncates to 10 and stays. 5.5 + 5.5 makes exactly 11 and is cleared, which shows that
    // the sum is truncated and not each value, since 5 + 5 would give only 10.
    for (const auto& [report, cleared] :
         {std::pair{"RUN\r\nC1 x 0\r\nC2 x 10.99\r\n", false},
          std::pair{"RUN\r\nC1 x 0\r\nC2 x 5.5\r\nC3 x 5.5\r\n", true}}) {
        SCOPED_TRACE(report);
        rig.notices.messages.clear();
        Write(link().analyserResultPath, report);
        link().ReadAnalyserResults();
        EXPECT_EQ(link().gasValues[2] == 0, cleared);
        EXPECT_EQ(LastMessage().starts_with("There is 0 C1 being read from the SRI."), cleared)
            << LastMessage();
    }
}

TEST_F(AnalyserResultFiles, AReportWithoutRunIsLoggedAsInvalid)
{
    Write(link().analyserResultPath, "C1 x 5000\r\n");
    link().ReadAnalyserResults();
    EXPECT_NE(AnalyserLog().find("Invalid Data RUN not present "), std::string::npos);
    EXPECT_FALSE(Exists(link().analyserResultPath));
}

// The text at the front would be a valid report, but the padding takes the file past 64 KB. C1
// staying 0 and the empty log show that none of it was parsed.
TEST_F(AnalyserResultFiles, AnOversizedReportIsDeletedUnread)
{
    Write(link().analyserResultPath, "RUN\r\nC1 x 5000\r\n" + std::string(64 * 1024, ' '));
    link().ReadAnalyserResults();
    EXPECT_FALSE(Exists(link().analyserResultPath));
    EXPECT_FLOAT_EQ(link().gasValues[1], 0);
    EXPECT_EQ(AnalyserLog(), "");
}

TEST_F(AnalyserResultFiles, AChannelFileOfTheWrongSizeIsReportedAndOnlyItIsDeleted)
{
    // This file waits untouched throughout, to show that a bad channel file doesn't take its
    // neighbours with it.
    WriteTotalGas("50");
    Write(link().resultFileNames[2], std::string(6000, '1'));
    link().ReadChannel4Result();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "File size error");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Integrator Error");
    EXPECT_FALSE(Exists(link().resultFileNames[2]));
    EXPECT_TRUE(Exists(link().resultFileNames[0]));

    // The rejected file must not block the channel: a good one under the same name is read next,
    // and its 42 reaches the link's slot 11 and the second channel peak.
    Write(link().resultFileNames[2], "RUN\r\nCH4 1 2 42\r\n");
    link().ReadChannel4Result();
    EXPECT_FLOAT_EQ(link().gasValues[11], 42);
    EXPECT_FLOAT_EQ(link().witsOut[11], 42);
    EXPECT_FLOAT_EQ(acq.channelPeaks[1], 42);
}

// The CH6 line pushes the heavier gases one line down, yet IC4, NC4 and IC5 must still land in
// slots 4, 5 and 6. CH6 itself goes to slot 8 times 100, so 3 becomes 300. Counted after RUN, NC5
// is the ninth line, so its 7 never arrives.
TEST_F(AnalyserResultFiles, TheCh6FormMovesTheHeavyGasesAndShowsRatiosOff)
{
    rig.SetSiteProfile(55);
    link().ratioMode = 0;
    Write(link().analyserResultPath,
          "RUN\r\nTG x 80\r\nC1 x 50\r\nC2 x 20\r\nC3 x 10\r\nCH6 x 3\r\nIC4 x 4\r\nNC4 x 5\r\nIC5 x 6\r\nNC5 x 7\r\n");
    link().ReadAnalyserResults();
    const Wits& l = link();
    EXPECT_FLOAT_EQ(l.gasValues[4], 4);
    EXPECT_FLOAT_EQ(l.gasValues[5], 5);
    EXPECT_FLOAT_EQ(l.gasValues[6], 6);
    EXPECT_FLOAT_EQ(l.gasValues[7], 0) << "the ninth line is beyond the eight read";
    EXPECT_FLOAT_EQ(l.gasValues[8], 300);
    EXPECT_FLOAT_EQ(l.witsOut[8], 300);
    EXPECT_EQ(l.gasLines[1], "RATIOS OFF");
}

TEST_F(AnalyserResultFiles, OutsideRatioModeTheReadoutSaysRatiosOffAndTheSameRatioWatchRestarts)
{
    rig.SetSiteProfile(23);
    link().gasWindow = std::make_unique<GasDisplayDlg>(acq);
    link().gasWindow->Create();
    for (const int32_t ratioMode : {1, 0}) {
        SCOPED_TRACE(ratioMode);
        link().ratioMode = ratioMode;
        // A count other than 0, so that a restart can be told from a count left alone.
        acq.sameRatioFootCount = 4;
        link().ShowGasReadout();
        const std::string line2 = link().gasWindow->GetText(GasDisplayDlg::kLine2);
        EXPECT_EQ(line2 == "RATIOS OFF", ratioMode != 1) << line2;
        EXPECT_EQ(link().gasLines[1], line2);
        EXPECT_EQ(acq.sameRatioFootCount, ratioMode == 1 ? 4 : 0);
    }
    link().gasWindow.reset();
}

TEST_F(AnalyserResultFiles, TheTotalGasFileStopsHoldingWhenReplayStartsOrThePumpsRunFast)
{
    Wits& l = link();
    l.surfaceLagTime = 600;
    l.firstText = false;
    // Each reading needs a file of its own, because the reader deletes what it has read.
    const auto read = [&](int value) {
        WriteTotalGas(std::to_string(value));
        l.ReadTotalGasResult();
    };
    // The pumps restart once at a lower and once at a higher stroke sum; both must end the holding
    // in the same way.
    for (const float pumpsAfter : {5.0f, 11.0f}) {
        SCOPED_TRACE(pumpsAfter);
        // The first pass leaves held readings behind, so the second has to start from an empty
        // store.
        l.ClearSurfaceLag();
        // The pumps stand: the readings are held back.
        l.pumpStrokeSum = 0;
        read(100);
        read(101);
        read(102);
        ASSERT_EQ(l.surfaceLagHeld, 3);
        // They run again: this reading is the last one held, and the first held comes out.
        l.pumpStrokeSum = pumpsAfter;
        read(103);
        EXPECT_FLOAT_EQ(l.gasValues[0], 100);
        EXPECT_FALSE(l.surfaceLagFilling);
        // 104 itself is not stored: the count stays at 4 and the second held reading, 101, comes
        // out in its place.
        read(104);
        EXPECT_EQ(l.surfaceLagHeld, 4) << "nothing more is held while the held gas comes out";
        EXPECT_FLOAT_EQ(l.gasValues[0], 101);
    }
}
