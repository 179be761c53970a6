#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/sys/FileOps.h"
#include "wellfile/settings/WELLSETTINGS.h"

// The settings block a well's .cfg holds, read as the program stores it: the file must be one
// block, no more and no less.
inline WELLSETTINGS ReadWellSettingsFile(const std::string& path)
{
    WELLSETTINGS settings{};
    const std::string bytes = sys::ReadWholeFile(path).value_or("");
    EXPECT_EQ(bytes.size(), sizeof settings);
    std::memcpy(&settings, bytes.data(), std::min(bytes.size(), sizeof settings));
    return settings;
}
