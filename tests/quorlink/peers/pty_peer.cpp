/*
 * Plays the device end of a serial line on a pseudo-terminal: the driver opens the slave side by
 * its path, while the test reads and writes the master side. Read gathers bytes up to a count or a
 * deadline, and Write sends the whole buffer. Answer joins the two into one exchange with a pause
 * between.
 */
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "PtyPeer.h"

namespace {

// A slave on a half-duplex line answers only after the master has released the line.
constexpr auto kTurnaround = std::chrono::milliseconds(30);

}  // namespace

PtyPeer::PtyPeer() {
  char name[256];
  // slave_ stays open as well, so the master does not see a hang-up when the driver closes the
  // port.
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  path_ = name;
  termios tio{};
  tcgetattr(slave_, &tio);
  // Without raw mode the terminal would echo bytes and change or act on control characters,
  // spoiling binary frames.
  cfmakeraw(&tio);
  tcsetattr(slave_, TCSANOW, &tio);
}

PtyPeer::~PtyPeer() {
  close(master_);
  close(slave_);
}

std::vector<uint8_t> PtyPeer::Read(size_t count, int waitMs) {
  std::vector<uint8_t> bytes;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (bytes.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd pfd{master_, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) break;
    uint8_t buffer[1024];
    // Takes no more than asked, so surplus bytes wait for the next Read.
    const size_t want = std::min(sizeof buffer, count - bytes.size());
    const ssize_t n = read(master_, buffer, want);
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

std::vector<uint8_t> PtyPeer::Answer(size_t requestLength, const std::vector<uint8_t>& reply) {
  // A short or missing request does not hold back the reply; an empty reply writes nothing.
  std::vector<uint8_t> request = Read(requestLength);
  std::this_thread::sleep_for(kTurnaround);
  Write(reply);
  return request;
}

void PtyPeer::Write(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) throw std::runtime_error("write to pty failed");
    done += static_cast<size_t>(n);
  }
}

void PtyPeer::Write(const std::string& text) { Write(Bytes(text)); }

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
  return bytes;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
