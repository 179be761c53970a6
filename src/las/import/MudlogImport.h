// las/import: how the mud-log and XRF imports read LAS rows into the well's records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/TextFieldParsers.h"
#include "las/import/IMPORTCFG.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

struct LASHEADER;

// The cells of one data row, each read as a number with the bounds of its destination. A cell
// that holds the LAS null, no number or a value out of bounds is not stored: it is counted, so
// that the import can say how many it left out.
class LasRowCells {
public:
    explicit LasRowCells(const LASHEADER& header);

    void TakeRow(std::string_view line);
    // The value of 1-based column `column` within minimum..maximum; nothing (counted) otherwise.
    std::optional<float> Cell(int32_t column, double minimum, double maximum);
    // A cell's number read before (nothing when it held none), checked as Cell checks it.
    std::optional<float> Usable(std::optional<double> number, double minimum, double maximum);
    int32_t unusable = 0;                 // cells left out so far

private:
    float nullValue_;
    std::vector<std::string_view> fields_;
};

// The depth of a data row in whole feet: its first column, 0 when that is no number from 0 to
// `deepest`.
int32_t LasRowDepth(std::string_view line, int32_t deepest);

// The numbers in chosen columns of every data row, each cell read once: the mud-log import's
// passes come back to a row's cells (its depth in both passes, its rate for two records).
class LasColumnNumbers {
public:
    // `columns` are 1-based; the first column, the depth, is always read.
    LasColumnNumbers(std::span<const std::string_view> rows, std::span<const int32_t> columns);

    // The number of 1-based column `column` of row `row`; nothing when the cell holds none, the
    // row has no such cell or the column was not chosen.
    std::optional<double> Number(std::size_t row, int32_t column) const;
    // The decimals that number was written with; -1 in exponent form or where Number has none.
    // Read from the row when asked: most cells never need them.
    int Decimals(std::size_t row, int32_t column) const;
    std::string_view Row(std::size_t row) const { return rows_[row]; }
    // The row's first column as LasRowDepth reads it, and that column's value before it is taken
    // to whole feet.
    int32_t Depth(std::size_t row, int32_t deepest) const;
    double DepthValue(std::size_t row, int32_t deepest) const;

private:
    std::vector<int32_t> slotOfColumn_; // by column: its place in a row's numbers, or -1
    std::size_t width_ = 0;
    std::vector<double> numbers_;       // row by row; NaN where a cell holds no number
    std::span<const std::string_view> rows_;
    int32_t Slot(int32_t column) const;
};

// Decimals of a cell not yet read from its row.
inline constexpr int kDecimalsUnread = -2;

// A cell's number and the decimals the file wrote it with (-1: in exponent form, or a value no
// cell gave; kDecimalsUnread: read from column `column` of `row` when asked).
struct LasCellReading {
    double number;
    int decimals;
    std::string_view row = {};
    int32_t column = 0;
    float Value() const { return static_cast<float>(number); }
    int Decimals() const
    {
        return decimals == kDecimalsUnread ? FieldNumberDecimals(row, column) : decimals;
    }
};

// How a record field's value is put in the unit of a cell: its sign (a gas's label mark)
// dropped, divided by `scale`, and minutes per foot made feet per hour.
struct FieldInFileUnit {
    double scale = 1;
    bool perHour = false;
    bool magnitude = false;
};

// Whether a field's value, put in the file's unit, is what a cell written with `decimals`
// decimals says: written at that precision it gives the cell's number; a whole-number cell also
// stands for the values it truncates, as whole-number columns are written. Never for a cell in
// exponent form.
bool RepeatsStoredValue(double fieldInFileUnit, double cell, int decimals);

// The one way the mud-log import writes a cell into a record: the float at `offset` takes
// `value` unless what it holds already repeats the cell at the cell's precision, so that a
// well's own file imported again leaves every value as the well holds it. True when it took it.
bool StoreCellValue(void* record, std::size_t offset, float value, const LasCellReading& cell,
                    const FieldInFileUnit& unit = {});

// No upper bound: any value a 32-bit float holds.
inline constexpr double kNoMaximum = 3.4e38;

// A channel of the depth record that a column feeds (byte offset of its float).
struct DepthChannel {
    int32_t slot;
    std::size_t offset;
    double maximum;
    double minimum = 0;
    // Chromatograph gases: the offset of the gas's own 1% test factor, for the ppm conversion.
    std::optional<std::size_t> testFactor = std::nullopt;
    // Gases keep a label mark in their sign, which no file writes.
    bool signedLabel = false;
};

// The destinations of pass 1 stored from every row; the survey channels stored with an accepted
// TVD; the rate and the TVD themselves.
std::span<const DepthChannel> DepthRowChannels();
std::span<const DepthChannel> SurveyChannels();
inline constexpr int32_t kRopSlot = 1;
inline constexpr double kMaxRopMinutes = 5000;
inline constexpr int32_t kTvdSlot = 11;
inline constexpr double kMaxSurveyFeet = 30000;

// A channel of the per-foot files that a column feeds: the extended record or, on a well with
// the mass-spectrometer file, its record.
struct FootChannel {
    enum class File : uint8_t { Extended, MassSpec };
    int32_t slot;
    File file;
    std::size_t offset;
    double maximum;
};

// The destinations of pass 2, as the well's mass-spectrometer option places them.
std::vector<FootChannel> FootChannels(bool massSpectrometer);

// A destination together with the LAS column that feeds it.
template <class Channel>
struct Mapped {
    Channel channel;
    int32_t column;
};

// The channels the map feeds, in table order.
template <class Channel>
std::vector<Mapped<Channel>> MappedChannels(std::span<const Channel> channels, const IMPORTMAP& map)
{
    std::vector<Mapped<Channel>> mapped;
    for (const Channel& channel : channels) {
        const int32_t column = map.columns[static_cast<std::size_t>(channel.slot)];
        if (column > 0)
            mapped.push_back({channel, column});
    }
    return mapped;
}

inline int32_t MappedColumn(const IMPORTMAP& map, int32_t slot)
{
    return map.columns[static_cast<std::size_t>(slot)];
}

// What both passes read: the interval the import covers and the data rows of the LAS text.
struct MudlogRows {
    std::span<const std::string_view> lines;
    int32_t start;
    int32_t end;
    float step;
};

// A survey station pass 1 accepted: the record's depth and its TVD.
struct AcceptedSurvey {
    int32_t depth;
    float tvd;
};

// The cells both passes read: the rows' numbers and the count of cells left out.
struct MudlogCells {
    const LasColumnNumbers& numbers;
    LasRowCells& checked;

    std::optional<LasCellReading> Cell(std::size_t row, int32_t column, double minimum,
                                       double maximum)
    {
        const std::optional<double> number = numbers.Number(row, column);
        if (!checked.Usable(number, minimum, maximum))
            return std::nullopt;
        return LasCellReading{*number, kDecimalsUnread, numbers.Row(row), column};
    }
};

// Pass 1: the depth records of the window (from the record of the interval's start) take the
// rows' rates, gases, custom channels and survey stations. The stations accepted, shallowest
// first. False when no row lies at or below the start (shown).
bool ImportDepthPass(const MudlogRows& rows, const LASHEADER& header, const IMPORTMAP& map,
                     std::span<RECORD> records, MudlogCells cells,
                     std::vector<AcceptedSurvey>& surveys);

// Pass 2: the extended records (and the mass-spectrometer records, when given) of the window
// from the interval's start foot take the rows' drilling and custom channels by foot. False
// when no row lies at or below the start (shown).
bool ImportFootPass(const MudlogRows& rows, const IMPORTMAP& map, bool massSpectrometer,
                    std::span<extRecord> extended, std::span<FITRECORD> massSpec,
                    MudlogCells cells);

// The message that tells how many cells were left out; none when all were stored.
void ReportUnusableCells(int32_t count);
