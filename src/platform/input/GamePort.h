#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The game port's switches: up to four buttons wired to the rig's sensors.
namespace input {

// A button word holds the states of buttons 1 to 4 in bits 0x1 to 0x8 and, for the button whose
// change it reports, that button's changed mark in bits 0x100 to 0x800.
inline constexpr int kButtons = 4;

constexpr uint32_t ButtonDown(int button) { return 1u << (button - 1); }
constexpr uint32_t ButtonChanged(int button) { return 0x100u << (button - 1); }

// A press: the button is down and the word reports its change.
constexpr bool Pressed(uint32_t word, int button)
{
    const uint32_t both = ButtonDown(button) | ButtonChanged(button);
    return (word & both) == both;
}

// A source of button words: the joystick device, or a script in tests.
class GamePort {
public:
    // Takes each change: the new button word and whether the changed button went down. A device
    // calls it on its own reading thread, so the handler only hands the word on.
    using Handler = std::function<void(uint32_t word, bool down)>;

    virtual ~GamePort() = default;

    // Takes the port for the handler. A port already taken and working stays as it is (true);
    // one whose device failed, or that was let go, is opened again. False when it cannot be.
    virtual bool Capture(Handler handler) = 0;
    // The buttons' states now (no changed marks); none while the port is not taken or its
    // device has failed.
    virtual std::optional<uint32_t> ReadButtons() const = 0;
    // Lets the port go; the handler is not called once this returns.
    virtual void Release() = 0;
};

} // namespace input
