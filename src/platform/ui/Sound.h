#pragma once

#include <string>
#include <string_view>

// Alarm and lag sounds. Every sound of the program goes through ui::PlaySound, which hands it to
// the installed host: the player command on screen, a recording host in tests.
namespace ui {

class Sound {
public:
    virtual ~Sound() = default;
    // Starts playing the .wav file `name` of the data folder and returns at once; a sound that
    // cannot be played is silence.
    virtual void Play(std::string_view name) = 0;
    // Whether a sound played is heard at all: false without a player to play it.
    virtual bool HasPlayer() const = 0;
};

// Installs a host (nullptr restores the player host) and returns the one it replaces.
Sound* SetSoundHost(Sound* host);

void PlaySound(std::string_view name);
bool SoundHasPlayer();

// The value of the commands key (sys::kCommandsKey) that holds the player command; the sound's
// path is added as its last argument.
inline constexpr std::string_view kSoundCommandValue = "PLAY SOUND";

} // namespace ui
