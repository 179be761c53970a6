// The WITS day file: creating a pre-stamped day beside a plain durable write of the same
// 2,995,200 bytes, as the program writes a new day (goal: within 1.5 times, its "x_baseline"), and writing a batch of five samples at their slots beside a plain
// pwrite() of the same 1,040 bytes (goal: within 3 times), and beside the same pwrite() with
// the open and close of the file that every batch's write includes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BaselineRatio.h"
#include "BenchFolder.h"
#include "PlainWrite.h"
#include "app/LogWindow.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

struct DayFileWell {
    DayFileWell()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.witsFolder = folder;
        window.wellBaseName = "bench";
        path = folder + "bench@3-05-24.wit";
    }

    std::string folder;
    std::string path;
    LogWindow window{ui::MessageQueue::Delivery::Manual};
};

const std::vector<char>& BytesOfADay()
{
    static const std::vector<char> bytes(static_cast<std::size_t>(wits_day::kFileBytes), 'x');
    return bytes;
}

void BM_CreateDayFile(benchmark::State& state)
{
    DayFileWell well;
    const std::string plain = well.folder + "plain.wit";
    const auto loopStart = BaselineClock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(well.window.acquisition.SaveWitsSamples({}, well.path, true));
    ReportBaselineRatio(state, loopStart, [&] { PlainDurableWrite(plain, BytesOfADay()); });
}
BENCHMARK(BM_CreateDayFile)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_PlainDurableWriteOfADay(benchmark::State& state)
{
    const std::string path = MakeBenchFolder() + "plain.wit";
    for (auto _ : state)
        PlainDurableWrite(path, BytesOfADay());
}
BENCHMARK(BM_PlainDurableWriteOfADay)->Unit(benchmark::kMillisecond);

void BM_WriteBatchOfFive(benchmark::State& state)
{
    DayFileWell well;
    if (well.window.acquisition.SaveWitsSamples({}, well.path, true) != 1)
        std::abort();
    std::vector<WITSSAMPLE> batch(5);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i].slot = static_cast<uint16_t>(8250 + i);
        batch[i].holeDepth = 5000.0f + static_cast<float>(i);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(well.window.acquisition.SaveWitsSamples(batch, well.path, false));
}
BENCHMARK(BM_WriteBatchOfFive)->Unit(benchmark::kMicrosecond);

void BM_PlainPwriteOf1040Bytes(benchmark::State& state)
{
    const std::string path = MakeBenchFolder() + "plain.wit";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::abort();
    const std::vector<char> bytes(5 * sizeof(WITSSAMPLE), 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 8250 * 208));
    ::close(fd);
}
BENCHMARK(BM_PlainPwriteOf1040Bytes)->Unit(benchmark::kMicrosecond);

// The day file is opened for each batch and closed after it, as every file of the program is:
// the same bytes with the open and the close.
void BM_PlainOpenPwriteCloseOf1040Bytes(benchmark::State& state)
{
    const std::string path = MakeBenchFolder() + "plain.wit";
    const std::vector<char> bytes(5 * sizeof(WITSSAMPLE), 'x');
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 8250 * 208));
        ::close(fd);
    }
}
BENCHMARK(BM_PlainOpenPwriteCloseOf1040Bytes)->Unit(benchmark::kMicrosecond);

} // namespace
