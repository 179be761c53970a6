// las/catalogue: the curve selection of the custom LAS file, kept as "lasCFG.cfg".
#pragma once

#include <array>
#include <cstdint>

// "lasCFG.cfg" in the data folder: exactly 680 bytes, no header, 170 little-endian 32-bit
// switches; a switch is on when it is not zero. Switch i selects LAS curve index i, except the
// group switches 90 to 93 below; switches 94 to 169 are written as zero and never read.
struct LASCFG {
    static constexpr int kSwitches = 170;
    std::array<int32_t, kSwitches> on{};
};
static_assert(sizeof(LASCFG) == 680);

namespace las_switch {
// DEPTH: written whatever the file holds.
inline constexpr int kDepth = 0;
// All mass-spectrometer curves (111-139, 142-167) whose item holds data.
inline constexpr int kMassSpecItems = 90;
// The XRF curves (93-110) whose item holds data.
inline constexpr int kXrfItems = 91;
// LLS and LLD (140, 141).
inline constexpr int kResistivities = 92;
// The lithology curves 10-36 follow the lithologies present in the well.
inline constexpr int kAutoLithology = 93;
// The switches the selection dialog edits: 0 to 93.
inline constexpr int kEdited = 94;
} // namespace las_switch
