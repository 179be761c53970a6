// POSIX serial devices: exclusive open, termios settings, deadline-bounded input and output.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

#include "SerialPort.h"

namespace quorlink {

namespace {

// The steady clock doesn't follow changes to the system time, so a clock adjustment can't stretch
// or cut short a deadline built on it.
int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool BaudConstant(uint32_t baud, speed_t& speed) {
  static constexpr std::pair<uint32_t, speed_t> kRates[] = {
      {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
      {200, B200},     {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
      {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
      {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600}};
  // Only exact rates match: 14400, say, is not in the table, so Configure fails rather than
  // picking a neighbour.
  for (const auto& [rate, constant] : kRates) {
    if (rate != baud) continue;
    speed = constant;
    return true;
  }
  return false;
}

bool DataBitsFlag(uint8_t bits, tcflag_t& flag) {
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  if (bits < 5 || bits > 8) return false;
  // Seven data bits give index 2, CS7; the range check above keeps the index inside the table.
  flag = kSizes[bits - 5];
  return true;
}

// Parity codes 0 none, 1 odd, 2 even, 3 mark, 4 space.
bool ParityFlags(uint8_t parity, tcflag_t& flags) {
  // CMSPAR makes the parity bit constant, and PARODD then selects mark over space.
  static constexpr tcflag_t kParity[] = {0, PARENB | PARODD, PARENB, PARENB | PARODD | CMSPAR,
                                         PARENB | CMSPAR};
  if (parity > 4) return false;
  flags = kParity[parity];
  return true;
}

}  // namespace

std::unique_ptr<SerialPort> SerialPort::OpenExclusive(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting for a carrier and lets Read and Write do their waiting
  // in poll, where a deadline applies.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // The lock is advisory and excludes programs that also take it; TIOCEXCL makes later ordinary
  // opens fail. The lock comes first, so a loser leaves without touching the terminal's exclusive
  // flag.
  if (!isatty(fd) || flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<SerialPort>(new SerialPort(fd));
}

SerialPort::~SerialPort() {
  // The exclusive flag belongs to the terminal, not to this descriptor, so it is cleared while the
  // descriptor is still open.
  ioctl(fd_, TIOCNXCL);
  ::close(fd_);
}

bool SerialPort::Configure(const SERIALCONFIG& cfg) {
  speed_t speed;
  tcflag_t dataBits;
  tcflag_t parity;
  // Every setting is checked before the device is touched, so a refused configuration leaves the
  // line as it was.
  if (!BaudConstant(cfg.dwBaudRate, speed) || !DataBitsFlag(cfg.bDataBits, dataBits) ||
      !ParityFlags(cfg.bParity, parity) || cfg.bStopBits > 2)
    return false;
  termios tio{};
  if (tcgetattr(fd_, &tio) != 0) return false;
  tio.c_iflag &=
      ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | IGNPAR);
  // With IGNPAR and PARMRK off, a byte that fails the parity check is read as zero instead of
  // vanishing.
  tio.c_iflag |= parity ? INPCK : 0;
  tio.c_oflag &= ~OPOST;
  tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // CSIZE is a field of several bits, so the old size must be cleared before the new one is merged
  // in.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  // One and a half stop bits has no termios setting; two is the nearer safe choice.
  tio.c_cflag |= dataBits | parity | (cfg.bStopBits ? CSTOPB : 0) | CREAD | CLOCAL;
  if (cfg.handshake_RTS & 1) tio.c_cflag |= CRTSCTS;
  // With both at zero a read returns at once with whatever has arrived.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) return false;
  return tcsetattr(fd_, TCSANOW, &tio) == 0;
}

void SerialPort::SetRts(bool raised) {
  int line = TIOCM_RTS;
  ioctl(fd_, raised ? TIOCMBIS : TIOCMBIC, &line);
}

int SerialPort::Write(const uint8_t* bytes, int count, int timeoutMs) {
  const int64_t deadline = NowMs() + timeoutMs;
  int written = 0;
  while (written < count) {
    const ssize_t n = ::write(fd_, bytes + written, count - written);
    if (n > 0) {
      written += static_cast<int>(n);
      continue;
    }
    // A full output buffer or a signal leads to another wait; other errors end the write with the
    // count so far.
    if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    const int64_t left = deadline - NowMs();
    if (left <= 0) break;
    pollfd pfd{fd_, POLLOUT, 0};
    if (poll(&pfd, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
  }
  return written;
}

void SerialPort::WaitUntilSent() { tcdrain(fd_); }

void SerialPort::DiscardInput() { tcflush(fd_, TCIFLUSH); }

void SerialPort::DiscardAll() { tcflush(fd_, TCIOFLUSH); }

bool SerialPort::WaitReadable(int64_t deadlineMs) {
  for (;;) {
    const int64_t left = deadlineMs - NowMs();
    if (left <= 0) return false;
    pollfd pfd{fd_, POLLIN, 0};
    const int ready = poll(&pfd, 1, static_cast<int>(left));
    // The loop recomputes the time left, so signals can't lengthen the wait.
    if (ready < 0 && errno == EINTR) continue;
    // A hung-up line (the far end of a pseudo-terminal closed) will send nothing more.
    return ready > 0 && (pfd.revents & POLLIN);
  }
}

int SerialPort::Read(uint8_t* bytes, int count, int totalMs, int gapMs) {
  const int64_t totalDeadline = NowMs() + totalMs;
  int64_t deadline = totalDeadline;
  int got = 0;
  while (got < count && WaitReadable(deadline)) {
    const ssize_t n = ::read(fd_, bytes + got, count - got);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) break;
    got += static_cast<int>(n);
    // Each arrival restarts the gap limit but never passes the total: with 1000 ms in all and a 50
    // ms gap, bytes at 980 ms leave 20 ms, not 50. The first byte may use the whole total.
    if (gapMs > 0) deadline = std::min(totalDeadline, NowMs() + gapMs);
  }
  return got;
}

}  // namespace quorlink
