// Timer 1: one 500 ms step of the gas monitor.
#include "gasmon/AutoGas.h"

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/link/RangeRegister.h"
#include "platform/sys/Clock.h"

namespace {

// Runs one timer step: housekeeping and sampling first, then at most one poll, then the elution
// step and the chart sample. cycleSeconds is derived here from cycleStartMs, and the later stages
// measure the cycle by it. A poll is only started here; pollInProgress stays set until its reply
// has been handled, so two polls never overlap.
constexpr int32_t kLongestCycleSeconds = 1000;
constexpr int32_t kLastStep = 8;

} // namespace

void AutoGas::Poll()
{
    const int64_t now = GasMonitorClockMs();
    cycleSeconds = static_cast<int32_t>((now - cycleStartMs) / 1000);
    const int64_t second = now / 1000;
    // Two steps fall in each second, so the last even second is remembered: at 4000 ms this is
    // true, and at 4500 ms false once second 4 has been recorded.
    const bool newEvenSecond = second % 2 == 0 && second != lastEvenSecond;

    if (sriIntegrator || baselineExport) {
        const int32_t today = sys::LocalTime().day;
        if (baselineExport && today != exportCheckDay) {
            exportCheckDay = today;
            MakeExportFileName();
        }
        if (newEvenSecond)
            ReadResultFile();
    }
    SwitchBypassByPumpStrokes();
    RunIsotubeSampler();

    if (cycleSeconds > kLongestCycleSeconds) {
        cycleStartMs = now;
        cycleSeconds = 0;
        if (SiteProfile() == 12 && instrumentType != gasinstrument::kSlave50 && acq.driller &&
            acq.driller->alarms)
            acq.driller->alarms->Raise(LogAlarm::kDrillingBreak, 0, "Cycle Time out of range");
    }
    const bool timedCycle = instrumentType == gasinstrument::kDvControl ||
                            instrumentType == gasinstrument::kKrvDirect ||
                            (instrumentType == gasinstrument::kBlueray && dvControl);
    // While the timed cycle answers false, the step ends here: no relinking, polling or chart
    // sample.
    if (timedCycle && sampleBlockSeconds < cycleLength && !RunTimedSampleCycle())
        return;
    if (instrumentType == gasinstrument::kKrvDirect)
        SwitchSecondOutput();

    if (!learningActive) {
        const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : sample.lagDepth;
        if (lagDepth != sample.lagDepth) {
            sample.lagDepth = lagDepth;
            // An odd foot rearms the save and an even one uses it: lag depth 101 clears the flag,
            // and 102 saves if the well is at least that deep.
            if (lagDepth % 2 != 0)
                footSaved = false;
            else if (lagDepth > 0 && lagDepth <= acq.Store().currentDepth && !footSaved)
                SaveLaggedFoot();
        }
    }
    if (relink.Down())
        TakeBackConnection();
    // A coil write that could not go out before goes ahead of the poll.
    SendQueuedWrite();
    if (connection && !pollInProgress) {
        pollInProgress = true;
        // A negative inputRange means not yet known. Its register is then polled before any data,
        // and polledAddress tells the reply handler which of the two was asked.
        const bool rangeUnknown = gasinstrument::ReadsInputRange(instrumentType) && inputRange < 0;
        request.Address = !learningActive && rangeUnknown ? kRangeRegister : dataAddress;
        polledAddress = request.Address;
        // A poll that did not start brings no reply to clear the flag, so without this polling
        // would stop.
        if (PollMODBUS(connection, &request) != 0)
            pollInProgress = false;
    }

    // With an elution time of 60 and 5 after it, the step moves on at second 66. It advances once
    // per call and stops at 8, which bounds the index.
    if (!learningActive && step < kLastStep &&
        cycleSeconds > elutionTimes[static_cast<std::size_t>(step)] +
                           windowAfter[static_cast<std::size_t>(step)])
        ++step;
    if (step > stepCount && !analysisDone)
        CompleteAnalysis();
    if (newEvenSecond) {
        lastEvenSecond = second;
        AddChartSample();
    }
}
