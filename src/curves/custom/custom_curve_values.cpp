// The values of one custom-track curve, one per foot: the catalogue's rule of the curve's id
// applied to the depth, extended, e-log curve, mass-spectrometer and XRF records of a band.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/CurveEvaluation.h"
#include "curves/elog/Curves.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/PackedField.h"
#include "wellfile/records/StoredNumber.h"

using custom_curve::Limit;
using custom_curve::Rule;
using custom_curve::Source;

namespace {

// The rules that differ by installation.
constexpr uint16_t kHaworthProfile = 21;
constexpr uint16_t kVariableChannelProfile = 110;
// A mass-spectrometer reading outside 0 .. this counts as none on the clipped channels.
constexpr float kLargestFitReading = 1000000;
// Tested after the minimum is taken off and the scale applied; a value outside 0 to 500 is drawn
// as 0.
constexpr float kLargestWob = 500;            // klb
// A reading at or above this leaves the foot without a point, rather than drawing a 0 as the
// weight-on-bit limit does.
constexpr float kHighestPumpPressure = 20000; // psi; above it the sensor is off scale
// The .dvx custom channels are drawn from this far below the .dvx's first foot, the gamma and the
// resistivity curves from this far below the well's.
constexpr int32_t kDvxSettlingFeet = 50;
// Added to the well's start depth only for rules with the CurveStart50 limit.
constexpr int32_t kCurveSettlingFeet = 50;

// Whether the label holds the text, whatever the case of its letters.
bool LabelHolds(std::string_view label, std::string_view lowerText)
{
    const auto equal = [](char a, char b) {
        // The casts matter: std::tolower is undefined for a negative char, which a label with
        // letters beyond ASCII can contain.
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    return std::search(label.begin(), label.end(), lowerText.begin(), lowerText.end(), equal) !=
           label.end();
}

} // namespace

// Checks the indices and the depth records, then evaluates one curve into values, which must have
// room for n floats. A return of 1 means the curve was evaluated, not that each foot got a value:
// feet skipped by the loops here keep what the caller put there. The extended, mass-spectrometer
// and XRF records may be null, and the sources that need them then draw nothing.
int CUSTOMDATA::ComputeCurvePoints(float* values, int32_t track, int32_t slot,
                                   const RECORD* records, const extRecord* extRecords,
                                   const FITRECORD* fitRecords, const XRFRECORD* xrfRecords,
                                   int32_t n)
{
    LogWindow& w = owner_;
    // A row without its depth record (the pop-up beyond the page) has nothing to show.
    if (!values || !records || n < 1 || track < 0 || track >= CUSTCHARTCFGEX::kTracks || slot < 0 ||
        slot >= CUSTOMTRACKENTRY::kCurves)
        return 0;
    const CurveInputs inputs{records, extRecords, fitRecords, xrfRecords, n};
    // The evaluation lives for this call only. Whatever must last from band to band, such as the
    // held mud weights and the Pixler zones, is written through to this CUSTOMDATA.
    CurveEvaluation(*this, w, drawTrack[static_cast<std::size_t>(track)], slot, inputs, values)
        .Run();
    return 1;
}

CurveEvaluation::CurveEvaluation(CUSTOMDATA& state, LogWindow& window,
                                 const CUSTOMTRACKENTRY& entry, int curve,
                                 const CurveInputs& inputs, float* values)
    : state_(state), w_(window), entry_(entry), id_(entry.Id[curve]), min_(entry.Min[curve]),
      in_(inputs), values_(values)
{
    // The label's units steer the scaling, so they are looked up once here and not again for each
    // foot.
    const std::string_view label = CurveLabel(entry, curve);
    labelPercent_ = LabelHolds(label, "%");
    labelPpm_ = LabelHolds(label, "ppm");
    labelU_ = LabelHolds(label, "u");
}

// Settles the rule once for the whole band, then hands it to the routine of its source. The five
// sources read from the depth record share RecordPoints, which tells them apart foot by foot.
void CurveEvaluation::Run()
{
    const Rule& rule = RuleOfId(id_);
    if (rule.Has(custom_curve::kMassSpecOff) && w_.features.massSpectrometer)
        return;
    switch (rule.source) {
    case Source::None: return;
    case Source::Record:
    case Source::RecordPair:
    case Source::RecordWord:
    case Source::RecordRatio:
    case Source::Gas: RecordPoints(rule); return;
    case Source::Ext: ExtPoints(rule); return;
    case Source::Curve: CurvePoints(rule); return;
    case Source::Fit: FitPoints(rule); return;
    case Source::Xrf: XrfPoints(rule); return;
    case Source::Derived: DerivedPoints(rule); return;
    }
}

// The first match wins: the rule of profile 21, then the one for mass-spectrometer data, then that
// of profile 110, then the usual rule. A special rule counts only if it writes something, so an
// entry without one falls through to the next.
const Rule& CurveEvaluation::RuleOfId(uint16_t id) const
{
    const custom_curve::Entry& entry = custom_curve::EntryOf(id);
    if (w_.siteProfile == kHaworthProfile && entry.profile21.Writes())
        return entry.profile21;
    if (HasMassSpecData() && entry.massSpecData.Writes())
        return entry.massSpecData;
    if (w_.siteProfile == kVariableChannelProfile && entry.profile110.Writes())
        return entry.profile110;
    return entry.rule;
}

// Having the instrument is not enough: there must be stored readings and records for this band.
// Otherwise the curve falls back to its other rules.
bool CurveEvaluation::HasMassSpecData() const
{
    return w_.features.massSpectrometer && state_.fitLastDepth > 0 && in_.fit;
}

float CurveEvaluation::Reduced(const Rule& rule, float value) const
{
    // A reduced curve is measured from the left edge of its scale: a value of 15 with a minimum of
    // 10 gives 5.
    return rule.Has(custom_curve::kReduced) ? value - min_ : value;
}

// Gathers the rule's flags and the label's units into one small object, so that the loops apply
// the same steps to each reading without testing the flags again.
CurveEvaluation::Finish CurveEvaluation::FinishOf(const Rule& rule) const
{
    using namespace custom_curve;
    Finish finish;
    finish.minus = rule.Has(kReduced) ? min_ : 0.0f;
    // Percent is tested first, so a label holding both "%" and "u" is scaled by 0.001 when the
    // rule allows percent scaling.
    if (rule.Has(kPercentThousandths) && labelPercent_)
        finish.scale = 0.001f;
    else if ((rule.Has(kUScaled) || rule.Has(kPercentThousandths)) && labelU_)
        finish.scale = 0.01f;
    // Multiplies the scale chosen above instead of replacing it, so both can apply to one curve.
    if (rule.Has(kPpmScaled) && labelPpm_)
        finish.scale *= 10000;
    finish.clipped = rule.Has(kClipped);
    finish.whole = rule.Has(kWhole);
    finish.wobLimit = rule.Has(kWobLimit);
    return finish;
}

float CurveEvaluation::Finish::operator()(float value) const
{
    // Clipping comes first because it judges the raw reading. The 0 it leaves still has the
    // minimum taken off below, so with a minimum of 10 it ends as -10 times the scale.
    if (clipped && !(value >= 0 && value <= kLargestFitReading))
        value = 0;
    if (whole)
        value = static_cast<float>(StoredWholeOr(value, 0));
    // The minimum is in the reading's own units and so must come off before scaling. With a
    // minimum of 1000 and a scale of 0.001, a reading of 5000 gives 4.
    value = (value - minus) * scale;
    if (wobLimit && !(value >= 0 && value <= kLargestWob))
        value = 0;
    return value;
}

void CurveEvaluation::RecordPoints(const Rule& rule)
{
    const Finish finish = FinishOf(rule);
    EachRecordPoint([&](const RECORD& r, int32_t i) -> std::optional<float> {
        switch (rule.source) {
        case Source::Record: return finish(PackedField<float>(r, rule.a));
        // A pair of one-foot fields: the odd foot above the record's depth, then the foot at it.
        case Source::RecordPair:
            // The rule keeps the odd foot's field in a and the even foot's in b, so neighbouring
            // points can read two fields of one record.
            return finish(PackedField<float>(r, i % 2 != 0 ? rule.a : rule.b));
        case Source::RecordWord: return finish(PackedField<uint16_t>(r, rule.a));
        case Source::RecordRatio: {
            const float divisor = PackedField<float>(r, rule.b);
            // A divisor that is zero, negative or not a number leaves the foot without a point.
            if (!(divisor > 0))
                return std::nullopt;
            return finish(PackedField<float>(r, rule.a) / divisor);
        }
        case Source::Gas: return GasValue(rule, r);
        default: return std::nullopt;
        }
    });
}

// Shows the gas in the units the label names. With a reading of 200 and a response of 100, a
// percent label gives 2, a ppm label 20000 and any other label the plain 200. The minimum comes
// off last, so it is in the label's units.
std::optional<float> CurveEvaluation::GasValue(const Rule& rule, const RECORD& r) const
{
    float value = std::fabs(PackedField<float>(r, rule.a));
    float response = PackedField<float>(r, rule.b);
    // Without a usable response the reading is divided by 1, so it passes unchanged instead of
    // dividing by zero.
    if (!(response > 0))
        response = 1;
    // A label in percent or parts per million shows the reading against the 1 % test gas.
    if (labelPercent_ || labelPpm_)
        value /= response;
    if (labelPpm_)
        value *= 10000;
    return Reduced(rule, value);
}

// Both limits are strict: with extStartDepth at 1000 the first depth to pass DvxStart lies beyond
// 1050. The other limits do not restrict extended records.
bool CurveEvaluation::ExtPointPasses(Limit limit, const extRecord& record) const
{
    const double depth = record.depth;
    switch (limit) {
    case Limit::AfterStart: return depth > w_.startDepth;
    case Limit::DvxStart: return depth > static_cast<double>(w_.extStartDepth) + kDvxSettlingFeet;
    default: return true;
    }
}

std::optional<float> CurveEvaluation::ExtValue(const Rule& rule, const Finish& finish,
                                               const extRecord& record)
{
    const float reading = ExtChannel(record, rule.a);
    // Judged on the raw reading, before any minimum or scale. The negated test drops a reading
    // that is not a number as well.
    if (rule.Has(custom_curve::kPressureLimit) && !(reading < kHighestPumpPressure))
        return std::nullopt;
    return finish(reading);
}

void CurveEvaluation::ExtPoints(const Rule& rule)
{
    const Finish finish = FinishOf(rule);
    EachExtPoint(rule, [&](const extRecord& x, int32_t) { return ExtValue(rule, finish, x); });
}

// Finds its records by number, taking the depth in feet as the index into the curve store, and
// leaves alone the feet whose record is absent or out of range.
void CurveEvaluation::CurvePoints(const Rule& rule)
{
    const Curves* store = w_.curves.get();
    if (!in_.ext || !store || !store->HasData())
        return;
    const auto recordAt = [&](int64_t number) -> const CURVERECORD* {
        // A shift can move the number above the first record or past the last one, so both ends
        // are checked here for all callers.
        if (number < 0 || number >= static_cast<int64_t>(store->records.size()))
            return nullptr;
        return &store->records[static_cast<std::size_t>(number)];
    };
    // Each point reads the curve record of its own foot, moved by the curve shift as the log's
    // curve tracks move it.
    const int64_t firstDepth = in_.records[0].depth;
    // Kept in 64 bits so that adding the shift and the point's index cannot overflow. A first
    // depth of 5000 with a shift of -3 starts at record 4997.
    const int64_t shifted = firstDepth + w_.curveOption;
    const int64_t unshifted = firstDepth;
    const auto curveEnd = static_cast<double>(store->LastDepth());
    double lowest = w_.startDepth;
    if (rule.limit == Limit::CurveStart50)
        lowest += kCurveSettlingFeet;
    const Finish finish = FinishOf(rule);
    for (int32_t i = 0; i < in_.n; ++i) {
        // Ends the whole curve at the first foot deeper than the last curve record, whatever the
        // limit of the rule.
        if (static_cast<double>(in_.ext[i].depth) > curveEnd)
            return;
        const CURVERECORD* tested = recordAt(shifted + i);
        // The depth test uses the shifted record even for a curve shown unshifted, so both records
        // must exist before the foot is drawn.
        const CURVERECORD* shown =
            rule.Has(custom_curve::kCurveUnshifted) ? recordAt(unshifted + i) : tested;
        if (!tested || !shown)
            continue;
        const double depth = tested->values[curve_value::kDepth];
        // The start depth itself is left out and the last depth is kept. Rules with the CurveEnd
        // limit skip this test and rely on the stop at the top of the loop.
        if (rule.limit != Limit::CurveEnd && !(depth <= curveEnd && depth > lowest))
            continue;
        values_[i] = finish(shown->values[rule.a]);
    }
}

// Starts from the well's start depth and the end of the mass-spectrometer data; FitW1 moves only
// the upper end of the hole section, FitW2 only the lower.
CurveEvaluation::DepthWindow CurveEvaluation::FitWindow(Limit window) const
{
    DepthWindow depths{static_cast<double>(w_.startDepth), static_cast<double>(w_.fitEndDepth)};
    if (window == Limit::FitW1)
        depths.low = w_.fitStartDepth;
    else if (window == Limit::FitW2)
        depths.high = w_.currentDepth;
    return depths;
}

void CurveEvaluation::FitPoints(const Rule& rule)
{
    if (!in_.fit)
        return;
    const DepthWindow window = FitWindow(rule.limit);
    const Finish finish = FinishOf(rule);
    // The fallback outside the window. Its offset is read from the extended record through
    // ExtValue, so a rule marked kUsualOutsideWindow needs a usual rule that names an extended
    // channel.
    const Rule& usual = custom_curve::EntryOf(id_).rule;
    const Finish usualFinish = FinishOf(usual);
    for (int32_t i = 0; i < in_.n; ++i) {
        const FITRECORD& record = in_.fit[i];
        if (!window.Holds(record.depth)) {
            // Without a fallback the first foot outside the window ends the curve, and the rest of
            // the band is not looked at.
            if (!rule.Has(custom_curve::kUsualOutsideWindow))
                return;
            // The usual rule brings its own limit and its own finish, since its flags and scaling
            // can differ from those of the mass-spectrometer rule.
            if (in_.ext && ExtPointPasses(usual.limit, in_.ext[i]))
                if (const std::optional<float> v = ExtValue(usual, usualFinish, in_.ext[i]))
                    values_[i] = *v;
            continue;
        }
        values_[i] = finish(PackedField<float>(record, rule.a));
    }
}

void CurveEvaluation::XrfPoints(const Rule& rule)
{
    if (!w_.features.xrf || !in_.xrf)
        return;
    const auto lastDepth = static_cast<float>(state_.xrfLastDepth);
    const Finish finish = FinishOf(rule);
    for (int32_t i = 0; i < in_.n; ++i) {
        const XRFRECORD& record = in_.xrf[i];
        const float depth = record.depth;
        // An empty record or the one at the last XRF depth ends the curve before its value is
        // read.
        if (depth == 0 || depth == lastDepth)
            return;
        float value = PackedField<float>(record, rule.a);
        // Percentages are taken only on tracks with fillAll set; otherwise the stored reading is
        // drawn. An oxide of 30 in a total of 60 becomes 50. This must come before the finish,
        // whose minimum then applies to the percentage.
        if (rule.derived == custom_curve::Derived::OxidePercent && entry_.fillAll)
            value = 100 * value / OxideTotal(record);
        values_[i] = finish(value);
    }
}
