// A machine kept busy: one spinning thread per core while the object lives, so that the
// threads under test are woken late, as they are on a loaded well-site computer.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

class CpuLoad {
 public:
  CpuLoad();
  ~CpuLoad();
  CpuLoad(const CpuLoad&) = delete;
  CpuLoad& operator=(const CpuLoad&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> spinners_;
};
