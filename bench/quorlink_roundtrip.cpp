// One Modbus RTU read over a pseudo-terminal line with libmodbus as the slave: the driver
// library as master beside libmodbus as master on the same line. The ratio of the two
// times, the driver's "x_baseline", is the figure to watch (goal: at most 1); both include the
// slave's turnaround pause.
#include <benchmark/benchmark.h>
#include <modbus/modbus.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BaselineRatio.h"
#include "LibmodbusClient.h"
#include "BenchDriverPort.h"
#include "MBAPI.h"
#include "QuorlinkPolling.h"
#include "ModbusSlave.h"
#include "SocatLine.h"

namespace {

constexpr auto kTurnaround = std::chrono::milliseconds(1);

// A socat line in a temporary folder with libmodbus serving at its far end.
struct LibmodbusSlaveLine {
  LibmodbusSlaveLine() {
    char pattern[] = "/tmp/quorlink-bench-XXXXXX";
    folder = mkdtemp(pattern);
    socat = std::make_unique<SocatLine>(folder);
    slave = std::make_unique<ModbusSlave>(socat->endB(), kRoundTripSlave, kTurnaround);
  }
  ~LibmodbusSlaveLine() {
    slave.reset();
    socat.reset();
    std::filesystem::remove_all(folder);
  }
  std::string folder;
  std::unique_ptr<SocatLine> socat;
  std::unique_ptr<ModbusSlave> slave;
};

void BM_QuorlinkMaster(benchmark::State& state) {
  LibmodbusSlaveLine line;
  const BenchDriverPort ports(line.folder, "COM1", line.socat->endA());
  SERIALCONFIG cfg{};
  cfg.dwBaudRate = 9600;
  cfg.bDataBits = 8;
  const intptr_t handle = ConnectRTU(1, 1000, &cfg);
  if (handle < 0) {
    state.SkipWithError("connect failed");
    return;
  }
  const auto loopTime =
      quorlink_bench::PollRegisters(state, handle, kRoundTripSlave, kRoundTripRegisters);
  // The line is the driver's alone while it is connected.
  CloseConnection(handle);
  LibmodbusClient baseline(modbus_new_rtu(line.socat->endA().c_str(), 9600, 'N', 8, 1));
  if (!baseline.connected) {
    state.SkipWithError("baseline connect failed");
    return;
  }
  ReportBaselineRatio(state, loopTime, [&] { baseline.Read(); });
}
BENCHMARK(BM_QuorlinkMaster)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void BM_LibmodbusMaster(benchmark::State& state) {
  LibmodbusSlaveLine line;
  LibmodbusClient master(modbus_new_rtu(line.socat->endA().c_str(), 9600, 'N', 8, 1));
  if (!master.connected) {
    state.SkipWithError("connect failed");
    return;
  }
  for (auto _ : state)
    if (!master.Read()) state.SkipWithError("read failed");
}
BENCHMARK(BM_LibmodbusMaster)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
