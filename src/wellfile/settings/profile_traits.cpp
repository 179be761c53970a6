/*
 * Answers whether a site profile has a trait by looking it up in a table fixed at compile time.
 * Each row pairs one trait with the set of profiles that have it, and ProfileHas searches the rows
 * for the trait and asks that set.
 */
#include "wellfile/settings/ProfileTraits.h"

#include <array>

#include "wellfile/settings/ProfileSet.h"

namespace {

struct TraitMembers {
    ProfileTrait trait;
    ProfileSet profiles;
};

// Keep one row for each trait: the search ends at the first match, so a second row would be
// ignored.
constexpr std::array kTraitMembers = {
    TraitMembers{ProfileTrait::SandShaleLayout, {{4}, {11}, {20}, {64}}},
    TraitMembers{ProfileTrait::NoShowsTrack, {{4}, {64}}},
    TraitMembers{ProfileTrait::HotwireChoice, {{12}, {80}}},
    TraitMembers{ProfileTrait::PercentGasFormat, {{17}, {88}}},
    TraitMembers{ProfileTrait::DescriptionsAlwaysOn, {{62}}},
    TraitMembers{ProfileTrait::PercentReportGases,
                 {{4}, {11}, {17}, {20}, {64}, {78}, {88}, {136}}},
    TraitMembers{ProfileTrait::ShowGasPercentRopFph, {{11}, {17}, {78}, {136}}},
    TraitMembers{ProfileTrait::HdCaTrack, {{115}}},
    TraitMembers{ProfileTrait::KdConnectionLabel, {{120}}},
    TraitMembers{ProfileTrait::SpanishHeader, {{153}}},
    TraitMembers{ProfileTrait::Narrow, {{4}, {8}, {31}}},
    TraitMembers{ProfileTrait::HalfUnitGrid, {{16}}},
    TraitMembers{ProfileTrait::RawGasComponents, {{136}}},
    TraitMembers{ProfileTrait::CompanyInfoHeader, {{3}, {7}}},
    TraitMembers{ProfileTrait::NoOwnCurveFile, {{131}}},
    TraitMembers{ProfileTrait::VarianTextExport, {{110}}},
    TraitMembers{ProfileTrait::EndOfWellSummary, {{131}}},
    TraitMembers{ProfileTrait::SecondHeaderStyle, {{21}, {28}, {35}, {37}, {140}}},
};

} // namespace

bool ProfileHas(int profile, ProfileTrait trait)
{
    // Without this test the cast would wrap, and 65540 would be answered as profile 4.
    if (profile < 0 || profile > 0xFFFF)
        return false;
    for (const TraitMembers& members : kTraitMembers)
        if (members.trait == trait)
            return members.profiles.Contains(static_cast<uint16_t>(profile));
    // A trait without a row belongs to no profile.
    return false;
}
