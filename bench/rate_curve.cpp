// Drawing the rate curve of a full screen page: one-foot rates with wrapped off-scale runs and
// highlight shading, and the coarse rows with their group means.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/LogWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

constexpr int32_t kRateScreenWidth = 1920;
constexpr int32_t kRateScreenHeight = 1080;
constexpr int32_t kRateRows = 120;

// Rates that swing across the track and past its edge every few feet.
std::vector<RECORD> SwingingRates(int32_t count)
{
    std::vector<RECORD> records(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        RECORD& r = records[static_cast<std::size_t>(i)];
        r.depth = 5000 + 2 * i;
        r.drillRateShallowFoot = static_cast<float>(i % 7);
        r.drillRateDeepFoot = static_cast<float>((i * 3) % 8) * 0.5f;
        r.drillRateTwoFoot = (r.drillRateShallowFoot + r.drillRateDeepFoot) / 2;
        r.rateScaleCode = 1;
    }
    return records;
}

void BM_DrawRateCurve(benchmark::State& state)
{
    LogWindow window;
    window.screenWidth = kRateScreenWidth;
    window.screenHeight = kRateScreenHeight;
    window.siteProfile = 1;
    window.scaleMode = static_cast<int>(state.range(0));
    window.ApplyLogLayout(1, 0);
    window.InitColourTable(0);
    window.wellSettings.rateLineStyle = static_cast<int32_t>(state.range(1));
    window.wellSettings.rateHighlightBelow = 1.0f;
    std::vector<RECORD> records = SwingingRates(6 * kRateRows);
    gfx::Bitmap page(kRateScreenWidth, kRateScreenHeight, gfx::kWhite);
    gfx::Canvas dc(page);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            window.DrawRateCurve(dc, &records[6], kRateRows, window.rowHeight, window.logTopY, 0));
}
// Scale modes 1 and 3, blocked and point to point.
BENCHMARK(BM_DrawRateCurve)->ArgsProduct({{1, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
