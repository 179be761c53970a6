// The older morning report's gas table: the titles its switches give the columns.
#include "reports/morning/OlderGasTable.h"

#include <algorithm>

namespace older_gas_table {

std::array<const char*, kColumns> Titles(bool hotwire, bool combinedButanes)
{
    return {hotwire ? "TG" : "TOT",         "C1", "C2", "C3",
            combinedButanes ? "C4" : "IC4", combinedButanes ? "C5" : "NC4", "Depth"};
}

bool InTable(int id)
{
    return std::any_of(kRows.begin(), kRows.end(), [id](const Row& row) {
        return row.depth == id ||
               std::find(row.cells.begin(), row.cells.end(), id) != row.cells.end();
    });
}

} // namespace older_gas_table
