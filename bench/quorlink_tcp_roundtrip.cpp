// One Modbus TCP read of ten registers from a libmodbus server on 127.0.0.1: the driver
// library as client (request handed to the connection's I/O thread, notice back) beside
// libmodbus as client. The ratio of the two times is the figure to watch.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <modbus/modbus.h>

#include <string>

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
  quorlink_bench::PollRegisters(state, handle, kRoundTripSlave, kRoundTripRegisters);
}
BENCHMARK(BM_QuorlinkTcpClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LibmodbusTcpClient(benchmark::State& state) {
  ModbusTcpServer server;
  modbus_t* ctx = modbus_new_tcp("127.0.0.1", server.port());
  modbus_set_slave(ctx, kRoundTripSlave);
  if (modbus_connect(ctx) != 0) {
    state.SkipWithError("connect failed");
    modbus_free(ctx);
    return;
  }
  uint16_t values[kRoundTripRegisters];
  for (auto _ : state)
    if (modbus_read_registers(ctx, 0, kRoundTripRegisters, values) != kRoundTripRegisters)
      state.SkipWithError("read failed");
  modbus_close(ctx);
  modbus_free(ctx);
}
BENCHMARK(BM_LibmodbusTcpClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
