/*
 * Reads joystick records on a thread of its own and passes button changes to the captured handler.
 * Capture opens the device and starts the thread; Release stops it and closes the device. The
 * atomics states_ and failed_ carry the thread's results to ReadButtons and Working.
 */
#include "platform/input/JoystickPort.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/sys/RegistryFile.h"

namespace input {
namespace {

// How long the reading thread waits for a record before it looks at its stop request again.
constexpr int kStopCheckMs = 20;

} // namespace

std::string ConfiguredGamePortDevice(const sys::RegistryFile& registry)
{
    const std::optional<std::string> named = registry.GetString(kGamePortKey, kGamePortDeviceValue);
    return named && !named->empty() ? *named : std::string(kDefaultGamePortDevice);
}

JoystickPort::JoystickPort(std::string devicePath) : devicePath_(std::move(devicePath)) {}

JoystickPort::~JoystickPort()
{
    Release();
}

bool JoystickPort::Working() const
{
    return fd_ >= 0 && !failed_.load();
}

bool JoystickPort::Capture(Handler handler)
{
    if (Working())
        return true;
    // After a failure the old thread has ended but is still joinable and the descriptor is still
    // open; both are cleared up before opening again.
    Release();
    // Non-blocking, so that a pipe standing in for the device opens before its writer does.
    fd_ = ::open(devicePath_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    // All of this is set before the thread starts, because the thread uses it without a lock.
    handler_ = std::move(handler);
    tracker_ = ButtonTracker{};
    states_ = 0;
    failed_ = false;
    reader_ = std::jthread([this](std::stop_token stop) { ReadEvents(stop); });
    return true;
}

std::optional<uint32_t> JoystickPort::ReadButtons() const
{
    if (!Working())
        return std::nullopt;
    return states_.load();
}

void JoystickPort::Release()
{
    // The thread is joined before its descriptor is closed and its handler cleared. The handler
    // must therefore not call Release, as a thread cannot join itself.
    if (reader_.joinable()) {
        reader_.request_stop();
        reader_.join();
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    handler_ = nullptr;
}

void JoystickPort::ReadEvents(std::stop_token stop)
{
    std::array<unsigned char, kJoystickEventBytes> record{};
    std::size_t filled = 0;
    while (!stop.stop_requested()) {
        pollfd watch{fd_, POLLIN, 0};
        const int ready = ::poll(&watch, 1, kStopCheckMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        if (ready == 0)
            continue;
        // Hang-up or error with nothing left to read: the device is gone.
        if ((watch.revents & POLLIN) == 0)
            break;
        const ssize_t got = ::read(fd_, record.data() + filled, record.size() - filled);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            break;
        // A pipe may deliver a record in pieces, say 5 bytes and then 3; it is decoded only once
        // all 8 are in.
        filled += static_cast<std::size_t>(got);
        if (filled < record.size())
            continue;
        filled = 0;
        const std::optional<ButtonChange> change = tracker_.Take(record);
        // Stored before the handler runs, and for opening records too, so ReadButtons is already
        // up to date.
        states_ = tracker_.States();
        if (change && handler_)
            handler_(change->word, change->down);
    }
    // Leaving the loop without a stop request means the device failed.
    if (!stop.stop_requested())
        failed_ = true;
}

} // namespace input
