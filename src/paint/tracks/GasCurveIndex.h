#pragma once

// The gas curves in the order the gas track keeps them: total gas, then C1 to NC5.
namespace gas_curve {
inline constexpr int kC1 = 1;
inline constexpr int kIc4 = 4;
inline constexpr int kNc4 = 5;
inline constexpr int kIc5 = 6;
inline constexpr int kNc5 = 7;
} // namespace gas_curve
