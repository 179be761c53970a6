// The custom curves worked out from several fields: gas ratios and classes, specific gravity,
// held mud weights, each foot's rate, normalised total gas, depth of cut, corrected d-exponent,
// ECD, differential pressure, total RPM and oxide percentages.
#include <array>
#include <cmath>
#include <numeric>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/CurveEvaluation.h"
#include "curves/custom/drawing/CustomRows.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/PackedField.h"
#include "wellfile/records/StoredNumber.h"

using custom_curve::Derived;
using custom_curve::Rule;

namespace {

// A mud weight of -1 was never recorded.
constexpr float kUnrecordedMudWeight = -1;
// The bound itself is refused: the tests ask for more than 5, so a reading of exactly 5 is not
// taken as mud.
constexpr float kLightestMudWeight = 5; // lb/gal; lighter readings are no mud
constexpr float kHeaviestMudWeight = 25;
// The d-exponent asks for heavier mud than the other curves. A reading of 5.5 is taken by the mud
// weight curves but replaced by the held weight in the d-exponent.
constexpr float kLightestDExponentMud = 6;
// Minutes per foot put in place of a rate that is zero or negative, so that 60 / rate stays
// finite. It caps such a foot at 60 / 0.1 = 600 ft/h.
constexpr float kCurveQuickestRate = 0.1f;
// Below this the surface rotary is helped by the downhole motor.
constexpr float kMotorHelpedRpm = 100;
// Total RPM adds the motor's share up to this rotary speed, a higher limit than the one depth of
// cut and the d-exponent use.
constexpr float kMotorHelpedTotalRpm = 200;
constexpr float kCurveGallonsPerBarrel = 42;
// Stands in for the hole diameter when the bit diameter channel holds 0, which would otherwise
// make the normalised gas divide by zero.
constexpr float kUnknownHoleInches = 7.875f;
constexpr float kLeastTotalGasResponse = 50;
constexpr float kPressureGradient = 0.052f; // psi per foot per lb/gal
constexpr float kWaterGradient = 0.465f;    // psi per foot

// The chromatograph gases C1 .. NC5 of a record as absolute values.
struct CurveGases {
    // Order is fixed by the constructor and relied on by the kGas indices: C1, C2, C3, IC4, NC4,
    // IC5, NC5.
    std::array<float, 7> c{};

    explicit CurveGases(const RECORD& r)
        : c{std::fabs(r.c1),  std::fabs(r.c2),  std::fabs(r.c3), std::fabs(r.ic4),
            std::fabs(r.nc4), std::fabs(r.ic5), std::fabs(r.nc5)}
    {
    }
    // Both ends are included, hence the + 1 on the end iterator. Sum(kGasC3, kGasNc5) adds the
    // five gases from C3 to NC5.
    float Sum(std::size_t from, std::size_t to) const
    {
        return std::accumulate(c.begin() + static_cast<std::ptrdiff_t>(from),
                               c.begin() + static_cast<std::ptrdiff_t>(to) + 1, 0.0f);
    }
};
constexpr std::size_t kGasC1 = 0;
constexpr std::size_t kGasC2 = 1;
constexpr std::size_t kGasC3 = 2;
// NC4 has no constant of its own and is reached as kGasIc4 + 1, so the two butanes must stay
// neighbours.
constexpr std::size_t kGasIc4 = 3;
constexpr std::size_t kGasNc5 = 6;

// The gases as the gas monitor's ratios take them: [0] total gas, [1..7] C1 .. NC5.
std::array<float, 8> MonitorGases(const RECORD& r)
{
    // The signs are kept here, unlike in CurveGases, so the monitor's ratios get the readings as
    // recorded.
    return {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5};
}

// Weights each gas by its own factor and divides by the recorded total gas, not by the sum of the
// components. With C1 = 100, the other gases 0 and total gas 100 the result is 0.5537.
float GasSpecificGravity(const RECORD& r)
{
    float total = std::fabs(r.totalGas);
    // A missing total would divide by zero. With 1 in its place the weighted sum comes out
    // undivided.
    if (total == 0)
        total = 1;
    const CurveGases g(r);
    return (0.5537f * g.c[0] + 1.0318f * g.c[1] + 1.5219f * g.c[2] + 2.0061f * g.c[3] +
            2.0061f * g.c[4] + 2.487f * g.c[5]) /
           total;
}

// The Pixler ratio of the selector, when its divisor is there.
std::optional<float> PixlerRatioOf(const RECORD& r, int selector)
{
    // Every ratio has C1 on top and the selector picks the divisor: C2, C3, both butanes or both
    // pentanes. With C1 = 90 and C2 = 6, selector 1 gives 15.
    const CurveGases g(r);
    float divisor = 0;
    switch (selector) {
    case 1: divisor = g.c[kGasC2]; break;
    case 2: divisor = g.c[kGasC3]; break;
    case 3: divisor = g.c[kGasIc4] + g.c[kGasIc4 + 1]; break;
    case 4:
        // IC5 and NC5 together must pass 1 for a ratio worth showing.
        divisor = std::fabs(r.ic5 + r.nc5);
        if (!(divisor > 1))
            return std::nullopt;
        break;
    default: return std::nullopt;
    }
    // The negated test also refuses a divisor that is not a number, which a plain <= 0 would let
    // through.
    if (!(divisor > 0))
        return std::nullopt;
    return g.c[kGasC1] / divisor;
}

float RateOrQuickestOf(float minutesPerFoot)
{
    return minutesPerFoot > 0 ? minutesPerFoot : kCurveQuickestRate;
}

} // namespace

// Adds the record's floats by offset from sio2 to chlorine inclusive. This relies on those fields
// lying side by side as floats in XRFRECORD: a field put between them joins the total, and one of
// another size breaks the stepping. A total of zero or less becomes 1 so that callers can divide
// by it.
float CurveEvaluation::OxideTotal(const XRFRECORD& record)
{
    float total = 0;
    for (std::size_t offset = offsetof(XRFRECORD, sio2); offset <= offsetof(XRFRECORD, chlorine);
         offset += sizeof(float))
        total += PackedField<float>(record, offset);
    return total > 0 ? total : 1.0f;
}

bool CurveEvaluation::PastEndOfLog(const RECORD& next) const
{
    // A depth of 0 marks an empty record and ends the log just as a depth beyond the current one
    // does.
    return next.depth > w_.currentDepth || next.depth == 0;
}

const RECORD* CurveEvaluation::RecordOfPoint(int32_t i) const
{
    return custom_rows::CoveringRecord(in_.records, i);
}

// One record keeps the rates of two feet, so the point's parity picks the field: odd points take
// the shallow foot, even ones the deep foot. The record goes back with the rate because the
// callers need its gas and mud weight too. A foot whose record lies below the current depth has no
// rate.
std::optional<CurveEvaluation::FootRate> CurveEvaluation::RateOfPoint(int32_t i) const
{
    const RECORD* keeper = RecordOfPoint(i);
    if (!keeper || keeper->depth > w_.currentDepth)
        return std::nullopt;
    const bool oddFoot = i % 2 != 0;
    return FootRate{oddFoot ? keeper->drillRateShallowFoot : keeper->drillRateDeepFoot, keeper};
}

float CurveEvaluation::MotorRpmOf(const extRecord& x) const
{
    // The offsets are named in full where the lag table has offsets of the same names.
    using namespace ext_channel;
    // The pump strokes are made whole first, with 0 as the fallback, while the other two channels
    // go in as read.
    return state_.MotorRpm(ExtChannel(x, ext_channel::kMotorRevsPerGallon),
                           StoredWholeOr(ExtChannel(x, kPumpSpm), 0),
                           ExtChannel(x, ext_channel::kBarrelsPerStroke));
}

void CurveEvaluation::DerivedPoints(const Rule& rule)
{
    // Curves that carry a held value, need the extended records or work foot by foot have a
    // routine of their own. The remaining kinds depend on one depth record alone and fall to the
    // default, so a new kind of that sort only needs a case in RecordDerived.
    switch (rule.derived) {
    case Derived::PixlerRatio: PixlerPoints(rule); return;
    case Derived::MudWeightOut: MudWeightPoints(rule, true); return;
    case Derived::MudWeightIn: MudWeightPoints(rule, false); return;
    case Derived::DifferentialPressure: DifferentialPressurePoints(); return;
    case Derived::Ecd: EcdPoints(); return;
    case Derived::NormalisedTotalGas:
    case Derived::DepthOfCut: RatePoints(rule); return;
    case Derived::DExponent: DExponentPoints(rule); return;
    case Derived::TotalRpm:
    case Derived::PumpedGallons:
        EachExtPoint(rule, [&](const extRecord& x, int32_t) { return ExtDerived(rule, x); });
        return;
    case Derived::RopMinutesPerFoot:
        EachRatedFoot([&](const FootRate& rate, int32_t) -> std::optional<float> {
            return Reduced(rule, rate.minutesPerFoot);
        });
        return;
    case Derived::RopFeetPerHour:
        EachRatedFoot([&](const FootRate& rate, int32_t) -> std::optional<float> {
            // A missing rate draws as 600 ft/h here, while the minutes-per-foot curve above shows
            // the stored value unchanged.
            return Reduced(rule, 60 / RateOrQuickestOf(rate.minutesPerFoot));
        });
        return;
    case Derived::None:
    // Oxide percentages are worked out in XrfPoints, whose rules have the XRF source, so nothing
    // is drawn from here.
    case Derived::OxidePercent: return;
    default:
        EachRecordPoint([&](const RECORD& r, int32_t) { return RecordDerived(rule, r); });
        return;
    }
}

std::optional<float> CurveEvaluation::RecordDerived(const Rule& rule, const RECORD& r) const
{
    const CurveGases g(r);
    switch (rule.derived) {
    case Derived::OilIndicator: {
        // C1 over the sum of C3 to NC5, leaving C2 out: C1 = 90 with 3 of heavier gas gives 30.
        const float heavier = g.Sum(kGasC3, kGasNc5);
        // Without any C3 and heavier gas there is no indicator to draw.
        if (!(r.c1 > 0) || !(heavier > 0))
            return std::nullopt;
        return Reduced(rule, g.c[kGasC1] / heavier);
    }
    case Derived::WetnessRatio: {
        std::array<float, 8> gases = MonitorGases(r);
        return Reduced(rule, w_.acquisition.GasWetnessRatio(gases));
    }
    case Derived::BalanceRatio: {
        std::array<float, 8> gases = MonitorGases(r);
        return Reduced(rule, w_.acquisition.GasBalanceRatio(gases));
    }
    case Derived::CharacterRatio: {
        // Without C3 the point is left out before the monitor is asked for its ratio.
        if (!(r.c3 > 0))
            return std::nullopt;
        std::array<float, 8> gases = MonitorGases(r);
        return Reduced(rule, w_.acquisition.GasCharacterRatio(gases));
    }
    case Derived::GasShare: {
        // One gas as a percentage of all seven. The sum is held to at least 1, so traces are not
        // blown up: 0.2 out of a total of 0.4 gives 20, not 50. The index is held to NC5 so that a
        // larger parameter cannot read past the array.
        const float all = g.Sum(kGasC1, kGasNc5);
        return Reduced(rule, 100 * g.c[std::min<std::size_t>(rule.param, kGasNc5)] /
                                 (all < 1 ? 1.0f : all));
    }
    case Derived::SpecificGravity: return Reduced(rule, GasSpecificGravity(r));
    case Derived::LightToHeavier: {
        const float heavier = g.Sum(kGasC2, kGasNc5);
        if (!(heavier > 0))
            return std::nullopt;
        return Reduced(rule, g.c[kGasC1] / heavier);
    }
    case Derived::TotalToComponents: {
        const float all = g.Sum(kGasC1, kGasNc5);
        if (!(all > 0))
            return std::nullopt;
        return Reduced(rule, std::fabs(r.totalGas) / all);
    }
    case Derived::AromaticRatio: {
        // The rule supplies the four field offsets: the fields at a and b are added and divided by
        // the sum of those at c and d.
        const float divisor = PackedField<float>(r, rule.c) + PackedField<float>(r, rule.d);
        if (!(divisor > 0))
            return std::nullopt;
        return Reduced(rule,
                       (PackedField<float>(r, rule.a) + PackedField<float>(r, rule.b)) / divisor);
    }
    case Derived::HaworthClass: {
        // The class test may clear a gas of its own record: it gets a copy.
        RECORD copy = r;
        return Reduced(rule, static_cast<float>(w_.acquisition.HaworthGasClass(copy, rule.param)));
    }
    default: return std::nullopt;
    }
}

std::optional<float> CurveEvaluation::ExtDerived(const Rule& rule, const extRecord& x) const
{
    using namespace ext_channel;
    // Strokes per minute times barrels per stroke times 42 gives gallons per minute: 100 x 0.1 x
    // 42 = 420.
    if (rule.derived == Derived::PumpedGallons)
        return Reduced(rule, ExtChannel(x, kPumpSpm) *
                                 ExtChannel(x, ext_channel::kBarrelsPerStroke) *
                                 kCurveGallonsPerBarrel);
    float rpm = ExtChannel(x, kRotarySpeed);
    // The motor counts only when its revolutions per gallon are known and the rotary is below 200.
    // At 200 or above the rotary speed is shown alone.
    if (ExtChannel(x, ext_channel::kMotorRevsPerGallon) > 0 && rpm < kMotorHelpedTotalRpm)
        rpm += MotorRpmOf(x);
    return Reduced(rule, rpm);
}

// Fills two results in one pass: the curve's values and, in state_.pixlerClasses, the gas zone of
// each foot. The selector counts from 1, so it is checked against the number of class lists before
// being used as an index less one.
void CurveEvaluation::PixlerPoints(const Rule& rule)
{
    const int selector = rule.param;
    if (selector < 1 || selector > static_cast<int>(state_.pixlerClasses.size()))
        return;
    // The pop-up's single foot shows the ratio alone.
    if (in_.n == 1) {
        // This path leaves the stored zones untouched, so asking for one foot does not overwrite
        // the zone kept at index 0.
        if (const std::optional<float> v = PixlerRatioOf(in_.records[0], selector))
            values_[0] = Reduced(rule, *v);
        return;
    }
    const std::span<int32_t> classes = state_.pixlerClasses[static_cast<std::size_t>(selector - 1)];
    EachRecordPoint([&](const RECORD& r, int32_t i) -> std::optional<float> {
        // The class test works on a copy, and the ratio below is taken from the untouched record.
        RECORD copy = r;
        const int32_t zone = w_.acquisition.PixlerGasClass(copy, selector);
        // The zone is stored even when the foot has no ratio to draw; points beyond the list are
        // drawn without storing one.
        if (static_cast<std::size_t>(i) < classes.size())
            classes[static_cast<std::size_t>(i)] = zone;
        if (const std::optional<float> v = PixlerRatioOf(r, selector))
            return Reduced(rule, *v);
        return std::nullopt;
    });
}

void CurveEvaluation::MudWeightPoints(const Rule& rule, bool out)
{
    // A reference into the state, so the last accepted weight outlives this call and carries over
    // to the next band. The out weight is shared with the ECD, differential pressure and
    // d-exponent curves, which both read and renew it.
    float& held = out ? state_.mudWtOut : state_.mudWtIn;
    EachRecordPoint(
        [&](const RECORD& r, int32_t) -> std::optional<float> {
            const float weight = out ? r.mudWeightOut : r.mudWeightIn;
            // Tested before the range check, so an unrecorded foot draws 0 rather than the held
            // weight. Outgoing readings of 10.2, 3, -1 and 10.4 draw 10.2, 10.2, 0 and 10.4 when
            // the curve is not reduced.
            if (weight == kUnrecordedMudWeight)
                return 0.0f;
            const bool accepted =
                weight > kLightestMudWeight && (!out || weight < kHeaviestMudWeight);
            if (accepted)
                held = weight;
            return Reduced(rule, held);
        },
        true);
}

void CurveEvaluation::DifferentialPressurePoints()
{
    EachRecordPoint(
        [&](const RECORD& r, int32_t) -> std::optional<float> {
            float weight = r.mudWeightOut;
            if (weight == kUnrecordedMudWeight)
                return 0.0f;
            // Only a reading that is too light is replaced by the held weight. One of 25 or more
            // fails the next test and leaves the foot without a point.
            if (weight < kLightestMudWeight)
                weight = state_.mudWtOut;
            if (!(weight > kLightestMudWeight && weight < kHeaviestMudWeight))
                return std::nullopt;
            state_.mudWtOut = weight;
            const auto depth = static_cast<float>(r.depth);
            // Mud column pressure less water column pressure, in psi. At 10000 ft with 10 lb/gal
            // mud: 5200 - 4650 = 550.
            return weight * kPressureGradient * depth - kWaterGradient * depth;
        },
        true);
}

void CurveEvaluation::EcdPoints()
{
    if (!in_.ext)
        return;
    EachRecordPoint([&](const RECORD& r, int32_t i) -> std::optional<float> {
        const float weight = r.mudWeightOut;
        // An unrecorded weight of -1 fails this range test as well, so such a foot is worked out
        // with the last good weight.
        if (weight > kLightestMudWeight && weight < kHeaviestMudWeight)
            state_.mudWtOut = weight;
        return w_.ComputeEcd(in_.ext[i], state_.mudWtOut);
    });
}

void CurveEvaluation::RatePoints(const Rule& rule)
{
    using namespace ext_channel;
    if (!in_.ext)
        return;
    // Both curves need the speed in feet per hour, so a foot without a rate counts as 600 ft/h in
    // either.
    EachRatedFoot([&](const FootRate& rate, int32_t i) -> std::optional<float> {
        const RECORD& r = *rate.record;
        const extRecord& x = in_.ext[i];
        const float feetPerHour = 60 / RateOrQuickestOf(rate.minutesPerFoot);
        if (rule.derived == Derived::NormalisedTotalGas) {
            float hole = ExtChannel(x, ext_channel::kBitDiameter);
            if (hole == 0)
                hole = kUnknownHoleInches;
            float response = r.totalGasTestFactor;
            // Lifts a weak or missing test gas factor to 50; written as a negated test so that a
            // value that is not a number is lifted too.
            if (!(response >= kLeastTotalGasResponse))
                response = kLeastTotalGasResponse;
            const float gallonsPerMinute = ExtChannel(x, ext_channel::kBarrelsPerStroke) *
                                           ExtChannel(x, kPumpSpm) * kCurveGallonsPerBarrel;
            // Gas is scaled up by pump flow and down by the rock volume cut, which goes with hole
            // diameter squared times speed. Gas 100, response 50, 420 gal/min, a 7.875 in hole and
            // 60 ft/h give about 16.6.
            return Reduced(rule, 0.2f * 14.71f * (r.totalGas * response * 0.01f) *
                                     gallonsPerMinute / (hole * hole * feetPerHour));
        }
        int32_t rpm = StoredWholeOr(ExtChannel(x, kRotarySpeed), 0);
        if (static_cast<float>(rpm) < kMotorHelpedRpm)
            rpm = StoredWholeOr(static_cast<float>(rpm) + MotorRpmOf(x), 0);
        // The speed divides the result below, so a foot with no turning at all gets no point.
        if (rpm <= 0)
            return std::nullopt;
        // Feet per hour times 12 inches over 60 minutes is a fifth, hence the 5: the result is
        // inches per revolution. At 60 ft/h and 120 rpm it is 0.1.
        return Reduced(rule, feetPerHour / (5.0f * static_cast<float>(rpm)));
    });
}

void CurveEvaluation::DExponentPoints(const Rule& rule)
{
    using namespace ext_channel;
    if (!in_.ext)
        return;
    EachRatedFoot([&](const FootRate& rate, int32_t i) -> std::optional<float> {
        // A missing rate counts as 1 ft/h here, not as the 600 ft/h of the other rate curves.
        const float feetPerHour = rate.minutesPerFoot > 0 ? 60 / rate.minutesPerFoot : 1.0f;
        const extRecord& x = in_.ext[i];
        float rpm = ExtChannel(x, kRotarySpeed);
        if (ExtChannel(x, ext_channel::kMotorRevsPerGallon) > 0 && rpm < kMotorHelpedRpm)
            rpm += MotorRpmOf(x);
        // The mud weight is the one of the record that keeps the foot's rate.
        float mud = rate.record->mudWeightOut;
        // The held weight is renewed before the other inputs are tested, so a foot that draws
        // nothing can still pass its mud weight on to later feet.
        if (mud > kLightestDExponentMud && mud < kHeaviestMudWeight)
            state_.mudWtOut = mud;
        else
            mud = state_.mudWtOut;
        const float wob = ExtChannel(x, kWeightOnBit);
        const float bit = ExtChannel(x, ext_channel::kBitDiameter);
        // The exponent rests on logarithms of ratios of these inputs, so each must be above zero.
        // The held mud weight may still be 0 when no good one has been met.
        if (!(rpm > 0 && wob > 0 && feetPerHour > 0 && bit > 0 && mud > 0))
            return std::nullopt;
        // The factors bring the inputs to the units of the d-exponent formula: rpm to revolutions
        // per hour, and klb to 12 times pounds. For 120 rpm, 30 klb and an 8.5 in bit the
        // arguments are 7200, 360000 and 8500000.
        const double dc =
            w_.CorrectedDExponent(feetPerHour, 60.0 * rpm, 12000.0 * wob, mud, 1000000.0 * bit);
        return Reduced(rule, static_cast<float>(dc));
    });
}
