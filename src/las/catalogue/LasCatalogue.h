// las/catalogue: the fixed catalogue of the custom LAS file's curves, indexes 0 to 167: for each
// its ~Curve line and the title it adds to the column-title comment line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace las_catalogue {

inline constexpr int kLastIndex = 167;
// Indexes without a curve: their switches are the group switches of the selection.
inline constexpr int kFirstGroupIndex = 90;
inline constexpr int kLastGroupIndex = 92;
// C1 to NC5.
inline constexpr int kFirstGasIndex = 39;
inline constexpr int kLastGasIndex = 45;
// The KRV ratio curves, or the custom columns in their place.
inline constexpr int kFirstRatioIndex = 83;
inline constexpr int kLastRatioIndex = 87;
inline constexpr int kFirstXrfIndex = 93;
inline constexpr int kFirstMassSpecIndex = 111;

// The presets and settings that choose between a curve's lines, as they stand when the line is
// made.
struct LasLineChoices {
    bool prefixedNames = false;           // the operator's prefixed mnemonics ("DV_", "MG_")
    bool drillRateNames = false;          // the operator's DRILLRATE mnemonics
    bool longNames = false;               // the operator's long mnemonics
    bool ppm = false;                     // "LAS Gas Is PPM In Send File"
    bool percentUnit = false;             // gas unit "Percent"
    bool hardnessLabel = false;           // "Use Hardness Label"
    bool ratioCurves = false;             // the KRV ratio curves take indexes 82 to 87
    uint16_t siteProfile = 0;
    // The short codes of custom lithologies 1 to 6 (colour items 47 to 52).
    std::array<std::string, 6> customLithologyNames;
};

// The writer's custom column names: each slot a whole ~Curve line, line feed included. Slots
// 0-4 serve indexes 83-87 without the ratio curves, 5-7 indexes 108-110, 8-11 indexes 164-167.
inline constexpr int kCustomColumnSlots = 15;
using LasCustomColumnNames = std::array<std::string, kCustomColumnSlots>;

struct LasCatalogueLine {
    std::string line;                     // ends in "\n"
    std::string title;
};

// The title of a custom column name slot: its first four characters, then the blanks.
std::string CustomSlotTitle(const std::string& slot, std::string_view blanks);

// The XRF, mass-spectrometer and resistivity lines (93-167), which no preset changes; none for
// other indexes.
std::optional<LasCatalogueLine> AnalysisCatalogueLine(const LasCustomColumnNames& names,
                                                      int index);

// The line and title of the index; none for 90-92 and outside 0-167.
std::optional<LasCatalogueLine> CatalogueLine(const LasLineChoices& choices,
                                              const LasCustomColumnNames& names, int index);

} // namespace las_catalogue
