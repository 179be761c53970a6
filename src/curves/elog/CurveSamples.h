#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "wellfile/records/CURVERECORD.h"
#include "wellfile/records/XRFRECORD.h"

// The depth and one value of each record a curve walk reads: a curve of the curve file, or the
// gamma of the XRF file. Record index i is the i-th record of the span.
class CurveSamples {
public:
    static CurveSamples Curve(std::span<const CURVERECORD> records, int curve)
    {
        return CurveSamples(records.data(), records.size(), sizeof(CURVERECORD),
                            offsetof(CURVERECORD, values),
                            offsetof(CURVERECORD, values) + sizeof(float) * static_cast<std::size_t>(curve));
    }
    static CurveSamples XrfGamma(std::span<const XRFRECORD> records)
    {
        return CurveSamples(records.data(), records.size(), sizeof(XRFRECORD),
                            offsetof(XRFRECORD, depth), offsetof(XRFRECORD, gammaRay));
    }

    int64_t Count() const { return static_cast<int64_t>(count_); }
    float Depth(int64_t i) const { return Read(i, depthAt_); }
    // A value no number holds (an unchecked record past the well's depth) reads as no reading.
    float Value(int64_t i) const
    {
        const float v = Read(i, valueAt_);
        return std::isfinite(v) ? v : 0.0f;
    }

private:
    CurveSamples(const void* first, std::size_t count, std::size_t stride, std::size_t depthAt,
                 std::size_t valueAt)
        : first_(static_cast<const std::byte*>(first)), count_(count), stride_(stride),
          depthAt_(depthAt), valueAt_(valueAt)
    {
    }

    // The records are packed: a float may stand at any byte.
    float Read(int64_t i, std::size_t at) const
    {
        float v = 0;
        std::memcpy(&v, first_ + static_cast<std::size_t>(i) * stride_ + at, sizeof v);
        return v;
    }

    const std::byte* first_;
    std::size_t count_;
    std::size_t stride_;
    std::size_t depthAt_;
    std::size_t valueAt_;
};
