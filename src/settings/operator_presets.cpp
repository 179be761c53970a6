// The operator preset and logo tables of the installation, and what a header's company selects
// from them.
#include "settings/OperatorPresets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/OneOf.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/RegistryFile.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/OperatorKeywords.h"

namespace {

// An installation names a few operators; a longer list is a damaged file, not more operators.
constexpr int kMostPresetRows = 200;
// The one row kept for the geologist's keyword also matches everything under this profile.
constexpr uint16_t kGeologistRowProfile = 106;

// Links the text of a registry PRESET value to the preset flag it switches on.
struct PresetName {
    std::string_view name;
    OperatorPreset preset;
};
// The names must stand in capitals: the registry value is upper-cased before PresetNamed compares
// it for exact equality, so a name with a small letter here would never match.
constexpr PresetName kPresetNames[] = {
    {"STAMP HEADER", OperatorPreset::StampHeader},
    {"FOOT MARKS", OperatorPreset::FootMarks},
    {"HEADER FORMAT", OperatorPreset::HeaderFormat},
};

// A missing value and an empty one both come back as an empty string, which is how Read ends up
// with no geologist keyword or no preset for a row.
std::string UpperValue(const sys::RegistryFile& registry, const std::string& name)
{
    return sys::UpperAscii(registry.GetString(kOperatorPresetsKey, name).value_or(std::string()));
}

std::optional<OperatorPreset> PresetNamed(std::string_view name)
{
    for (const PresetName& entry : kPresetNames) {
        if (entry.name == name)
            return entry.preset;
    }
    // A row with an unknown or missing preset name is still kept: it can select a logo, but it
    // sets no flag.
    return std::nullopt;
}

int32_t WholeIn(const sys::RegistryFile& registry, const std::string& name, int32_t low,
                int32_t high)
{
    // A missing value counts as the low limit. The clamp runs in 64 bits before the narrowing, so
    // a huge number cannot wrap: for a width of 25 to 65, a stored 80 gives 65 and a missing value
    // gives 25.
    const int64_t value = registry.GetInt(kOperatorPresetsKey, name).value_or(low);
    return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

float RatioIn(const sys::RegistryFile& registry, const std::string& name, float low, float high)
{
    const std::string text = registry.GetString(kOperatorPresetsKey, name).value_or(std::string());
    // Text that does not start with a number parses as 0 and is then raised to the low limit.
    const float value = std::strtof(text.c_str(), nullptr);
    // Tested before the clamp because NaN compares false with both limits and would pass through
    // it; an infinity also gives the low limit here, not the high one.
    if (!std::isfinite(value))
        return low;
    return std::clamp(value, low, high);
}

} // namespace

OperatorPresetTable OperatorPresetTable::Read()
{
    const sys::RegistryFile registry = sys::RegistryFile::User();
    OperatorPresetTable table;
    // Rows are numbered from 1 without gaps. The first missing number ends the table, so with ROW
    // 1, ROW 2 and ROW 4 stored only two rows are read.
    for (int n = 1; n <= kMostPresetRows; ++n) {
        const std::string row = FormatText("ROW %d", n);
        const std::optional<std::string> keyword = registry.GetString(kOperatorPresetsKey, row);
        if (!keyword)
            break;
        OperatorPresetRow entry;
        entry.keyword = sys::UpperAscii(*keyword);
        entry.geologistKeyword = UpperValue(registry, row + " GEOLOGIST");
        entry.preset = PresetNamed(UpperValue(registry, row + " PRESET"));
        const int64_t logo = registry.GetInt(kOperatorPresetsKey, row + " LOGO").value_or(0);
        // A number outside 1 to kOperatorLogoCount becomes 0, which SelectOperator takes as "this
        // row names no logo".
        entry.logoIndex = logo >= 1 && logo <= kOperatorLogoCount ? static_cast<int32_t>(logo) : 0;
        table.rows.push_back(std::move(entry));
    }
    const std::optional<int64_t> limitedFrom =
        registry.GetInt(kOperatorPresetsKey, "ROWS FOR PROFILES 110 AND 2 FROM");
    // The stored row number counts from 1 and firstLimitedRow from 0: a stored 5 becomes 4,
    // leaving rows 1 to 4 for all profiles. A stored 1000 is cut to 201 and becomes 200, past the
    // last possible row. A missing value or one below 1 keeps the member's initial value.
    if (limitedFrom && *limitedFrom >= 1)
        table.firstLimitedRow =
            static_cast<std::size_t>(std::min<int64_t>(*limitedFrom, kMostPresetRows + 1) - 1);
    return table;
}

OperatorSelection SelectOperator(const OperatorPresetTable& table, std::string_view company,
                                 std::string_view geologist, uint16_t siteProfile)
{
    const std::string upperCompany = sys::UpperAscii(company);
    const std::string upperGeologist = sys::UpperAscii(geologist);
    const bool limitedRowsApply = OneOf(siteProfile, {110, 2});
    OperatorSelection selection;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // The limited rows are the tail of the table, so the first one reached ends the search for
        // other profiles.
        if (i >= table.firstLimitedRow && !limitedRowsApply)
            break;
        const OperatorPresetRow& row = table.rows[i];
        bool matched = ContainsOperatorKeyword(upperCompany, row.keyword);
        // The geologist and profile tests belong only to rows that have a geologist keyword;
        // without this check the profile alone would match every row.
        if (!row.geologistKeyword.empty()) {
            matched = matched || ContainsOperatorKeyword(upperGeologist, row.geologistKeyword) ||
                      siteProfile == kGeologistRowProfile;
        }
        if (!matched)
            continue;
        // Presets add up over all matching rows, unlike the logo: no later row clears a flag.
        if (row.preset)
            selection.presets[static_cast<std::size_t>(*row.preset)] = true;
        // Later rows name more particular operators: the last match has the last word.
        if (row.logoIndex != 0)
            selection.logoIndex = row.logoIndex;
    }
    return selection;
}

// The index is not checked here; GetOperatorLogo tests its range before calling. A logo with
// nothing stored still gets usable sizes, the low limits 25, 2 and 1.5, with an empty file name.
OperatorLogoRow OperatorLogoRow::Read(int32_t index)
{
    const sys::RegistryFile registry = sys::RegistryFile::User();
    const std::string name = FormatText("LOGO %d", index);
    OperatorLogoRow row;
    row.imageFile = registry.GetString(kOperatorPresetsKey, name).value_or(std::string());
    row.widthFactor = WholeIn(registry, name + " WIDTH", 25, 65);
    row.heightFactor = WholeIn(registry, name + " HEIGHT", 2, 12);
    row.sizeRatio = RatioIn(registry, name + " RATIO", 1.5f, 6.0f);
    return row;
}
