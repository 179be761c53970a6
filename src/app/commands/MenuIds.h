#pragma once

// Command ids of the menu items the menu rebuild makes and their commands read back.
inline constexpr int kFirstRecentId = 51927;  // the recent wells, in list order
inline constexpr int kRecentCount = 5;
inline constexpr int kFirstTopId = 18873;     // the formation-top jump items, by top index
inline constexpr int kMaxTopItems = 50;
