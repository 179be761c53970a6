#pragma once

// On the one-inch log a row is five records.
inline constexpr int kOneInchRowRecords = 5;
