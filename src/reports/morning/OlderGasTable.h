// reports/morning: the gas table of the older morning report form, one table for its column
// titles and its boxes so each title stands over its own column.
#pragma once

#include <array>

namespace older_gas_table {

// The total gas, C1, C2, C3, the two butanes (or C4 and C5) and the depth of the row's gas.
inline constexpr int kColumns = 7;
inline constexpr int kDepthColumn = kColumns - 1;

// The form's controls of one row of gas: its six cells and its "AT" depth (none on the
// background row). The row's label is its first cell's.
struct Row {
    std::array<int, kDepthColumn> cells;
    int depth;
};
inline constexpr std::array<Row, 4> kRows{{
    {{129, 130, 131, 132, 133, 155}, 0},
    {{134, 135, 136, 137, 138, 156}, 152},
    {{139, 140, 141, 142, 143, 157}, 161},
    {{144, 145, 146, 147, 148, 158}, 162},
}};

// The static over each column; the first is the form's gas heading.
inline constexpr std::array<int, kColumns> kTitleIds{160, 1601, 1602, 1603, 1604, 1605, 1606};

// The titles as the Hotwire and Combine IC4 And NC4 switches name the columns.
std::array<const char*, kColumns> Titles(bool hotwire, bool combinedButanes);

// True for a control of the table: a cell or a depth.
bool InTable(int id);

} // namespace older_gas_table
