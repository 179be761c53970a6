/*
 * Steps a zero-based record index without leaving its range.
 */
#include "dialogs/RecordPaging.h"

namespace {
constexpr int32_t kRecordPageStep = 5;
}

std::optional<int32_t> PagedRecord(int32_t current, int32_t count, int direction,
                                   bool controlHeld)
{
    if (direction < 0) {
        if (current <= 0)
            return std::nullopt;
        // Ctrl takes 6 to 1, but 5 only to 4.
        return current - (controlHeld && current > kRecordPageStep ? kRecordPageStep : 1);
    }
    if (current >= count - 1)
        return std::nullopt;
    // Of 10 records, Ctrl takes 4 to 9, but 5 only to 6.
    return current + (controlHeld && current < count - kRecordPageStep ? kRecordPageStep : 1);
}
