// The numbers of a LAS text's data rows that the mud-log import reads once: every chosen cell
// must read as the field reader reads that field on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "common/TextFieldParsers.h"
#include "las/import/MudlogImport.h"

namespace {

// The decimals a field's number is written with, counted from its text: the digits after its
// point up to the number's end; none for the exponent form.
int WrittenDecimals(std::string_view field)
{
    std::size_t end = field.find_first_not_of("+-0123456789.eE");
    field = field.substr(0, end);
    if (field.find_first_of("eE") != std::string_view::npos)
        return -1;
    const std::size_t point = field.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(field.size() - point - 1);
}

TEST(LasColumnNumbers, EveryChosenCellReadsAsItsFieldAlone)
{
    const std::vector<std::string_view> rows = {
        "1000.5, 45.2,,12",
        "  \t 1001\t\t6 ,7",
        "1002 12abc +2.5e1 nan inf 1e999 -999.25",
        ",7 8 9",
        "1004 1e5,2E-3\t+ -0 ++1 .5 12.250 7.",
        "",
        "abc 1 2",
        "1007",
        "-12 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4",
    };
    const std::vector<int32_t> chosen = {2, 3, 5, 6, 7, 8, 9, 40, INT32_MAX};
    const LasColumnNumbers numbers(rows, chosen);

    std::vector<std::string_view> fields;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SplitColumnFields(rows[row], fields);
        for (const int32_t column : {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 40, INT32_MAX}) {
            const bool isChosen = column == 1 || std::find(chosen.begin(), chosen.end(),
                                                           column) != chosen.end();
            const auto index = static_cast<std::size_t>(column) - 1;
            const std::optional<double> alone =
                isChosen && index < fields.size() ? ColumnFieldNumber(fields[index])
                                                  : std::nullopt;
            EXPECT_EQ(numbers.Number(row, column), alone)
                << "row \"" << rows[row] << "\" column " << column;
            EXPECT_EQ(numbers.Decimals(row, column),
                      alone ? WrittenDecimals(fields[index]) : -1)
                << "row \"" << rows[row] << "\" column " << column;
        }
        for (const int32_t deepest : {0, 1003, 5000})
            EXPECT_EQ(numbers.Depth(row, deepest), LasRowDepth(rows[row], deepest))
                << "row \"" << rows[row] << "\" deepest " << deepest;
    }
}

} // namespace
