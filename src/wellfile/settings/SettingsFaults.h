#pragma once

#include <cstddef>
#include <cstdint>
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

// The fault of a file of another size than its records': "it holds 100 bytes, not the 5269 of a
// settings record".
std::string WrongSizeFault(std::uint64_t bytes, std::size_t wanted, std::string_view what);
