// What drives the outputs on each poll: the timed sample cycle, the second output, the bypass
// by the WITS pump strokes and the isotube sampler.
#include "gasmon/AutoGas.h"

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/WitsLinkServices.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int32_t kSecondOutputOnSecond = 5;
constexpr int32_t kSecondOutputOffSecond = 10;
constexpr int32_t kBlockReopenSeconds = 20;
constexpr int32_t kSampleNowGraceSeconds = 2;
constexpr int64_t kIsotubeFillMs = 2000;

// The site profiles whose chromatograph has the block-close coil and the manual sample.
bool BlockCloseProfile(int32_t profile)
{
    return OneOf(profile, {2, 91, 110});
}

// The strokes per minute of the pumps the lag data marks as present, from the WITS sample.
float PresentPumpStrokes(const Acquisition& acq)
{
    const Driller* drilling = acq.driller.get();
    if (!drilling)
        return 0;
    float sum = 0;
    for (std::size_t pump = 0; pump < lag_field::kPumps; ++pump)
        if (PumpOnHole(drilling->lagData, pump))
            sum += drilling->witsRecord.pumpSpm[pump];
    return sum;
}

} // namespace

// Returns true only when the poll left the cycle running as it was; false means that it started a
// new cycle or worked the block-close coil. The requests are tried in order and the first that
// applies ends the call, so a manual sample goes before a block close.
bool AutoGas::RunTimedSampleCycle()
{
    const bool blockCloseProfile = BlockCloseProfile(SiteProfile());
    if (blockCloseProfile) {
        if (sampleNowRequested) {
            learningActive = false;
            RestartCycle();
            // Taken again from the cycle's start, because the value in hand still belongs to the
            // cycle before. Fractions are dropped: 2900 ms give 2.
            cycleSeconds = static_cast<int32_t>((GasMonitorClockMs() - cycleStartMs) / 1000);
            step = 1;
            return false;
        }
        // A learning request stays set while the block is closed, so the BlockCloseAsked test
        // keeps the next poll from releasing the block at once.
        if (blockCloseRequested || (outputLearningRequested && !BlockCloseAsked())) {
            ToggleBlockCloseOutput();
            return false;
        }
        // A block closed at second 40 leads to a new cycle at second 60.
        if (BlockCloseAsked() && cycleSeconds == blockCloseSecond + kBlockReopenSeconds) {
            RestartCycle();
            return false;
        }
    }
    const bool cycleEnded = cycleSeconds >= cycleLength;
    const bool firstCycle = firstCyclePending && instrumentType != gasinstrument::kBlueray;
    // Other profiles hold a manual request until the sample block is well past: with
    // sampleBlockSeconds at 30 it is met from second 33 on and stays pending before that.
    const bool sampleNow = !blockCloseProfile && sampleNowRequested &&
                           cycleSeconds > sampleBlockSeconds + kSampleNowGraceSeconds;
    if (cycleEnded || firstCycle || sampleNow) {
        // The learning request is handed to the cycle starting here. With a block-close profile,
        // ToggleBlockCloseOutput does this on releasing the block.
        if (!blockCloseProfile) {
            learningActive = outputLearningRequested;
            outputLearningRequested = false;
        }
        if (!OutputAsked(Output::kInject))
            ToggleInjectOutput();
        BeginSample();
        step = 1;
        sampleNowRequested = false;
        return false;
    }
    // Ends the injection. Testing the asked state keeps later polls of the same cycle from opening
    // the output again.
    if (cycleSeconds >= sampleBlockSeconds && OutputAsked(Output::kInject))
        ToggleInjectOutput();
    return true;
}

// The output is on from second 5 up to second 10. If no poll falls in that window, the cycle
// passes without it; if it is already on, any later second from 10 switches it off.
void AutoGas::SwitchSecondOutput()
{
    const bool on = OutputAsked(Output::kSecond);
    if (!on && cycleSeconds >= kSecondOutputOnSecond && cycleSeconds < kSecondOutputOffSecond)
        ToggleSecondOutput();
    else if (on && cycleSeconds >= kSecondOutputOffSecond)
        ToggleSecondOutput();
}

void AutoGas::SwitchBypassByPumpStrokes()
{
    if (!acq.witsLink)
        return;
    const bool on = OutputAsked(Output::kBypass);
    // With automatic bypass off, an output still asked on is switched off and the pumps are not
    // consulted.
    if (!autoBypass) {
        if (on)
            ToggleBypassOutput();
        return;
    }
    // Until pump rates have come in, a sum of 0 would look like stopped pumps and open the bypass.
    if (!WitsPumpRatesReceived(acq))
        return;
    const float strokes = PresentPumpStrokes(acq);
    if (strokes < 1 && !on)
        ToggleBypassOutput();
    else if (strokes > 0 && on)
        ToggleBypassOutput();
}

void AutoGas::RunIsotubeSampler()
{
    // An interval of 0 or less turns the sampler off altogether, manual requests included.
    if (isotubeInterval <= 0)
        return;
    const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : sample.lagDepth;
    const int64_t now = GasMonitorClockMs();
    // A tube is full once more than 2000 ms have passed; an isotubeOnMs of 0 means that no filling
    // is being timed.
    const auto filled = [&] {
        return OutputAsked(Output::kIsotube) && isotubeOnMs != 0 &&
               now - isotubeOnMs > kIsotubeFillMs;
    };
    // Both formats must take these nine values in this order: depth, lag depth, hot wire, hour,
    // minute, second, day, month and year.
    const auto line = [&](const char* format) {
        const sys::SystemTime t = sys::LocalTime();
        return FormatText(format, acq.Store().currentDepth, lagDepth, Whole(hotWire), t.hour,
                          t.minute, t.second, t.day, t.month, t.year);
    };
    // A lag depth of 0 is no depth yet: no tube is taken there.
    if (!isotubeRequested && lagDepth > 0) {
        // With an interval of 10, lag depth 1250 opens the sampler, and a poll more than 2 seconds
        // later closes it. isotubeTakenHere then prevents a second tube while the depth stands at
        // 1250; 1251 clears it, and 1260 is the next stop.
        if (lagDepth % isotubeInterval == 0) {
            if (!OutputAsked(Output::kIsotube) && !isotubeTakenHere) {
                ToggleIsoOutput();
                isotubeOnMs = now;
            } else if (filled()) {
                ToggleIsoOutput();
                isotubeTakenHere = true;
                AppendIsoLine(line("Iso Sample Taken at %-6d  Depth %-6d Lag Depth   HW=%-5d  "
                                   "%2d:%02d:%02d %02d-%02d-%04d \n\r"));
            }
        } else {
            isotubeTakenHere = false;
        }
    }
    if (isotubeRequested) {
        // A request made while a tube is filling joins that tube and doesn't restart its time.
        if (!OutputAsked(Output::kIsotube)) {
            ToggleIsoOutput();
            isotubeOnMs = now;
        }
        isotubeRequested = false;
    }
    // Closes a manual tube, and one whose lag depth moved on before it was full. A tube closed by
    // the depth branch above is no longer asked on, so it isn't logged twice.
    if (filled()) {
        ToggleIsoOutput();
        AppendIsoLine(line("Iso Sample Taken at %-6d  Depth %-6d Lag Depth    HW=%-5d  "
                           "%2d:%02d:%02d %02d-%02d-%04d \n\r"));
        isotubeRequested = false;
        isotubeOnMs = 0;
    }
}

void AutoGas::AppendIsoLine(std::string_view line)
{
    // A tube whose line cannot be written is still taken; the file is only its record.
    (void)sys::AppendToFile(acq.Store().dataFolder + acq.Store().wellBaseName + "-iso.txt", line);
}
