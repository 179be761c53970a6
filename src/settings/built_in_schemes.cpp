// The display schemes a well starts with, and what makes a stored scheme usable.
#include "settings/SCHEME.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

constexpr std::array<const char*, kSchemeCount> kBuiltInNames = {
    "Mudlog", "Custom", "Custom 2", "Custom 3", "Custom 4", "Custom 5"};

constexpr int kMemoNotes = 20;
constexpr int kSlide = 23;

// Lithology, gas, shows, memo notes, outlines, rate and slide; descriptions from the memos
// except where the profile uses the description column.
SCHEME BuiltInScheme(uint16_t siteProfile)
{
    SCHEME scheme;
    for (int i = 16; i <= 22; ++i)
        scheme.switches[i] = 1;
    scheme.switches[kSchemeValidSwitch] = 1;
    if (siteProfile != 17 && siteProfile != 19) {
        scheme.switches[kSchemeDescriptionsSwitch] = 0;
        scheme.switches[kSchemeMemoDescriptionsSwitch] = 1;
    }
    scheme.switches[kMemoNotes] = 1;
    scheme.switches[kSlide] = 1;
    if (ProfileHas(siteProfile, ProfileTrait::DescriptionsAlwaysOn)) {
        scheme.switches[kSchemeDescriptionsSwitch] = 1;
        scheme.switches[kMemoNotes] = 0;
        scheme.switches[kSchemeMemoDescriptionsSwitch] = 0;
    }
    return scheme;
}

} // namespace

SchemeSet BuiltInSchemes(uint16_t siteProfile)
{
    SchemeSet schemes;
    for (int i = 0; i < kSchemeCount; ++i) {
        schemes[i] = BuiltInScheme(siteProfile);
        SetFixedText(schemes[i].name, kBuiltInNames[i]);
    }
    return schemes;
}

bool SchemeUsable(const SCHEME& scheme)
{
    return scheme.name[0] != '\0' && scheme.switches[kSchemeValidSwitch] != 0;
}

std::string_view SchemeName(const SCHEME& scheme) { return FixedText(scheme.name); }
