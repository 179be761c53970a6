/*
 * Keeps the processor busy while the object lives, with one spinning thread for each reported
 * core.
 */
#include "CpuLoad.h"

#include <algorithm>

CpuLoad::CpuLoad() {
  // hardware_concurrency may return 0 when the number is unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores; ++i)
    spinners_.emplace_back([this] {
      volatile unsigned long spins = 0;
      while (!stop_.load(std::memory_order_relaxed)) spins = spins + 1;
    });
}

CpuLoad::~CpuLoad() {
  stop_ = true;
  for (std::thread& spinner : spinners_) spinner.join();
}
