// The component fractions of the custom link's chromatograph: each component's share of C1 to
// NC5, taken whenever a new C1 arrives.
#include <algorithm>

#include "acquisition/Acquisition.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int kCustomComponents = 7;
// A lone light component would be a whole share; it is held just below.
constexpr float kLoneComponentShare = 0.95f;
constexpr int kFirstHeavyComponent = 5;
constexpr std::size_t kFirstFurtherGas = 8;
constexpr std::size_t kLastFurtherGas = 12;

} // namespace

void CUSTWITS::UpdateGasFractions()
{
    Acquisition& acq = owner_;
    auto& g = gasValues;
    auto& f = componentFractions;
    if (ratioMode != 1) {
        acq.currentFootGas[1] = g[1];
        ++analysisCount;
        return;
    }
    float sum = 0;
    for (int i = 1; i <= kCustomComponents; ++i)
        sum += g[static_cast<std::size_t>(i)];
    if (sum == 0) {
        std::fill(f.begin() + 1, f.begin() + 1 + kCustomComponents, 0.0f);
        return;
    }
    acq.sameRatioFootCount = 0;
    if (acq.extraGas)
        for (std::size_t i = kFirstFurtherGas; i <= kLastFurtherGas; ++i)
            sum += g[i];
    sum = std::max(sum, 1.0f);
    if (g[1] > 1) {
        ++analysisCount;
        acq.currentFootGas[1] = g[1];
        f.fill(0);
        for (int i = 1; i <= kCustomComponents; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (i < kCustomComponents)
                gasRecord.components[i - 1] = g[at];
            else
                gasRecord.sampleTotalOrNc5 = g[at];
            f[at] = g[at] / sum;
            if (g[at] > 0 && f[at] >= 1 && i < kFirstHeavyComponent)
                f[at] = kLoneComponentShare;
        }
        if (!(f[2] > 0))
            std::fill(f.begin() + 3, f.begin() + 8, 0.0f);
        else if (!(f[3] > 0))
            std::fill(f.begin() + 4, f.begin() + 8, 0.0f);
        else if (!(f[4] > 0) && !(f[5] > 0))
            f[6] = f[7] = 0;
        // A further gas with no reading keeps a whole fraction.
        if (acq.extraGas)
            for (std::size_t i = kFirstFurtherGas; i <= kLastFurtherGas; ++i)
                f[i] = g[i] / sum == 0 ? 1.0f : g[i] / sum;
    }
    f[0] = 1;
}
