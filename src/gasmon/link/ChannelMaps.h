// gasmon/link: the instrument connection and poll, reply decoding, channel maps, scaling, signals.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The instruments' register maps: which reply words carry the four analog channels and the
// instrument's other signals.

struct ChannelScales {
    std::array<float, 4> factors{1, 1, 1, 1}; // channel factors 1..4
    float hwAttenuator = 1;
    float chromAttenuator = 1;
    float fullScale = 20000;
};

// What the words of one reply carry besides the channels.
struct InstrumentSignals {
    bool hasCo2 = false;
    float co2 = 0;
    int32_t injectionStatus = 0;          // types 7 and 16
    int32_t depthPulseWord = 0;           // type 7
};

// Channels 1..4 as the type's map places them (type 16 already times its factors).
std::array<float, 4> MapChannels(int32_t type, std::span<const uint16_t> words,
                                 const ChannelScales& scales);
// The type 7 and type 1 rows, then the negative-reading rule of every type but 7: a count at
// or above the full scale is a negative reading, count - 65535.
InstrumentSignals ApplyTypeRows(int32_t type, std::span<const uint16_t> words,
                                std::array<float, 4>& channels, const ChannelScales& scales);
