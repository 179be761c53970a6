#pragma once

#include <cstdint>

// The WITS items of the gas components: C1, then C2 to NC5 in the six items after it.
inline constexpr int32_t kFirstComponentItem = 1212;
