#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct WELLHEADER;
struct WELLSETTINGS;

// The checks a settings or header record of the right size must pass: what every record the
// program writes holds, texts without control characters and, in the settings, the numbers and
// switches that shape the log within the ranges the program writes. "" when it passes, else what
// is wrong, in the words the user is told.
std::string WellSettingsFault(const WELLSETTINGS& settings);
std::string WellHeaderFault(const WELLHEADER& header);

// A number the settings record stores, the setup caption or words that name it, and the range
// the program writes it in: a Whole or Switch is a 32-bit integer, a Flag one byte, a Measure a
// float that must be a number of at most a million.
struct SettingsNumber {
    enum class Kind { Whole, Switch, Flag, Measure };
    const char* label;
    std::size_t offset;
    Kind kind;
    int64_t low;
    int64_t high;
};

// The one table every read of a settings record checks.
std::span<const SettingsNumber> WellSettingsNumbers();

// The fault of a file of another size than its records': "it holds 100 bytes, not the 5269 of a
// settings record".
std::string WrongSizeFault(std::uint64_t bytes, std::size_t wanted, std::string_view what);
