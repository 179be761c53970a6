#pragma once

#include <string>
#include <vector>

#include "platform/ui/Sound.h"

namespace ui {

// The sound host of the tests: installs itself for its lifetime and records every name played.
class RecordingSound final : public Sound {
public:
    RecordingSound() : previous_(SetSoundHost(this)) {}
    ~RecordingSound() override { SetSoundHost(previous_); }
    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    void Play(std::string_view name) override { played_.emplace_back(name); }
    bool HasPlayer() const override { return hasPlayer_; }
    // As a machine without a command that plays sounds.
    void RemovePlayer() { hasPlayer_ = false; }

    const std::vector<std::string>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    Sound* previous_;
    std::vector<std::string> played_;
    bool hasPlayer_ = true;
};

} // namespace ui
