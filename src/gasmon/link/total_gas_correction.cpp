// The total-gas corrections by table and by the SRI formula.
#include "gasmon/link/TotalGasCorrection.h"

#include <algorithm>

#include "wellfile/records/StoredNumber.h"

namespace {

// Derives a corrected hot wire value and its factor from the ratio of hot wire to test gas. Both
// functions keep no state and divide by testGas, so the caller must pass one that is not zero.
constexpr int32_t kLastSlot = 19;
constexpr float kRichRatio = 10.5f;
constexpr float kSmallestFactor = 0.01f;

} // namespace

CorrectedTotalGas CorrectByTable(float hotWire, float testGas,
                                 const std::array<float, 20>& factors, float extraSpan)
{
    CorrectedTotalGas result;
    const float percent = hotWire / testGas;
    // Clamping keeps the index inside the 20 factors: a ratio of 25 uses the last one.
    result.index = std::clamp(StoredWholeOr(percent, kLastSlot), 0, kLastSlot);
    result.factor = factors[static_cast<std::size_t>(result.index)];
    result.hotWire = std::min(result.factor * hotWire * extraSpan, 100.0f * testGas);
    return result;
}

CorrectedTotalGas CorrectBySriFormula(float hotWire, float testGas, float spanL, float spanK,
                                      int32_t siteProfile)
{
    const float l = spanL;
    const float k = spanK;
    const float f1 = l / 9;
    const float f2 = k / 40;
    const float ratio = hotWire / testGas;
    float factor = 1;
    if (ratio > 1 && ratio <= kRichRatio) {
        // At ratio 5, a span of 0.9 gives 1 - 4 * 0.1 = 0.6, and a span of 1.8 gives 1.8. At
        // exactly 1 only profile 35 corrects.
        if (l < 1)
            factor = 1 - (ratio - 1) * f1;
        else if (l > 1 || siteProfile == 35)
            factor = (ratio - 1) * f1 + 1;
    } else if (ratio > kRichRatio && k < 3) {
        // Profile 35 takes the channel 4 span where profile 17 takes the channel 3 span.
        const float base = siteProfile == 35 ? l : k;
        // For profile 17 with k = 2 and ratio 20.5 this gives 10 * 0.05 + 2 + 1 = 3.5.
        factor = base < 1 ? (1 - base) - (ratio - kRichRatio) * f2
                          : (ratio - kRichRatio) * f2 + base + 1;
        // The falling branch can drop below zero at high ratios; the floor keeps the factor
        // positive.
        factor = std::max(factor, kSmallestFactor);
    }
    CorrectedTotalGas result;
    result.factor = factor;
    result.hotWire = ratio > 1 ? std::max(factor * hotWire, 0.0f) : hotWire;
    return result;
}
