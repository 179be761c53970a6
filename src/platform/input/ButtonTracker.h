#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Turns the Linux joystick driver's event records into button words.
namespace input {

// One record as the driver writes it, in the machine's byte order: u32 time in milliseconds,
// s16 value, u8 type, u8 number.
inline constexpr std::size_t kJoystickEventBytes = 8;

struct ButtonChange {
    uint32_t word;                        // all states, and the changed button's mark
    bool down;                            // the changed button went down
};

class ButtonTracker {
public:
    // Takes one record. A button event of buttons 1 to 4 that changes its button's state answers
    // the change; the driver's opening records (which report the state the device started in)
    // only set the states. Axes, other buttons and repeats of a state answer nothing.
    std::optional<ButtonChange> Take(std::span<const unsigned char, kJoystickEventBytes> record);
    uint32_t States() const { return states_; }

private:
    uint32_t states_ = 0;
};

} // namespace input
