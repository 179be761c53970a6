// The surface-lag delay line of the total gas.
#include "gasmon/analysis/SurfaceLagLine.h"

#include <algorithm>

namespace {

constexpr int32_t kShortestSeconds = 10;
constexpr int32_t kLongestSeconds = 600;

} // namespace

// Zero or less means no lag; other values are held to 10 .. 600, so 5 gives 10 and 900 gives 600.
int32_t SurfaceLagLine::ClampedSeconds(int32_t seconds)
{
    if (seconds <= 0)
        return 0;
    return std::clamp(seconds, kShortestSeconds, kLongestSeconds);
}

// The length is reset too, so it must be set again afterwards, as AutoGas::Start does through
// TakeStartSettings.
void SurfaceLagLine::Clear()
{
    entries_.fill(0);
    lengthSeconds_ = 0;
    writeIndex_ = 0;
    readIndex_ = 0;
    armed_ = false;
}

// While the stroke sum is below 1 readings are stored and returned unchanged; from 1 on the stored
// ones come back oldest first, then live readings again. Without advance the same entry is reused.
float SurfaceLagLine::Pass(float hotWire, float pumpStrokeSum, bool advance)
{
    const int32_t capacity = std::min(Capacity(), kEntries);
    if (pumpStrokeSum < 1)
        armed_ = true;
    if (armed_ && writeIndex_ < capacity) {
        // Stored as whole numbers: 12.7 comes back as 12.
        entries_[static_cast<std::size_t>(writeIndex_)] = static_cast<int32_t>(hotWire);
        if (advance)
            ++writeIndex_;
        if (writeIndex_ >= capacity)
            armed_ = false;
    }
    if (pumpStrokeSum >= 1 && writeIndex_ > 0 && readIndex_ < writeIndex_) {
        hotWire = static_cast<float>(entries_[static_cast<std::size_t>(readIndex_)]);
        if (advance)
            ++readIndex_;
        armed_ = false;
        if (readIndex_ >= writeIndex_) {
            readIndex_ = 0;
            writeIndex_ = 0;
        }
    }
    return hotWire;
}
