#pragma once

#include <string_view>

#include "platform/ui/MessageHost.h"

// Answers every box with its first button while it lives, so a benchmark runs without a screen
// and the benchmarks after it see the host they had.
class SilentMessages final : public ui::MessageHost {
public:
    SilentMessages() : previous_(ui::SetMessageHost(this)) {}
    ~SilentMessages() override { ui::SetMessageHost(previous_); }
    SilentMessages(const SilentMessages&) = delete;
    SilentMessages& operator=(const SilentMessages&) = delete;

    int Show(std::string_view, std::string_view, unsigned) override { return ui::IDOK; }
    void Beep() override {}

private:
    ui::MessageHost* previous_;
};
