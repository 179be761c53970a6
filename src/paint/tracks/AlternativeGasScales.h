#pragma once

#include <cstdint>
#include <optional>

// The scales of the alternative gas layout, as offsets in pixels from a track's left edge.

// Total gas on total-gas scale type 1 to 8 over a 20-unit track of gasUnit pixels; tenfold gives
// the wrapped display of values past the track. None for a type outside the table.
std::optional<double> TotalGasOffset(int32_t type, double totalGas, int32_t gasUnit,
                                     bool tenfold);

// A component as a percentage of its 1 % test response on component scale type 1 to 5 over
// second-gas units of secondUnit pixels; none for a type outside the table.
std::optional<double> ComponentOffset(int32_t type, double percent, int32_t secondUnit);

// The same for site profile 136's components as read, on types 1 to 6 over the second track's
// width in pixels.
std::optional<double> RawComponentOffset(int32_t type, double value, int32_t trackWidth);
