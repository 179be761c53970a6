// support/hosts/input: the scripted game port.
#pragma once

#include "platform/input/GamePort.h"

namespace input {

// A game port a test plays: its device present or absent, its buttons pressed and released by
// the script, its device failing. Changes reach the handler at once, on the caller's thread.
class ScriptedGamePort final : public GamePort {
public:
    bool Capture(Handler handler) override;
    std::optional<uint32_t> ReadButtons() const override;
    void Release() override;

    // Moves button 1 to 4 down or up; a change is handed on as the device would hand it.
    void Set(int button, bool down);
    // The device stops answering until a capture opens it again.
    void Fail() { failed_ = true; }

    bool present = true;                  // a capture finds the device
    int captures = 0;                     // captures tried
    bool Captured() const { return captured_; }

private:
    Handler handler_;
    uint32_t states_ = 0;
    bool captured_ = false;
    bool failed_ = false;
};

} // namespace input
