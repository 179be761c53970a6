// The instruments' register maps.
#include "gasmon/link/ChannelMaps.h"

#include "gasmon/GasInstruments.h"

namespace {

// Turns the register words of a reply into four channels and the extra signals some instruments
// send. MapChannels picks the words by instrument type, and ApplyTypeRows then limits, scales or
// folds those channels in place, so it has to run second. Both read through Word, which gives 0
// for a word beyond the end of the reply.
constexpr float kNegativeOffset = 65535.0f;
constexpr float kLargestChromatographCount = 50000.0f;

float Word(std::span<const uint16_t> words, std::size_t n)
{
    return n < words.size() ? static_cast<float>(words[n]) : 0.0f;
}

// A value outside the limits becomes 0 and is not clamped: a count of 50001 gives 0, not 50000.
float WithinOrZero(float value, float low, float high)
{
    return value < low || value > high ? 0.0f : value;
}

} // namespace

std::array<float, 4> MapChannels(int32_t type, std::span<const uint16_t> words,
                                 const ChannelScales& scales)
{
    const auto& f = scales.factors;
    switch (type) {
    case gasinstrument::kAnalogTcp:
        return {Word(words, 0), Word(words, 2), Word(words, 1), Word(words, 3)};
    case gasinstrument::kSlave50: {
        // The third word stays unscaled; ApplyTypeRows reads the same word as the injection
        // status.
        std::array<float, 4> channels{Word(words, 0) * f[0], Word(words, 1) * f[1],
                                      Word(words, 2), Word(words, 3) * f[3]};
        for (float& channel : channels)
            if (channel < 0)
                channel = 0;
        return channels;
    }
    case gasinstrument::kChessel:
        return {Word(words, 0), Word(words, 1), Word(words, 4), Word(words, 6)};
    case gasinstrument::kNetworkChromatograph:
        return {Word(words, 0), Word(words, 3), 0, 0};
    default:
        return {Word(words, 0), Word(words, 2), Word(words, 4), Word(words, 6)};
    }
}

InstrumentSignals ApplyTypeRows(int32_t type, std::span<const uint16_t> words,
                                std::array<float, 4>& channels, const ChannelScales& scales)
{
    InstrumentSignals extras;
    const auto& f = scales.factors;
    if (type == gasinstrument::kNetworkChromatograph) {
        channels[0] = WithinOrZero(channels[0], 0, kLargestChromatographCount) * f[0] *
                      scales.hwAttenuator;
        channels[1] = WithinOrZero(channels[1], 0, kLargestChromatographCount) * f[1] *
                      scales.chromAttenuator;
        const float pulse = Word(words, 6);
        extras.depthPulseWord = pulse == 1 ? 1 : 0;
        extras.hasCo2 = true;
        // The limit applies after scaling: with a factor of 1, word 250 gives 2.5, while word
        // 20000 gives 200 and so 0.
        extras.co2 = WithinOrZero(Word(words, 9) * 0.01f * f[2], 0, 100);
        extras.injectionStatus = static_cast<int32_t>(Word(words, 12));
        // Returning here keeps these channels, already multiplied by their factors, out of the
        // full-scale folding below.
        return extras;
    }
    if (type == gasinstrument::kChessel) {
        extras.hasCo2 = true;
        // Here the limit applies to the raw word, before the factor.
        extras.co2 = WithinOrZero(Word(words, 4), 0, 100) * f[2] / scales.fullScale;
    }
    if (type == gasinstrument::kSlave50)
        extras.injectionStatus = static_cast<int32_t>(Word(words, 2));
    // Words at or above full scale stand for negative readings: with a full scale of 20000, word
    // 65000 becomes -535.
    for (float& channel : channels)
        if (channel >= scales.fullScale)
            channel -= kNegativeOffset;
    return extras;
}
