#pragma once

#include <cstdint>
#include <optional>

// The record a dialog's PREVIOUS (direction -1) or NEXT (+1) button moves to among count
// records: five at a time with Ctrl held while five remain that way, else one. Nothing at
// either end, where the dialog beeps and stays.
std::optional<int32_t> PagedRecord(int32_t current, int32_t count, int direction,
                                   bool controlHeld);
