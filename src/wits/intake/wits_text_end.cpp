// The step after the last item of a received WITS text: the C1 fraction and the analysis, the
// gas readout, the resistivity peaks, the sample, the dead C1 warning, the strokes from WITS
// and the lag bypass relay.
#include <optional>
#include <string>

#include "acquisition/Acquisition.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "services/Installation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/intake/DeadC1Noise.h"
#include "wits/outgoing/OutgoingItems.h"

namespace {

using namespace gasinstrument;

// The relay goes back at this stroke sum, well above the sum below 1 that switches it over, so
// small changes in between do not move it.
constexpr float kRelayOpenStrokes = 11;

// Without a drilling run or a rig clock the answer is false, which keeps the hold count from
// running down.
bool OnBottomOrCirculating(const Acquisition& acq)
{
    const LogTime* clock = acq.driller ? acq.driller->rigClock.get() : nullptr;
    return clock && (!clock->offBottom || clock->circulating);
}

} // namespace

// The order matters: the C1 fraction is worked out before the analysis, and the gas lines show the
// fractions after it. The strokes step needs firstText still set, so the flag is cleared at the
// very end, or by SwitchBypassRelay when that returns false.
void Wits::FinishWitsText()
{
    Acquisition& acq = owner_;
    UpdateC1Fraction();
    RunAnalysisOnNewC1();
    ShowGasLines();
    const bool resistivitySeen = resistivityASeen || resistivityBSeen;
    // Peaks are written at even depths, and just once while the depth grows: after 8002 is
    // written, 8003 is skipped and a return to 8002 writes nothing.
    if (resistivitySeen && resistivityDepth % 2 == 0 &&
        resistivityDepth > lastFlushedResistivityDepth) {
        WriteResistivityPeaks(resistivityDepth);
        lastFlushedResistivityDepth = resistivityDepth;
    }
    CompleteWitsSample();
    acq.witsDataReceived = true;
    newData = true;
    if (OneOf(acq.installation.GasSystemInUse(), {kWitsGas, kIball, kTierra}))
        (void)ClearDeadC1Noise(gasValues, outgoing_items::LagDepth(acq), "WITS", acq.notices);
    FollowStrokesFromWits();
    if (!SwitchBypassRelay())
        return;
    firstText = false;
}

// The sum starts at index 1, so gasValues[0] stays out of it: values of 80, 15 and 5 give a C1
// fraction of 0.8. With a sum of zero the previous fraction stays.
void Wits::UpdateC1Fraction()
{
    c1FractionChanged = false;
    float sum = 0;
    for (int32_t k = 1; k <= gasValueCount && k < static_cast<int32_t>(gasValues.size()); ++k)
        sum += gasValues[static_cast<std::size_t>(k)];
    if (sum > 0)
        c1Fraction = gasValues[1] / sum;
    // C1 alone gives a fraction of 1, for example 120 / 120. The last analysis's fraction is used
    // instead, so such a reading does not count as a change.
    if (c1Fraction >= 1)
        c1Fraction = analysisFractions[1];
    if (c1Fraction != analysisFractions[1])
        c1FractionChanged = true;
}

void Wits::RunAnalysisOnNewC1()
{
    Acquisition& acq = owner_;
    Driller* drilling = acq.driller.get();
    // Without a drilling run the count refers to this zero, so nothing holds the analysis back.
    int32_t spare = 0;
    int32_t& holdCount = drilling ? drilling->holdCount : spare;
    // With the monitor, a changed C1 runs the analysis whatever the hold count is; the count is
    // merely kept up. The C1 is remembered afterwards so that the same reading does not run it
    // twice.
    if (MonitorTakesGas()) {
        const float monitorC1 = acq.gasMonitor->components[1];
        if (monitorC1 == previousMonitorC1)
            return;
        if (OnBottomOrCirculating(acq)) {
            if (holdCount > 0)
                --holdCount;
            // A count above its reload value is dropped to zero rather than counted down.
            if (drilling && holdCount > drilling->holdCountReload)
                holdCount = 0;
        }
        CompleteWitsAnalysis();
        previousMonitorC1 = monitorC1;
        return;
    }
    if (!WitsGasMode() || resultFiles || acq.currentFootGas[1] == gasValues[1])
        return;
    // The count is tested before it is lowered. A count of 1 therefore still holds back this
    // text's analysis and falls to 0, and the next differing C1 runs it. Off bottom without
    // circulation the count stands still.
    if (holdCount == 0)
        CompleteWitsAnalysis();
    if (OnBottomOrCirculating(acq) && holdCount > 0)
        --holdCount;
}

void Wits::ShowGasLines()
{
    Acquisition& acq = owner_;
    if (MonitorTakesGas() || !gasWindow || !acq.useWitsGas || acq.installation.GasSystemInUse() == kWitsSri)
        return;
    const auto g = [this](int k) { return Whole(gasValues[static_cast<std::size_t>(k)]); };
    const auto f = [this](int k) {
        return static_cast<double>(analysisFractions[static_cast<std::size_t>(k)]);
    };
    const double item0142 = item0142Value;
    const int total = Whole(analysisTotal);
    std::string line1;
    std::optional<std::string> line2;
    // A format put here must take one whole number, seven doubles and one whole number, in that
    // order, because the calls below pass exactly those arguments.
    const char* fractionsFormat = "%-d  %-.2f  %-.2f %-.2f  %.2f  %.2f %.2f  %.2f  %d ";
    // Under this profile the lines show five components instead of seven.
    if (acq.installation.GasSystemInUse() == kIball && acq.installation.InstalledSiteProfile() == 35) {
        line1 = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d  %-.1f   %-4d", g(0), g(1), g(2), g(3),
                           g(4), g(5), item0142, item0101Value);
        line2 = FormatText("%-d  %-.2f  %-.2f %-.2f  %.2f  %.2f   %-d ", total, f(1), f(2), f(3),
                           f(4), f(5), gasValueCount);
    } else if (acq.installation.GasSystemInUse() == kIball) {
        line1 = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d %-4d %-4d  %-.1f   %-4d", g(0), g(1), g(2),
                           g(3), g(4), g(5), g(6), g(7), item0142, item0101Value);
        fractionsFormat = "%-d  %-.2f  %-.2f %-.2f  %.2f  %.2f %.2f  %.2f  %-d ";
        line2 = FormatText(fractionsFormat, total, f(1), f(2), f(3), f(4), f(5), f(6), f(7),
                           gasValueCount);
    } else {
        const bool office =
            OneOf(acq.installation.InstalledSiteProfile(), {2, 110}) && !acq.gasMonitor;
        if (office) {
            line1 = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d %-4d  %-4d %-2.2f ", g(0), g(1), g(2),
                               g(3), g(4), g(5), g(6), g(7), item0142);
            fractionsFormat = "%-d  %-.2f  %-.2f %-.2f  %.2f  %.2f %.2f  %.2f  %d";
        } else if (acq.installation.InstalledSiteProfile() == 23) {
            line1 = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d %-4d  %-4d %-2.2f %-d", g(0), g(1),
                               g(2), g(3), g(4), g(5), g(6), g(7), item0142, analysisCount);
            fractionsFormat = "%-d  %-.2f  %-.2f %-.2f  %.2f  %.2f %.2f  %.2f  %d";
        } else {
            line1 = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d  %-4d %-4d %-2.2f  %d ", g(0), g(1),
                               g(2), g(3), g(4), g(5), g(6), g(7), item0142, analysisCount);
        }
        // In the excepted case line2 stays empty, and unless a later step fills it, gasLines[1]
        // keeps its earlier text.
        if (!(office && acq.installation.GasSystemInUse() == kVarian))
            line2 = FormatText(fractionsFormat, total, f(1), f(2), f(3), f(4), f(5), f(6), f(7),
                               gasValueCount);
    }
    // Surface lag readings replace the fractions on the second line. The arrays count from 0, so
    // with 3 held the newest is at index 2. The replay line also reads the newest held one, so it
    // relies on at least one being held.
    if (surfaceLagHeld > 0 && surfaceLagReplayed == 0) {
        line2 = FormatText("%d %d ", Whole(surfaceLagReadings[surfaceLagHeld - 1]),
                           surfaceLagHeld);
    } else if (surfaceLagReplayed > 0) {
        line2 = FormatText("%d %d %d %d", Whole(surfaceLagReadings[surfaceLagHeld - 1]),
                           surfaceLagHeld, surfaceLagReplayed,
                           Whole(surfaceLagReadings[surfaceLagReplayed - 1]));
    }
    // Comes last so that it overrides both the fractions and the surface lag readings.
    if (ratioMode != 1)
        line2 = "RATIOS OFF";
    gasLines[0] = line1;
    if (line2)
        gasLines[1] = *line2;
    // The view points into the local line2, which ends with this method.
    gasWindow->SetTexts(line1, line2 ? std::optional<std::string_view>(*line2) : std::nullopt,
                        std::nullopt, std::nullopt);
}

void Wits::FollowStrokesFromWits()
{
    Acquisition& acq = owner_;
    // Air drilling switches strokes from WITS off on every text, before the toggle below can look
    // at the setting.
    if (acq.Store().wellSettings.airDrilling != 0) {
        acq.strokesFromWits = 0;
        strokesFromWits = false;
    }
    const LogTime* clock = acq.driller ? acq.driller->rigClock.get() : nullptr;
    // Limited to the first text and to a clock without a counter, so that later texts do not
    // toggle it again.
    if (acq.strokesFromWits != 0 && firstText && clock && !clock->strokes)
        acq.ToggleLagByStrokes();
}

// relayInUse remembers the last switch, so the port is written on a change and not on every text.
// A sum from 1 up to just under 11 leaves the relay as it is. Without a port there is nothing to
// switch and the answer is true.
bool Wits::SwitchBypassRelay()
{
    Acquisition& acq = owner_;
    if (relayPort <= 0)
        return true;
    if (pumpStrokeSum < 1 && !acq.relayInUse) {
        (void)acq.SetBypassRelay(relayPort, 0);
        acq.relayInUse = true;
        // Cleared here because the false return makes FinishWitsText leave before it does so
        // itself.
        firstText = false;
        return false;
    }
    if (pumpStrokeSum >= kRelayOpenStrokes && acq.relayInUse) {
        (void)acq.SetBypassRelay(relayPort, 1);
        acq.relayInUse = false;
    }
    return true;
}
