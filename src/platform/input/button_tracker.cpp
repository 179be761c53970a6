/*
 * Decodes one joystick driver record into the running button states and, for a real change, a
 * button word.
 */
#include "platform/input/ButtonTracker.h"

#include <linux/joystick.h>

#include <cstring>

#include "platform/input/GamePort.h"

namespace input {

static_assert(sizeof(js_event) == kJoystickEventBytes);

std::optional<ButtonChange> ButtonTracker::Take(
    std::span<const unsigned char, kJoystickEventBytes> record)
{
    js_event event{};
    std::memcpy(&event, record.data(), sizeof event);
    const bool opening = (event.type & JS_EVENT_INIT) != 0;
    if ((event.type & ~JS_EVENT_INIT) != JS_EVENT_BUTTON || event.number >= kButtons)
        return std::nullopt;
    const int button = event.number + 1;
    const bool down = event.value != 0;
    const uint32_t before = states_;
    // The driver numbers buttons from 0. With button 1 held (0x1), a press of number 1 gives
    // states 0x3 and the word 0x203.
    states_ = down ? states_ | ButtonDown(button) : states_ & ~ButtonDown(button);
    if (opening || states_ == before)
        return std::nullopt;
    return ButtonChange{states_ | ButtonChanged(button), down};
}

} // namespace input
