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

TEST(LasColumnNumbers, EveryChosenCellReadsAsItsFieldAlone)
{
    const std::vector<std::string_view> rows = {
        "1000.5, 45.2,,12",
        "  \t 1001\t\t6 ,7",
        "1002 12abc +2.5e1 nan inf 1e999 -999.25",
        ",7 8 9",
        "1004 1e5,2E-3\t+ -0 ++1 .5",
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
        }
        for (const int32_t deepest : {0, 1003, 5000})
            EXPECT_EQ(numbers.Depth(row, deepest), LasRowDepth(rows[row], deepest))
                << "row \"" << rows[row] << "\" deepest " << deepest;
    }
}

} // namespace
