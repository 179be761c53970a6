#pragma once

// The driver library's side of the round-trip benchmarks: one register read per iteration,
// waited for through the completion callback, the same over a serial line or TCP.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "MBAPI.h"

// The read of the round trips: ten registers of slave 1.
inline constexpr int kRoundTripSlave = 1;
inline constexpr int kRoundTripRegisters = 10;

namespace quorlink_bench {

inline std::mutex doneMutex;
inline std::condition_variable doneSignal;
inline bool done = false;

inline int32_t OnDone(int32_t, int32_t, int32_t) {
  {
    std::lock_guard lock(doneMutex);
    done = true;
  }
  doneSignal.notify_one();
  return 0;
}

// Reads `registers` holding registers of `slave` per iteration; returns how long the loop took.
inline std::chrono::steady_clock::duration PollRegisters(benchmark::State& state, intptr_t handle,
                                                        int slave, int registers) {
  EnableModbusCallback(handle, OnDone);
  uint16_t values[128];
  MODBUSMSG msg{static_cast<uint8_t>(slave), 3, 1, static_cast<uint16_t>(registers)};
  const auto loopStart = std::chrono::steady_clock::now();
  for (auto _ : state) {
    {
      std::lock_guard lock(doneMutex);
      done = false;
    }
    PollMODBUS(handle, &msg);
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [] { return done; });
    lock.unlock();
    if (MODBUSResponse(handle, &msg, values, 128) != MB_OK) state.SkipWithError("read failed");
  }
  return std::chrono::steady_clock::now() - loopStart;
}

} // namespace quorlink_bench
