#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "MBAPI.h"

// Names a serial port ("COM3") to the driver library as a device, through the port map of
// configHome, which is the config home while this lives, and has the driver poll without its
// pause between requests. The config home and the pause before it come back after, so the
// benchmarks that run later in the program see the driver as they would alone.
class BenchDriverPort {
public:
    BenchDriverPort(const std::string& configHome, const std::string& port,
                    const std::string& device)
        : previousPollDelay_(GetPollDelay())
    {
        if (const char* home = getenv("XDG_CONFIG_HOME"))
            previousConfigHome_ = home;
        std::filesystem::create_directories(configHome + "/drevano");
        std::ofstream(configHome + "/drevano/comports.conf") << port << "=" << device << "\n";
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        SetPollDelay(0);
    }
    ~BenchDriverPort()
    {
        SetPollDelay(previousPollDelay_);
        if (previousConfigHome_)
            setenv("XDG_CONFIG_HOME", previousConfigHome_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    BenchDriverPort(const BenchDriverPort&) = delete;
    BenchDriverPort& operator=(const BenchDriverPort&) = delete;

private:
    int32_t previousPollDelay_;
    std::optional<std::string> previousConfigHome_;
};
