#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// Names a serial port ("COM3") to the driver library as a device, through the port map of
// configHome, which is the config home while this lives. The config home before it comes back
// after, so the benchmarks that run later in the program read the settings they read alone.
class BenchPortMap {
public:
    BenchPortMap(const std::string& configHome, const std::string& port, const std::string& device)
    {
        if (const char* home = getenv("XDG_CONFIG_HOME"))
            previous_ = home;
        std::filesystem::create_directories(configHome + "/drevano");
        std::ofstream(configHome + "/drevano/comports.conf") << port << "=" << device << "\n";
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    }
    ~BenchPortMap()
    {
        if (previous_)
            setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    BenchPortMap(const BenchPortMap&) = delete;
    BenchPortMap& operator=(const BenchPortMap&) = delete;

private:
    std::optional<std::string> previous_;
};
