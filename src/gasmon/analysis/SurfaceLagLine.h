#pragma once

#include <array>
#include <cstdint>

// The surface-lag delay line: while the pumps stand, total gas readings are recorded; once
// they run again the recorded readings are played back in place of the live ones, so the gas
// that waited in the surface lines is logged when it really arrives.
class SurfaceLagLine {
public:
    static constexpr int32_t kEntries = 500;

    // The settings file's surface lag time, taken as 0 or 10..600 seconds: a larger value would
    // run the line past its entries.
    static int32_t ClampedSeconds(int32_t seconds);
    void SetLength(int32_t seconds) { lengthSeconds_ = ClampedSeconds(seconds); }
    int32_t LengthSeconds() const { return lengthSeconds_; }
    // The line holds one reading per two seconds of lag.
    int32_t Capacity() const { return lengthSeconds_ / 2; }
    void Clear();

    // One good reply: records or plays back. `advance` is true on every eighth good reply,
    // when the indexes move on. Answers the total gas to use.
    float Pass(float hotWire, float pumpStrokeSum, bool advance);

    int32_t Stored() const { return writeIndex_; }
    int32_t ReadIndex() const { return readIndex_; }
    bool Recording() const { return armed_; }

private:
    std::array<int32_t, kEntries> entries_{};
    int32_t lengthSeconds_ = 0;
    int32_t writeIndex_ = 0;
    int32_t readIndex_ = 0;
    bool armed_ = false;
};
