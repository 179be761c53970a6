// The WITS link's total-gas result file: a 1,000-byte file read, parsed and deleted by the
// link, beside the same file read and unlinked with plain calls. The goal is within 3x of the
// plain pair; both include writing the file again, which is the same work on each side.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchWindow.h"
#include "app/LogWindow.h"
#include "wits/Wits.h"

namespace {

std::string ResultText()
{
    std::string text = "Integrator report\r\nRUN 12\r\nTG 1 2 150\r\n";
    text.resize(1000, ' ');
    return text;
}

void WriteResult(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

void BM_LinkReadsAndDeletesTotalGasFile(benchmark::State& state)
{
    LogWindow window(ui::MessageQueue::Delivery::Manual);
    const std::string folder = PlaceBenchWell(window);
    window.acquisition.witsLink = std::make_unique<Wits>(window);
    Wits& link = *window.acquisition.witsLink;
    link.resultFiles = true;
    link.resultFileNames[0] = folder + "Drevano_TGA.res";
    const std::string text = ResultText();
    for (auto _ : state) {
        WriteResult(link.resultFileNames[0], text);
        link.ReadTotalGasResult();
        benchmark::DoNotOptimize(link.gasValues[0]);
    }
}
BENCHMARK(BM_LinkReadsAndDeletesTotalGasFile);

void BM_PlainReadAndUnlink(benchmark::State& state)
{
    const std::string path = MakeBenchFolder() + "Drevano_TGA.res";
    const std::string text = ResultText();
    char bytes[1024];
    for (auto _ : state) {
        WriteResult(path, text);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::read(fd, bytes, sizeof bytes));
        ::close(fd);
        ::unlink(path.c_str());
    }
}
BENCHMARK(BM_PlainReadAndUnlink);

} // namespace
