// Pass 1 of the mud-log import: the rows' gases, custom channels and survey stations into the
// depth records, one record per row or group of rows as the file's step pairs them, and each
// row's rate into the foot it lies in.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "common/TextFieldParsers.h"
#include "las/import/MudlogImport.h"
#include "las/reading/LASHEADER.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/StoredNumber.h"

// Named, not anonymous: the program compiles in batches of files.
namespace mudlog_depth {

// A survey station is taken only this far below the last one the import took.
constexpr int32_t kSurveySpacingFeet = 26;
// Gas given in percent is stored in units of 0.01 %; ppm becomes units through the 1% test.
constexpr float kPercentToUnits = 100.0f;
constexpr float kPpmPerPercent = 0.0001f;
constexpr float kMinutesPerHour = 60.0f;

float RecordFloat(const RECORD& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof value);
    return value;
}

// Lines a record takes: one per two feet, so the finer the step the more lines; irregular rows
// give one record each.
std::size_t LinesPerRecord(float step)
{
    if (step >= 2)
        return 1;
    if (step >= 1)
        return 2;
    if (step >= 0.5f)
        return 4;
    return 1;
}

// Feet a row's rate stands for, down to the row's own: rows two feet apart or more are the only
// reading of both feet of their record.
int32_t FeetPerRateRow(float step) { return step >= 2 ? 2 : 1; }

// A rate as a row of the file gives it, and whether the file gives it in feet per hour.
struct RowRate {
    LasCellReading cell;
    bool perHour;
    float Minutes() const { return perHour ? kMinutesPerHour / cell.Value() : cell.Value(); }
};

class DepthPass {
public:
    DepthPass(const MudlogRows& rows, const LASHEADER& header, const IMPORTMAP& map,
              std::span<RECORD> records, MudlogCells cells)
        : rows_(rows), header_(header), records_(records), cells_(cells),
          rowChannels_(MappedChannels(DepthRowChannels(), map)),
          surveyChannels_(MappedChannels(SurveyChannels(), map)),
          ropColumn_(MappedColumn(map, kRopSlot)), tvdColumn_(MappedColumn(map, kTvdSlot))
    {
    }

    bool Run(std::vector<AcceptedSurvey>& surveys);

private:
    void StoreRow(RECORD& record, std::size_t line);
    void StoreGas(RECORD& record, const DepthChannel& channel, const LasCellReading& cell) const;
    void StoreSurvey(std::size_t j, std::size_t line, std::vector<AcceptedSurvey>& surveys);
    void StoreRates(std::size_t firstLine);
    void StoreFootRate(int32_t foot, const RowRate& rate);
    std::optional<RowRate> RateOfRow(std::size_t line);

    const MudlogRows& rows_;
    const LASHEADER& header_;
    std::span<RECORD> records_;
    MudlogCells cells_;
    std::vector<Mapped<DepthChannel>> rowChannels_;
    std::vector<Mapped<DepthChannel>> surveyChannels_;
    int32_t ropColumn_;
    int32_t tvdColumn_;
    int32_t lastSurveyDepth_ = 0;
};

bool DepthPass::Run(std::vector<AcceptedSurvey>& surveys)
{
    const std::span<const std::string_view> lines = rows_.lines;
    std::size_t i = 0;
    while (i < lines.size() && cells_.numbers.Depth(i, rows_.end) < rows_.start)
        ++i;
    if (i == lines.size() || records_.empty()) {
        ui::MessageBox("File Read  Error", "File Error ");
        return false;
    }
    if (ropColumn_ > 0)
        StoreRates(i);
    const std::size_t linesOn = LinesPerRecord(rows_.step);
    std::size_t j = 0;
    for (;;) {
        const int32_t rowDepth = cells_.numbers.Depth(i, rows_.end);
        // A row below the interval, or one whose depth is no number, ends the pass.
        if (rowDepth == 0)
            return true;
        while (j + 1 < records_.size() && records_[j].depth < rowDepth &&
               records_[j].depth < rows_.end)
            ++j;
        StoreRow(records_[j], i);
        if (tvdColumn_ > 0)
            StoreSurvey(j, i, surveys);

        i += linesOn;
        if (i >= lines.size())
            return true;
        if (rows_.step <= 0) {
            // Irregular rows: the next record is the one the next row's depth falls in.
            int32_t next = Whole(ParseFirstNumber(lines[i]));
            next += next % 2;
            while (j + 1 < records_.size() && next > records_[j].depth &&
                   records_[j].depth < rows_.end)
                ++j;
        } else {
            ++j;
        }
        // Irregular rows can leave the pass at the first record, which has none before it.
        if (j >= records_.size() || (j > 0 && records_[j - 1].depth >= rows_.end))
            return true;
    }
}

void DepthPass::StoreRow(RECORD& record, std::size_t line)
{
    for (const auto& [channel, column] : rowChannels_) {
        const std::optional<LasCellReading> cell =
            cells_.Cell(line, column, channel.minimum, channel.maximum);
        if (!cell)
            continue;
        if (channel.testFactor)
            StoreGas(record, channel, *cell);
        else
            (void)StoreCellValue(&record, channel.offset, cell->Value(), *cell,
                                 {.magnitude = channel.signedLabel});
    }
}

void DepthPass::StoreGas(RECORD& record, const DepthChannel& channel,
                         const LasCellReading& cell) const
{
    float value = cell.Value();
    double unitsPerCell = 1;              // what one of the cell's unit stores as
    if (header_.percentFlag != 0) {
        value *= kPercentToUnits;
        unitsPerCell *= kPercentToUnits;
    }
    if (header_.ppmFlag != 0) {
        // A detector never tested answers as one unit per percent, as the exports take it.
        float factor = RecordFloat(record, *channel.testFactor);
        if (!(factor > 0))
            factor = 1;
        value *= kPpmPerPercent * factor;
        unitsPerCell *= double{kPpmPerPercent} * factor;
    }
    (void)StoreCellValue(&record, channel.offset, value, cell,
                         {.scale = unitsPerCell, .magnitude = channel.signedLabel});
}

void DepthPass::StoreSurvey(std::size_t j, std::size_t line, std::vector<AcceptedSurvey>& surveys)
{
    RECORD& record = records_[j];
    const std::optional<LasCellReading> tvdCell =
        cells_.Cell(line, tvdColumn_, 0, kMaxSurveyFeet);
    if (!tvdCell || !(tvdCell->Value() > 0))
        return;
    const float tvd = tvdCell->Value();
    // A station the neighbouring records already hold, or one too close to the last, is the
    // same survey read again on a finer row.
    if (j > 0 && records_[j - 1].surveyTvd == tvd)
        return;
    if (j + 1 < records_.size() && records_[j + 1].surveyTvd == tvd)
        return;
    if (record.depth < lastSurveyDepth_ + kSurveySpacingFeet)
        return;
    (void)StoreCellValue(&record, offsetof(RECORD, surveyTvd), tvd, *tvdCell);
    // The station's measured depth is the row's; a TVD below it is a misreading of the MD.
    const LasCellReading md{cells_.numbers.DepthValue(line, rows_.end), kDecimalsUnread,
                            cells_.numbers.Row(line), 1};
    if (tvd > md.Value())
        (void)StoreCellValue(&record, offsetof(RECORD, surveyMd), tvd + 1, {tvd + 1.0, -1});
    else
        (void)StoreCellValue(&record, offsetof(RECORD, surveyMd), md.Value(), md);
    for (const auto& [channel, column] : surveyChannels_)
        if (const std::optional<LasCellReading> cell =
                cells_.Cell(line, column, channel.minimum, channel.maximum))
            (void)StoreCellValue(&record, channel.offset, cell->Value(), *cell);
    lastSurveyDepth_ = record.depth;
    surveys.push_back({record.depth, record.surveyTvd});
}

std::optional<RowRate> DepthPass::RateOfRow(std::size_t line)
{
    const std::optional<LasCellReading> rate = cells_.Cell(line, ropColumn_, 0, kMaxRopMinutes);
    // No rate is a missing rate: the record keeps the one it has.
    if (!rate || !(rate->Value() > 0))
        return std::nullopt;
    return RowRate{*rate, header_.ropFeetPerHourFlag != 0};
}

// Each row's rate goes to the foot it lies in (a row at 1000.5 lies in foot 1001), where drilling
// mode keeps that foot; of rows finer than a foot, the one at the foot's bottom comes last and
// counts. Feet above the interval keep their rates.
void DepthPass::StoreRates(std::size_t firstLine)
{
    const int32_t feetPerRow = FeetPerRateRow(rows_.step);
    for (std::size_t i = firstLine; i < rows_.lines.size(); ++i) {
        const double depth = cells_.numbers.DepthValue(i, rows_.end);
        // A row below the interval, or one whose depth is no number, ends the rates as it ends
        // the pass.
        if (!(depth > 0))
            return;
        const std::optional<RowRate> rate = RateOfRow(i);
        if (!rate)
            continue;
        const auto rowFoot = static_cast<int32_t>(std::ceil(depth));
        for (int32_t foot = std::max(rowFoot - feetPerRow + 1, rows_.start); foot <= rowFoot;
             ++foot)
            StoreFootRate(foot, *rate);
    }
}

// An even foot is its record's own (+8); an odd one is the first of the record below (+4).
void DepthPass::StoreFootRate(int32_t foot, const RowRate& rate)
{
    const int64_t first = records_.front().depth;
    const int64_t recordDepth = foot + (foot - first) % kRecordSpacing;
    const int64_t index = (recordDepth - first) / kRecordSpacing;
    if (index < 0 || index >= static_cast<int64_t>(records_.size()))
        return;
    RECORD& record = records_[static_cast<std::size_t>(index)];
    if (record.depth != recordDepth)
        return;
    const std::size_t field = foot == recordDepth ? offsetof(RECORD, drillRateDeepFoot)
                                                  : offsetof(RECORD, drillRateShallowFoot);
    // The two-foot rate was timed over both feet: it is the mean only of feet the file changed.
    if (StoreCellValue(&record, field, rate.Minutes(), rate.cell, {.perHour = rate.perHour}))
        record.drillRateTwoFoot = (record.drillRateShallowFoot + record.drillRateDeepFoot) * 0.5f;
}

} // namespace mudlog_depth

bool ImportDepthPass(const MudlogRows& rows, const LASHEADER& header, const IMPORTMAP& map,
                     std::span<RECORD> records, MudlogCells cells,
                     std::vector<AcceptedSurvey>& surveys)
{
    return mudlog_depth::DepthPass(rows, header, map, records, cells).Run(surveys);
}
