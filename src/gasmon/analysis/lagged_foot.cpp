// The foot whose returns reach the surface now: its gas goes into the depth record at the lag
// depth (never over gas already stored there), the live log is told and the gas file appended.
#include "gasmon/AutoGas.h"

#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "services/WellSession.h"
#include "drilling/Driller.h"
#include "drilling/LoggedDepth.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/feeds/UdpGasFeed.h"
#include "paint/LogPainter.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wits/laggedgas/LaggedGasRow.h"

namespace {

constexpr int32_t kRecordsAround = 10;    // read and written back around the lag-depth record
constexpr int32_t kLagRecord = 5;         // the lag-depth record's place among them
constexpr int32_t kFirstStoredIndex = 25; // the well's first 50 ft never take lagged gas
constexpr float kHeldGas = 2;             // a record with more total gas or C1 already has gas

// The record's "1% test" value of component k (1 C1 .. 6 IC5, 7 NC5).
float RecordTestGas(const RECORD& r, int k)
{
    // The array starts with C1 at [0]; NC5 has a field of its own.
    return k == 7 ? r.nc5TestFactor : r.gasTestFactors[k - 1];
}

// Any k outside 1 to 6 lands in NC5, so callers must pass 1 to 7.
void SetRecordComponent(RECORD& r, int k, float value)
{
    switch (k) {
    case 1: r.c1 = value; break;
    case 2: r.c2 = value; break;
    case 3: r.c3 = value; break;
    case 4: r.ic4 = value; break;
    case 5: r.nc4 = value; break;
    case 6: r.ic5 = value; break;
    default: r.nc5 = value; break;
    }
}

// The QC value at +230 and the Varian values at +234 .. +254 share the imported channels' bytes.
void SetImportedFloat(RECORD& r, std::size_t offset, float value)
{
    // A byte copy needs no float alignment at the offset.
    std::memcpy(r.importChannels + offset, &value, sizeof value);
}

// Clears the gas readings only; depths, spans, attenuators and fractions stay for the next foot.
void ClearSampleGas(GASSAMPLE& s)
{
    s.totalGas = 0;
    for (std::size_t k = 0; k < std::extent_v<decltype(s.components)>; ++k)
        s.components[k] = 0;
    s.sampleTotalOrNc5 = 0;
}

} // namespace

// Checks the lag depth, reads a window of records around it, fills the one at the lag depth and
// writes the window back. Every way out leaves footSaved true, directly or through ClearSavedFoot,
// whether the gas was stored or not.
void AutoGas::SaveLaggedFoot()
{
    const int32_t lagDepth = sample.lagDepth;
    const int32_t start = acq.Store().startDepth;
    // With the bit above the deepest stored gas, that depth is scanned again first, because both
    // LagDepthLooksWrong and the storable test compare against it.
    if (acq.Store().currentDepth < acq.Store().maxGasDepth)
        acq.Store().ScanGasAndDescribedDepths();
    // Runs before the depth checks, so it also covers feet that are not stored, and may zero the
    // fractions that StoreFootInRecord uses.
    WatchSameRatios();
    if (LagDepthLooksWrong(lagDepth)) {
        footSaved = true;
        return;
    }
    const int32_t deepestGas = acq.Store().maxGasDepth;
    const LogTime* clock = acq.driller ? acq.driller->rigClock.get() : nullptr;
    // Storing needs the editor out of the way, a lag depth far enough below the start and a
    // running lag time. The lag depth must also be no shallower than the deepest gas, unless the
    // bit itself is above that gas.
    const bool storable = !acq.editState.EditorHoldsWindow(false) &&
                          lagDepth >= start + kLoggedDepthAboveStart &&
                          (lagDepth >= deepestGas || acq.Store().currentDepth < deepestGas) &&
                          clock && clock->lagTime != 0;
    if (!storable) {
        // At or above the first loggable depth the refusal is not journalled.
        if (lagDepth > start + kLoggedDepthAboveStart)
            acq.Store().AppendJournal(FormatText("Save Gas Failed %d  %d", lagDepth, deepestGas),
                                      0);
        footSaved = true;
        return;
    }
    // A missing or negative step counts as 2, which also keeps the division valid. Start 1000,
    // step 2 and lag depth 1100 give index 50, and records 45 to 54 are read.
    const int32_t step = acq.Store().depthStep > 0 ? acq.Store().depthStep : 2;
    const int32_t index = (lagDepth - start) / step;
    // The limit also keeps the window's first record, index - 5, at 20 or more, so it cannot start
    // before the file.
    if (index < kFirstStoredIndex) {
        footSaved = true;
        return;
    }
    std::vector<RECORD> records(kRecordsAround + 1);
    const int read = acq.Store().ReadDepthRecords(records, acq.Store().dvwPath, index - kLagRecord,
                                                  kRecordsAround);
    // The wanted record is at place 5, so fewer than six records read means it is not there;
    // places past the count hold no file data.
    if (read <= kLagRecord) {
        footSaved = true;
        return;
    }
    RECORD& record = records[kLagRecord];
    const float storedTotal = record.totalGas;
    const float storedC1 = record.c1;
    // The record already has gas. The foot is dropped without going to the gas file, hence the
    // false.
    if (std::fabs(storedTotal) > kHeldGas || std::fabs(storedC1) > kHeldGas) {
        ClearSavedFoot(false);
        return;
    }
    StoreFootInRecord(record);
    // A refused write keeps the foot's gas waiting with the drilled feet.
    WriteLaggedGasRecords(acq.Store(), acq.driller.get(),
                          std::span<const RECORD>(records).first(static_cast<std::size_t>(read)),
                          index - kLagRecord, kLagRecord);
    // The maximum only grows here; storing gas at a shallower depth leaves it alone.
    acq.Store().maxGasDepth = std::max(acq.Store().maxGasDepth, static_cast<int32_t>(record.depth));
    acq.liveLog.ShowLaggedGasFoot(lagDepth, records[kLagRecord - 1], record);
    if (acq.installation.CopiesLiveUpdates())
        (void)acq.wellSession.CopyWellFileToFolder(".dvw", "");
    // Has to come last: it appends the sample to the gas file and then zeroes the gas that the
    // steps above used.
    ClearSavedFoot(true);
}

// Warns once the count of feet with equal ratios passes the limit, then restarts the count with a
// limit of 50, so the next warning needs a count of 51.
void AutoGas::WatchSameRatios()
{
    if (!acq.chromatographWatch || acq.sameRatioFootCount <= acq.sameRatioFootLimit)
        return;
    const int32_t feet = acq.sameRatioFootCount;
    const int32_t lagDepth = sample.lagDepth;
    acq.Store().AppendJournal(
        FormatText("Chromat ratios have been the same for %d ft at %d lag depth\n", feet, lagDepth),
        0);
    acq.notices.ShowMessage(FormatText(
        "Chromat ratios have been the same for %d ft at %d lag depth.\nThis suggest the may be an "
        "issue with the chromat.\nBe sure to verify chromat is working correctly\nIf not sure, "
        "contact your supervisor.\n",
        feet, lagDepth));
    // In ratio mode the components are total gas times these fractions, so they are stored as 0
    // until new fractions arrive.
    for (int k = 1; k <= 7; ++k)
        sample.fractions[k] = 0;
    acq.sameRatioFootLimit = 50;
    acq.sameRatioFootCount = 0;
}

// True when the lag depth is more than 20 above the deepest gas, once that gas is more than 100
// below the start. With start 1000 and deepest gas 1500, 1479 looks wrong and 1480 does not. It
// also acts on the finding: it changes the lag source and writes the journal.
bool AutoGas::LagDepthLooksWrong(int32_t lagDepth)
{
    const int32_t deepestGas = acq.Store().maxGasDepth;
    const int32_t start = acq.Store().startDepth;
    if (!(lagDepth < deepestGas - 20 && deepestGas > start + 100))
        return false;
    if (Driller* driller = acq.driller.get()) {
        // Lag by strokes is switched off; when it was not in use, or there is no clock, the lag
        // tables are rebuilt instead.
        LogTime* clock = driller->rigClock.get();
        if (clock && clock->strokes)
            clock->SetStrokeCounter(false);
        else
            driller->RebuildLagTables(0);
    }
    acq.Store().AppendJournal(FormatText("Save Gas Failed %d  %d ", lagDepth, deepestGas), 0);
    // Only a lag depth above the well's start is shown to the user; other cases stay in the
    // journal.
    if (lagDepth < start)
        acq.Store().TellFromIntake(
            "THERE APPEARS TO BE AN ERROR IN THE LAG DATA.\nLAG BY STROKES HAS BEEN TEMPORARILY "
            "DISABLED.\nPLEASE RESTART DREVANO, AND TURN LAG BY STROKES ON,\nIF USING STROKES. "
            "IF YOU GET THIS MESSAGE AGAIN\nPLEASE CALL DREVANO SUPPORT\n",
            "LAG ERROR");
    return true;
}

// Moves the foot's gas into the depth record. In ratio mode each component is the total times its
// fraction, so total 200 with fraction 0.6 stores 120; otherwise the measured components are taken
// as they are.
void AutoGas::StoreFootInRecord(RECORD& record)
{
    const bool ratios = ratioMode == 1;
    // Only the components in use take the record's test value; testGas above stepCount keeps what
    // it had.
    for (int k = 1; k <= stepCount; ++k) {
        const float test = RecordTestGas(record, k);
        testGas[static_cast<std::size_t>(k)] = test;
    }
    const float total = sample.totalGas;
    record.totalGas = total;
    for (int k = 1; k <= 6; ++k)
        SetRecordComponent(record, k,
                           ratios ? total * sample.fractions[k] : sample.components[k - 1]);
    float nc5 = ratios ? total * sample.fractions[7] : components[7];
    const float nc5Test = record.nc5TestFactor;
    const float c1Test = record.gasTestFactors[0];
    // Rescales NC5 from its own test value to that of C1: 30 with test values 50 and 100 becomes
    // 60. The check on nc5Test keeps a zero out of the divisor.
    if (SiteProfile() == 37 && sriIntegrator && nc5Test > 0)
        nc5 = nc5 / nc5Test * c1Test;
    record.nc5 = nc5;
    if (acq.lithologyFromMonitor)
        SetFixedText(record.lithology, acq.currentLithology);
    SetImportedFloat(record, 0, qcValue);
    const bool co2Track = acq.frame.LayoutSwitchOn(LogPainter::kSwitchCo2);
    // A reading outside 0 to 100 leaves the record's CO2 unchanged.
    if ((varianTwoColumns || co2Track) && largestCo2 >= 0 && largestCo2 <= 100)
        record.co2 = largestCo2;
    const int32_t profile = SiteProfile();
    // A custom channel 3 wins over the WITS extras, so the extras and the WITS CO2 are then not
    // stored.
    if (customOnCh3) {
        record.customData1 = channels[2];
    } else if (profile == 17 || profile == 136) {
        record.customData1 = sample.witsExtras[0];
        record.customData2 = sample.witsExtras[1];
        // Replaces any CO2 stored from largestCo2 above.
        record.co2 = acq.witsCo2;
    }
    // The first six extras follow the QC value at offsets 4 to 24; the last two go to the text
    // export channels.
    if (varianTwoColumns) {
        for (std::size_t k = 0; k < 6; ++k)
            SetImportedFloat(record, 4 + 4 * k, sample.witsExtras[k]);
        record.textExportChannels[0] = sample.witsExtras[6];
        record.textExportChannels[1] = sample.witsExtras[7];
    }
    const float c1 = record.c1;
    // A C1 equal to the total is stored one lower, so total 50 keeps C1 at 49. The limit of 2
    // keeps the result above 1.
    if (c1 == total && c1 > 2)
        record.c1 = total - 1;
}

// Ends a foot and readies the sample for the next one. The flag tells whether the foot's gas went
// into the depth record; only then is the gas file appended and the total cleared in every mode.
void AutoGas::ClearSavedFoot(bool appended)
{
    if (UdpFeedRunning())
        ProgramUdpFeed().ResetCounters();
    const bool integrator = sriIntegrator || baselineExport;
    const int32_t holdCount = acq.driller ? acq.driller->holdCount : 0;
    // Without a driller the count 0 stays below this reload of 2, so the hold never keeps the hot
    // wire.
    const int32_t holdReload = acq.driller ? acq.driller->holdCountReload : 2;
    if (appended) {
        // The field holds either a hot wire value or NC5. With fewer than seven steps it takes the
        // hot wire, and that must happen before the append so the file gets it.
        if (!integrator && !varianTwoColumns && stepCount < 7)
            sample.sampleTotalOrNc5 = sampleHotWire;
        AppendGasRecord(sample);
    }
    // Follows the append, which needs these values. In ratio mode the gas goes even when the foot
    // was not stored.
    if (ratioMode == 1)
        ClearSampleGas(sample);
    if (appended)
        sample.totalGas = 0;
    // After a stored foot the hot wire survives while the hold count is at or above its reload:
    // with reload 2, a count of 2 keeps it and 1 clears it. After a foot that was not stored the
    // count does not matter.
    const bool clearHotWire =
        !integrator && !acq.bypassActive && (!appended || holdCount < holdReload);
    if (clearHotWire)
        hotWire = 0;
    if (!integrator && !varianTwoColumns)
        components[7] = 0;
    // When the foot was not stored, the CO2 values carry over into the next one.
    if (appended) {
        acq.witsCo2 = 0;
        largestCo2 = 0;
    }
    sample.largestTemperature = 0;
    sample.largestChannel4 = 0;
    sample.reservedValue = 0;
    channels[2] = 0;
    sample.errorCount = 0;
    footSaved = true;
}
