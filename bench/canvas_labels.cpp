// Labels a log letters again and again, as the horizontal view letters its depths, scale values
// and TVDs on every page it draws: 200 depths, each measured for its cell and drawn, right
// aligned in one font and centred in another, onto a window-sized image. A label measured before
// is not shaped again for its width; the time left is mostly its drawing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

constexpr int kLabels = 200;

void BM_CanvasDepthLabels(benchmark::State& state)
{
    std::vector<std::string> depths;
    for (int i = 0; i < kLabels; ++i)
        depths.push_back(std::to_string(10000 + 100 * i));
    const gfx::Font depthFont{"Arial", -13, 0, 0, 400};
    const gfx::Font tvdFont{"Arial", -11, 0, 0, 700};
    gfx::Bitmap image(1880, 840, gfx::kWhite);
    gfx::Canvas dc(image);
    dc.SetBkMode(gfx::BkMode::Transparent);
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            const int32_t x = 20 + 9 * i;
            const bool depth = i % 2 == 0;
            dc.SetFont(depth ? depthFont : tvdFont);
            dc.SetTextAlign(depth ? gfx::TextAlign{gfx::HAlign::Right, gfx::VAlign::Baseline}
                                  : gfx::TextAlign{gfx::HAlign::Center, gfx::VAlign::Top});
            benchmark::DoNotOptimize(dc.TextCell(x, 400, depths[std::size_t(i)]));
            dc.TextOut(x, 400, depths[std::size_t(i)]);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_CanvasDepthLabels)->Unit(benchmark::kMillisecond)->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
