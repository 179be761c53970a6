// Learning the elution times from a test-gas injection: the chromatograph's zero, each
// component's peak and the moment it falls away, stored in the settings file; the peaks may
// become the well's test-gas responses.
#include "gasmon/AutoGas.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int32_t kLearningLimitSeconds = 600;
// Subtracted from a reading above full scale, which is taken as a negative count that wrapped
// round: 65530 becomes -5.
constexpr float kCountsWrap = 65535;
constexpr float kStoredPeak = 1;          // a peak above this becomes a test-gas response
constexpr float kWrittenC1Peak = 10;      // the last record is written when C1 peaked above this

// The level a scaled reading must exceed before it can raise or end a peak.
float TriggerLevel(int32_t type)
{
    return type == gasinstrument::kDvControl || type == gasinstrument::kKrvDirect ? 15.0f : 25.0f;
}

} // namespace

// Handles one reading of a learning run: settles the zero, scales the reading, then follows the
// current component's peak until it falls, which fixes that component's time and moves step on.
// The run ends in FinishLearning.
void AutoGas::LearnElutionTimes(float chromatograph, float hotWireReading)
{
    const int32_t type = instrumentType;
    const int32_t profile = SiteProfile();
    const int32_t t = cycleSeconds;
    // The run ends once this component's peak has fallen. Where it is 5, the IC5 and NC5 times are
    // not learned and keep their earlier values.
    const int32_t lastStep = OneOf(profile, {2, 110}) ? stepCount
                             : type == gasinstrument::kAnalogMethane ? 6
                                                                      : 5;
    const int32_t zeroEnd = profile == 37 ? 8 : type == gasinstrument::kBlueray ? 6 : 15;
    const float drop = OneOf(profile, {2, 37, 71, 91, 110}) ? 0.03f : 0.01f;
    const float trigger = TriggerLevel(type);

    float c = chromatograph;
    chartChromatograph = std::max(chartChromatograph, c);
    chartHotWire = std::max(chartHotWire, hotWireReading);
    if (c > fullScale && type != gasinstrument::kSlave50)
        c -= kCountsWrap;
    if (learningFirstCall)
        StartLearningRun();
    if (learningFirstCall) {
        learningFirstCall = false;
        c = 0;
    }

    // The zero is the average of the readings just before zeroEnd. With zeroEnd 15, seconds 13 and
    // 14 are summed and the first reading at second 16 or 17 divides; clearing zeroReadings keeps
    // a second reading there from dividing again.
    if (t > zeroEnd - 3 && t < zeroEnd) {
        if (zeroReadings == 0)
            chromatographZero = 0;
        chromatographZero += c;
        ++zeroReadings;
    } else if (t > zeroEnd && t < zeroEnd + 3 && zeroReadings > 0) {
        chromatographZero /= static_cast<float>(zeroReadings);
        zeroReadings = 0;
    }
    // Converts counts to units: 3000 counts with a zero of 1000, a factor of 500 and a full scale
    // of 4000 give 250. Types not listed are compared with the trigger as they arrive.
    if (OneOf(type, {0, 1, 2, 3, 4, 5, 8, 12, 15, 16}))
        c = std::trunc((c - chromatographZero) * factors[1] / fullScale);

    // Slot 0 is not a peak but the live reading, shown first on the status line.
    learningPeaks[0] = c;
    const bool belowTrigger = c < trigger;
    const auto s = static_cast<std::size_t>(std::clamp(step, 1, 7));
    // A reading at or below the trigger neither raises nor ends a peak. Before zeroEnd C1's peak
    // is also held at 0, so nothing seen while the zero is being measured counts.
    if (c <= trigger || t < zeroEnd) {
        if (t < zeroEnd)
            learningPeaks[1] = 0;
    } else if (c < learningPeaks[s]) {
        // These profiles wait for a real drop, so a small dip does not end the peak: at 3 % a peak
        // of 200 ends only below 194, at 1 % below 198. Elsewhere the first lower reading ends it.
        const bool waitsForDrop = OneOf(profile, {2, 35, 71, 77, 91, 110});
        if (!waitsForDrop || (!belowTrigger && c < learningPeaks[s] * (1 - drop))) {
            // The time stored is when the fall was noticed, not the top of the peak.
            elutionTimes[s] = t;
            ++step;
        }
    } else {
        learningPeaks[s] = c;
    }

    const auto p = [this](int k) { return Whole(learningPeaks[static_cast<std::size_t>(k)]); };
    const auto e = [this](int k) { return elutionTimes[static_cast<std::size_t>(k)]; };
    // Running out of time finishes the run like the last peak does: the times found are stored,
    // and components not reached keep the times they had.
    if (step > lastStep || t > kLearningLimitSeconds) {
        FinishLearning();
        return;
    }
    statusLine = type == gasinstrument::kAnalogMethane
                     ? FormatText("%-5d%-5d %-5d%-5d %-4d %-4d  %-4d  %-4d %-4d  ", p(0), p(1),
                                  p(2), p(3), p(4), p(5), p(6), step, t)
                     : FormatText("%-5d%-5d %-5d%-5d %-4d %-4d  %-4d  %-4d %-4d %-4d ", p(0),
                                  p(1), p(2), p(3), p(4), p(5), p(6), p(7), step, t);
    valuesLine = FormatText("  %-4d %-4d %-4d %-4d %-4d %-4d %-4d  ", e(1), e(2), e(3), e(4),
                            e(5), e(6), e(7));
    ShowReadoutLines();
}

// Keeps the window's heading so that FinishLearning can put it back, and empties the peaks, as
// each one is built up from 0.
void AutoGas::StartLearningRun()
{
    if (readout) {
        savedHeading = readout->Heading();
        readout->SetHeading(instrumentType == gasinstrument::kAnalogMethane
                                ? "HW   S     C2   C3   IC4   Nc4   C1   Index  CT"
                                : "CHR    C1   C2   C3   IC4  Nc4  IC5  Nc5 Index Cycle Time");
        readout->SetCaption("Elution Time Setup");
    }
    learningPeaks.fill(0);
    components.fill(0);
}

// Stores the learned times first and only then asks about the peaks, so Cancel discards the
// test-gas values but not the times. The peaks are cleared after the question because
// OfferTestGasPeaks reads them.
void AutoGas::FinishLearning()
{
    const int32_t profile = SiteProfile();
    // These profiles get a margin behind each fall: 2 seconds for C1 to C3 and 3 for IC4 and NC4,
    // so a C1 time of 40 becomes 42. It is added before the zero time is derived from C1.
    if (OneOf(profile, {2, 91, 92, 110})) {
        for (std::size_t k = 1; k <= 3; ++k)
            elutionTimes[k] += 2;
        for (std::size_t k = 4; k <= 5; ++k)
            elutionTimes[k] += 3;
    }
    const double zeroShare = instrumentType == gasinstrument::kNetworkChromatograph ? 0.7 : 0.75;
    // The zero is placed ahead of C1 by a share of its time, cut to whole seconds: 42 at 0.75
    // gives 31.
    chromZeroTime = std::max(static_cast<int32_t>(elutionTimes[1] * zeroShare), 0);

    GASMONCFG record;
    // When the settings cannot be read nothing is written, and the new times live only in this
    // object.
    if (acq.ReadGasMonCfg(record) == 1) {
        // The record's array holds C1 to IC5 from index 0, one below the slots here; NC5 has a
        // field of its own.
        for (std::size_t k = 0; k < 6; ++k)
            record.elutionTime[k] = elutionTimes[k + 1];
        record.elutionTimeNc5 = elutionTimes[7];
        record.chromZeroTime = chromZeroTime;
        const sys::SystemTime today = sys::LocalTime();
        SetFixedText(record.calibrationDate,
                     FormatText("%d/%d/%d", today.month, today.day, today.year));
        acq.WriteGasMonCfg(record);
    }

    const auto p = [this](int k) { return Whole(learningPeaks[static_cast<std::size_t>(k)]); };
    const auto e = [this](int k) { return elutionTimes[static_cast<std::size_t>(k)]; };
    statusLine = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d  %-4d  %-4d  %-4d   %-4d", p(0), p(1),
                            p(2), p(3), p(4), p(5), p(6), p(7), step, cycleSeconds);
    valuesLine = FormatText("      %-4d %-4d%-4d %-4d %-4d %-4d %-4d", e(1), e(2), e(3), e(4),
                            e(5), e(6), e(7));
    ShowReadoutLines();

    const std::string peaks =
        FormatText("Test Gas Values  C1 %-5d  C2 %-5d  C3 %-5d  IC4 %-4d  NC4 %-4d  IC5 %-4d  "
                   "NC5 %-4d  ",
                   p(1), p(2), p(3), p(4), p(5), p(6), p(7));
    const std::string question = FormatText(
        "Elution Times C1=%-4d C2=%-4d C3=%-4d IC4=%-4d NC4=%-4d IC5=%-4d NC5=%-4d\n\n %s\n\n%s ",
        e(1), e(2), e(3), e(4), e(5), e(6), e(7), peaks.c_str(),
        "ELUTION TIMES SET AND STORED\nCLICK OK TO STORE TEST GAS VALUES ALSO\nOR CANCEL TO "
        "DISCARD READINGS");
    if (ui::MessageBox(question, "Calibration", ui::MB_OKCANCEL) == ui::IDOK)
        OfferTestGasPeaks();

    if (readout) {
        readout->SetHeading(savedHeading);
        readout->SetCaption(FormatText("Drevano Gas Monitor on Com %d", comPort));
    }
    learningPeaks.fill(0);
    // Every fraction stands at 1 until ComputeFractions, which does nothing while learningActive
    // is set, calculates them again.
    for (std::size_t k = 0; k < std::extent_v<decltype(sample.fractions)>; ++k)
        sample.fractions[k] = 1.0f;
    learningActive = false;
    learningRequested = false;
    // Armed again so that the next run goes through StartLearningRun.
    learningFirstCall = true;
}

// Makes the learned peaks the test-gas responses of the well's last depth record and of the
// driller's records in memory. Without a last record nothing changes.
void AutoGas::OfferTestGasPeaks()
{
    std::optional<RECORD> last = acq.Store().ReadLastDepthRecord(acq.Store().dvwPath);
    if (!last)
        return;
    // A component that showed no peak keeps its response: a response of 0 would make every
    // later reading of it meaningless.
    auto takePeaks = [this](RECORD& r) {
        for (int k = 1; k <= 6; ++k) {
            const float peak = learningPeaks[static_cast<std::size_t>(k)];
            if (peak > kStoredPeak)
                r.gasTestFactors[k - 1] = peak;
        }
        if (learningPeaks[7] > kStoredPeak)
            r.nc5TestFactor = learningPeaks[7];
    };
    takePeaks(*last);
    // The driller holds its own copies of the current records, which would otherwise keep the old
    // responses.
    if (Driller* driller = acq.driller.get()) {
        takePeaks(driller->evenRecord);
        takePeaks(driller->companionRecord);
    }
    // A weak C1 stops only the file write: with a peak of 6 the driller's records have already
    // changed, but the stored record has not.
    if (!(learningPeaks[1] > kWrittenC1Peak))
        return;
    // A step of 0 would divide by zero, so 2 ft stands in. With a start of 5000 and a step of 2,
    // depth 5040 is record 20.
    const int32_t depthStep = acq.Store().depthStep > 0 ? acq.Store().depthStep : 2;
    const int32_t index = (last->depth - acq.Store().startDepth) / depthStep;
    (void)acq.Store().WriteDepthRecords(std::span<const RECORD>(&*last, 1), acq.Store().dvwPath,
                                        index, 1);
}
