// The lagged WITS gas: once per two feet of lag depth, the gas of the foot now at the surface is
// written into the depth record of the lag depth, never over gas already stored there.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/EditState.h"
#include "acquisition/LiveLog.h"
#include "drilling/Driller.h"
#include "drilling/LoggedDepth.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/Clock.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/laggedgas/LaggedGasRow.h"
#include "wellfile/records/RecordGasFields.h"

namespace {

constexpr int32_t kLaggedGasRecords = 10;     // read and written back around the lag depth
// Five records lie before the lag depth's and four after it, at places 0 to 4 and 6 to 9.
constexpr int32_t kLagDepthRecord = 5;        // the lag depth's place among them
constexpr int32_t kFirstLaggedGasIndex = 25;  // the well's first 50 ft take no lagged gas
constexpr float kRecordHoldsGas = 1.0f;       // more total gas or C1 than this is gas stored
// A lag depth this far behind the deepest stored gas, in a well deeper than the second figure
// below its start, is a lag error.
constexpr int32_t kLagErrorSlackFt = 20;
constexpr int32_t kLagErrorWellDepthFt = 100;
constexpr float kSpanishHeaderTotalGas = 5.0f;
constexpr float kArmLowestTotalGas = 2.0f;
constexpr float kArmTotalGas = 10.0f;
constexpr int kLaggedComponents = 7;          // C1 to NC5

constexpr const char* kLagErrorText =
    "THERE APPEARS TO BE AN ERROR IN THE LAG DATA.\nLAG BY STROKES HAS BEEN TEMPORARILY "
    "DISABLED.\nPLEASE RESTART DREVANO, AND TURN LAG BY STROKES ON\nIF USING STROKES.IF YOU GET "
    "THIS MESSAGE AGAIN, PLEASE CALL DREVANO SUPPORT\n";

// The default lithology of the window: the well settings' text when it is longer than 4
// characters, else "100BL".
std::string_view DefaultLithologyText(const Acquisition& acq)
{
    const std::string_view text = FixedText(acq.Store().wellSettings.defaultLithology);
    return text.size() > 4 ? text : "100BL";
}

} // namespace

// Tests whether the foot's gas may be stored, and only then fills the record and hands it on. Each
// exit after the driller check sets laggedGasStored, so the same stretch of lag depth is not tried
// again. A return of 1 means the record was filled and passed to the writer; it does not tell
// whether the file took it, since a refused record waits with the driller.
int Wits::StoreLaggedGas()
{
    Acquisition& acq = owner_;
    if (!acq.driller)
        return 0;
    const Driller& d = *acq.driller;
    const int32_t lagDepth = d.lagDepth;
    const int32_t start = acq.Store().startDepth;
    // A deepest gas below the drilled depth cannot stand, so it is scanned again first: both the
    // lag error test and the depth test below measure against it.
    if (acq.Store().maxGasDepth > acq.Store().currentDepth)
        acq.Store().ScanGasAndDescribedDepths();
    acq.sameRatioFootCount = 0;
    if (LagFellBehindStoredGas(lagDepth)) {
        laggedGasStored = true;
        return 0;
    }
    const LogTime* clock = d.rigClock.get();
    if (MonitorTakesGas() || laggedGasStored || (clock && clock->lagTime == 0)) {
        DiscardFootGas(gasValueCount);
        return 0;
    }
    const int32_t deepestGas = acq.Store().maxGasDepth;
    // A lag depth equal to the deepest gas passes here; the look at the record's own gas further
    // down then decides.
    if (lagDepth <= start + kLoggedDepthAboveStart || lagDepth < deepestGas) {
        acq.Store().AppendJournal(FormatText("Wits Save Gas Failed LD=%d MGD=%d   WG[0]=%.1f",
                                             lagDepth, deepestGas,
                                             static_cast<double>(acq.currentFootGas[0])),
                                  0);
        DiscardFootGas(gasValueCount);
        return 0;
    }
    // The division rounds down to a whole record. With records 2 ft apart and a start of 1000, a
    // lag depth of 1051 gives index 25 and is taken, while 1049 gives 24 and is refused.
    const int32_t index = (lagDepth - start) / kRecordSpacing;
    if (index < kFirstLaggedGasIndex) {
        laggedGasStored = true;
        return 0;
    }

    // The index is at least 25 here, so the first record read is at least 20 and never negative.
    const int32_t first = index - kLagDepthRecord;
    std::vector<RECORD> records(kLaggedGasRecords + 1);
    const int read =
        acq.Store().ReadDepthRecords(records, acq.Store().dvwPath, first, kLaggedGasRecords);
    // A lag depth beyond the records read has no record to fill: none is made up.
    if (read <= kLagDepthRecord) {
        laggedGasStored = true;
        return 0;
    }
    RECORD& record = records[kLagDepthRecord];
    const float storedTotal = record.totalGas;
    const float storedC1 = record.c1;
    // The size counts, not the sign: -3 is gas already stored, while exactly 1.0 is not and gets
    // overwritten. Either value alone is enough to keep the record as it is.
    if (std::fabs(storedTotal) > kRecordHoldsGas || std::fabs(storedC1) > kRecordHoldsGas) {
        DiscardFootGas(gasValueCount);
        acq.lastLaggedGas.fill(0);
        return 0;
    }

    // The record is filled in place inside records, so the entry dialog, the file and the drawn
    // row below all get the same values.
    FillLaggedRecord(record);
    if (acq.customWits && acq.customWits->mode == kCustomRelayMode &&
        acq.customWits->TakesLaggedGasRecord())
        BuildGasRecordBlock();
    CopyLaggedGasIntoEntryWindow(acq.editState, record);
    // Only the records read go back: a short read never writes records the file did not hold.
    WriteLaggedGasRecords(acq.Store(), acq.driller.get(),
                          std::span<const RECORD>(records).first(static_cast<std::size_t>(read)),
                          first, kLagDepthRecord);
    acq.liveLog.ShowLaggedRow(records[kLagDepthRecord - 1], record);
    // The total has to be taken before the discard below sets currentFootGas[0] to 0.
    if (!acq.gasMonitor) {
        gasRecord.totalGas = acq.currentFootGas[0];
        (void)AppendGasRecord(gasRecord);
    }
    DiscardFootGas(gasValueCount - 1);
    return 1;
}

// More than a test: when it finds a lag error it also changes the lag, so it should run once per
// attempt. It uses the driller without a check, which StoreLaggedGas has made before calling.
bool Wits::LagFellBehindStoredGas(int32_t lagDepth)
{
    Acquisition& acq = owner_;
    const int32_t deepestGas = acq.Store().maxGasDepth;
    const int32_t start = acq.Store().startDepth;
    // With a start of 500 and the deepest gas at 1030, a lag depth of 1000 is an error, as 1000 <
    // 1010 and 1030 > 600. With the deepest gas at 1015 it is not, and StoreLaggedGas merely
    // refuses the depth.
    if (!(lagDepth < deepestGas - kLagErrorSlackFt && deepestGas > start + kLagErrorWellDepthFt))
        return false;
    Driller& d = *acq.driller;
    // The call is a toggle, so it is made only while strokes is set.
    if (d.rigClock && d.rigClock->strokes)
        acq.ToggleLagByStrokes();
    else
        d.RebuildLagTables(1);
    // Only a lag depth above the well's start is told to the user; any other lag error is handled
    // without a message.
    if (lagDepth >= start)
        return true;
    acq.Store().TellFromIntake(kLagErrorText, "LAG ERROR");
    if (acq.installation.InstalledSiteProfile() != 23) {
        const std::string time = acq.Store().TimeOfDayNow();
        acq.Store().AppendJournal(FormatText("Reset Lag Buffer  lagdepth=%d maxGasDepth=%d %s  ",
                                             lagDepth, deepestGas, time.c_str()),
                                  0);
    }
    return true;
}

// Clears the values from 0 up to and including last, so 7 clears total gas and C1 to NC5. The end
// is held within the array, and a last of -1 clears nothing but still marks the gas as stored.
void Wits::DiscardFootGas(int last)
{
    auto& foot = owner_.currentFootGas;
    const auto end = static_cast<std::size_t>(std::clamp(last + 1, 0, static_cast<int>(foot.size())));
    std::fill(foot.begin(), foot.begin() + static_cast<std::ptrdiff_t>(end), 0.0f);
    laggedGasStored = true;
}

// Settles the total gas first, because in ratio mode the components are computed from it. The
// peaks it stores are set back to 0, so the next record collects its own; a second call for the
// same foot would store zeros for them.
void Wits::FillLaggedRecord(RECORD& record)
{
    Acquisition& acq = owner_;
    auto& foot = acq.currentFootGas;
    auto& g = gasValues;
    const uint16_t profile = acq.installation.InstalledSiteProfile();
    if (resultFiles && profile == 55)
        record.customData5 = g[8];
    if (resultFiles && profile == 23) {
        record.customData3 = g[10];
        record.customData4 = g[11];
        record.customData5 = g[12];
        // These three went into the custom fields, so they are cleared before FillFurtherGases
        // reads places 8 to 12.
        for (std::size_t k = 10; k <= 12; ++k) {
            g[k] = 0;
            foot[k] = 0;
        }
    }
    if (!acq.gasMonitor)
        record.totalGas = foot[0];
    // The cleared fractions make C1 to NC5 come out as 0 in ratio mode; otherwise the components
    // still come from gasValues.
    if (acq.Store().wellSettings.spanishHeader != 0) {
        record.totalGas = kSpanishHeaderTotalGas;
        std::fill(analysisFractions.begin() + 1, analysisFractions.begin() + 8, 0.0f);
    }
    SetRecordFloatAt(record, kRecordRecorderGasOffset, acq.item0170Peak);
    acq.item0170Peak = 0;
    acq.latestItem0170 = 0;
    if (acq.witsSwitches.armOutput && acq.customWits && acq.customWits->ArmEnabled() &&
        record.totalGas < kArmLowestTotalGas)
        record.totalGas = kArmTotalGas;
    SetRecordFloatAt(record, kRecordGasRatioOffset, totalToComponentsRatio);
    record.co2 = acq.item1222Peak;
    record.temperature = foot[9];
    item0142Value = 0;
    acq.item1222Peak = 0;

    // Read only now, after the replacements above. In ratio mode a total of 200 and a C1 fraction
    // of 0.8 store 160; otherwise the measured value goes in unchanged.
    const float total = record.totalGas;
    const bool ratios = ratioMode == 1;
    // With a count of 5 only C1 to NC4 are written, and IC5 and NC5 keep what the record held.
    const int n = std::clamp(gasValueCount, 0, kLaggedComponents);
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const float value = ratios ? total * analysisFractions[i] : g[i];
        SetRecordGasComponent(record, k, value);
        acq.lastLaggedGas[i] = value;
    }
    const int32_t depth = record.depth;
    acq.Store().maxGasDepth = std::max(acq.Store().maxGasDepth, depth);
    if (acq.extraGas)
        FillFurtherGases(record, total, ratios);
    if (acq.frame.LithologyDefaultOn())
        SetFixedText(record.lithology, DefaultLithologyText(acq));
    if (profile == 136 || profile == 17) {
        record.customData2 = acq.latestItem1133;
        record.customData1 = acq.latestItem1135;
    }
}

// Places 8 to 12 become the five further gases 0 to 4. Outside ratio mode it then clears all of
// gasValues, not just these five, so it must run after the component loop has read them.
void Wits::FillFurtherGases(RECORD& record, float totalGas, bool ratios)
{
    std::array<float, 5> further{};
    for (std::size_t k = 8; k <= 12; ++k)
        further[k - 8] = ratios ? totalGas * analysisFractions[k] : gasValues[k];
    SetRecordFurtherGases(record, further);
    if (!ratios)
        gasValues.fill(0);
}
