// Parsing a received WITS text of about 1,000 bytes holding 60 items; the goal is under 1 % of
// the 200-ms drilling tick, 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "wellfile/records/FormatText.h"
#include "wits/outgoing/WITSBLOCK.h"
#include "wits/text/WitsItemSink.h"

namespace {

class CountingSink final : public WitsItemSink {
public:
    void TakeWitsItem(const char*, const char* value, bool) override { items += value[0] != 0; }
    void FinishWitsText() override {}
    int items = 0;
};

// Six blocks of ten drilling items, as a rig system sends them between two polls.
std::string SixtyDrillingItemsText()
{
    std::string text;
    for (int block = 0; block < 6; ++block) {
        WITSBLOCK b;
        for (int item = 0; item < 10; ++item)
            b.Item(FormatText("01%02d", 8 + item), FormatText("%.3f", 10000.0 + block * 10 + item));
        text += std::move(b).Close();
    }
    return text;
}

void BM_ParseSixtyItems(benchmark::State& state)
{
    const std::string received = SixtyDrillingItemsText();
    std::string buffer;
    CountingSink sink;
    for (auto _ : state) {
        buffer = received;
        ParseWitsItems(buffer.data(), sink);
    }
    state.counters["bytes"] = static_cast<double>(received.size());
    state.counters["items"] =
        static_cast<double>(sink.items) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParseSixtyItems)->Unit(benchmark::kMicrosecond);

} // namespace
