/*
 * Runs the pymodbus script as a child process and keeps its pid until the destructor ends and
 * reaps it. The constructor puts the child's standard output on a pipe and blocks until the first
 * line arrives. A child that dies early closes the pipe, which the wait takes as a failure.
 */
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "PymodbusSlave.h"

namespace {

// Python's start-up and the import of pymodbus take a while on a loaded machine.
constexpr int kStartWaitMs = 30000;

// Reads the slave's first line: "ready" once its device is open.
bool WaitForReady(int fd) {
  std::string line;
  while (line.find('\n') == std::string::npos) {
    pollfd pfd{fd, POLLIN, 0};
    // The limit applies to each wait for output, not to the whole start.
    if (poll(&pfd, 1, kStartWaitMs) <= 0) return false;
    char buffer[64];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    line.append(buffer, static_cast<size_t>(n));
  }
  return line.rfind("ready", 0) == 0;
}

}  // namespace

PymodbusSlave::PymodbusSlave(const std::string& device, Framing framing, int slaveId) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const std::string script = std::string(QUORLINK_PEER_DIR) + "/pymodbus_slave.py";
  const std::string framer = framing == Framing::Rtu ? "rtu" : "ascii";
  const std::string slave = std::to_string(slaveId);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(SYSTEM_PYTHON3, SYSTEM_PYTHON3, script.c_str(), device.c_str(), framer.c_str(),
          slave.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // If the parent kept this write end, a dead child would give no end of file and the wait would
  // last the full limit.
  close(out[1]);
  const bool ready = WaitForReady(out[0]);
  close(out[0]);
  if (ready) return;
  // The destructor does not run when a constructor throws, so the child is ended and reaped here.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  throw std::runtime_error("pymodbus slave did not start on " + device);
}

PymodbusSlave::~PymodbusSlave() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
