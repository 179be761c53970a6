// The program's sound host: the user's player command on the sound file of the data folder.
#include "platform/ui/Sound.h"

#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"

namespace ui {
namespace {

class PlayerSound final : public Sound {
public:
    void Play(std::string_view name) override
    {
        // Without a player the alarm window still shows; a sound is never worth an error box.
        if (!HasPlayer())
            return;
        const std::string path = sys::JoinPath(sys::DataFolder(), name);
        (void)sys::StartProgram(sys::OpenerCommand(path, kSoundCommandValue));
    }

    bool HasPlayer() const override
    {
        const auto player = sys::RegistryFile::User().GetString(sys::kCommandsKey, kSoundCommandValue);
        return player && player->find_first_not_of(' ') != std::string::npos;
    }
};

PlayerSound& PlayerHost()
{
    static PlayerSound host;
    return host;
}

Sound* g_host = nullptr;

} // namespace

Sound* SetSoundHost(Sound* host)
{
    Sound* previous = g_host;
    g_host = host;
    return previous;
}

void PlaySound(std::string_view name)
{
    if (name.empty())
        return;
    (g_host ? *g_host : PlayerHost()).Play(name);
}

bool SoundHasPlayer()
{
    return (g_host ? *g_host : PlayerHost()).HasPlayer();
}

} // namespace ui
