#pragma once

#include <array>

// The texts a WITS link prepares for its feed window: 20 slots of 27 characters and a zero.
using WitsReadouts = std::array<std::array<char, 28>, 20>;
