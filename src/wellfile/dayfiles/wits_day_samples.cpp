// The WITS day file's samples: slots, stamps, a new day and the gaps of a feed.
#include "wellfile/dayfiles/WitsDayFile.h"

#include <vector>

namespace wits_day {

// 09:30:17 gives 5400 + 300 + 2 = 5702. The division drops the remainder, so seconds 12 to 17
// share that slot. The arguments are not checked for range.
int32_t SlotOf(int hour, int minute, int second)
{
    return hour * 600 + minute * 10 + second / 6;
}

void StampSample(WITSSAMPLE& s, const sys::SystemTime& now)
{
    s.day = now.day;
    s.month = now.month;
    s.yearSince2000 = static_cast<uint16_t>(now.year - 2000);
    s.hour = now.hour;
    s.minute = now.minute;
    // Rounds down to the start of the slot: 17 - 5 = 12.
    s.second = static_cast<uint16_t>(now.second - now.second % 6);
    s.slot = static_cast<uint16_t>(SlotOf(now.hour, now.minute, now.second));
}

std::vector<WITSSAMPLE> PreStampedDay(const sys::SystemTime& date)
{
    std::vector<WITSSAMPLE> day(kSamples);
    for (int32_t k = 0; k < kSamples; ++k) {
        WITSSAMPLE& s = day[static_cast<std::size_t>(k)];
        s.day = date.day;
        s.month = date.month;
        s.yearSince2000 = static_cast<uint16_t>(date.year - 2000);
        s.hour = static_cast<uint16_t>(k / 600);
        s.minute = static_cast<uint16_t>((k / 10) % 60);
        // Slot 5702 gives hour 9, minute 570 % 60 = 30 and second 6 x 3 = 18.
        s.second = static_cast<uint16_t>(6 * (k % 10 + 1));
        s.slot = static_cast<uint16_t>(k);
    }
    return day;
}

void FillSampleGaps(std::span<WITSSAMPLE> batch)
{
    // Written as i + 1 < size because size - 1 would wrap around for an empty batch.
    for (std::size_t i = 1; i + 1 < batch.size(); ++i) {
        const float before = batch[i - 1].holeDepth;
        const float hole = batch[i].holeDepth;
        const float after = batch[i + 1].holeDepth;
        // Only a single missing sample is filled: in depths 100, 0, 0, 101 each zero has a zero
        // beside it, so both stay.
        if (hole != 0 || !(before > 0) || !(after > 0))
            continue;
        batch[i] = batch[i - 1];
        const uint16_t previousSlot = batch[i - 1].slot;
        batch[i].slot = static_cast<uint16_t>(previousSlot + 1);
    }
}

} // namespace wits_day
