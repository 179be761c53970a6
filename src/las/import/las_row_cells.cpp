// The cells of a LAS data row as the mud-log and XRF imports read them.
#include <cfloat>
#include <cmath>

#include "curves/TextFieldParsers.h"
#include "las/import/MudlogImport.h"
#include "las/reading/LASHEADER.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// The LAS standard's null, taken when the header names none.
constexpr float kStandardLasNull = -999.25f;

} // namespace

LasRowCells::LasRowCells(const LASHEADER& header)
    : nullValue_(header.nullValue != 0 ? header.nullValue : kStandardLasNull)
{
}

void LasRowCells::TakeRow(std::string_view line) { SplitColumnFields(line, fields_); }

std::optional<float> LasRowCells::Cell(int32_t column, double minimum, double maximum)
{
    const auto index = static_cast<std::size_t>(column - 1);
    std::optional<double> value;
    if (column > 0 && index < fields_.size())
        value = ColumnFieldNumber(fields_[index]);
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

void ReportUnusableCells(int32_t count)
{
    if (count <= 0)
        return;
    ui::MessageBox(FormatText("%d values were NULL or out of range.\nTheir channels keep the "
                              "values they held before the import.",
                              count),
                   "Import");
}
