#pragma once

#include <cstdint>
#include <optional>

#include "wellfile/companions/LAGTABLE.h"

// The longest lag time the logger can put in use, minutes (the Lag Time box's upper end).
inline constexpr float kLongestLagMinutes = 500;

// The lag time the logger last put in use while drilling, and the depth drilled then: it
// outlives a restart until a deeper record carries a lag time of its own.
struct KeptLagTime {
    float minutes = 0;
    int32_t depth = 0;
};

// The lag time kept in the table's spare bytes, only when this program wrote it there: its mark
// and check pass, the minutes lie in the Lag Time box's range (0 to 500) and the depth in a
// well's. Bytes an older program, another one or damage left there give nothing.
std::optional<KeptLagTime> KeptLagTimeOf(const LAGTABLE& table);
// Writes the lag time into the table's spare bytes with the program's mark and check.
void KeepLagTime(LAGTABLE& table, const KeptLagTime& kept);
