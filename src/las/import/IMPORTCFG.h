// las/import: the import dialog, its column maps and the import settings file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The column map of the mud-log import: slot k holds the 1-based LAS data column that feeds
// destination k of the mud-log destination list, 0 when destination k is not imported. Slot 0
// and slots 224 and 225 have no destination.
struct IMPORTMAP {
    static constexpr std::size_t kSlotCount = 226;
    std::array<int32_t, kSlotCount> columns{};
};

// The import settings file (".ifg", little-endian), from which a later mud-log import can run
// unattended. Every field lies on its natural alignment, so the layout needs no packing and the
// map can be handed to the dialog as it stands.
struct IMPORTCFG {
    static constexpr std::size_t kPathSize = 260;
    static constexpr std::size_t kReservedSize = 612;
    IMPORTMAP map;
    char lasPath[kPathSize] = {};         // the LAS file of the import that saved it
    // Zero; the mud-log import writes back what it read there.
    uint8_t reserved[kReservedSize] = {};
};

static_assert(sizeof(IMPORTMAP) == 904);
static_assert(sizeof(IMPORTCFG) == 1776);
static_assert(offsetof(IMPORTCFG, lasPath) == 904);
static_assert(offsetof(IMPORTCFG, reserved) == 1164);
static_assert(std::is_trivially_copyable_v<IMPORTCFG>);
