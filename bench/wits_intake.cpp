// A received WITS text of about 1,000 bytes holding 60 drilling and gas items, taken in by the
// channel intake: every item, the end of the text and the completed sample, every fifth text
// writing its batch to the day file. The goal is under 1 % of the 200-ms drilling tick, 2 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DrillingBenchWell.h"
#include "gasmon/GasInstruments.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/outgoing/WITSBLOCK.h"

namespace {

// Six blocks of ten items: the drilling values and the gas of a rig feed in WITS gas mode.
constexpr std::array<const char*, 60> kItemCodes = {
    "0108", "0110", "0112", "0114", "0115", "0116", "0118", "0120", "0121", "0122",
    "0123", "0124", "0125", "0126", "0127", "0128", "0130", "0131", "0132", "0134",
    "0137", "0140", "0141", "0143", "0147", "0148", "0149", "0150", "0151", "0152",
    "0823", "0816", "0820", "0835", "1212", "1213", "1214", "1215", "1216", "1217",
    "1218", "1219", "1222", "1225", "1226", "1227", "1228", "0101", "0117", "0119",
    "0133", "0142", "0170", "0230", "0231", "0232", "0233", "0234", "0235", "0808"};

std::string DrillingAndGasText()
{
    std::string text;
    for (std::size_t block = 0; block < 6; ++block) {
        WITSBLOCK b;
        for (std::size_t item = 0; item < 10; ++item) {
            const std::string_view code = kItemCodes[block * 10 + item];
            const bool depth = code == "0108" || code == "0110" || code == "0808";
            b.Item(code, depth ? std::string("4999.5000") : FormatText("%.4f", 10000.0 + static_cast<double>(item)));
        }
        text += std::move(b).Close();
    }
    return text;
}

void BM_TakeSixtyItems(benchmark::State& state)
{
    DrillingBenchWell well("bench");
    LogWindow& w = well.window;
    w.witsFolder = well.folder;
    w.gasSystem = gasinstrument::kWitsGas;
    w.acquisition.useWitsGas = true;
    w.acquisition.useWitsDepth = 1;
    if (w.acquisition.SaveWitsSamples({}, "", true) != 1)
        std::abort();
    w.acquisition.witsLink = std::make_unique<Wits>(w);
    Wits& link = *w.acquisition.witsLink;
    link.RefreshAlarmLink();
    link.gasValueCount = 7;
    const std::string received = DrillingAndGasText();
    std::string buffer;
    for (auto _ : state) {
        buffer = received;
        link.StartTextIntake();
        link.ParseWitsText(buffer.data());
    }
    state.counters["bytes"] = static_cast<double>(received.size());
}
BENCHMARK(BM_TakeSixtyItems)->Unit(benchmark::kMicrosecond);

} // namespace
