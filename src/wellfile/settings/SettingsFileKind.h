#pragma once

#include <cstddef>

// Index of the settings flag among the shared well state's per-kind flags.
inline constexpr std::size_t kSettingsKind = 1;
