// One cell of the custom LAS file: the working values of the row (extended channels, the
// d-exponent, carried mud weights, shows, surveys, e-log values, converted gases and their
// ratios), then the value of the curve in the curve's own number format.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

#include "calc/CorrectedDExponent.h"
#include "curvedata/LoadedCurves.h"
#include "las/LasCurveSources.h"
#include "las/LasHost.h"
#include "las/LasLogFacts.h"
#include "las/catalogue/LasCatalogue.h"
#include "las/catalogue/LasCellFormats.h"
#include "las/export/LasRowValues.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/LithologyPercents.h"
#include "wellfile/records/ShowLetters.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/RecordGasFields.h"

namespace las_cell_values {
namespace {

using las_export::LasCell;

using las_values::kEcdProfile;
using las_values::kTemperatureFromExtProfile;
constexpr uint16_t kGasInPpmProfile = 17;
constexpr uint16_t kGasConvertedProfile = 78;
constexpr uint16_t kGasUnlessAlternateProfile = 136;
constexpr double kGallonsPerBarrel = 42;
// An ECD is worked out only this far below the file's start: above, no string is in the hole.
constexpr float kEcdBelowStart = 50;
// Both limits are exclusive: a reading of exactly 5 or 25 is not carried.
constexpr float kLightestMudWeight = 5;
constexpr float kHeaviestMudWeight = 25;
// Lithology indexes run from 10 to 37, and the distance from 10 is the position in
// kLasLithologyKinds.
constexpr int kFirstLithologyIndex = 10;

// XRF offsets of indexes 93 to 110.
constexpr std::size_t kXrfOffsets[] = {52,  56,  60,  64,  68,  72,  76,  80,  84,
                                       88,  92,  214, 238, 40,  246, 250, 254, 258};
// Mass-spectrometer offsets of indexes 111 to 167; 140 and 141 are the e-log resistivities.
constexpr std::size_t kNoFitField = 0;
// The entry for an index sits at index - 111. The two kNoFitField entries keep 140 and 141 in
// place, so that the entries after them stay aligned.
constexpr std::size_t kFitOffsets[] = {
    358, 362, 366, 370, 374, 378, 382, 386, 390, 394, 398, 330, 326, 402, 406, 410, 414, 418, 422,
    426, 430, 434, 438, 442, 450, 454, 458, 446, 68,  kNoFitField, kNoFitField, 314, 510, 514,
    518, 522, 526, 530, 534, 92,  538, 322, 270, 274, 278, 282, 202, 250, 342, 136, 334, 338,
    128, 462, 466, 470, 474};
constexpr int kShallowResistivityIndex = 140;
constexpr int kDeepResistivityIndex = 141;
// 93 + 18 = 111 and, below, 111 + 57 = 168: each table covers its range without a gap, name slots
// included.
static_assert(las_catalogue::kFirstXrfIndex + static_cast<int>(std::size(kXrfOffsets)) == 111);
static_assert(las_catalogue::kFirstMassSpecIndex + static_cast<int>(std::size(kFitOffsets)) == 168);
// These sample the record layouts. The remaining offsets are plain numbers that the build does not
// compare with the fields, so a changed layout means going through both tables by hand.
static_assert(offsetof(FITRECORD, thc) == 358 && offsetof(FITRECORD, c1) == 362);
static_assert(offsetof(XRFRECORD, totalClays) == 52 && offsetof(XRFRECORD, gammaRay) == 238);

// Wraps a number as a cell that has a value; the empty {} returned elsewhere is the null cell.
LasCell Value(double value)
{
    return {value, false};
}

// A float of a file as a finite number; what is none reads 0.
double Finite(float value)
{
    return std::isfinite(value) ? static_cast<double>(value) : 0.0;
}

// Copies the bytes because offsets such as 214 are not multiples of four, where reading through a
// float pointer could be misaligned. The four bytes must lie within the record; nothing here
// checks it.
float FloatAt(const void* record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
    return value;
}

// A divisor that is not positive counts as 1.
double Divisor(double value)
{
    // Keeps a ratio finite when its second gas is missing: c1 of 500 over c2 of 0 gives 500.
    return value > 0 ? value : 1.0;
}

} // namespace

// The working values of one call, each worked out when a curve first asks for it.
class CellWork {
public:
    // Keeps references to the row and its record, so both must outlive this object.
    CellWork(LasHost& las, las_catalogue::LasCellCarry& carry,
             const las_catalogue::LasCellRow& row)
        : las_(las),
          w_(las.Store()),
          siteProfile_(las.Mode().InstalledSiteProfile()),
          carry_(carry),
          row_(row),
          r_(row.record)
    {
        // Carried before any value is worked out: the writer's first cell of every row (DEPTH)
        // brings the row's mud weights to the d-exponent and the ECD that follow.
        CarryExtended();
        CarryMudWeights();
    }

    LasCell Of(int index);

private:
    // ---- Extended channels: 0 while no curve reads them, NULL where the row has no record.
    LasCell Ext(std::size_t offset) const;
    LasCell WholeExt(std::size_t offset) const;
    LasCell Rpm();
    void CarryExtended();
    LasCell Ecd();
    // The one-foot rate of the row's own foot; none where the well holds none yet.
    std::optional<float> FootRate() const
    {
        return las_export::RowFootRate(r_, row_.below, row_.rowPart);
    }
    LasCell CorrectedDExponent();
    void CarryMudWeights();
    LasCell Temperature() const;
    LasCell Survey(float value) const;
    bool InCurveSet(const CURVERECORD*& curve) const;
    LasCell ElogValue(int curveValue, bool gamma) const;
    int Lithology(int index);
    int ShowCode(int index) const;
    // ---- Gases (indexes 39-46, 62-65, 77).
    void ConvertGases();
    LasCell GasValue(int index);
    LasCell RatioValue(int index) const;
    LasCell FitValue(int index) const;

    LasHost& las_;
    WellStore& w_;
    const uint16_t siteProfile_;
    // The host's lasCells, which outlives this object: what is carried here reaches the cells and
    // rows written later.
    las_catalogue::LasCellCarry& carry_;
    const las_catalogue::LasCellRow& row_;
    const RECORD& r_;
    // Parsing happens at most once per object. WriteLasCell builds a new object for each cell, so
    // nothing parsed or converted here passes to the next cell.
    bool lithologyParsed_ = false;
    LithologyPercents lithology_;
    // Empty until ConvertGases fills it.
    std::optional<las_values::LasGases> gases_;
};

// The switch is tested before the record, so with extended values off the cell is a non-null 0
// even if row_.ext is null. A non-null cell therefore does not prove that there is a record to
// read.
LasCell CellWork::Ext(std::size_t offset) const
{
    if (!carry_.extendedValues)
        return Value(0);
    if (!row_.ext)
        return {};
    return Value(Finite(ExtChannel(*row_.ext, offset)));
}

// Only the number is rounded; a null cell stays null.
LasCell CellWork::WholeExt(std::size_t offset) const
{
    LasCell cell = Ext(offset);
    cell.value = Whole(cell.value);
    return cell;
}

// Starts from the rotary speed and adds the downhole motor's, but only when the rotary reads below
// 100 and the motor has a positive figure per gallon. Rotary 40 with a motor speed of 90 gives
// 130; rotary 100 stays 100.
LasCell CellWork::Rpm()
{
    LasCell rpm = Ext(ext_channel::kRotarySpeed);
    // Both tests are needed before the record is dereferenced, because Ext gives a non-null 0 when
    // extended values are off.
    if (rpm.null || !carry_.extendedValues)
        return rpm;
    const extRecord& x = *row_.ext;
    const float revsPerGallon = ExtChannel(x, ext_channel::kMotorRevsPerGallon);
    if (revsPerGallon > 0 && rpm.value < 100)
        rpm.value += Finite(las_.CurveSources().MotorRpm(
            revsPerGallon, Whole(x.pumpStrokesPerMinute), Finite(x.pumpOutput)));
    return rpm;
}

// Only a positive, finite bit size replaces the carried one, so rows without a size repeat the
// last good one in curve 73.
void CellWork::CarryExtended()
{
    if (!carry_.extendedValues || !row_.ext)
        return;
    const float bit = row_.ext->bitSize;
    if (bit > 0 && std::isfinite(bit))
        carry_.lastBitSize = bit;
}

// Returns the carried ECD and renews it only on the first row of a record, under the one profile
// that has it, once a mud weight has been carried and the depth is beyond the start. With a start
// of 1000, depth 1050 still repeats the carried value and 1051 works out a new one. Other profiles
// reset it to 0.
LasCell CellWork::Ecd()
{
    // A row without a record repeats the last ECD instead of giving null.
    if (!carry_.extendedValues || !row_.ext)
        return Value(Finite(carry_.lastEcd));
    if (siteProfile_ != kEcdProfile) {
        carry_.lastEcd = 0;
    } else if (row_.rowPart == 0 && carry_.lastMudWeightOut > 0 &&
               row_.ext->depth > static_cast<float>(w_.startDepth) + kEcdBelowStart) {
        carry_.lastEcd = las_.ExportEcd(*row_.ext, carry_.lastMudWeightOut);
    }
    return Value(Finite(carry_.lastEcd));
}

// Null means that the row has no extended record. A missing rate, or an input that is not
// positive, gives 0 instead, as does a file without extended values.
LasCell CellWork::CorrectedDExponent()
{
    if (!carry_.extendedValues)
        return Value(0);
    if (!row_.ext)
        return {};
    // A foot without a rate has no exponent.
    const std::optional<float> footRate = FootRate();
    if (!footRate)
        return Value(0);
    const double feetPerHour = las_values::DExponentFeetPerHour(Finite(*footRate));
    const double rpm = Rpm().value;
    const double wob = Finite(ExtChannel(*row_.ext, ext_channel::kWeightOnBit));
    const double bit = Finite(row_.ext->bitSize);
    // The carried weight is used, so a foot whose own reading was out of range still gets an
    // exponent.
    const double mudOut = carry_.lastMudWeightOut;
    if (!(rpm > 0 && wob > 0 && bit > 0 && mudOut > 0))
        return Value(0);
    // The 60, 12 and million of the usual d-exponent formula are multiplied in here, so the
    // function receives scaled values; 12000 in place of 12 suits a weight on bit in thousands of
    // pounds. The leading :: is required, since the plain name would find this method itself.
    return Value(::CorrectedDExponent(feetPerHour, rpm * 60.0, wob * 12000.0, mudOut,
                                      bit * 1000000.0, las_.LogFacts().EnteredMudWeightOut()));
}

// Weights out and in are judged separately, so one can be renewed while the other keeps its
// earlier value. The comparisons also reject NaN.
void CellWork::CarryMudWeights()
{
    if (r_.mudWeightOut > kLightestMudWeight && r_.mudWeightOut < kHeaviestMudWeight)
        carry_.lastMudWeightOut = r_.mudWeightOut;
    if (r_.mudWeightIn > kLightestMudWeight && r_.mudWeightIn < kHeaviestMudWeight) {
        carry_.lastMudWeightIn = r_.mudWeightIn;
        // This changes the well store as well as the carry, so merely writing a cell alters state
        // that outlives the export's own.
        w_.depthFacts.lastMudWeightIn = r_.mudWeightIn;
    }
}

// Under one profile the value comes from the extended record and follows Ext's rules for null and
// 0; otherwise it is the record's own field, which is never null.
LasCell CellWork::Temperature() const
{
    if (siteProfile_ == kTemperatureFromExtProfile)
        return Ext(ext_channel::kItems0835And0836);
    return Value(Finite(r_.temperature));
}

// Surveys belong to the record's own depth: its second row and records without a TVD have none.
LasCell CellWork::Survey(float value) const
{
    if (row_.rowPart != 0 || !(r_.surveyTvd > 0))
        return {};
    return Value(Finite(value));
}

// Finds the e-log record for this row and says whether it may be used. The pointer can already be
// set when the answer is false, so callers must go by the result and not by the pointer.
bool CellWork::InCurveSet(const CURVERECORD*& curve) const
{
    const LoadedCurves& loaded = las_.ElogCurves();
    if (!loaded.HasData())
        return false;
    const ElogCurveData& curves = *loaded.Data();
    const int32_t last = curves.LastDepth();
    if (!(r_.depth < last))
        return false;
    // Records are addressed by depth: a first row at depth 5000 with a curveOption of 2 reads
    // record 5002. The sum is made in 64 bits so that it cannot wrap before the range test.
    const int64_t position = int64_t{r_.depth} + row_.rowPart + w_.curveOption;
    if (position < 0 || position >= static_cast<int64_t>(curves.records.size()))
        return false;
    curve = &curves.records[static_cast<std::size_t>(position)];
    // The record's own depth must also lie above the set's last depth, because the option may have
    // moved the position past the row's depth.
    return static_cast<float>(last) > curve->values[curve_value::kDepth];
}

// A row outside the loaded curves gives null. For gamma a value out of range is null too, and a
// non-finite one has become 0 before that test.
LasCell CellWork::ElogValue(int curveValue, bool gamma) const
{
    const CURVERECORD* curve = nullptr;
    if (!InCurveSet(curve))
        return {};
    const double value = Finite(curve->values[curveValue]);
    if (gamma && !las_values::GammaInRange(value))
        return {};
    return Value(value);
}

// Goes from column to kind to percentage: index 10 is entry 0 of the kinds table and 37 is entry
// 27. The parse honours the well's setting for combining shales.
int CellWork::Lithology(int index)
{
    if (!lithologyParsed_) {
        lithology_ = ParseLithologyPercents(
            r_, {false, w_.wellSettings.combineShalesInLas != 0});
        lithologyParsed_ = true;
    }
    const LithologyKind kind =
        las_values::kLasLithologyKinds[static_cast<std::size_t>(index - kFirstLithologyIndex)];
    return lithology_.percent[static_cast<std::size_t>(kind)];
}

int CellWork::ShowCode(int index) const
{
    const las_values::LasShows shows = las_values::ShowsOf(r_, siteProfile_);
    switch (index) {
    case 48: return shows.porosity;
    case 49: return shows.fluorescence;
    case 50: return shows.quality;
    // This file's cut is the letter's score under every profile.
    default: return ShowLetterScore(r_.cutCode);
    }
}

// Works out the switches for the gas conversion from the well settings and the site profile.
// ConvertedGases takes them by position, so their order must be kept.
void CellWork::ConvertGases()
{
    if (gases_)
        return;
    const uint16_t p = siteProfile_;
    const bool ppm = w_.wellSettings.lasGasPpmInSendFile != 0;
    // Any one of these is enough: the ppm setting, the chromatograph setting at 1, or one of the
    // two named profiles.
    const bool convertedProfile = ppm || w_.wellSettings.chromatographPercent == 1 ||
                                  p == kGasConvertedProfile || p == kGasInPpmProfile;
    const bool unlessAlternate = p == kGasUnlessAlternateProfile;
    // The first two switches differ only under kGasUnlessAlternateProfile. If nothing else asks
    // for conversion and alternateFormat is not 0, the first is false and the second true.
    gases_ = las_values::ConvertedGases(
        r_, {convertedProfile || (unlessAlternate && w_.wellSettings.alternateFormat == 0),
             convertedProfile || unlessAlternate, ppm || p == kGasInPpmProfile,
             las_.LogFacts().HotWireTotal()});
}

// Indexes 39 to 45 read the seven converted gases, and 46 their total. The ratios are made from
// the same converted values, unlike those of RatioValue.
LasCell CellWork::GasValue(int index)
{
    ConvertGases();
    const las_values::LasGases& gases = *gases_;
    if (index >= las_catalogue::kFirstGasIndex && index < las_catalogue::kFirstGasIndex + 7) {
        const double gas = gases.c[static_cast<std::size_t>(index - las_catalogue::kFirstGasIndex)];
        // In ppm the gases are written whole.
        return Value(w_.wellSettings.lasGasPpmInSendFile != 0 ? las_values::AtHundredths(gas)
                                                               : gas);
    }
    if (index == 46)
        return Value(Whole(gases.total));
    // Where a ratio has no divisor this file gives 0.
    const las_values::GasRatios ratios = las_values::RatiosOf(gases.c, gases.total);
    switch (index) {
    case 62: return Value(ratios.specificGravity);
    case 63: return Value(ratios.wetness.value_or(0));
    case 64: return Value(ratios.balance);
    case 65: return Value(ratios.oilIndicator.value_or(0));
    default: return Value(ratios.character.value_or(0)); // 77
    }
}

// Indexes 81-87 read the record's gases as stored, never converted.
LasCell CellWork::RatioValue(int index) const
{
    const double c1 = Finite(r_.c1), c2 = Finite(r_.c2), c3 = Finite(r_.c3);
    const double ic4 = Finite(r_.ic4), nc4 = Finite(r_.nc4), ic5 = Finite(r_.ic5);
    const double nc5 = Finite(r_.nc5);
    // The butane sum is the same in both modes, so it is settled before the mode is looked at.
    if (index == 81)
        return Value(ic4 + nc4);
    // Without ratio curves, 83 to 87 show the record's five custom values. CellFormat is given the
    // same flag, so value and format change together.
    if (!carry_.ratioCurves) {
        switch (index) {
        case 82: return Value(ic5 + nc5);
        case 83: return Value(Finite(r_.customData1));
        case 84: return Value(Finite(r_.customData2));
        case 85: return Value(Finite(r_.customData3));
        case 86: return Value(Finite(r_.customData4));
        default: return Value(Finite(r_.customData5));
        }
    }
    switch (index) {
    case 82: return Value(ic4 + nc4 + ic5 + nc5 / Divisor(c1 + c2));
    case 83: return Value(c1 / Divisor(c2));
    case 84: return Value(c1 / Divisor(c3));
    case 85: return Value(c1 / Divisor(ic4 + nc4));
    case 86: return Value(c1 / Divisor(ic5 + nc5));
    default: return Value(c2 / Divisor(c3));
    }
}

// The resistivities are tested first for two reasons: they need no fit record, and their table
// entries are placeholders that must not be read as offsets.
LasCell CellWork::FitValue(int index) const
{
    if (index == kShallowResistivityIndex)
        return ElogValue(curve_value::kRes10, false);
    if (index == kDeepResistivityIndex)
        return ElogValue(curve_value::kRes30, false);
    if (!row_.fit)
        return {};
    return Value(Finite(FloatAt(row_.fit, kFitOffsets[index - las_catalogue::kFirstMassSpecIndex])));
}

// Ranges are settled first and single indexes in the switch. The last case takes whatever is left,
// and FitValue has no upper bound, so the index must be one for which CellFormat gives a format;
// WriteLasCell sees to that.
LasCell CellWork::Of(int index)
{
    const int32_t depth = r_.depth;
    if (index >= kFirstLithologyIndex && index <= 37)
        return Value(Lithology(index));
    if ((index >= las_catalogue::kFirstGasIndex && index <= 46) || (index >= 62 && index <= 65) || index == 77)
        return GasValue(index);
    if (index >= 81 && index <= 87)
        return RatioValue(index);
    if (index >= las_catalogue::kFirstXrfIndex && index < las_catalogue::kFirstMassSpecIndex) {
        if (!row_.xrf)
            return {};
        return Value(Finite(FloatAt(row_.xrf, kXrfOffsets[index - las_catalogue::kFirstXrfIndex])));
    }
    if (index >= las_catalogue::kFirstMassSpecIndex)
        return FitValue(index);
    switch (index) {
    case 0: return Value(static_cast<double>(depth) + row_.rowPart);
    case 1: return Survey(r_.surveyTvd);
    case 2: return Survey(r_.surveyInclination);
    case 3: return Survey(r_.surveyAzimuth);
    case 4: return Survey(r_.verticalSection);
    // A foot without a rate is null in both rate curves, not 0.
    case 5: {
        const std::optional<float> rate = FootRate();
        return rate ? Value(Finite(*rate)) : LasCell{};
    }
    case 6: {
        const std::optional<float> rate = FootRate();
        return rate ? Value(las_export::RateToFeetPerHour(Finite(*rate))) : LasCell{};
    }
    case 7: return row_.tenFootRate;
    case 8: return row_.fiveFootRate;
    case 9: return ElogValue(curve_value::kGamma, true);
    case 38: {
        // An event is written on the record's first row only; the second shows 0, not null.
        if (row_.rowPart != 0)
            return Value(0);
        const uint16_t event = r_.rigEvent;
        return Value(event == 1 || event == 2 ? 1 : event == 3 ? 3 : event == 4 || event == 5 ? 4 : 0);
    }
    case 47: return Value(Finite(r_.co2));
    case 48: case 49: case 50: case 51: return Value(ShowCode(index));
    case 52: return Value(r_.flareLength);
    case 53: return Value(carry_.lastMudWeightOut);
    case 54: return Value(carry_.lastMudWeightIn);
    case 55: return Ext(ext_channel::kGainLoss);
    case 56: return WholeExt(ext_channel::kFlow);
    case 57: return Ext(ext_channel::kItem0142);
    case 58: return CorrectedDExponent();
    case 59: return Value(r_.hdcaPercent);
    case 60: return Temperature();
    case 61: return Value(Finite(r_.carriedDrillValue));
    // Rounded after the motor's share is added, so the sum is rounded once.
    case 66: { LasCell rpm = Rpm(); rpm.value = Whole(rpm.value); return rpm; }
    case 67: return WholeExt(ext_channel::kWeightOnBit);
    case 68: return WholeExt(ext_channel::kPumpPressure);
    case 69: return WholeExt(ext_channel::kPumpSpm);
    case 70: return WholeExt(ext_channel::kTorque);
    case 71: return Value(r_.slideFlag);
    case 72: return Ext(ext_channel::kSpecificEnergy);
    case 73: return Value(carry_.lastBitSize);
    case 74: return WholeExt(ext_channel::kCasingPressure);
    case 75: {
        // customData4 is also what index 86 shows while ratio curves are off; here it counts only
        // if the preset and profile keep a cuttings size there.
        const bool kept = las_values::KeepsCuttingsSize(w_.prefixedNamesPreset, siteProfile_);
        return Value(kept && r_.customData4 > 0 ? Finite(r_.customData4) : 0.0);
    }
    case 76: return Value(Finite(RecordFloatAt(r_, kRecordGasRatioOffset)));
    case 78: return Survey(r_.dogLegSeverity);
    case 79: return WholeExt(ext_channel::kPitVolume);
    case 80: return Ecd();
    // Barrels per stroke times strokes per minute times 42: 0.1 at 60 strokes gives 252 gallons
    // per minute. The flag is tested again because a non-null cell does not guarantee a record.
    case 88: {
        LasCell gpm = Ext(ext_channel::kBarrelsPerStroke);
        if (carry_.extendedValues && !gpm.null)
            gpm.value *= Finite(ExtChannel(*row_.ext, ext_channel::kPumpSpm)) * kGallonsPerBarrel;
        return gpm;
    }
    default: // 89: the differential pressure of the mud column over a normal gradient
        // Pressure is depth times mud weight times 0.052, less a normal gradient of 0.465 per
        // foot. At 10000 feet with a weight of 10 that is 5200 - 4650 = 550; a light mud gives a
        // negative figure.
        return Value(depth * static_cast<double>(carry_.lastMudWeightOut) * 0.052 -
                     depth * 0.465);
    }
}

} // namespace las_cell_values

namespace las_catalogue {

// Reads the same table as CellWork::Lithology, so both agree on the kind behind a column. The
// index must be 10 to 37; it is not checked.
int32_t LithologyKindOfIndex(int index)
{
    return las_values::kLasLithologyKinds[static_cast<std::size_t>(
        index - las_cell_values::kFirstLithologyIndex)];
}

namespace {

// Marks a curve as soon as one record holds a value above 0 for it; zero, negative and NaN values
// do not count, and no records means no marks. Marks are set at catalogue indexes: the third XRF
// offset marks 93 + 2 = 95.
template <typename PerFootRecord, std::size_t N>
CurvesWithData CurvesWithPositiveValues(std::span<const PerFootRecord> records, int firstIndex,
                                        const std::size_t (&offsets)[N])
{
    CurvesWithData found;
    for (const PerFootRecord& record : records)
        for (std::size_t k = 0; k < N; ++k)
            if (offsets[k] != las_cell_values::kNoFitField &&
                las_cell_values::FloatAt(&record, offsets[k]) > 0)
                found.set(static_cast<std::size_t>(firstIndex) + k);
    return found;
}

} // namespace

CurvesWithData XrfCurvesWithData(std::span<const XRFRECORD> records)
{
    return CurvesWithPositiveValues(records, kFirstXrfIndex, las_cell_values::kXrfOffsets);
}

// Never marks 140 or 141, whose entries are skipped: their values come from the e-log curves, not
// from these records.
CurvesWithData FitCurvesWithData(std::span<const FITRECORD> records)
{
    return CurvesWithPositiveValues(records, kFirstMassSpecIndex, las_cell_values::kFitOffsets);
}

} // namespace las_catalogue

// Appends one cell to the row's text. The format is settled first, and without one nothing is
// appended and no value is worked out. The same ppm setting steers both the format and the gas
// conversion, so a whole-number format meets a ppm value.
void LasHost::WriteLasCell(const las_catalogue::LasCellRow& row, int index, std::string& out)
{
    // Every call carries the row's mud weights and bit size, whether or not it writes a value.
    las_cell_values::CellWork work(*this, lasCells, row);
    const char* format = las_catalogue::CellFormat(index, lasCells.ratioCurves,
                                                   Store().wellSettings.lasGasPpmInSendFile != 0);
    if (format)
        las_catalogue::AppendLasCell(out, format, work.Of(index));
}
