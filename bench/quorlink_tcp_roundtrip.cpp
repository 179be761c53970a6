// One Modbus TCP read of ten registers from a libmodbus server on 127.0.0.1: the driver
// library as client (request handed to the connection's I/O thread, notice back) beside
// libmodbus as client. The ratio of the two times, the driver's "x_baseline", is the figure to
// watch (goal: at most 1).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <modbus/modbus.h>

#include <string>

#include "BaselineRatio.h"
#include "LibmodbusClient.h"
#include "MBAPI.h"
#include "QuorlinkPolling.h"
#include "ModbusTcpServer.h"
#include "TcpPeer.h"

namespace {

void BM_QuorlinkTcpClient(benchmark::State& state) {
  ModbusTcpServer server;
  const MBAPPARAMS params{0, 0, 0, MB_PROTOCOL_RTU, 1000};
  const intptr_t handle = ConnectTCP2(Loopback(), server.port(), &params);
  if (handle < 0) {
    state.SkipWithError("connect failed");
    return;
  }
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

}  // namespace
