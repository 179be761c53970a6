// The cells of a LAS data row as the mud-log and XRF imports read them.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "common/TextFieldParsers.h"
#include "las/import/MudlogImport.h"
#include "las/reading/LASHEADER.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// The LAS standard's null, taken when the header names none.
constexpr float kStandardLasNull = -999.25f;

} // namespace

// A header null of 0 counts as none named, so a cell reading 0 stays a valid value and -999.25 is
// the null instead.
LasRowCells::LasRowCells(const LASHEADER& header)
    : nullValue_(header.nullValue != 0 ? header.nullValue : kStandardLasNull)
{
}

void LasRowCells::TakeRow(std::string_view line) { SplitColumnFields(line, fields_); }

// Columns count from 1. A column of 0 or less, or one past the row's last field, leaves the value
// empty, and Usable then counts it as an unusable cell.
std::optional<float> LasRowCells::Cell(int32_t column, double minimum, double maximum)
{
    const auto index = static_cast<std::size_t>(column - 1);
    std::optional<double> value;
    if (column > 0 && index < fields_.size())
        value = ColumnFieldNumber(fields_[index]);
    return Usable(value, minimum, maximum);
}

// Both bounds are inclusive. Each refusal adds one to the running count that the import reports at
// its end, so a cell checked twice is counted twice.
std::optional<float> LasRowCells::Usable(std::optional<double> value, double minimum,
                                         double maximum)
{
    // Values are stored as floats: one a float cannot hold is out of range as well.
    if (!value || static_cast<float>(*value) == nullValue_ || *value < minimum ||
        *value > maximum || std::fabs(*value) > FLT_MAX) {
        ++unusable;
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

int32_t LasRowDepth(std::string_view line, int32_t deepest)
{
    return Whole(ParseColumnValue(line, 1, deepest, 0));
}

// Parses each row once into a flat table that holds only the columns asked for. Columns 5, 3, 5
// give column 1 slot 0, column 5 slot 1 and column 3 slot 2, so width_ is 3 and row r starts at
// number r * 3. The text behind the rows must outlive this object, because Decimals goes back to
// it.
LasColumnNumbers::LasColumnNumbers(std::span<const std::string_view> rows,
                                   std::span<const int32_t> columns)
    : rows_(rows)
{
    // No row has more cells than characters: a column beyond the longest row is in none.
    std::size_t longest = 1;
    for (const std::string_view row : rows)
        longest = std::max(longest, row.size());
    // Only columns some row could hold widen the table, so a wild column number in the map cannot
    // make it huge.
    std::size_t widest = 1;
    for (const int32_t column : columns)
        if (column > 0 && static_cast<std::size_t>(column) <= longest)
            widest = std::max(widest, static_cast<std::size_t>(column));
    slotOfColumn_.assign(widest + 1, -1);
    // The depth column takes slot 0 even when nobody asks for it, since DepthValue reads it for
    // every row.
    slotOfColumn_[1] = 0;
    width_ = 1;
    for (const int32_t column : columns) {
        const auto at = static_cast<std::size_t>(column);
        // A slot already given is kept, so a repeated column, or column 1 itself, adds no width.
        if (column > 0 && at <= widest && slotOfColumn_[at] < 0)
            slotOfColumn_[at] = static_cast<int32_t>(width_++);
    }

    constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
    numbers_.assign(rows.size() * width_, kNoNumber);
    double* out = numbers_.data();
    for (const std::string_view row : rows) {
        ReadColumnNumbers(row, slotOfColumn_, kNoNumber, out);
        out += width_;
    }
}

// Returns -1 for a column that was not asked for or lies beyond every row.
int32_t LasColumnNumbers::Slot(int32_t column) const
{
    if (column <= 0 || static_cast<std::size_t>(column) >= slotOfColumn_.size())
        return -1;
    return slotOfColumn_[static_cast<std::size_t>(column)];
}

int LasColumnNumbers::Decimals(std::size_t row, int32_t column) const
{
    if (!Number(row, column))
        return -1;
    return FieldNumberDecimals(rows_[row], column);
}

// The row is not checked here: it must be below the number of rows given to the constructor.
std::optional<double> LasColumnNumbers::Number(std::size_t row, int32_t column) const
{
    const int32_t slot = Slot(column);
    if (slot < 0)
        return std::nullopt;
    const double number = numbers_[row * width_ + static_cast<std::size_t>(slot)];
    // Only a cell that held no number is NaN: the reader takes finite numbers alone.
    if (std::isnan(number))
        return std::nullopt;
    return number;
}

double LasColumnNumbers::DepthValue(std::size_t row, int32_t deepest) const
{
    return BoundedFieldValue(Number(row, 1), deepest, 0);
}

int32_t LasColumnNumbers::Depth(std::size_t row, int32_t deepest) const
{
    return Whole(DepthValue(row, deepest));
}

void ReportUnusableCells(int32_t count)
{
    if (count <= 0)
        return;
    ui::MessageBox(FormatText("%d values were NULL or out of range.\nTheir channels keep the "
                              "values they held before the import.",
                              count),
                   "Import");
}
