// The gas monitor's construction and start: defaults, the settings file, the channel factors.
#include "gasmon/AutoGas.h"

#include <algorithm>
#include <chrono>

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/Installation.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/WitsLinkServices.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// The component arrays are used from 1 (C1) to 7 (NC5), so a larger step count would run past
// their end.
constexpr int32_t kMostSteps = 7;

// The instrument is asked first, so a Blueray gets 1 whatever the site profile.
int32_t SampleBlockSeconds(uint16_t profile, int32_t type)
{
    if (type == gasinstrument::kBlueray)
        return 1;
    if (OneOf(profile, {23, 35, 37}))
        return 15;
    if (OneOf(profile, {21, 62, 71}))
        return 8;
    if (OneOf(profile, {81, 109}))
        return 5;
    return 6;
}

int32_t LagDepthOf(const Acquisition& acq)
{
    return acq.driller ? acq.driller->lagDepth : 0;
}

} // namespace

// Local wall clock time in milliseconds since the start of 1970, without a shift to UTC. Compare
// it only with its own values; it jumps when the PC clock is changed. 01:02:03.004 on the first
// day gives 3723004.
int64_t GasMonitorClockMs()
{
    using namespace std::chrono;
    const sys::SystemTime t = sys::LocalTime();
    const sys_days day{year{t.year} / month{t.month} / std::chrono::day{t.day}};
    const auto dayMs = duration_cast<milliseconds>(day.time_since_epoch()).count();
    return dayMs + ((t.hour * 60LL + t.minute) * 60LL + t.second) * 1000LL + t.milliseconds;
}

// Sets defaults, the gas folder and the gas file path, but neither reads the settings file nor
// connects; that is left to Start.
AutoGas::AutoGas(Acquisition& acq, int32_t instrumentType)
    : acq(acq), chartSink(acq.frame.GasChart()), instrumentType(instrumentType)
{
    const uint16_t profile = SiteProfile();
    sampleBlockSeconds = SampleBlockSeconds(profile, instrumentType);
    if (instrumentType == gasinstrument::kNetworkChromatograph) {
        // Place 0 is unused, since components count from 1; C1 starts at [1].
        windowBefore = {0, 2, 3, 5, 6, 5, 5, 6};
        windowAfter = {0, 2, 4, 5, 6, 5, 5, 6};
    }
    request = {0, 3, 1, static_cast<uint16_t>(
                            instrumentType == gasinstrument::kNetworkChromatograph ? 24 : 12)};
    correctionFactors.fill(1.0f);
    testGas.fill(1.0f);
    sample.lagDepth = LagDepthOf(acq);
    for (int k = 0; k < 8; ++k)
        sample.fractions[k] = 1.0f;
    sample.hwAttenuator = 1.0f;
    sample.chromAttenuator = 1.0f;
    cycleStartMs = GasMonitorClockMs();
    ratioOption = acq.gasRatioOption;
    testGasReference = profile == 23 ? 50.0f : 100.0f;
    // Start may replace this name when the integrator option is on.
    if (profile == 17)
        integratorFile = sys::JoinPath(acq.Store().dataFolder, "integrator.txt");
    // The gas file lives in the data folder's "gas" folder, made here when the start-up did
    // not; the process's current folder is left alone.
    const std::string gasFolder = DataSubfolder(acq.Store().dataFolder, kGasFolderName);
    (void)sys::CreateFolders(gasFolder);
    gasFilePath = sys::JoinPath(gasFolder, acq.Store().wellBaseName + ".gas");
    startTime = sys::LocalTime();
}

AutoGas::~AutoGas()
{
    // A window that goes while the monitor runs still lets go of the instrument.
    if (connection)
        CloseConnection(connection);
}

int32_t AutoGas::SiteProfile() const
{
    return acq.installation.InstalledSiteProfile();
}

// Clears the state of an earlier run, loads the settings, opens the feed and connection, and then
// sets the outputs and chart. Returns 1 when the monitor runs and 0 when the feed or the
// connection fails. The order matters: Connect comes after the settings and the outputs come after
// Connect.
int AutoGas::Start()
{
    surfaceLag.Clear();
    components.fill(0);
    // Wipes the constructor's fractions and attenuators as well; the settings taken below put them
    // back.
    sample = GASSAMPLE{};
    sample.lagDepth = LagDepthOf(acq);
    goodReplySinceStart = false;
    analysisDone = false;
    pollInProgress = false;
    depthPulseArmed = true;
    depthPulseBase = 25.0f;
    cycleStartMs = GasMonitorClockMs();
    cycleSeconds = 0;
    firstCyclePending = true;

    GASMONCFG record;
    // Without a readable record the defaults are used and written out, so that the next start can
    // find a record.
    if (acq.ReadGasMonCfg(record) == 1) {
        TakeStartSettings(record);
    } else {
        TakeDefaultSettings(record);
        acq.WriteGasMonCfg(record);
    }
    // Needs the spans, attenuators and integrator flag that the settings have just set.
    TakeChannelFactors();
    sample.lagDepth = LagDepthOf(acq);

    // The feed starts before Connect, and a failure here returns before any connection has been
    // tried.
    if (instrumentType == gasinstrument::kUdpFeed) {
        std::string errorText;
        if (StartUdpFeed(errorText) != 1) {
            ui::MessageBox(errorText, "Invalid Handle");
            return 0;
        }
    }
    if (Connect() != 1) {
        // Lets go of whatever Connect had opened before it failed.
        Close();
        return 0;
    }
    if (readout && readoutVisible)
        readout->ShowWindow(true);

    SwitchOutput(Output::kInject, false);
    // Bypass is reset only with a WITS link, and the shared flag is set along with the output so
    // the two agree.
    if (autoBypass && acq.witsLink) {
        SwitchOutput(Output::kBypass, false);
        acq.bypassActive = false;
    }
    if (isotubeInterval > 0)
        SwitchOutput(Output::kIsotube, false);
    // A day file that cannot be made now is tried again, quietly, with the first sample.
    chartBatchRefused = chartSink.WriteChartSamples(nullptr, "", 0) == 0;
    chartDay = sys::LocalTime().day;
    if (ratioMode != 1)
        ui::MessageBox("Gas ratio's OFF", "");
    return 1;
}

// Copies a stored record into the monitor's fields. It differs from ApplySettings in that it also
// takes the address, surface lag and depth input settings, and reads the integrator flags only
// when the installation has that option.
void AutoGas::TakeStartSettings(const GASMONCFG& record)
{
    const uint16_t profile = SiteProfile();
    const int32_t type = instrumentType;
    for (int i = 0; i < 4; ++i)
        ipOctets[i] = static_cast<uint8_t>(record.instrumentIp[i]);
    // Start has cleared the delay line just before, length included, so it must be set here.
    surfaceLag.SetLength(record.surfaceLagTime);
    autoBypass = record.autoBypass != 0;

    sample.hwAttenuator = PositiveOrOne(record.hwAttenuator);
    sample.hwSpan = PositiveOrOne(record.hwSpan);
    sample.chromAttenuator = PositiveOrOne(record.chromAttenuator);
    sample.chromSpan = PositiveOrOne(record.chromSpan);
    sample.ch3Attenuator = PositiveOrOne(record.ch3Attenuator);
    sample.ch4Attenuator = PositiveOrOne(record.ch4Attenuator);
    sample.ch3Span = PositiveOrOne(record.ch3Span);
    sample.ch4Span = PositiveOrOne(record.ch4Span);
    ch4AttenuatorCopy = sample.ch4Attenuator;
    sample.ratioMode = record.ratioMode;
    ratioMode = record.ratioMode;
    for (int k = 1; k <= 7; ++k)
        sample.fractions[k] = record.ratio[k];

    // The instrument's depth input is not used when WITS decides whether the bit is on bottom.
    depthOnInstrument = record.depthOnAcromag != 0 && !WitsDecidesOnBottom(acq);
    depthChannel = record.depthChannel;
    voltageThreshold = record.voltageThreshold;
    dvControl = type == gasinstrument::kBlueray && profile != 79 && record.dvControl != 0;

    if (gasinstrument::TakesChannelOptions(type)) {
        isotubeInterval = record.autoIsoInterval;
        // 7 becomes 6, while 10 and 15 stay.
        if (isotubeInterval % 2 != 0 && isotubeInterval % 5 != 0)
            isotubeInterval -= 1;
        autoTc = record.autoTc != 0;
        customOnCh3 = record.customOnCh3 != 0;
    } else {
        isotubeInterval = 0;
        autoTc = false;
        customOnCh3 = false;
    }
    varianTwoColumns = type == gasinstrument::kVarian && OneOf(profile, {2, 110});

    // Without the option the record's integrator settings are not looked at and the fields keep
    // their values.
    if (acq.integratorOption) {
        sriIntegrator = record.sriIntegrator != 0;
        baselineExport = !sriIntegrator && record.baselineIntegrator != 0;
        correctionByTable = record.baselineTga != 0;
        if (correctionByTable) {
            for (int p = 0; p < 20; ++p)
                correctionFactors[p] = PositiveOrOne(record.tgaCorrection[p]);
            // With reload 3, ClearSavedFoot keeps the hot wire only while the hold count is 3 or
            // more, and StepHoldCount allows counts up to 3.
            if (acq.driller)
                acq.driller->holdCountReload = 3;
        }
        if (sriIntegrator || baselineExport)
            integratorFile = std::string(IntegratorFileText(record));
        if (baselineExport)
            MakeExportFileName();
    }
    // Off for a baseline export and for SRI, except SRI on profile 37. The two tests below then
    // override it, and the last lets profile 23 with a baseline export follow the record.
    totalChromRatios = !baselineExport && !(sriIntegrator && profile != 37);
    if (OneOf(profile, {18, 20, 47, 116, 120, 147}))
        totalChromRatios = false;
    if (profile == 23 && baselineExport)
        totalChromRatios = record.totalChromRatios != 0;

    sampleDelay = record.hwDelay;
    if (sampleDelay == 0 && baselineExport)
        sampleDelay = 60;
    // Must be set before TakeStepCount, which reads it for the analog methane instrument.
    methaneMode = record.methaneMode;
    if (type == gasinstrument::kNetworkChromatograph) {
        // Network spans lie at 1 or below, so a larger one, such as the 200 used by other
        // instruments, becomes 0.1 before the channel factors are formed.
        if (sample.hwSpan > 1)
            sample.hwSpan = 0.1f;
        if (sample.chromSpan > 1)
            sample.chromSpan = 0.1f;
    }
    TakeStepCount(record.maxReadings);
    // The record counts from 0 and the monitor from 1, so C1 moves from [0] to [1].
    for (int k = 1; k <= 6; ++k)
        elutionTimes[k] = record.elutionTime[k - 1];
    elutionTimes[7] = record.elutionTimeNc5;
    hwZero = record.hwZero;
    ch3Zero = record.ch3Zero;
    ch4Zero = record.ch4Zero;
    cycleLength = record.cycleTime < 1 ? kDefaultCycleSeconds : record.cycleTime;
    chromZeroTime = record.chromZeroTime;
}

// Fills the record and the running fields with the same values, so the monitor behaves now as it
// will when Start's written record is read back. A default changed in one half must be changed in
// the other.
void AutoGas::TakeDefaultSettings(GASMONCFG& record)
{
    const int32_t type = instrumentType;
    record = GASMONCFG{};
    readoutVisible = true;
    record.displayOn = 1;
    record.ratioMode = 1;
    record.autoBypass = 1;
    record.gasComPort = 1;
    record.cycleTime = kDefaultCycleSeconds;
    if (type == gasinstrument::kAnalogTcp)
        ipOctets = {128, 1, 1, 100};
    else
        ipOctets = {192, 168, 1, 222};
    for (int i = 0; i < 4; ++i)
        record.instrumentIp[i] = ipOctets[i];
    // The network spans must stay above 0 and at most 1, the range TakeChannelFactors accepts.
    const bool network = type == gasinstrument::kNetworkChromatograph;
    record.hwSpan = network ? 0.1f : 200.0f;
    record.chromSpan = network ? 0.1f : 400.0f;
    record.hwAttenuator = record.chromAttenuator = 1.0f;
    record.ch3Attenuator = record.ch4Attenuator = 1.0f;
    record.ch3Span = record.ch4Span = 1.0f;
    for (int k = 1; k <= 7; ++k)
        record.ratio[k] = 1.0f;
    for (int k = 0; k < 6; ++k)
        record.elutionTime[k] = 1;
    record.elutionTimeNc5 = 1;
    record.chromZeroTime = 0;

    ratioMode = sample.ratioMode = 1;
    autoBypass = true;
    sriIntegrator = baselineExport = false;
    comPort = 1;
    cycleLength = kDefaultCycleSeconds;
    sample.hwSpan = record.hwSpan;
    sample.chromSpan = record.chromSpan;
    sample.hwAttenuator = sample.chromAttenuator = 1.0f;
    sample.ch3Attenuator = sample.ch4Attenuator = 1.0f;
    sample.ch3Span = sample.ch4Span = 1.0f;
    ch4AttenuatorCopy = 1.0f;
    TakeStepCount(record.maxReadings);
    for (int k = 1; k <= 7; ++k) {
        elutionTimes[k] = 1;
        sample.fractions[k] = 1.0f;
    }
    chromZeroTime = 0;
}

// Works out one multiplier per channel from the sample's spans and attenuators; call it again
// after any of them changes. A hot wire span of 200 with attenuator 1 gives 200. The network
// chromatograph uses the first two spans alone.
void AutoGas::TakeChannelFactors()
{
    const GASSAMPLE& s = sample;
    if (instrumentType == gasinstrument::kNetworkChromatograph) {
        factors[0] = s.hwSpan;
        factors[1] = s.chromSpan;
        factors[2] = s.ch3Span * s.ch3Attenuator;
    } else {
        factors[0] = s.hwSpan * s.hwAttenuator;
        factors[1] = s.chromSpan * s.chromAttenuator;
        // With SRI the channel 3 span is left out and only the attenuator counts.
        factors[2] = sriIntegrator ? s.ch3Attenuator : s.ch3Span * s.ch3Attenuator;
    }
    factors[3] = s.ch4Span * s.ch4Attenuator;
    if (instrumentType != gasinstrument::kNetworkChromatograph)
        return;
    // The spans are packed fields: each is read and written by value.
    const auto sane = [](float span) { return span > 0 && span <= 1 ? span : 0.1f; };
    // A span of 0 or less or above 1 becomes 0.1, and exactly 1 is kept.
    sample.hwSpan = sane(sample.hwSpan);
    sample.chromSpan = sane(sample.chromSpan);
    sample.ch3Span = sane(sample.ch3Span);
    sample.ch4Span = sane(sample.ch4Span);
}

// Turns the stored number of readings into the last component to use. Counts above 3 move up by
// one: 3 stays 3, 4 gives 5 and 5 gives 6, or 7 when sixBecomesSeven is set. Analog methane in
// mode 1 ignores the record and starts from 5.
void AutoGas::TakeStepCount(int32_t maxReadings, bool sixBecomesSeven)
{
    int32_t steps = instrumentType == gasinstrument::kAnalogMethane && methaneMode == 1
                        ? 5
                        : maxReadings;
    if (steps > 3)
        ++steps;
    if (steps == 6 && sixBecomesSeven)
        steps = 7;
    // A stored 7 has become 8 by now and is cut back to 7. There is no lower limit; with 0 or
    // less, loops from 1 to stepCount do nothing.
    stepCount = std::min(steps, kMostSteps);
}
