// A serial line between two pseudo-terminals joined by socat, for peers that open a device
// path themselves (libmodbus).
#pragma once

#include <sys/types.h>

#include <string>

class SocatLine {
 public:
  // Starts socat with the two ends linked under folder as "end-a" and "end-b".
  explicit SocatLine(const std::string& folder);
  ~SocatLine();
  SocatLine(const SocatLine&) = delete;
  SocatLine& operator=(const SocatLine&) = delete;

  const std::string& endA() const { return endA_; }
  const std::string& endB() const { return endB_; }

 private:
  pid_t pid_ = -1;
  std::string endA_;
  std::string endB_;
};
