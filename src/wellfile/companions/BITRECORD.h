#pragma once

#include <cstdint>

// One bit run of the well's ".bit" file: 2332 bytes. Its fields belong to the bit record dialog;
// the store only counts and reads whole records.
#pragma pack(push, 1)
struct BITRECORD {
    uint8_t bytes[2332] = {};
};
#pragma pack(pop)

static_assert(sizeof(BITRECORD) == 2332);
