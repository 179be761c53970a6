#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One sample of an XRF import as the WITS senders take it: 340 bytes, the depth and then the
// element values.
#pragma pack(push, 1)
struct XRFSAMPLE {
    int32_t depth = 0;
    float values[24] = {};                // bytes 4 to 96
    uint8_t reserved100[240] = {};
};
#pragma pack(pop)

static_assert(sizeof(XRFSAMPLE) == 340);
static_assert(offsetof(XRFSAMPLE, values) == 4);

// The samples of the last XRF import, which the WITS links send one per poll. The XRF import
// fills it; sending the last sample empties it.
struct XrfQueue {
    static constexpr std::size_t kMaxSamples = 500;
    // One present flag per element item, 9090 to 9107.
    static constexpr int kFirstElementItem = 9090;
    static constexpr std::size_t kElementItems = 18;
    // The sample cell (1-based: values[cell - 1]) each element item sends, in item order.
    static constexpr std::array<int, kElementItems> kElementCells = {
        1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 18, 19, 20, 21, 22, 23, 24, 12};

    std::vector<XRFSAMPLE> samples;       // at most kMaxSamples
    int32_t next = 0;                     // index of the next sample to send
    bool filled = false;
    std::array<bool, kElementItems> present{};
    std::string blockText;                // the block of the sample sent last

    bool HasUnsent() const
    {
        return filled && next >= 0 && static_cast<std::size_t>(next) < samples.size();
    }
    void Clear() { *this = XrfQueue{}; }
};
