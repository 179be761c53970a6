#pragma once

#include <cstdint>
#include <optional>

#include "curves/custom/CustomCurveCatalogue.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

class CUSTOMDATA;
class LogWindow;
struct CUSTOMTRACKENTRY;
struct FITRECORD;
struct XRFRECORD;

// The records one curve's values are taken from: the depth record of feet 0 and 1 and the
// per-foot records of foot 0, each followed by the later ones.
struct CurveInputs {
    const RECORD* records = nullptr;
    const extRecord* ext = nullptr;
    const FITRECORD* fit = nullptr;
    const XRFRECORD* xrf = nullptr;
    int32_t n = 0;
};

// One evaluation of one curve of a custom track: the catalogue's rule of its id applied to the
// records, point by point, into the value list.
class CurveEvaluation {
public:
    CurveEvaluation(CUSTOMDATA& state, LogWindow& window, const CUSTOMTRACKENTRY& entry, int curve,
                    const CurveInputs& inputs, float* values);

    void Run();

private:
    // What a read value becomes under a rule's flags, worked out once for the curve.
    struct Finish {
        float minus = 0; // the scale minimum, for a reduced value
        float scale = 1; // the unit the label asks for
        bool clipped = false;
        bool whole = false;
        bool wobLimit = false;

        float operator()(float value) const;
    };
    Finish FinishOf(const custom_curve::Rule& rule) const;

    struct DepthWindow {
        double low = 0;
        double high = 0;
        bool Holds(float depth) const { return depth >= low && depth <= high; }
    };
    DepthWindow FitWindow(custom_curve::Limit window) const;

    const custom_curve::Rule& RuleOfId(uint16_t id) const;
    bool HasMassSpecData() const;

    // ---- Sources.
    void RecordPoints(const custom_curve::Rule& rule);
    void ExtPoints(const custom_curve::Rule& rule);
    void CurvePoints(const custom_curve::Rule& rule);
    void FitPoints(const custom_curve::Rule& rule);
    void XrfPoints(const custom_curve::Rule& rule);
    void DerivedPoints(const custom_curve::Rule& rule);

    // The record that covers a point's foot: point 2k is the foot at record k's depth, point
    // 2k + 1 the odd foot below it, which the next record covers. The odd foot below the last
    // record has none.
    const RECORD* RecordOfPoint(int32_t i) const;
    // Each point whose foot has a record gets value(record, i); nothing leaves the point. With
    // endOfLog the points stop at a record past the current depth or at depth 0.
    template <class PointValue>
    void EachRecordPoint(PointValue value, bool endOfLog = false);
    // One point per extended record that passes the rule's limit; nothing leaves the point.
    template <class PointValue>
    void EachExtPoint(const custom_curve::Rule& rule, PointValue value);
    bool ExtPointPasses(custom_curve::Limit limit, const extRecord& record) const;
    // The value of one extended-record point under the rule.
    static std::optional<float> ExtValue(const custom_curve::Rule& rule, const Finish& finish,
                                         const extRecord& record);
    float Reduced(const custom_curve::Rule& rule, float value) const;

    // The one-foot rate of a point's foot and the record that keeps it.
    struct FootRate {
        float minutesPerFoot = 0;
        const RECORD* record = nullptr;
    };
    // The record covering the point keeps its foot's rate: the foot at its depth at +8, the odd
    // foot above it at +4. A foot whose record is not there or not drilled yet has no rate.
    std::optional<FootRate> RateOfPoint(int32_t i) const;
    // Each point whose foot has a rate gets value(rate, i); nothing leaves the point.
    template <class FootValue>
    void EachRatedFoot(FootValue value);

    // ---- Derived values (custom_curve_derived.cpp).
    void PixlerPoints(const custom_curve::Rule& rule);
    void MudWeightPoints(const custom_curve::Rule& rule, bool out);
    void DifferentialPressurePoints();
    void EcdPoints();
    void RatePoints(const custom_curve::Rule& rule);
    void DExponentPoints(const custom_curve::Rule& rule);
    std::optional<float> GasValue(const custom_curve::Rule& rule, const RECORD& r) const;
    std::optional<float> RecordDerived(const custom_curve::Rule& rule, const RECORD& r) const;
    std::optional<float> ExtDerived(const custom_curve::Rule& rule, const extRecord& x) const;
    float MotorRpmOf(const extRecord& x) const;
    bool PastEndOfLog(const RECORD& next) const;
    // The twelve oxides of an XRF record, a sum of 0 or less counting as 1.
    static float OxideTotal(const XRFRECORD& record);

    CUSTOMDATA& state_;
    LogWindow& w_;
    const CUSTOMTRACKENTRY& entry_;
    uint16_t id_ = 0;
    float min_ = 0;
    bool labelPercent_ = false; // the curve's label holds %
    bool labelPpm_ = false;     // ... PPM in any case
    bool labelU_ = false;       // ... a U in any case
    CurveInputs in_;
    float* values_;
};

template <class PointValue>
void CurveEvaluation::EachRecordPoint(PointValue value, bool endOfLog)
{
    for (int32_t i = 0; i < in_.n; ++i) {
        const RECORD* record = RecordOfPoint(i);
        if (!record)
            continue;
        if (endOfLog && i > 0 && PastEndOfLog(*record))
            return;
        if (const std::optional<float> v = value(*record, i))
            values_[i] = *v;
    }
}

template <class FootValue>
void CurveEvaluation::EachRatedFoot(FootValue value)
{
    for (int32_t i = 0; i < in_.n; ++i)
        if (const std::optional<FootRate> rate = RateOfPoint(i))
            if (const std::optional<float> v = value(*rate, i))
                values_[i] = *v;
}

template <class PointValue>
void CurveEvaluation::EachExtPoint(const custom_curve::Rule& rule, PointValue value)
{
    if (!in_.ext)
        return;
    for (int32_t i = 0; i < in_.n; ++i) {
        const extRecord& x = in_.ext[i];
        if (!ExtPointPasses(rule.limit, x))
            continue;
        if (const std::optional<float> v = value(x, i))
            values_[i] = *v;
    }
}
