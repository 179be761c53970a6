// The data rows of the standard LAS file: two rows per depth record, each with the rate of its own
// foot, the values of the record itself (what the log shows at its depth), the per-foot extended
// records, gas conversions and ratios, carried values, drilling values, rate averages, gamma and
// TVD.
#include <array>
#include <cmath>
#include <cstdlib>

#include "calc/CorrectedDExponent.h"
#include "calc/GroupRates.h"
#include "curvedata/LoadedCurves.h"
#include "las/LasCurveSources.h"
#include "las/LasHost.h"
#include "las/LasLogFacts.h"
#include "las/export/LasExportRows.h"
#include "las/export/LasRowValues.h"
#include "las/export/StandardLas.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/LithologyPercents.h"
#include "wellfile/records/LithologyText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/RecordGasFields.h"

namespace las_export {
namespace {

// Turns depth records into the text rows of the LAS data section, one row per foot.
// AppendRecordRows works out what the two rows of a record share, then AppendRow fills a row of
// cells by column number and appends it to the output. The writer carries state from row to row:
// its place in the extended records and the gamma curve, and the last good weights, temperature,
// bit size, ratios and TVD. Records must therefore come in depth order, once each. Within a row
// the mud weight is settled before the extended cells, which calculate with it.
constexpr std::size_t kQcValueOffset = 230;
// A higher speed is written as 0, not cut down to this limit, and so gets no d-exponent either.
constexpr double kMostRpm = 1000;
constexpr int kFirstLithologyColumn = 11;

// Columns count from 1 as in the curve lines. The false marks the cell as filled; a column that is
// never put keeps its default cell.
void Put(LasRow& row, int column, double value)
{
    row[static_cast<std::size_t>(column - 1)] = LasCell{value, false};
}

// A float of a file as a finite number; what is none reads 0.
double Finite(float value)
{
    return std::isfinite(value) ? static_cast<double>(value) : 0.0;
}

} // namespace

// A record holds the rates of the foot ending at its depth and of the foot above that. The second
// row lies one foot below the record, so its rate is the shallow foot of the next record.
std::optional<float> RowFootRate(const RECORD& record, const RECORD* below, int rowPart)
{
    if (rowPart == 0)
        return record.drillRateDeepFoot;
    // Across a gap in the records the next one describes another foot, so there is no rate. The
    // 64-bit sum cannot overflow near the largest depth.
    if (!below || int64_t{below->depth} != int64_t{record.depth} + kRecordSpacing)
        return std::nullopt;
    return below->drillRateShallowFoot;
}

// What the first row of a record works out and the second repeats.
struct LasRowWriter::RecordFacts {
    LithologyPercents lithology;
    las_values::LasShows shows;
    // Filled when the depth is a multiple of ten and enough records lie above; otherwise it stays
    // a default cell in both rows.
    LasCell tenFootRate;
};

LasRowWriter::LasRowWriter(LasHost& las, const LasExportRecords& input)
    : las_(las),
      w_(las.Store()),
      siteProfile_(las.Mode().InstalledSiteProfile()),
      hotWireTotal_(las.LogFacts().HotWireTotal()),
      in_(input)
{
    const int32_t firstRow = in_.printed > 0 ? in_.records[0].depth : 0;
    lastRowDepth_ = firstRow;
    // The first depth, shifted by curveOption, serves as the index into the curve records. A first
    // depth of 3 with a shift of -5 gives -2: two rows pass without gamma and the third reads
    // record 0.
    gammaPosition_ = static_cast<int64_t>(firstRow) + w_.curveOption;
}

// Returns false once the record's depth has reached in_.to; its second row, a foot deeper, is then
// not written.
bool LasRowWriter::AppendRecordRows(int32_t k, std::string& out)
{
    const RECORD& v = in_.records[static_cast<std::size_t>(k)];
    RecordFacts facts;
    facts.lithology =
        ParseLithologyPercents(v, {false, w_.wellSettings.combineShalesInLas != 0});
    facts.shows = las_values::ShowsOf(v, siteProfile_);
    // Taken before either row is written, so both show the new size; a record without one leaves
    // the earlier size standing.
    if (las_values::KeepsCuttingsSize(w_.prefixedNamesPreset, siteProfile_) && v.customData4 > 0)
        cuttingsSize_ = Finite(v.customData4);
    const int32_t depth = v.depth;
    // k >= 5 keeps the look back inside the records. At depth 1010, with records two feet apart,
    // the group starts at 1002, whose shallow foot is 1001. AppendRates relies on the same
    // condition for its five-foot rate.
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
    // Extended records are matched by count of rows written, not by depth, so the first must
    // belong to the first row. Past extRead the row falls back on carried values.
    const extRecord* x = rowIndex_ < in_.extRead ? &in_.ext[static_cast<std::size_t>(rowIndex_)]
                                                 : nullptr;
    ++rowIndex_;
    LasRow cells{};
    lastRowDepth_ = v.depth + row;
    Put(cells, 1, lastRowDepth_);
    AppendTvd(k, row, v, cells);
    // The address of the next record is taken for both rows, so in_.records must reach one past
    // the last record printed.
    const std::optional<float> footRate =
        RowFootRate(v, &in_.records[static_cast<std::size_t>(k) + 1], row);
    AppendRates(k, row, facts, footRate, cells);
    AppendGamma(v, cells);

    // The record's event: the first row tells connections, casing points and trips,
    // the second the other kind of connection.
    const uint16_t event = v.rigEvent;
    int eventCode = 0;
    // An event shows in one of the two rows: rigEvent 3 gives 3 and then 0, rigEvent 1 gives 0 and
    // then 1.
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
    // The column prints the writer's own mudWeightIn_; the depth facts are updated alongside it
    // but not read back here.
    if (v.mudWeightIn > 5 && v.mudWeightIn < 25) {
        mudWeightIn_ = v.mudWeightIn;
        w_.depthFacts.lastMudWeightIn = v.mudWeightIn;
    }
    Put(cells, 55, mudWeightIn_);

    AppendRecordCells(v, facts, cells);
    if (x) {
        AppendExtendedCells(*x, footRate, row, cells);
    } else {
        // Without an extended record the last weight on bit and hole diameter are repeated, while
        // columns such as flow and total RPM are left unfilled.
        Put(cells, 69, Whole(wob_));
        Put(cells, 70, holeDiameter_);
        if (siteProfile_ == las_values::kTemperatureFromExtProfile)
            Put(cells, 61, temperature_);
        if (row == 0)
            ecd_ = LasCell{};
        cells[75] = ecd_;
    }
    Put(cells, 72, las_values::KeepsCuttingsSize(w_.prefixedNamesPreset, siteProfile_)
                       ? cuttingsSize_
                       : 0.0);
    AppendLasRow(out, cells);
}

// A station's own values go into the first row of its record. Other rows get a TVD only when
// interpolation is on, by adding the slope once per row: from TVD 990 at 1000 ft with slope 0.9,
// the row at 1001 reads 990.9 and the one at 1002 reads 991.8.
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
    // Without a usable slope the hole is taken as vertical and the TVD equals the row's depth.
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

// Gives the TVD gained per foot up to the next station: 990 at 1000 ft and 1080 at 1100 ft make 90
// / 100 = 0.9. It returns -1 when the search runs out or stops at the current depth or an empty
// record.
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
    // A TVD cannot grow faster than the measured depth. Such a slope becomes 0, which AppendTvd
    // treats as a vertical hole.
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
        // The five feet ending at this depth: for 1010 they are 1006 to 1010, spread over three
        // records.
        Put(cells, 9, 0.2 * (Finite(printed[-2].drillRateDeepFoot) +
                             Finite(printed[-1].drillRateShallowFoot) +
                             Finite(printed[-1].drillRateDeepFoot) +
                             Finite(printed[0].drillRateShallowFoot) +
                             Finite(printed[0].drillRateDeepFoot)));
    } else if (row == 1 && k >= 5 && (printed->depth + 1) % 5 == 0) {
        // With even depths this is the row ending in 5: record 1004 gives row 1005, and its group
        // starts one record back at 1002.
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
    // Returns without moving the position, as the curve has nothing more for this depth or any
    // deeper one.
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
    // A reading out of range leaves the cell unfilled, but the position still moves on so that
    // later rows stay matched to their depths.
    if (las_values::GammaInRange(gamma))
        Put(cells, 10, gamma);
    ++gammaPosition_;
}

void LasRowWriter::AppendRecordCells(const RECORD& v, const RecordFacts& facts,
                                           LasRow& cells)
{
    // StandardLithologyKind sets which percentage lands in which column, so its order has to agree
    // with the curve lines.
    for (std::size_t k = 0; k < las_values::kLasLithologyCount; ++k)
        Put(cells, kFirstLithologyColumn + static_cast<int>(k),
            facts.lithology.percent[static_cast<std::size_t>(las_values::StandardLithologyKind(k))]);

    // Gases, in percent of their test gas where the file asks for percent or PPM.
    const bool divide = in_.ppm || w_.wellSettings.chromatographPercent == 1 ||
                        (siteProfile_ == las_values::kTemperatureFromExtProfile &&
                         w_.wellSettings.alternateFormat == 0);
    // The column is named PPM: every row is in it, the shallowest too.
    las_values::LasGases gases =
        las_values::ConvertedGases(v, {divide, divide, in_.ppm, hotWireTotal_});
    // A reference into gases, so combining also changes what the ratios below are worked out from.
    // IC4 of 0.2 and NC4 of 0.3 give 0.5 in column 43 and 0 in column 44.
    std::array<double, 7>& c = gases.c;
    if (w_.wellSettings.combineIc4Nc4) {
        c[3] += c[4];
        c[4] = 0;
    }
    for (int i = 0; i < 7; ++i)
        Put(cells, 40 + i, c[static_cast<std::size_t>(i)]);
    Put(cells, 47, Whole(gases.total));

    // Gas ratios; where one has no divisor the file repeats the last it wrote.
    const las_values::GasRatios ratios = las_values::RatiosOf(c, gases.total);
    Put(cells, 63, ratios.specificGravity);
    Put(cells, 65, ratios.balance);
    wetnessRatio_ = ratios.wetness.value_or(wetnessRatio_);
    Put(cells, 64, wetnessRatio_);
    characterRatio_ = ratios.character.value_or(characterRatio_);
    Put(cells, 66, characterRatio_);
    oilIndicator_ = ratios.oilIndicator.value_or(oilIndicator_);
    Put(cells, 67, oilIndicator_);

    Put(cells, 48, Finite(v.co2));
    Put(cells, 49, facts.shows.porosity);
    Put(cells, 50, facts.shows.fluorescence);
    Put(cells, 51, facts.shows.quality);
    Put(cells, 52, facts.shows.cut);
    Put(cells, 53, v.flareLength);
    Put(cells, 60, v.hdcaPercent);
    // For the other profile the column is filled from the extended record or the carried
    // temperature.
    if (siteProfile_ != las_values::kTemperatureFromExtProfile)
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

    if (siteProfile_ == las_values::kTemperatureFromExtProfile) {
        const float temperature = ExtChannel(x, ext_channel::kItems0835And0836);
        // Both limits are excluded, and a reading outside them leaves the last good temperature in
        // place.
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
    // The motor is added before the range check below, so the limit applies to the sum.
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
    // Weight on bit and mud weight may be carried ones, but the bit size must be in this row's own
    // record. Where a condition fails the column reads 0.
    if (footRate && totalRpm > 0 && Whole(wob_) > 0 && x.bitSize > 0 && mudOut > 0) {
        const double feetPerHour = las_values::DExponentFeetPerHour(Finite(*footRate));
        // The usual d-exponent factors: 120 RPM becomes 7200, a weight of 20 thousand pounds
        // becomes 240000 (12 times 1000 per unit), and an 8.5 inch bit 8500000.
        dxc = CorrectedDExponent(feetPerHour, totalRpm * 60.0, Whole(wob_) * 12000.0, mudOut,
                                 Finite(x.bitSize) * 1000000.0,
                                 las_.LogFacts().EnteredMudWeightOut());
    }
    Put(cells, 59, dxc);

    // Worked out once per record and repeated in the second row. For other profiles, or without a
    // bit size, it is a filled 0.
    if (row == 0) {
        ecd_ = LasCell{0, false};
        if (siteProfile_ == las_values::kEcdProfile && x.bitSize > 0)
            ecd_.value = las_.ExportEcd(x, w_.depthFacts.lastMudWeightOut);
    }
    cells[75] = ecd_;
}

} // namespace las_export
