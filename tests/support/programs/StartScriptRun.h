#pragma once

// `make run`'s start script, run from the sources against a stand-in for the built program: the
// stand-in answers the script's data-folder question with the real program and records the well
// it is started on, without starting anything. Header only: the program's path and the sources
// are definitions of the suite that includes it.
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/sys/FileOps.h"
#include "support/files/TempWellFolder.h"

class StartScriptRun {
public:
    // The stand-in goes to "build/src/drevano" of the folder; the user's home is "home/" there.
    explicit StartScriptRun(const TempWellFolder& temp) : temp_(temp)
    {
        (void)sys::CreateFolders(temp_.File("build/src"));
        temp_.WriteBytes("build/src/drevano",
                         "#!/bin/sh\n"
                         "if [ \"$1\" = --data-folder ]; then exec '" DREVANO_PROGRAM "' \"$1\"; fi\n"
                         "printf '%s' \"$1\" > '" + temp_.File("named") + "'\n");
        chmod(temp_.File("build/src/drevano").c_str(), 0755);
    }

    // Runs the script with the user's configuration and data folders; answers its exit status.
    int Run(const std::string& configFolder, const std::string& dataFolder) const
    {
        const std::string command = "cd '" DREVANO_SOURCE_DIR "' && env HOME='" +
                                    temp_.File("home") + "' XDG_CONFIG_HOME='" + configFolder +
                                    "' XDG_DATA_HOME='" + dataFolder +
                                    "' DISPLAY=:0 bash scripts/run.sh '" + temp_.File("build") +
                                    "' > /dev/null 2>&1";
        return std::system(command.c_str());
    }

    // The well the last start named; empty when it named none.
    std::string Named() const { return temp_.ReadBytes("named"); }

private:
    const TempWellFolder& temp_;
};
