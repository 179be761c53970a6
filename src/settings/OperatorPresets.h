#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The operator presets and logos that the company of the well header selects. Which operators
// they name is installation data, kept in the registry file beside the operator keywords and
// empty in a fresh installation (no preset, no logo):
//   [SOFTWARE\DREVANO\OPERATOR PRESETS]
//   ROW 1=...              the keyword looked for in the company; rows count from 1 without gaps
//   ROW 1 PRESET=...       optional: STAMP HEADER, FOOT MARKS or HEADER FORMAT
//   ROW 1 LOGO=...         optional: the logo (1..20) the row selects
//   ROW 1 GEOLOGIST=...    optional: the row also matches this keyword in the geologist, and
//                          always under site profile 106
//   ROWS FOR PROFILES 110 AND 2 FROM=...   the rows from this one on apply only under those
//   LOGO 1=...             logos 1..20: the image file,
//   LOGO 1 WIDTH=...       its width factor (25..65),
//   LOGO 1 HEIGHT=...      its height factor (2..12)
//   LOGO 1 RATIO=...       and its size ratio (1.5..6); a factor out of its range is held at
//                          the nearer end, a missing one takes the lower end.
inline constexpr std::string_view kOperatorPresetsKey = "SOFTWARE\\DREVANO\\OPERATOR PRESETS";

enum class OperatorPreset {
    StampHeader,  // the header is stamped with the depth and date while drilling, always
    FootMarks,    // the stamp marks the header's depths and elevations in feet
    HeaderFormat, // the operator's header format, kept in the record file
};
inline constexpr std::size_t kOperatorPresetCount = 3;
using OperatorPresetBytes = std::array<bool, kOperatorPresetCount>;

inline constexpr int32_t kOperatorLogoCount = 20;

struct OperatorPresetRow {
    std::string keyword;                  // upper case; an empty keyword never matches
    std::string geologistKeyword;         // upper case
    std::optional<OperatorPreset> preset;
    int32_t logoIndex = 0;                // 0: none
};

struct OperatorPresetTable {
    std::vector<OperatorPresetRow> rows;
    std::size_t firstLimitedRow = SIZE_MAX; // index of the first row kept for profiles 110 and 2

    // From the user's registry file.
    static OperatorPresetTable Read();
};

// What a company and a geologist text select: the logo of the last matching row with one, and
// each preset that a matching row names.
struct OperatorSelection {
    int32_t logoIndex = 0;
    OperatorPresetBytes presets{};
};

OperatorSelection SelectOperator(const OperatorPresetTable& table, std::string_view company,
                                 std::string_view geologist, uint16_t siteProfile);

// One slot of the window's logo table, filled from a logo row for the printed header.
struct OperatorLogo {
    std::string imageFile;
    int32_t width = 0;                    // the window's logo width unit x the width factor
    int32_t height = 0;                   // the logo height unit x the height factor
    int32_t printedValue = 0;             // the printed header's own, cleared with the slot
    float sizeRatio = 0;
};

// The factors of logo row `index` (1..20) as the registry file holds them.
struct OperatorLogoRow {
    std::string imageFile;
    int32_t widthFactor = 0;
    int32_t heightFactor = 0;
    float sizeRatio = 0;

    static OperatorLogoRow Read(int32_t index);
};
