/*
 * Checks where a played sound goes: to the recorder installed last, or to an external player
 * started with the command from the registry file. The player here is a shell script that writes
 * its file argument into a named pipe, so the test can read which path it was given.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../sys/SysSandbox.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "support/hosts/ui/RecordingSound.h"

namespace {

// Reading the pipe blocks until the player has written and closed it: no clock involved.
std::string ReadFifo(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    std::string bytes;
    char buffer[1024];
    // A read may return only part of the data, so the pieces are gathered until 0 marks the
    // writer's closing.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return bytes;
}

TEST(RecordingSound, TakesEverySoundWhileInstalled)
{
    ui::RecordingSound outer;
    {
        ui::RecordingSound inner;
        ui::PlaySound("alarm.wav");
        EXPECT_EQ(inner.Played(), std::vector<std::string>{"alarm.wav"});
    }
    // The inner recorder is gone, so the outer one takes sounds again, and has none from the inner
    // scope.
    ui::PlaySound("on_bottom.wav");
    EXPECT_EQ(outer.Played(), std::vector<std::string>{"on_bottom.wav"});
}

TEST(PlayerSound, StartsTheConfiguredPlayerOnTheDataFolderFileInItsOwnCase)
{
    SysSandbox sandbox;
    sys::OverrideFolder(sys::Folder::Program, sandbox.temp / "Drevano");
    sandbox.temp.Write("Drevano/Alarm Bell.WAV", "RIFF");
    // The script's first argument is the pipe, taken from the configured command; the second is
    // the sound file added when playing.
    sandbox.temp.Write("play.sh", "#!/bin/sh\nprintf '%s' \"$2\" > \"$1\"\n");
    const std::string player = sandbox.temp / "play.sh";
    chmod(player.c_str(), 0755);
    const std::string fifo = sandbox.temp / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The quotes keep the player's path one word even if the folder contains spaces.
    ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, ui::kSoundCommandValue,
                                                    "\"" + player + "\" " + fifo));

    ui::PlaySound("alarm bell.wav");

    EXPECT_EQ(ReadFifo(fifo), sys::DataFolder() + "Alarm Bell.WAV");
}

TEST(PlayerSound, IsSilentWithoutAPlayerOrWhenItCannotStart)
{
    SysSandbox sandbox;
    sys::OverrideFolder(sys::Folder::Program, sandbox.temp / "Drevano");
    const std::string current = sys::CurrentFolder();

    ui::PlaySound("alarm.wav");
    ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, ui::kSoundCommandValue,
                                                    sandbox.temp / "no such player"));
    // The first call had no command configured; this one names a program that does not exist.
    // Neither may fail or change the current folder.
    ui::PlaySound("alarm.wav");

    EXPECT_EQ(sys::CurrentFolder(), current);
}

} // namespace
