#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "SocatLine.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

SocatLine::SocatLine(const std::string& folder)
    : endA_(folder + "/end-a"), endB_(folder + "/end-b") {
  const std::string a = "pty,raw,echo=0,link=" + endA_;
  const std::string b = "pty,raw,echo=0,link=" + endB_;
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    execlp("socat", "socat", a.c_str(), b.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // socat makes the links once both terminals exist.
  for (int i = 0; i < 500 && !(Exists(endA_) && Exists(endB_)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!Exists(endA_) || !Exists(endB_)) throw std::runtime_error("socat did not start");
}

SocatLine::~SocatLine() {
  kill(pid_, SIGTERM);
  // socat can stay in its close of a terminal with output pending: after two seconds it is
  // stopped for good, so no test waits on it for ever.
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) != 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}
