#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The channels a LAS column can be imported into, listed in the import dialog; a channel's slot
// in the column map is its list position plus 1, whatever name it shows.

// The 14 curves of the e-log curve file.
std::span<const std::string_view> ElogDestinations();

// What decides the names and the length of the mud-log list.
struct MudlogListOptions {
    uint16_t siteProfile = 0;
    bool prefixedNames = false;           // the well header's operator asks for prefixed names
    bool massSpectrometer = false;
    bool xrf = false;                     // the SRA/XRF option
};

// 65 channels; 157 with the mass-spectrometer or the SRA/XRF option; 223 with SRA/XRF.
std::vector<std::string_view> MudlogDestinations(const MudlogListOptions& options);

// The first slot of the SRA and XRF items: pairing one of them imports XRF data.
inline constexpr int32_t kFirstXrfSlot = 158;
