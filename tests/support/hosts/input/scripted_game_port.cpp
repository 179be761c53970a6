/*
 * Keeps the button states in one word that outlives captures, and calls the captured handler only
 * when a button really changes.
 */
#include "support/hosts/input/ScriptedGamePort.h"

namespace input {

bool ScriptedGamePort::Capture(Handler handler)
{
    ++captures;
    // A working capture keeps the handler it has, and the one passed in is dropped.
    if (captured_ && !failed_)
        return true;
    captured_ = present;
    failed_ = false;
    handler_ = present ? std::move(handler) : nullptr;
    return captured_;
}

std::optional<uint32_t> ScriptedGamePort::ReadButtons() const
{
    if (!captured_ || failed_)
        return std::nullopt;
    return states_;
}

void ScriptedGamePort::Release()
{
    captured_ = false;
    handler_ = nullptr;
}

void ScriptedGamePort::Set(int button, bool down)
{
    const uint32_t before = states_;
    states_ = down ? states_ | ButtonDown(button) : states_ & ~ButtonDown(button);
    if (states_ != before && captured_ && !failed_ && handler_)
        handler_(states_ | ButtonChanged(button), down);
}

} // namespace input
