#pragma once

#include <cstdint>

// The register an instrument answers its range from; polled until the range is known.
inline constexpr uint16_t kRangeRegister = 2;
