// One Modbus RTU read over a pseudo-terminal line with libmodbus as the slave: the driver
// library as master beside libmodbus as master on the same line. The ratio of the two
// times is the figure to watch; both include the slave's turnaround pause.
#include <benchmark/benchmark.h>
#include <modbus/modbus.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "MBAPI.h"
#include "QuorlinkPolling.h"
#include "ModbusSlave.h"
#include "SocatLine.h"

namespace {

constexpr int kSlave = 1;
constexpr int kRegisters = 10;
constexpr auto kTurnaround = std::chrono::milliseconds(1);

// A socat line in a temporary folder with libmodbus serving at its far end.
struct Line {
  Line() {
    char pattern[] = "/tmp/quorlink-bench-XXXXXX";
    folder = mkdtemp(pattern);
    socat = std::make_unique<SocatLine>(folder);
    slave = std::make_unique<ModbusSlave>(socat->endB(), kSlave, kTurnaround);
  }
  ~Line() {
    slave.reset();
    socat.reset();
    std::filesystem::remove_all(folder);
  }
  std::string folder;
  std::unique_ptr<SocatLine> socat;
  std::unique_ptr<ModbusSlave> slave;
};

void BM_QuorlinkMaster(benchmark::State& state) {
  Line line;
  std::filesystem::create_directories(line.folder + "/drevano");
  std::ofstream(line.folder + "/drevano/comports.conf") << "COM1=" << line.socat->endA() << "\n";
  setenv("XDG_CONFIG_HOME", line.folder.c_str(), 1);
  SetPollDelay(0);
  SERIALCONFIG cfg{};
  cfg.dwBaudRate = 9600;
  cfg.bDataBits = 8;
  const intptr_t handle = ConnectRTU(1, 1000, &cfg);
  if (handle < 0) {
    state.SkipWithError("connect failed");
    return;
  }
  quorlink_bench::PollRegisters(state, handle, kSlave, kRegisters);
}
BENCHMARK(BM_QuorlinkMaster)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibmodbusMaster(benchmark::State& state) {
  Line line;
  modbus_t* ctx = modbus_new_rtu(line.socat->endA().c_str(), 9600, 'N', 8, 1);
  modbus_set_slave(ctx, kSlave);
  if (modbus_connect(ctx) != 0) {
    state.SkipWithError("connect failed");
    modbus_free(ctx);
    return;
  }
  uint16_t values[kRegisters];
  for (auto _ : state)
    if (modbus_read_registers(ctx, 0, kRegisters, values) != kRegisters)
      state.SkipWithError("read failed");
  modbus_close(ctx);
  modbus_free(ctx);
}
BENCHMARK(BM_LibmodbusMaster)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
