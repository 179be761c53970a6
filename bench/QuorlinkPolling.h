#pragma once

// The driver library's side of the round-trip benchmarks: one register read per iteration,
// waited for through the completion callback, the same over a serial line or TCP.
#include <benchmark/benchmark.h>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>

#include "MBAPI.h"

// The read of the round trips: ten registers of slave 1.
inline constexpr int kRoundTripSlave = 1;
inline constexpr int kRoundTripRegisters = 10;

namespace quorlink_bench {

// The caller sleeps on one futex word until the callback runs. A mutex and condition
// variable would add a system call to every wake-up (the woken waiter unlocks a mutex marked
// contended), and std::atomic::wait yields the processor in a loop before it sleeps.
enum : uint32_t { kPending, kDone, kSleeping };
inline std::atomic<uint32_t> done{kPending};
static_assert(sizeof done == sizeof(uint32_t));

inline long Futex(int op, uint32_t value) {
  return syscall(SYS_futex, reinterpret_cast<uint32_t*>(&done), op | FUTEX_PRIVATE_FLAG, value,
                 nullptr, nullptr, 0);
}

inline int32_t OnDone(int32_t, int32_t, int32_t) {
  // Only a caller already asleep needs the system call.
  if (done.exchange(kDone, std::memory_order_release) == kSleeping) Futex(FUTEX_WAKE, 1);
  return 0;
}

inline void WaitForDone() {
  uint32_t pending = kPending;
  if (!done.compare_exchange_strong(pending, kSleeping, std::memory_order_acquire)) return;
  while (done.load(std::memory_order_acquire) == kSleeping) Futex(FUTEX_WAIT, kSleeping);
}

// One read of the registers `msg` names, waited for through the callback that
// PollRegisters or the caller set (OnDone); false when the request did not go out or the read
// failed. A request that never went out raises no notice: waiting for one would never end.
inline bool ReadRegisters(intptr_t handle, MODBUSMSG& msg, uint16_t (&values)[128]) {
  done.store(kPending, std::memory_order_relaxed);
  if (PollMODBUS(handle, &msg) != MB_OK) return false;
  WaitForDone();
  return MODBUSResponse(handle, &msg, values, 128) == MB_OK;
}

inline MODBUSMSG RegistersRead(int slave, int registers) {
  return MODBUSMSG{static_cast<uint8_t>(slave), 3, 1, static_cast<uint16_t>(registers)};
}

// Reads `registers` holding registers of `slave` per iteration; returns how long the loop took.
inline std::chrono::steady_clock::duration PollRegisters(benchmark::State& state, intptr_t handle,
                                                        int slave, int registers) {
  EnableModbusCallback(handle, OnDone);
  uint16_t values[128];
  MODBUSMSG msg = RegistersRead(slave, registers);
  const auto loopStart = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!ReadRegisters(handle, msg, values)) {
      state.SkipWithError("read failed");
      break;
    }
  }
  return std::chrono::steady_clock::now() - loopStart;
}

} // namespace quorlink_bench
