// The custom WITS link's mass spectrometer: a 700-byte text taken in and stored at the next lag
// depth (two per-foot records read and written back, the well's 4,000 records reloaded every
// 100 ft) beside a plain read and write of the same 1,244 bytes (goal: within 3 times, and under
// 1 % of the 200-ms tick).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "wellfile/records/FITRECORD.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int32_t kMassSpecBenchStart = 1000;
constexpr int kMassSpecBenchFeet = 4000;
constexpr int64_t kMassSpecBenchTexts = 2000;

// A mass spectrometer's reply of 700 bytes with every item of its table once.
std::string MassSpecText()
{
    std::string text = "&&\r\n";
    const int items[] = {140,  1212, 1213, 1214, 1215, 1217, 1224, 1225, 1226, 1227, 1228,
                         1222, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009,
                         5010, 5011, 5012, 5013, 5014, 5015, 5016, 5018, 5019, 5020, 5021,
                         5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032,
                         5033, 5034, 5035, 5036, 5037, 5038, 5039, 5040, 5041, 5042, 5043};
    for (const int item : items) {
        char line[16];
        std::snprintf(line, sizeof line, "%04d%.2f\r\n", item, item * 0.5);
        text += line;
    }
    text.resize(700 - 4, ' ');
    return text + "!!\r\n";
}

std::string MakeFitFile(const std::string& path)
{
    const std::vector<char> bytes(kMassSpecBenchFeet * sizeof(FITRECORD), 0);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::close(fd);
    return path;
}

void BM_MassSpecTextTakenAndStored(benchmark::State& state)
{
    const SilentMessages silent;
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    window.startDepth = kMassSpecBenchStart;
    // The link loads the well's mass-spectrometer records first and again every 100 ft.
    window.currentDepth = kMassSpecBenchStart + kMassSpecBenchFeet;
    window.fitStartDepth = kMassSpecBenchStart;
    window.fitEndDepth = window.currentDepth;
    window.fitPath = MakeFitFile(MakeBenchFolder() + "bench.fit");
    window.acquisition.driller = std::make_unique<Driller>();
    CUSTWITS link(window);
    link.massSpectrometer = true;
    const std::string reply = MassSpecText();
    int32_t lagDepth = kMassSpecBenchStart + 60;
    for (auto _ : state) {
        std::string text = reply;
        link.ParseWitsText(text);
        window.acquisition.driller->lagDepth = lagDepth++;
        benchmark::DoNotOptimize(link.StoreCustomData());
    }
    window.acquisition.driller.reset();
}
BENCHMARK(BM_MassSpecTextTakenAndStored)
    ->Iterations(kMassSpecBenchTexts)
    ->Unit(benchmark::kMicrosecond);

// The baseline: the same two records' bytes read and written back by plain system calls, one
// foot further down at each iteration.
void BM_PlainReadWriteOf1244Bytes(benchmark::State& state)
{
    const std::string path = MakeFitFile(MakeBenchFolder() + "plain.fit");
    std::vector<char> records(2 * sizeof(FITRECORD));
    off_t at = 61 * static_cast<off_t>(sizeof(FITRECORD));
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::pread(fd, records.data(), records.size(), at));
        benchmark::DoNotOptimize(::pwrite(fd, records.data(), records.size(), at));
        ::close(fd);
        at += static_cast<off_t>(sizeof(FITRECORD));
    }
}
BENCHMARK(BM_PlainReadWriteOf1244Bytes)
    ->Iterations(kMassSpecBenchTexts)
    ->Unit(benchmark::kMicrosecond);

} // namespace
