// The well's time zone, told apart by the state text of its header.
#include <array>

#include "wellfile/WellStore.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"

namespace {

struct StateZone {
    std::array<std::string_view, 6> marks;
    int hoursFromEastern;
};

// Tested in this order; the first group with a mark in the state text wins.
constexpr std::array<StateZone, 4> kStateZones = {{
    {{"TX", "TEX", "OK", "KS", "LA", "AK"}, -1},
    {{"MEXICO", "NM", "CO", "WY", "WYOMING"}, -2},
    {{"OH", "PA", "PENN"}, 0},
    {{"NY", "WV", "WEST", "VA", "VIRGINA", "MI"}, 0},
}};
constexpr int kOtherStates = -1;
constexpr uint16_t kEasternProfile = 19;

} // namespace

int WellStore::HeaderTimeZoneOffset()
{
    if (running_.InstalledSiteProfile() == kEasternProfile)
        return 0;
    WELLHEADER header;
    if (!LoadWellHeader(header))
        return -1;
    const std::string state = sys::UpperAscii(FixedText(header.state));
    for (const StateZone& zone : kStateZones) {
        for (std::string_view mark : zone.marks) {
            if (!mark.empty() && state.find(mark) != std::string::npos)
                return zone.hoursFromEastern;
        }
    }
    return kOtherStates;
}
