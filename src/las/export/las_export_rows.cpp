// The data rows of the standard LAS file: two rows per depth record, each with the rate of its own
// foot, the values of the record itself (what the log shows at its depth), the per-foot extended
// records, gas conversions and ratios, carried values, drilling values, rate averages, gamma and
// TVD.
#include <cmath>
#include <cstdlib>

#include "calc/CorrectedDExponent.h"
#include "calc/GroupRates.h"
#include "curves/elog/LoadedCurves.h"
#include "las/LasCurveSources.h"
#include "las/LasHost.h"
#include "las/LasLogFacts.h"
#include "las/export/LasExportRows.h"
#include "las/export/StandardLas.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/LithologyPercents.h"
#include "wellfile/records/LithologyText.h"
#include "wellfile/records/ShowLetters.h"
#include "wellfile/records/StoredNumber.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wits/laggedgas/RecordGasFields.h"

namespace las_export {
namespace {

constexpr std::size_t kQcValueOffset = 230;
constexpr uint16_t kTemperatureFromExtProfile = 17;
constexpr uint16_t kCuttingsSizeProfile = 19;
constexpr uint16_t kEcdProfile = 110;
constexpr double kPpmPerPercent = 10000;
constexpr double kMostRpm = 1000;
constexpr double kGammaCeiling = 3000;    // API; above it a gamma is a fault of the tool

// Lithology kinds of columns 11 to 38, in column order.
constexpr LithologyKind kLithologyColumnKinds[] = {
    lithology_kind::kAnhydrite,     lithology_kind::kChert,          lithology_kind::kLimestone,
    lithology_kind::kDolomite,      lithology_kind::kSandstone,      lithology_kind::kSilt,
    lithology_kind::kConglomerate,  lithology_kind::kShale,          lithology_kind::kCoal,
    lithology_kind::kSalt,          lithology_kind::kGranite,        lithology_kind::kGraniteWash,
    lithology_kind::kQuartzWash,    lithology_kind::kCarbonateWash,  lithology_kind::kBentonite,
    lithology_kind::kRedShale,      lithology_kind::kOrangeShale,    lithology_kind::kGreenShale,
    lithology_kind::kCarbonaceousShale, lithology_kind::kChalk,      lithology_kind::kVolcanics,
    lithology_kind::kCustom1,       lithology_kind::kCustom1 + 1,    lithology_kind::kCustom1 + 2,
    lithology_kind::kCustom1 + 3,   lithology_kind::kCustom1 + 4,    lithology_kind::kCustom6,
    lithology_kind::kCement,
};
constexpr int kFirstLithologyColumn = 11;

void Put(LasRow& row, int column, double value)
{
    row[static_cast<std::size_t>(column - 1)] = LasCell{value, false};
}

// A float of a file as a finite number; what is none reads 0.
double Finite(float value)
{
    return std::isfinite(value) ? static_cast<double>(value) : 0.0;
}

struct GasValues {
    double c[7] = {};                     // C1, C2, C3, IC4, NC4, IC5, NC5
    int32_t total = 0;
};

} // namespace

std::optional<float> RowFootRate(const RECORD& record, const RECORD* below, int rowPart)
{
    if (rowPart == 0)
        return record.drillRateDeepFoot;
    if (!below || int64_t{below->depth} != int64_t{record.depth} + kRecordSpacing)
        return std::nullopt;
    return below->drillRateShallowFoot;
}

// What the first row of a record works out and the second repeats.
struct LasRowWriter::RecordFacts {
    LithologyPercents lithology;
    int porosity = 0;
    int fluorescence = 0;
    int quality = 0;
    int cut = 0;
    LasCell tenFootRate;
};

LasRowWriter::LasRowWriter(LasHost& las, const LasExportRecords& input)
    : las_(las),
      w_(las.Store()),
      siteProfile_(las.Installed().InstalledSiteProfile()),
      hotWireTotal_(las.LogFacts().HotWireTotal()),
      in_(input)
{
    const int32_t firstRow = in_.printed > 0 ? in_.records[0].depth : 0;
    lastRowDepth_ = firstRow;
    gammaPosition_ = static_cast<int64_t>(firstRow) + w_.curveOption;
}

bool LasRowWriter::AppendRecordRows(int32_t k, std::string& out)
{
    const RECORD& v = in_.records[static_cast<std::size_t>(k)];
    RecordFacts facts;
    facts.lithology =
        ParseLithologyPercents(v, {false, w_.wellSettings.combineShalesInLas != 0});
    const bool numericShows = siteProfile_ == 8 || siteProfile_ == 31;
    facts.porosity = numericShows ? v.porosityCode : ShowLetterScore(v.porosityCode);
    facts.cut = numericShows ? v.cutCode : ShowLetterScore(v.cutCode);
    facts.fluorescence = v.fluorPercent;
    switch (v.fluorQuality) {
    case 't': facts.quality = 0; facts.fluorescence = 5; break;
    case 'p': facts.quality = 1; break;
    case 'f': facts.quality = 2; break;
    case 'g': facts.quality = 3; break;
    default: facts.quality = v.fluorPercent >= 1 ? 3 : 0; break;
    }
    if (numericShows && v.fluorPercent >= 1)
        facts.quality = 3;
    if ((w_.prefixedNamesPreset || siteProfile_ == kCuttingsSizeProfile) &&
        v.customData4 > 0)
        cuttingsSize_ = Finite(v.customData4);
    const int32_t depth = v.depth;
    if (k >= 5 && depth % 10 == 0) {
        int32_t groupSize = 0;
        facts.tenFootRate = {Finite(RateMeanOverGroup(&v - 4, groupSize, false)), false};
    }
    AppendRow(k, 0, facts, out);
    if (depth >= in_.to)
        return false;
    AppendRow(k, 1, facts, out);
    return true;
}

void LasRowWriter::AppendRow(int32_t k, int row, const RecordFacts& facts, std::string& out)
{
    const RECORD& v = in_.records[static_cast<std::size_t>(k)];
    const extRecord* x = rowIndex_ < in_.extRead ? &in_.ext[static_cast<std::size_t>(rowIndex_)]
                                                 : nullptr;
    ++rowIndex_;
    LasRow cells{};
    lastRowDepth_ = v.depth + row;
    Put(cells, 1, lastRowDepth_);
    AppendTvd(k, row, v, cells);
    const std::optional<float> footRate =
        RowFootRate(v, &in_.records[static_cast<std::size_t>(k) + 1], row);
    AppendRates(k, row, facts, footRate, cells);
    AppendGamma(v, cells);

    // The record's event: the first row tells connections, casing points and trips,
    // the second the other kind of connection.
    const uint16_t event = v.rigEvent;
    int eventCode = 0;
    if (row == 0)
        eventCode = event == 2 ? 1 : event == 3 ? 3 : (event == 4 || event == 5) ? 4 : 0;
    else
        eventCode = event == 1 ? 1 : 0;
    Put(cells, 39, eventCode);

    // Mud weights keep their last good value where the record holds none.
    float& lastOut = w_.depthFacts.lastMudWeightOut;
    if (v.mudWeightOut > 5 && v.mudWeightOut < 20)
        lastOut = v.mudWeightOut;
    Put(cells, 54, Finite(lastOut));
    if (v.mudWeightIn > 5 && v.mudWeightIn < 25) {
        mudWeightIn_ = v.mudWeightIn;
        w_.depthFacts.lastMudWeightIn = v.mudWeightIn;
    }
    Put(cells, 55, mudWeightIn_);

    AppendRecordCells(v, facts, cells);
    if (x) {
        AppendExtendedCells(*x, footRate, row, cells);
    } else {
        Put(cells, 69, Whole(wob_));
        Put(cells, 70, holeDiameter_);
        if (siteProfile_ == kTemperatureFromExtProfile)
            Put(cells, 61, temperature_);
        if (row == 0)
            ecd_ = LasCell{};
        cells[75] = ecd_;
    }
    const bool keepsCuttings =
        w_.prefixedNamesPreset || siteProfile_ == kCuttingsSizeProfile;
    Put(cells, 72, keepsCuttings ? cuttingsSize_ : 0.0);
    AppendLasRow(out, cells);
}

void LasRowWriter::AppendTvd(int32_t k, int row, const RECORD& v, LasRow& cells)
{
    const int32_t depth = in_.records[static_cast<std::size_t>(k)].depth;
    const int32_t rowDepth = depth + row;
    const bool interpolate = w_.wellSettings.interpolateTvdInLas != 0;
    if (row == 0 && v.surveyTvd > 0) {
        double tvd = Finite(v.surveyTvd);
        if (interpolate) {
            if (Whole(tvd) > depth)
                tvd = depth;
            lastTvd_ = tvd;
            tvdSlope_ = TvdSlopeFrom(k);
        }
        Put(cells, 2, tvd);
        Put(cells, 3, Finite(v.surveyInclination));
        Put(cells, 4, Finite(v.surveyAzimuth));
        Put(cells, 5, Finite(v.verticalSection));
        return;
    }
    if (!interpolate)
        return;
    double tvd = rowDepth;
    if (lastTvd_ > 0 && tvdSlope_ > 0) {
        tvd = lastTvd_ + tvdSlope_;
        // A vertical depth never lies below the measured depth of its row.
        if (Whole(tvd) > rowDepth)
            tvd = rowDepth;
    }
    lastTvd_ = tvd;
    // Past the last station no slope is known: the TVD is not guessed.
    if (tvdSlope_ != -1.0)
        Put(cells, 2, tvd);
}

double LasRowWriter::TvdSlopeFrom(int32_t i) const
{
    const RECORD& from = in_.records[static_cast<std::size_t>(i)];
    std::size_t j = static_cast<std::size_t>(i) + 1;
    while (j < in_.records.size() && in_.records[j].surveyTvd == 0 &&
           in_.records[j].depth < w_.currentDepth && in_.records[j].depth > 0)
        ++j;
    if (j >= in_.records.size())
        return -1.0;
    const RECORD& to = in_.records[j];
    if (to.depth == w_.currentDepth || to.depth == 0)
        return -1.0;
    double feet = static_cast<double>(to.depth) - from.depth;
    if (feet <= 0)
        feet = 1;
    const double slope = (Finite(to.surveyTvd) - Finite(from.surveyTvd)) / feet;
    return slope > 1 ? 0.0 : slope;
}

void LasRowWriter::AppendRates(int32_t k, int row, const RecordFacts& facts,
                              std::optional<float> footRate, LasRow& cells)
{
    const RECORD* printed = &in_.records[static_cast<std::size_t>(k)];
    if (footRate) {
        const double rate = Finite(*footRate);
        Put(cells, 6, rate);
        Put(cells, 7, RateToFeetPerHour(rate));
    }
    cells[7] = facts.tenFootRate;
    if (row == 0 && !facts.tenFootRate.null) {
        Put(cells, 9, 0.2 * (Finite(printed[-2].drillRateDeepFoot) +
                             Finite(printed[-1].drillRateShallowFoot) +
                             Finite(printed[-1].drillRateDeepFoot) +
                             Finite(printed[0].drillRateShallowFoot) +
                             Finite(printed[0].drillRateDeepFoot)));
    } else if (row == 1 && k >= 5 && (printed->depth + 1) % 5 == 0) {
        int32_t groupSize = 0;
        Put(cells, 9, Finite(RateMeanOverGroup(printed - 1, groupSize, true)));
    }
}

void LasRowWriter::AppendGamma(const RECORD& v, LasRow& cells)
{
    const LoadedCurves& loaded = las_.ElogCurves();
    if (!loaded.HasData())
        return;
    const ElogCurveData& curves = *loaded.Data();
    const int32_t last = curves.LastDepth();
    if (!(v.depth < last) || gammaPosition_ >= static_cast<int64_t>(curves.records.size()))
        return;
    // A shift above the curve file's first record reaches it a row at a time.
    if (gammaPosition_ < 0) {
        ++gammaPosition_;
        return;
    }
    const CURVERECORD& record = curves.records[static_cast<std::size_t>(gammaPosition_)];
    if (!(static_cast<float>(last) > record.values[curve_value::kDepth]))
        return;
    const float gamma = record.values[curve_value::kGamma];
    if (gamma > 0 && gamma <= kGammaCeiling)
        Put(cells, 10, gamma);
    ++gammaPosition_;
}

void LasRowWriter::AppendRecordCells(const RECORD& v, const RecordFacts& facts,
                                           LasRow& cells)
{
    int column = kFirstLithologyColumn;
    for (const LithologyKind kind : kLithologyColumnKinds)
        Put(cells, column++, facts.lithology.percent[static_cast<std::size_t>(kind)]);

    // Gases, in percent of their test gas where the file asks for percent or PPM.
    const float raw[7] = {v.c1, v.c2, v.c3, v.ic4, v.nc4, v.ic5, v.nc5};
    const float tests[7] = {v.gasTestFactors[0], v.gasTestFactors[1], v.gasTestFactors[2],
                            v.gasTestFactors[3], v.gasTestFactors[4], v.gasTestFactors[5],
                            v.nc5TestFactor};
    const bool ppm = in_.ppm;
    const bool divide = ppm || w_.wellSettings.chromatographPercent == 1 ||
                        (siteProfile_ == kTemperatureFromExtProfile &&
                         w_.wellSettings.alternateFormat == 0);
    double c[7] = {};
    for (int i = 0; i < 7; ++i) {
        c[i] = std::fabs(Finite(raw[i]));
        if (divide)
            c[i] /= tests[i] > 0 ? Finite(tests[i]) : 1.0;
        // The column is named PPM: every row is in it, the shallowest too.
        if (ppm)
            c[i] *= kPpmPerPercent;
    }
    // The column shows a whole number; the specific gravity divides by the sum as it stands.
    const double gasSum = hotWireTotal_ ? Whole(std::fabs(Finite(v.totalGas)))
                                          : c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
    const int32_t total = Whole(gasSum);
    if (w_.wellSettings.combineIc4Nc4) {
        c[3] += c[4];
        c[4] = 0;
    }
    for (int i = 0; i < 7; ++i)
        Put(cells, 40 + i, c[i]);
    Put(cells, 47, total);

    // Gas ratios.
    const double t = gasSum > 0 ? gasSum : 1;
    Put(cells, 63, 0.5537 * c[0] / t + 0.8939 * c[1] / t + 1.5219 * c[2] / t +
                       2.0061 * c[3] / t + 2.01 * c[4] / t + 2.487 * c[5] / t);
    const double heavy = c[2] + c[3] + c[4] + c[5];
    Put(cells, 65, (c[0] + c[1]) / (heavy > 0 ? heavy : 1));
    const double all = c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6];
    if (all > 0)
        wetnessRatio_ = 100 * (c[1] + c[2] + c[3] + c[4] + c[5] + c[6]) / all;
    Put(cells, 64, wetnessRatio_);
    if (std::fabs(c[2]) > 0)
        characterRatio_ = (std::fabs(c[3]) + std::fabs(c[4]) + std::fabs(c[5]) + std::fabs(c[6])) /
                          std::fabs(c[2]);
    Put(cells, 66, characterRatio_);
    if (c[0] > 0)
        oilIndicator_ = (c[2] + c[3] + c[4] + c[5] + c[6]) / c[0];
    Put(cells, 67, oilIndicator_);

    Put(cells, 48, Finite(v.co2));
    Put(cells, 49, facts.porosity);
    Put(cells, 50, facts.fluorescence);
    Put(cells, 51, facts.quality);
    Put(cells, 52, facts.cut);
    Put(cells, 53, v.flareLength);
    Put(cells, 60, v.hdcaPercent);
    if (siteProfile_ != kTemperatureFromExtProfile)
        Put(cells, 61, Finite(v.temperature));
    Put(cells, 62, Finite(v.carriedDrillValue));
    Put(cells, 71, v.slideFlag);
    Put(cells, 75, Finite(RecordFloatAt(v, kQcValueOffset)));
    Put(cells, 77, Finite(v.customData1));
    Put(cells, 78, Finite(v.customData2));
    Put(cells, 79, Finite(v.customData3));
    Put(cells, 80, Finite(v.customData4));
    Put(cells, 81, Finite(v.customData5));
}

void LasRowWriter::AppendExtendedCells(const extRecord& x, std::optional<float> footRate,
                                       int row, LasRow& cells)
{
    Put(cells, 56, Whole(ExtChannel(x, ext_channel::kGainLoss)));
    Put(cells, 57, Whole(ExtChannel(x, ext_channel::kFlow)));
    Put(cells, 58, Finite(ExtChannel(x, ext_channel::kItem0142)));
    Put(cells, 73, Whole(ExtChannel(x, ext_channel::kCasingPressure)));
    Put(cells, 74, Finite(ExtChannel(x, ext_channel::kSpecificEnergy)));

    if (siteProfile_ == kTemperatureFromExtProfile) {
        const float temperature = ExtChannel(x, ext_channel::kItems0835And0836);
        if (temperature > 0 && temperature < 600)
            temperature_ = temperature;
        Put(cells, 61, temperature_);
    }
    if (x.wob > 0 && x.wob < 150)
        wob_ = x.wob;
    Put(cells, 69, Whole(wob_));
    if (x.bitSize > 0)
        holeDiameter_ = Finite(x.bitSize);
    Put(cells, 70, holeDiameter_);

    // The surface rotary speed, with the mud motor's where a motor turns slower than 100 RPM.
    double rpm = Finite(ExtChannel(x, ext_channel::kRotarySpeed));
    const float revsPerGallon = ExtChannel(x, ext_channel::kMotorRevsPerGallon);
    if (revsPerGallon > 0 && rpm < 100)
        rpm += Finite(las_.CurveSources().MotorRpm(revsPerGallon, Whole(x.pumpStrokesPerMinute),
                                       Finite(x.pumpOutput)));
    if (rpm < 0 || rpm > kMostRpm)
        rpm = 0;
    const int32_t totalRpm = Whole(rpm);
    Put(cells, 68, totalRpm);

    // The corrected d-exponent needs the rate of the row's foot: a foot without one has none.
    double dxc = 0;
    const double mudOut = Finite(w_.depthFacts.lastMudWeightOut);
    if (footRate && totalRpm > 0 && Whole(wob_) > 0 && x.bitSize > 0 && mudOut > 0) {
        const double rate = Finite(*footRate);
        const double feetPerHour = rate > 0 ? 60.0 / rate : 1.0;
        dxc = CorrectedDExponent(feetPerHour, totalRpm * 60.0, Whole(wob_) * 12000.0, mudOut,
                                 Finite(x.bitSize) * 1000000.0,
                                 las_.LogFacts().EnteredMudWeightOut());
    }
    Put(cells, 59, dxc);

    if (row == 0) {
        ecd_ = LasCell{0, false};
        if (siteProfile_ == kEcdProfile && x.bitSize > 0)
            ecd_.value = las_.ExportEcd(x, w_.depthFacts.lastMudWeightOut);
    }
    cells[75] = ecd_;
}

} // namespace las_export
