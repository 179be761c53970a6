#pragma once

#include <string_view>

#include "platform/ui/MessageHost.h"

// Answers every box with its first button (or the answer given) while it lives, so a benchmark
// runs without a screen and the benchmarks after it see the host they had.
class SilentMessages final : public ui::MessageHost {
public:
    explicit SilentMessages(int answer = ui::IDOK)
        : previous_(ui::SetMessageHost(this)), answer_(answer)
    {
    }
    ~SilentMessages() override { ui::SetMessageHost(previous_); }
    SilentMessages(const SilentMessages&) = delete;
    SilentMessages& operator=(const SilentMessages&) = delete;

    int Show(std::string_view, std::string_view, unsigned) override { return answer_; }
    void Beep() override {}

private:
    ui::MessageHost* previous_;
    int answer_;
};
