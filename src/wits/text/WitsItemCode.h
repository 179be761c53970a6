#pragma once

#include <cstddef>

// A WITS item is named by a four-digit code.
inline constexpr std::size_t kCodeLength = 4;
