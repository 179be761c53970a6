// Which sample field each WITS chart item draws, and how gaps in the feed are filled.
#include "charts/wits/WitsCurveValues.h"

#include <algorithm>
#include <cmath>

namespace {

enum class FilledRecords {
    All,              // every record, the first one too
    NotFirst,         // the first record of the day stays as it is
    None,
};

// One sample field: read and written as a float; whole-number fields fill from any non-zero
// neighbour, decimal ones only from a positive one.
struct Field {
    float (*get)(const WITSSAMPLE&);
    void (*set)(WITSSAMPLE&, float);
    bool decimal;
    FilledRecords fill;
};

#define WITS_FIELD(member, type, decimal, fill)                                                   \
    Field                                                                                          \
    {                                                                                              \
        [](const WITSSAMPLE& s) { return static_cast<float>(s.member); },                          \
            [](WITSSAMPLE& s, float v) { s.member = static_cast<type>(v); }, decimal, fill         \
    }

const Field kWob = WITS_FIELD(weightOnBit, uint16_t, false, FilledRecords::NotFirst);
const Field kPumpPressure = WITS_FIELD(standpipePressure, uint16_t, false, FilledRecords::All);
const Field kRpm = WITS_FIELD(rotarySpeed, uint16_t, false, FilledRecords::All);
const Field kTorque = WITS_FIELD(torque, uint16_t, false, FilledRecords::All);
const Field kSpm[3] = {WITS_FIELD(pumpSpm[0], uint16_t, false, FilledRecords::All),
                       WITS_FIELD(pumpSpm[1], uint16_t, false, FilledRecords::All),
                       WITS_FIELD(pumpSpm[2], uint16_t, false, FilledRecords::All)};
const Field kFlowOut = WITS_FIELD(flowOut, uint16_t, false, FilledRecords::All);
const Field kPitVolume = WITS_FIELD(pitVolume, float, true, FilledRecords::All);
const Field kTotalGasField = WITS_FIELD(totalGas, float, true, FilledRecords::All);
const Field kRop = WITS_FIELD(ropFeetPerHour, float, true, FilledRecords::NotFirst);
const Field kBlockHeight = WITS_FIELD(blockPosition, int16_t, false, FilledRecords::NotFirst);
const Field kHookloadAverage = WITS_FIELD(hookload, float, true, FilledRecords::NotFirst);
// The chromatograph's value of the gas monitor, stored whole.
const Field kChromatograph = WITS_FIELD(gasMonitorExtra, uint16_t, false, FilledRecords::None);
const Field kMse = WITS_FIELD(item0141, float, true, FilledRecords::All);
const Field kWitsPercent = WITS_FIELD(goodReplyPercent, float, true, FilledRecords::All);
const Field kGainLoss = WITS_FIELD(pitVolumeChange, float, true, FilledRecords::NotFirst);
const Field kPipeVelocity = WITS_FIELD(item0143, float, true, FilledRecords::NotFirst);
const Field kMudRiserFlow = WITS_FIELD(item0142Profile23, float, true, FilledRecords::NotFirst);
const Field kMudWeightOut = WITS_FIELD(item0131, float, true, FilledRecords::NotFirst);
const Field kMudWeightIn = WITS_FIELD(item0132, float, true, FilledRecords::NotFirst);
const Field kMudTempIn = WITS_FIELD(item0134, float, true, FilledRecords::NotFirst);
const Field kMudTempOut = WITS_FIELD(item0133, float, true, FilledRecords::NotFirst);
const Field kFlowIn = WITS_FIELD(flowIn, float, true, FilledRecords::NotFirst);
const Field kHookloadMaximum = WITS_FIELD(hookloadMaximum, float, true, FilledRecords::NotFirst);

#undef WITS_FIELD

const Field* CurveFieldOf(WitsItem item)
{
    switch (item) {
    case WitsItem::Wob: return &kWob;
    case WitsItem::PumpPressure: return &kPumpPressure;
    case WitsItem::Rpm: return &kRpm;
    case WitsItem::Torque: return &kTorque;
    case WitsItem::Spm1: return &kSpm[0];
    case WitsItem::Spm2: return &kSpm[1];
    case WitsItem::Spm3: return &kSpm[2];
    case WitsItem::FlowOut: return &kFlowOut;
    case WitsItem::PitVolume: return &kPitVolume;
    case WitsItem::TotalGas: return &kTotalGasField;
    case WitsItem::RopMinutesPerFoot:
    case WitsItem::RopFeetPerHour: return &kRop;
    case WitsItem::BlockHeight: return &kBlockHeight;
    case WitsItem::HookloadAverage: return &kHookloadAverage;
    case WitsItem::Chromatograph: return &kChromatograph;
    case WitsItem::Mse: return &kMse;
    case WitsItem::WitsPercent: return &kWitsPercent;
    case WitsItem::GainLoss: return &kGainLoss;
    case WitsItem::PipeVelocity: return &kPipeVelocity;
    case WitsItem::MudRiserFlow: return &kMudRiserFlow;
    case WitsItem::MudWeightIn: return &kMudWeightIn;
    case WitsItem::MudWeightOut: return &kMudWeightOut;
    case WitsItem::MudTempIn: return &kMudTempIn;
    case WitsItem::MudTempOut: return &kMudTempOut;
    case WitsItem::FlowInGpm: return &kFlowIn;
    case WitsItem::HookloadMaximum: return &kHookloadMaximum;
    default: return nullptr;
    }
}

bool Fills(const Field& field, float value)
{
    return field.decimal ? value > 0 : value != 0;
}

// The field's value of record i, filled from the next record or the one after it when the
// record is a gap (its value is 0); the spare record past the day reads as 0.
// secondFallbackAllowed decides whether the one after the next may be taken.
template <class SecondFallback>
float FilledValue(std::span<WITSSAMPLE> records, std::size_t i, const Field& field,
                  SecondFallback secondFallbackAllowed, bool gap)
{
    WITSSAMPLE& s = records[i];
    const float value = field.get(s);
    if (!gap || field.fill == FilledRecords::None ||
        (field.fill == FilledRecords::NotFirst && i == 0))
        return value;
    const auto at = [&](std::size_t k) { return k < records.size() ? field.get(records[k]) : 0.0f; };
    float filled = at(i + 1);
    if (!Fills(field, filled))
        filled = secondFallbackAllowed(i + 2) ? at(i + 2) : value;
    field.set(s, filled);
    return filled;
}

} // namespace

namespace wits_curve {

std::vector<float> Values(std::span<WITSSAMPLE> records, int count, WitsItem item, float minimum)
{
    const std::size_t n = static_cast<std::size_t>(std::max(0, std::min<int>(count, static_cast<int>(records.size()))));
    std::vector<float> values(n, 0.0f);
    const auto always = [](std::size_t) { return true; };

    if (item == WitsItem::TotalSpm) {
        for (std::size_t i = 0; i < n; ++i) {
            float sum = 0;
            for (const Field& pump : kSpm)
                sum += FilledValue(records, i, pump, always, pump.get(records[i]) == 0);
            values[i] = sum;
        }
        return values;
    }
    if (item == WitsItem::Rpm)
        minimum = std::trunc(minimum);
    const Field* field = CurveFieldOf(item);
    if (field == nullptr) {
        // Items the day file does not carry are drawn at their zero.
        std::fill(values.begin(), values.end(), -minimum);
        return values;
    }
    const auto mudWeightOutPositive = [&](std::size_t k) {
        return k < records.size() && records[k].item0131 > 0;
    };
    for (std::size_t i = 0; i < n; ++i) {
        // The reply percent of a sample is a gap when the sample has no total gas.
        const bool gap = item == WitsItem::WitsPercent ? records[i].totalGas == 0
                                                       : field->get(records[i]) == 0;
        float value = item == WitsItem::MudWeightIn
                          ? FilledValue(records, i, *field, mudWeightOutPositive, gap)
                          : FilledValue(records, i, *field, always, gap);
        if (item == WitsItem::RopMinutesPerFoot)
            value /= 60;
        if (item == WitsItem::Chromatograph && value < 3)
            value = 0;
        values[i] = value - minimum;
    }
    return values;
}

} // namespace wits_curve
