#pragma once

// Another user's copy of the real program on the same data folder: a home and a configuration
// folder of its own, whose registry names the shared data folder as the program folder (the
// way two users' installations share one). Header only: the program's path is a definition of
// the suite that includes it.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "support/files/TempWellFolder.h"
#include "support/programs/ProgramCrash.h"

class OtherUsersCopy {
public:
    OtherUsersCopy(const TempWellFolder& temp, const std::string& dataFolder,
                   const std::string& user = "other")
        : home_(temp.File(user))
    {
        (void)sys::CreateFolders(ConfigFile(""));
        (void)sys::RegistryFile(ConfigFile("registry.ini"))
            .SetString(sys::kFoldersKey, sys::kProgramFolderValue, dataFolder);
    }
    ~OtherUsersCopy() { Kill(); }
    OtherUsersCopy(const OtherUsersCopy&) = delete;
    OtherUsersCopy& operator=(const OtherUsersCopy&) = delete;

    // A file of its configuration folder ("drevano/" of its XDG_CONFIG_HOME).
    std::string ConfigFile(const std::string& name) const
    {
        return home_ + "/config/drevano/" + name;
    }

    // Starts the program with those arguments (a well, or none), its last run closed normally,
    // and waits until `started` answers true, for at most 15 s; false when it did not, or the
    // program did not start.
    bool Start(const std::vector<std::string>& arguments, const std::function<bool()>& started)
    {
        (void)sys::ReplaceFile(ConfigFile("DV_Exit.txt"), std::string("Drevano Exit\n\r"));
        std::vector<std::string> command{"env", "HOME=" + home_,
                                         "XDG_CONFIG_HOME=" + home_ + "/config",
                                         "XDG_DATA_HOME=" + home_ + "/data",
                                         "QT_QPA_PLATFORM=offscreen", DREVANO_PROGRAM};
        command.insert(command.end(), arguments.begin(), arguments.end());
        if (!sys::StartProgram(command, &pid_))
            return false;
        for (int i = 0; i < 300; ++i) {
            if (started())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    pid_t Pid() const { return pid_; }

    // The copy ends with no chance to let go of anything, as in a crash.
    void Kill() { CrashProgram(pid_); }

private:
    std::string home_;
    pid_t pid_ = 0;
};
