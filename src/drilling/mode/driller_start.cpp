// The drilling state at the start of the mode: its defaults, the clock and alarms, the lag data,
// and the record pair built from the well's last records.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/KeptLagTime.h"
#include "common/WindowSurface.h"
#include "drilling/Driller.h"
#include "drilling/mode/DrillingSettings.h"
#include "wellfile/records/ExtChannels.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/status/TOOLBAR.h"
#include "wellfile/records/RecordFile.h"
#include "drilling/LoggedDepth.h"

#include <QWidget>

namespace {

constexpr int32_t kLongestAntiBounce = 99;
constexpr float kLeastTestResponse = 1;
constexpr float kLeastTotalGasTestResponse = 50; // detectors of these profiles read in percent
// Offsets from the main window's top left corner, not screen positions.
constexpr gfx::Rect kDrillerToolbarPlace{300, 130, 300 + 120, 130 + 50};
constexpr uint16_t kHighestRateScaleSelector = 9;

bool TestResponseFloorIs50(uint16_t profile)
{
    return profile == 17 || profile == 136 || profile == 88 || profile == 74;
}

// A value that is not a number fails the comparison and also becomes the floor.
float AtLeast(float value, float floor)
{
    return value >= floor ? value : floor;
}

} // namespace

Driller::Driller() = default;

// Begins at the deepest gas depth if that lies far enough below the start, otherwise at the
// current depth. SettleLagDepthBounds falls back on the same rule.
Driller::Driller(Acquisition& acq) : acq_(&acq)
{
    const WellStore& well = acq.Store();
    lagDepth = well.maxGasDepth > well.startDepth + kLoggedDepthAboveStart ? well.maxGasDepth
                                                                           : well.currentDepth;
}

Driller::~Driller() = default;

// The order matters. LoadLastRecords writes to the clock and reads the lag data, so both must
// exist before it, and ReadScaleCodes adjusts the record pair it builds. The clock is made anew at
// each start, while existing alarms are kept and their settings loaded again.
int Driller::Init(const WELLSETTINGS& settings)
{
    Acquisition& a = acq();
    WellStore& w = store();
    w.ForgetToldWriteFailures();
    rigClock = std::make_unique<LogTime>(a, 0.0f);
    if (!alarms)
        alarms = std::make_unique<LogAlarm>(a);
    alarms->LoadSettings();
    alarms->LoadWitsAlarms();
    // A failed load leaves a default table, so no values from an earlier start remain.
    if (!w.LoadLagTable(lagData))
        lagData = LAGTABLE{};
    TakeUpKeptFeet();
    LoadLastRecords();
    ReadScaleCodes();
    // A well whose record files do not take writes is told now, before the first foot.
    if (const FootRecordWrite opened = w.DrilledFootFilesTakeWrites(); !opened)
        TellFeetWaiting(opened);

    ringIndex = 0;
    lagMarkSwitch = settings.markLagDepth;
    a.useWitsDepth = settings.useWitsDepth;
    a.useWitsGas = settings.useWitsGas != 0;
    a.witsLinkOption = settings.sendTotalGasToEdr;
    a.unmannedMode = settings.unmannedMode != 0;
    const int gasSystem = a.installation.GasSystemInUse();
    // Comes after the settings are copied, because these gas systems take depth and gas from WITS
    // whatever the settings say.
    if (gasSystem == 10 || gasSystem == 11) {
        a.useWitsDepth = 1;
        a.useWitsGas = true;
    }

    onBottomSwitchMode = 2;
    // A stored delay of 100 becomes 0, not 99. At 0 no foot is rejected, since the foot's time is
    // at least 1 by then.
    antiBounceSeconds = settings.veryFastRop != 0
                            ? 0
                            : AntiBounceWithin(settings.depthSwitchDelay, kLongestAntiBounce);
    // Copied out first: std::max takes references, which a packed field cannot give.
    const int32_t storedLagAlarmInterval = settings.lagAlarmIntervalFt;
    // A negative interval counts as 0, and 0 turns the sound off.
    lagAlarmIntervalFt = std::max(storedLagAlarmInterval, 0);
    lagAlarmSound = lagAlarmIntervalFt != 0;

    RebuildLagTables(1);

    const bool depthOnlyFromWits = a.witsLink && a.useWitsDepth != 0 &&
                                   settings.witsDepthFromDongle == 0 &&
                                   a.installation.InstalledSiteProfile() != 131;
    // The old toolbar goes in either case; a new one is made unless depth comes from WITS alone.
    toolbar.reset();
    if (!depthOnlyFromWits) {
        const gfx::Rect window = a.frame.MainWindowPlace();
        toolbar = std::make_unique<TOOLBAR>(a);
        // For a window whose corner is at 100, 50, the toolbar runs from 400, 180 to 520, 230.
        toolbar->Create(gfx::Rect{
            window.left + kDrillerToolbarPlace.left, window.top + kDrillerToolbarPlace.top,
            window.left + kDrillerToolbarPlace.right, window.top + kDrillerToolbarPlace.bottom});
    }
    WindowSurface* surface = a.frame.Surface();
    if (surface && surface->Widget().isVisible())
        surface->Widget().setFocus();
    return 1;
}

// Carries the last drilled foot's values into the new pair, so that drilling resumes where the
// files end. An unreadable last record counts as blank: lag time 0, test factors raised to their
// floors and rate-scale selector 1.
void Driller::LoadLastRecords()
{
    Acquisition& a = acq();
    WellStore& w = store();
    const RECORD last = w.ReadLastDepthRecord(w.dvwPath).value_or(RECORD{});
    extRecord lastExt{};
    if (const RecordFile ext = RecordFile::Open(w.dvxPath, RecordFile::Mode::Read))
        lastExt = ReadLastRecord<extRecord>(ext);

    workRecords[0] = last;
    a.liveFootage = last.carriedCode;
    // The starting value, which a kept lag time may replace. With the last record at 5010, one
    // kept at 5010 wins and one kept at 5008 does not.
    rigClock->lagTime = last.carriedDrillValue;
    // A lag time put in use after the last record was written is the later word.
    if (const std::optional<KeptLagTime> kept = KeptLagTimeOf(lagData);
        kept && kept->depth >= last.depth)
        rigClock->lagTime = kept->minutes;

    // Set in both extended records and in the lag data, so the three agree from the first foot. A
    // missing extended file gives 0.
    const float motorRevsPerGallon = ExtChannel(lastExt, ext_channel::kMotorRevsPerGallon);
    for (extRecord& record : extPair)
        SetExtChannel(record, ext_channel::kMotorRevsPerGallon, motorRevsPerGallon);
    SetLagValue(lagData, lag_field::kMotorRevsPerGallon, motorRevsPerGallon);

    // The drilled records carry the values the opening's repair gives a record, so a drilled well
    // opens again without a rewrite: blank lithology in capitals, no accessory at offset 0, a
    // valid rate-scale selector and a clear work value at +264.
    RECORD pair{};
    pair.depth = w.currentDepth;
    pair.carriedCode = last.carriedCode;
    pair.totalGasFullScale = last.totalGasFullScale;
    pair.accessoryIndex = -1;
    pair.accessoryOffset = 0;
    // Copies exactly five characters without a terminator, so the field must not be read as a C
    // string on the strength of this copy.
    std::memcpy(pair.lithology, "100BL", 5);
    // A last factor of 30 is raised to 50 for the profiles that read in percent and stays 30 for
    // others; a factor of 0 becomes 50 or 1.
    const float totalGasFloor =
        TestResponseFloorIs50(acq().installation.InstalledSiteProfile()) ? kLeastTotalGasTestResponse : kLeastTestResponse;
    pair.totalGasTestFactor = AtLeast(last.totalGasTestFactor, totalGasFloor);
    for (std::size_t i = 0; i < std::extent_v<decltype(RECORD::gasTestFactors)>; ++i)
        pair.gasTestFactors[i] = AtLeast(last.gasTestFactors[i], kLeastTestResponse);
    pair.nc5TestFactor = AtLeast(last.nc5TestFactor, kLeastTestResponse);
    const uint16_t selector = last.rateScaleSelector;
    // Selectors 1 to 9 are kept; 0 and 10 both become 1.
    pair.rateScaleSelector = selector >= 1 && selector <= kHighestRateScaleSelector ? selector : 1;
    pair.temperatureScaleType = last.temperatureScaleType;
    pair.gasCurveScaleType = last.temperatureScaleType;
    pair.rateScaleCode = last.rateScaleCode;
    pair.gasScaleCode = last.gasScaleCode;
    companionRecord = pair;
    evenRecord = pair;
}

// Reads the last record again and puts its scale codes into both records of the pair. A missing or
// empty file leaves the pair as LoadLastRecords built it.
void Driller::ReadScaleCodes()
{
    WellStore& w = store();
    const RecordFile file = RecordFile::Open(w.dvwPath, RecordFile::Mode::Read);
    if (!file || file.WholeRecords<RECORD>() == 0)
        return;
    const RECORD last = ReadLastRecord<RECORD>(file);
    const uint16_t lastScale = last.temperatureScaleType;
    // A stored 0 becomes 1 here, although LoadLastRecords copied it unchanged, so this must run
    // second.
    const uint16_t temperatureScale = lastScale == 0 ? 1 : lastScale;
    for (RECORD* record : {&companionRecord, &evenRecord}) {
        record->rateScaleCode = last.rateScaleCode;
        record->gasScaleCode = last.gasScaleCode;
        record->temperatureScaleType = temperatureScale;
    }
}
