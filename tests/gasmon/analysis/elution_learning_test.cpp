// Learning the elution times: peaks end their steps, the run ends by the last step or after
// 600 s, the times go into "gasmon.cfg" and the peaks may become the test-gas responses.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "platform/sys/Clock.h"
#include "support/PackedValue.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr int32_t kLearningStart = 5000;
constexpr int32_t kLearningCurrent = 5200;

// Gives acquisition a well file and stored settings, and feeds the learning directly with
// readings, without an instrument or the monitor's Poll.
class ElutionLearning : public AcquisitionFoldersFixture {
protected:
    ElutionLearning()
    {
        acq.WriteGasMonCfg(RepairedGasMonCfg());
        // 200 / 2 + 1 makes 101 records, at depths 5000, 5002 and so on to 5200, so the last one
        // lies at the current depth.
        std::vector<RECORD> records((kLearningCurrent - kLearningStart) / 2 + 1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].depth = kLearningStart + 2 * static_cast<int32_t>(i);
            // 7 marks a response nobody has overwritten; the tests recognise an untouched field by
            // it. The nC5 response is a field of its own and gets the same mark.
            for (float& test : records[i].gasTestFactors)
                test = 7;
            records[i].nc5TestFactor = 7;
        }
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        store.dvwPath = temp.File("well/test.dvw");
        store.startDepth = kLearningStart;
        store.currentDepth = kLearningCurrent;
        store.depthStep = 2;
    }

    // One learning run of readings c(t) from second 0 to the end of the run.
    void Learn(AutoGas& monitor, const std::function<float(int32_t)>& reading)
    {
        // Index 0 is unused; 1 to 7 are C1 to nC5. The settings count from 0 instead and keep nC5
        // in a separate field, so elutionTimes[1] comes back as elutionTime[0].
        monitor.elutionTimes = {0, 20, 40, 60, 80, 100, 120, 140};
        monitor.learningActive = true;
        monitor.step = 1;
        // The run is expected to end itself; 700 only stops the loop if it does not.
        for (int32_t t = 0; t <= 700 && monitor.learningActive; ++t) {
            // Set before the call, because the learning takes the time of a peak and the end of
            // the run from it.
            monitor.cycleSeconds = t;
            monitor.LearnElutionTimes(reading(t), 0);
        }
    }

    GASMONCFG StoredSettings()
    {
        GASMONCFG record;
        // An ASSERT cannot be used in a function that returns a value, so a failed read marks the
        // test as failed and the record is still returned.
        EXPECT_EQ(acq.ReadGasMonCfg(record), 1);
        return record;
    }

    // The record at the current depth, where the learned responses are expected.
    RECORD LastRecord() const { return temp.ReadRecords<RECORD>("well/test.dvw").back(); }

    // The fourth value is the day of the month, as the stored calibration date shows.
    sys::FakeClock clock{{2026, 3, 1, 5, 9, 30, 0, 0}};
};

struct QuietCase {
    int32_t type;
    // Expected zero time with C1 left at 20 s; it depends on the instrument type, 15 for one and
    // 14 for the other.
    int32_t zeroTime;
};

class QuietLearning : public ElutionLearning, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietLearning, NoPeakAboveTheTriggerEndsAfterSixHundredSecondsWithTheOldTimes)
{
    AutoGas monitor(acq, GetParam().type);
    // A flat reading never forms a peak, so no step ends early and only the time limit stops the
    // run.
    Learn(monitor, [](int32_t) { return 20.0f; });

    EXPECT_FALSE(monitor.learningActive);
    // Second 600 still belongs to the run; 601 is the first one past the limit.
    EXPECT_EQ(monitor.cycleSeconds, 601);
    const GASMONCFG stored = StoredSettings();
    EXPECT_EQ(stored.elutionTime[0], 20);
    EXPECT_EQ(stored.elutionTime[5], 120);
    EXPECT_EQ(stored.elutionTimeNc5, 140);
    EXPECT_EQ(stored.chromZeroTime, GetParam().zeroTime);
    EXPECT_EQ(FixedText(stored.calibrationDate), "3/5/2026");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Calibration");
    // rfind from position 0 compares only the start of the text, so what follows the C1 value
    // stays open.
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("Elution Times C1=20   C2=40   C3=60   IC4=80   "
                                          "NC4=100  IC5=120  NC5=140 \n\n Test Gas Values  C1 0 ",
                                          0),
              0u)
        << boxes.Boxes()[0].text;
    EXPECT_EQ(LastRecord().gasTestFactors[0], 7.0f) << "a C1 peak of 0 writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Types, QuietLearning,
                         ::testing::Values(QuietCase{gasinstrument::kTierra, 15},
                                           QuietCase{gasinstrument::kNetworkChromatograph, 14}));

TEST_F(ElutionLearning, PeaksEndTheirStepsAndOkStoresThemAsTestGasResponses)
{
    // Counts of the full scale, read one to one.
    AutoGas monitor(acq, gasinstrument::kOther);
    monitor.factors[1] = monitor.fullScale;
    // The answer has to be waiting before Learn, since the box opens inside it when the run ends.
    boxes.Answer(ui::IDOK);
    // The steady 10 is the zero. C1 reaches 110 - 10 = 100 at 20 s and the fall at 21 s ends its
    // step with time 21; C2 reaches 60 - 10 = 50 at 40 s and ends at 41. After that nothing rises,
    // so the time limit ends the run in step 3.
    Learn(monitor, [](int32_t t) {
        switch (t) {
        case 20: return 110.0f; // C1 100 above the zero of 10
        case 21: return 60.0f;  // falls, still above the trigger: C1 ends here
        case 40: return 60.0f;  // C2 50
        case 41: return 40.0f;
        default: return 10.0f;
        }
    });

    EXPECT_EQ(monitor.elutionTimes[1], 21);
    EXPECT_EQ(monitor.elutionTimes[2], 41);
    EXPECT_EQ(monitor.elutionTimes[3], 60) << "a step never reached keeps its time";
    EXPECT_EQ(StoredSettings().chromZeroTime, 15);
    const RECORD last = LastRecord();
    EXPECT_EQ(last.gasTestFactors[0], 100.0f);
    EXPECT_EQ(last.gasTestFactors[1], 50.0f);
    EXPECT_EQ(last.gasTestFactors[2], 7.0f) << "a peak not above 1 leaves its response";
    EXPECT_EQ(last.nc5TestFactor, 7.0f);
    // After OK all eight fractions of the current sample are 1, also those of gases that showed no
    // peak.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Value(monitor.sample.fractions[k]), 1.0f);
}

TEST_F(ElutionLearning, CancelDiscardsThePeaks)
{
    AutoGas monitor(acq, gasinstrument::kOther);
    monitor.factors[1] = monitor.fullScale;
    boxes.Answer(ui::IDCANCEL);
    // The same C1 peak as in the OK test, which would store a response of 100; after Cancel the 7
    // must remain.
    Learn(monitor, [](int32_t t) { return t == 20 ? 110.0f : t == 21 ? 60.0f : 10.0f; });
    EXPECT_EQ(LastRecord().gasTestFactors[0], 7.0f);
    EXPECT_EQ(StoredSettings().elutionTime[0], 21) << "the times are stored either way";
}

} // namespace
