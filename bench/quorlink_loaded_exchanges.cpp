// 1000 Modbus RTU and 1000 Modbus ASCII reads over a pseudo-terminal line while every core is
// kept busy, from a slave that answers at once. Every exchange must end with status 0: a
// reply that arrives before the worker runs again is still its exchange's reply. The time
// per exchange under load is the figure reported.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchDriverPort.h"
#include "CountingSlave.h"
#include "CpuLoad.h"
#include "MBAPI.h"
#include "QuorlinkPolling.h"

namespace {

constexpr int kLoadedRegisters = 8;
constexpr int kExchanges = 1000;
constexpr int32_t kTimeOut = 1000;

void BM_LoadedExchanges(benchmark::State& state, CountingSlave::Framing framing) {
  char pattern[] = "/tmp/quorlink-bench-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  PtyPeer line;
  const BenchDriverPort ports(folder, "COM1", line.path());
  {
    const CountingSlave slave(line, framing);
    SERIALCONFIG cfg{};
    cfg.dwBaudRate = 9600;
    cfg.bDataBits = 8;
    const intptr_t handle = framing == CountingSlave::Framing::Rtu ? ConnectRTU(1, kTimeOut, &cfg)
                                                                    : ConnectASCII(1, kTimeOut, &cfg);
    if (handle < 0) {
      state.SkipWithError("connect failed");
    } else {
      const CpuLoad load;
      quorlink_bench::PollRegisters(state, handle, CountingSlave::kSlave, kLoadedRegisters);
      CloseConnection(handle);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_LoadedExchanges, Rtu, CountingSlave::Framing::Rtu)
    ->Iterations(kExchanges)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadedExchanges, Ascii, CountingSlave::Framing::Ascii)
    ->Iterations(kExchanges)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
