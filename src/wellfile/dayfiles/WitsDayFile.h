// The WITS day file of six-second samples, as the WITS link writes it and the charts read it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sys/Clock.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"

// The WITS day file: 14400 samples, one per six seconds of a day, sample k at byte k x 208.
namespace wits_day {

constexpr int32_t kSamples = 14400;
constexpr int64_t kFileBytes = int64_t{kSamples} * int64_t{sizeof(WITSSAMPLE)};

// The slot of a time of day: hour x 600 + minute x 10 + second / 6.
int32_t SlotOf(int hour, int minute, int second);

// A sample's date, its time at the start of its six seconds, and its slot.
void StampSample(WITSSAMPLE& s, const sys::SystemTime& now);

// A new day file's samples, dated the given day, each slot stamped with its time: the second is
// the end of the slot's six seconds (6 to 60), every value 0.
std::vector<WITSSAMPLE> PreStampedDay(const sys::SystemTime& date);

// A sample without hole depth between two with one is taken as a gap in the feed: it becomes a
// copy of the sample before it, one slot later. The first and last samples stay as they are.
void FillSampleGaps(std::span<WITSSAMPLE> batch);

} // namespace wits_day
