// One Modbus TCP read of ten registers from a libmodbus server on 127.0.0.1: the driver
// library as client (request handed to the connection's I/O thread, notice back) beside
// libmodbus as client. The ratio of the two times is the figure to watch.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <modbus/modbus.h>

#include <condition_variable>
#include <mutex>
#include <string>

#include "MBAPI.h"
#include "ModbusTcpServer.h"
#include "TcpPeer.h"

namespace {

constexpr int kSlave = 1;
constexpr int kRegisters = 10;

std::mutex doneMutex;
std::condition_variable doneSignal;
bool done = false;

int32_t OnDone(int32_t, int32_t, int32_t) {
  {
    std::lock_guard lock(doneMutex);
    done = true;
  }
  doneSignal.notify_one();
  return 0;
}

void BM_QuorlinkTcpClient(benchmark::State& state) {
  ModbusTcpServer server;
  const MBAPPARAMS params{0, 0, 0, MB_PROTOCOL_RTU, 1000};
  const intptr_t handle = ConnectTCP2(Loopback(), server.port(), &params);
  if (handle < 0) {
    state.SkipWithError("connect failed");
    return;
  }
  EnableModbusCallback(handle, OnDone);
  uint16_t values[128];
  MODBUSMSG msg{kSlave, 3, 1, kRegisters};
  for (auto _ : state) {
    done = false;
    PollMODBUS(handle, &msg);
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [] { return done; });
    lock.unlock();
    if (MODBUSResponse(handle, &msg, values, 128) != MB_OK) state.SkipWithError("read failed");
  }
  CloseConnection(handle);
}
BENCHMARK(BM_QuorlinkTcpClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LibmodbusTcpClient(benchmark::State& state) {
  ModbusTcpServer server;
  modbus_t* ctx = modbus_new_tcp("127.0.0.1", server.port());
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
BENCHMARK(BM_LibmodbusTcpClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
