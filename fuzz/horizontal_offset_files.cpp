// The horizontal view's target file ("FUZZ.trg") and an offset well's TVD gamma curve file
// ("FUZZ.dvc"), fed the same bytes; the first byte picks the curve's first record index, which
// may lie before the file, inside it or past its end.
#include "FuzzSupport.h"

#include <cmath>
#include <cstdlib>

#include "horizontal/tops/HorizontalOffsetData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::Prepare();
    const int32_t firstIndex = (static_cast<int32_t>(data[0]) - 64) * 2;
    ++data;
    --size;
    const std::string targets = fuzz::WriteInput("FUZZ.trg", data, size);
    (void)horizontal_tops::ReadTargetFile(targets);
    const std::string curve = fuzz::WriteInput("FUZZ.dvc", data, size);
    const horizontal_tops::CurveRead read = horizontal_tops::ReadCurveFile(curve, firstIndex);
    // What the painters turn into pixels must be a number.
    for (const horizontal_tops::CurveSample& sample : read.curve.samples)
        if (!std::isfinite(sample.gamma))
            std::abort();
    if (!std::isfinite(read.firstRecordKb))
        std::abort();
    return 0;
}
