// The gas-line bypass relay on a serial port: byte 254, then 0 to switch it, 1 to release it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "acquisition/Acquisition.h"
#include "drilling/DrillingHost.h"
#include "platform/ui/MessageHost.h"
#include "quorlink/PortMap.h"
#include "wellfile/WellStore.h"

namespace {

constexpr uint8_t kRelayCommand = 254;

// The port as it is set up: no line settings are made. Exclusive, also against root.
int OpenRelayPort(const std::string& device)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    (void)::ioctl(fd, TIOCEXCL); // pseudo-terminals may refuse it; the lock holds regardless
    return fd;
}

bool WriteAll(int fd, const uint8_t* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

int DrillingHost::SetBypassRelay(int port, int flag)
{
    const int fd = OpenRelayPort(quorlink::DevicePathOfPort(port));
    if (fd < 0) {
        store().TellFromIntake("Bypasss Connection Failed", "");
        return 0;
    }
    const std::array<uint8_t, 2> command{kRelayCommand, static_cast<uint8_t>(flag ? 0 : 1)};
    // The relay takes the two bytes one by one.
    const bool sent = WriteAll(fd, &command[0], 1) && WriteAll(fd, &command[1], 1);
    ::close(fd);
    if (!sent) {
        store().TellFromIntake("Bypasss Connection Failed", "");
        return 0;
    }
    return 1;
}
