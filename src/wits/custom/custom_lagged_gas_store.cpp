// The custom link's lagged gas in its detector role: once per two feet of lag depth the gas of
// the foot now at the surface goes into the depth record of the lag depth.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "acquisition/Acquisition.h"
#include "acquisition/LiveLog.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "drilling/LoggedDepth.h"
#include "gasmon/GasInstruments.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "services/WellSession.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/laggedgas/LaggedGasRow.h"
#include "wellfile/records/RecordGasFields.h"
#include "wits/link/LinkFileAppends.h"
#include "wits/link/LinkLogs.h"

namespace {

constexpr int32_t kCustomLaggedRecords = 10;
// The lag depth's record sits at this place in the window of ten, with five records before it,
// except near the top of the file.
constexpr int32_t kCustomLagDepthRecord = 5;
constexpr float kCustomRecordHoldsGas = 1.0f;
constexpr std::size_t kItem0133PeakOffset = 64;
constexpr std::size_t kComponent8Offset = 60;
constexpr std::size_t kItem0160Offset = 328;
constexpr int kItem0160Profile = 23;
constexpr std::size_t kItem0160Index = 13;
constexpr uint16_t kHeavyGasSumProfile = 21;

} // namespace

// Returns 1 only when a row was stored. The paths that leave laggedGasStored unset, a short read
// and the wait for the editor, let a later call try again; the others set it, and further calls
// then store nothing while it stays set.
int CUSTWITS::StoreLaggedGas()
{
    Acquisition& acq = owner_;
    // The lag depth comes from the drilling state, and in the mass-spectrometer role
    // StoreCustomData does the storing.
    if (massSpectrometer || !acq.driller)
        return 0;
    const int32_t lagDepth = acq.driller->lagDepth;
    // The first text and depths too near the start are marked as done without a row; in ratio mode
    // the gas gathered so far is dropped too.
    if (laggedGasStored || firstText ||
        lagDepth < acq.Store().startDepth + kLoggedDepthAboveStart) {
        if (ratioMode == 1)
            std::fill(acq.currentFootGas.begin(), acq.currentFootGas.begin() + 8, 0.0f);
        laggedGasStored = true;
        firstText = false;
        return 0;
    }
    const int32_t q = (lagDepth - acq.Store().startDepth) / kRecordSpacing;
    // The window starts at the file's first record when there are too few before it: q 20 gives
    // first 15 and at 5, while q 3 gives first 0 and at 3.
    const int32_t first = q > kCustomLagDepthRecord ? q - kCustomLagDepthRecord : 0;
    std::vector<RECORD> records(kCustomLaggedRecords);
    const int read =
        acq.Store().ReadDepthRecords(records, acq.Store().dvwPath, first, kCustomLaggedRecords);
    const int32_t at = q - first;
    if (read <= at)
        return 0;
    RECORD& record = records[static_cast<std::size_t>(at)];
    const float storedTotal = record.totalGas;
    // A record already holding more than 1 unit of total gas, of either sign, is not overwritten;
    // one holding 0.5 is filled again.
    if (std::fabs(storedTotal) > kCustomRecordHoldsGas) {
        gasRecord.totalGas = acq.currentFootGas[0];
        acq.lastLaggedGas[0] = acq.currentFootGas[0];
        if (ratioMode == 1) {
            std::fill(acq.currentFootGas.begin(), acq.currentFootGas.begin() + 8, 0.0f);
            acq.lastLaggedGas.fill(0);
        }
        laggedGasStored = true;
        return 0;
    }
    // Must come before the editor and file steps, which both pass on the filled record.
    FillLaggedRecord(record);
    const int32_t depth = record.depth;
    if (acq.editState.DescriptionEditorOpen() && !acq.editState.EntryWindowRecords().empty()) {
        // A foot near the top waits until the editor closes.
        if (depth <= acq.Store().startDepth + kLoggedDepthAboveStart)
            return 0;
        CopyLaggedGasIntoEntryWindow(acq.editState, record);
    }
    // StoreCustomData skips lag depths above this one, so it only moves deeper here.
    acq.Store().maxGasDepth = std::max(acq.Store().maxGasDepth, depth);
    // Only the records really read are written back, starting at the same first index, so a short
    // window near the end of the file adds no blank ones.
    WriteLaggedGasRecords(acq.Store(), acq.driller.get(),
                          std::span<const RECORD>(records).first(static_cast<std::size_t>(read)),
                          first, static_cast<std::size_t>(at));
    const bool witsDrawsGas = acq.installation.GasSystemInUse() == gasinstrument::kWitsGas && acq.witsLink;
    // The live log gets the row only when there is no gas monitor and neither the WITS link nor
    // one of the three listed systems is in charge of the gas. The row before it is blank when the
    // window has none.
    if (!acq.gasMonitor && !witsDrawsGas &&
        !OneOf(acq.installation.GasSystemInUse(),
               {gasinstrument::kTierra, gasinstrument::kIball, gasinstrument::kWitsSri}))
        acq.liveLog.ShowLaggedRow(at > 0 ? records[static_cast<std::size_t>(at - 1)] : RECORD{},
                                  record);
    if (!acq.gasMonitor) {
        // The gas file gets the foot's largest total, while the depth record got the latest one
        // from gasValues.
        gasRecord.totalGas = acq.currentFootGas[0];
        (void)AppendGasRecord(gasRecord);
    }
    // Cleared only after the gas record has taken it, so that TakeGasTotal starts the next maximum
    // from 0.
    acq.currentFootGas[0] = 0;
    laggedGasStored = true;
    return 1;
}

// Uses up the item 1222 and 0133 peaks, setting them to 0 once they are in the record, so a second
// call would store zeros unless new readings came in between.
void CUSTWITS::FillLaggedRecord(RECORD& record)
{
    Acquisition& acq = owner_;
    record.totalGas = gasValues[0];
    record.co2 = acq.item1222Peak;
    SetRecordFloatAt(record, kItem0133PeakOffset, acq.item0133Peak);
    if (acq.installation.InstalledSiteProfile() == kItem0160Profile)
        SetRecordFloatAt(record, kItem0160Offset, gasValues[kItem0160Index]);
    item1222Value = 0;
    acq.item1222Peak = 0;
    acq.item0133Peak = 0;
    const float total = record.totalGas;
    const bool ratios = ratioMode == 1;
    for (int i = 1; i <= 8; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // In ratio mode the components are shares of the total from UpdateGasFractions: a total of
        // 50 and a fraction of 0.8 store 40. Otherwise the readings go in as they are.
        const float value = ratios ? total * componentFractions[k] : gasValues[k];
        if (i == 8)
            SetRecordFloatAt(record, kComponent8Offset, value);
        else
            SetRecordGasComponent(record, i, value);
        acq.lastLaggedGas[k] = value;
    }
    // The WITS link sending the chromatograph gas takes the foot's total gas with it.
    if (acq.witsLink && acq.Store().wellSettings.sendChromatographToEdr != 0)
        acq.lastLaggedGas[0] = total;
    if (!acq.extraGas)
        return;
    std::array<float, 5> further{};
    for (std::size_t k = 8; k <= 12; ++k)
        further[k - 8] = ratios ? total * componentFractions[k] : gasValues[k];
    SetRecordFurtherGases(record, further);
    // Under this profile NC5 is shown as the sum of the heavy gases.
    if (acq.installation.InstalledSiteProfile() == kHeavyGasSumProfile) {
        // Has to follow the loop above, as it replaces the nc5 already set: ic5 of 2 and further
        // gases 1, 1, 1, 0, 0 give 5.
        const float ic5 = record.ic5;
        record.nc5 = ic5 + further[0] + further[1] + further[2] + further[3] + further[4];
    }
}

// StoreLaggedGas ignores the result, so a failed append leaves the stored depth record standing.
bool CUSTWITS::AppendGasRecord(GASSAMPLE& record)
{
    return AppendGasFileRecord(owner_, gasFilePath, record);
}

int CUSTWITS::AppendUnmannedLog(std::string_view text)
{
    return AppendUnmannedLine(owner_.wellSession, owner_.localClock, text);
}
