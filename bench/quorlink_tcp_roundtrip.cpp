// One Modbus TCP read of ten registers from a libmodbus server on 127.0.0.1: the driver
// library as client (request handed to the connection's I/O thread, notice back) beside
// libmodbus as client. The ratio of the two times, the driver's "x_baseline", is the figure to
// watch (goal: at most 1). Beside it, the processor time of a connection left idle or polled
// now and then: its thread must sleep between exchanges.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <modbus/modbus.h>

#include <chrono>
#include <string>
#include <thread>

#include "BaselineRatio.h"
#include "LibmodbusClient.h"
#include "MBAPI.h"
#include "ProcessCpu.h"
#include "QuorlinkPolling.h"
#include "ModbusTcpServer.h"
#include "TcpPeer.h"

namespace {

// The driver library's connection to the server; -1, with the benchmark skipped, on failure.
intptr_t ConnectClient(benchmark::State& state, ModbusTcpServer& server) {
  const MBAPPARAMS params{0, 0, 0, MB_PROTOCOL_RTU, 1000};
  const intptr_t handle = ConnectTCP2(Loopback(), server.port(), &params);
  if (handle < 0) state.SkipWithError("connect failed");
  return handle;
}

void BM_QuorlinkTcpClient(benchmark::State& state) {
  ModbusTcpServer server;
  const intptr_t handle = ConnectClient(state, server);
  if (handle < 0) return;
  const auto loopTime =
      quorlink_bench::PollRegisters(state, handle, kRoundTripSlave, kRoundTripRegisters);
  CloseConnection(handle);
  LibmodbusClient baseline(modbus_new_tcp("127.0.0.1", server.port()));
  if (!baseline.connected) {
    state.SkipWithError("baseline connect failed");
    return;
  }
  ReportBaselineRatio(state, loopTime, [&] { baseline.Read(); });
}
BENCHMARK(BM_QuorlinkTcpClient)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3);

void BM_LibmodbusTcpClient(benchmark::State& state) {
  ModbusTcpServer server;
  LibmodbusClient client(modbus_new_tcp("127.0.0.1", server.port()));
  if (!client.connected) {
    state.SkipWithError("connect failed");
    return;
  }
  for (auto _ : state)
    if (!client.Read()) state.SkipWithError("read failed");
}
BENCHMARK(BM_LibmodbusTcpClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

// CPU time the process spends per second with a connection open that reads once every
// range(0) ms, or never for 0 (the libmodbus server's thread is part of it).
void BM_QuorlinkTcpIdleCpu(benchmark::State& state) {
  ModbusTcpServer server;
  const intptr_t handle = ConnectClient(state, server);
  if (handle < 0) return;
  EnableModbusCallback(handle, quorlink_bench::OnDone);
  MODBUSMSG msg = quorlink_bench::RegistersRead(kRoundTripSlave, kRoundTripRegisters);
  uint16_t values[128];
  constexpr auto kPeriod = std::chrono::milliseconds(200);
  const auto every = std::chrono::milliseconds(state.range(0));
  double cpu = 0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    const auto end = std::chrono::steady_clock::now() + kPeriod;
    while (std::chrono::steady_clock::now() < end) {
      if (every.count() == 0) {
        std::this_thread::sleep_until(end);
        break;
      }
      if (!quorlink_bench::ReadRegisters(handle, msg, values)) {
        state.SkipWithError("read failed");
        break;
      }
      std::this_thread::sleep_for(every);
    }
    cpu += ProcessCpuSeconds() - before;
  }
  CloseConnection(handle);
  state.counters["cpu_ms_per_s"] = benchmark::Counter(
      cpu * 1000 / (std::chrono::duration<double>(kPeriod).count() *
                    static_cast<double>(state.iterations())));
}
BENCHMARK(BM_QuorlinkTcpIdleCpu)->Arg(0)->Arg(10)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
