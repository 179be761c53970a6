#pragma once

#include <atomic>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "platform/input/ButtonTracker.h"
#include "platform/input/GamePort.h"

namespace sys {
class RegistryFile;
}

namespace input {

// Where the registry names the game port's device.
inline constexpr std::string_view kGamePortKey = "SOFTWARE\\DREVANO\\GAMEPORT";
inline constexpr std::string_view kGamePortDeviceValue = "DEVICE";
inline constexpr std::string_view kDefaultGamePortDevice = "/dev/input/js0";

// The device the registry names, else the first joystick.
std::string ConfiguredGamePortDevice(const sys::RegistryFile& registry);

// The game port on a Linux joystick device. A thread of its own reads the driver's event
// records and hands each button change to the handler. A device that goes away (unplugged, or
// the far end of a pipe closed) marks the port failed; the next capture opens it again.
class JoystickPort final : public GamePort {
public:
    explicit JoystickPort(std::string devicePath);
    ~JoystickPort() override;
    JoystickPort(const JoystickPort&) = delete;
    JoystickPort& operator=(const JoystickPort&) = delete;

    bool Capture(Handler handler) override;
    std::optional<uint32_t> ReadButtons() const override;
    void Release() override;

private:
    void ReadEvents(std::stop_token stop);
    bool Working() const;

    std::string devicePath_;
    int fd_ = -1;
    Handler handler_;
    ButtonTracker tracker_;               // the reading thread's own
    std::atomic<uint32_t> states_{0};
    std::atomic<bool> failed_{false};
    std::jthread reader_;
};

} // namespace input
