#pragma once

#include <cstddef>
#include <cstdint>

// The e-mail copy settings of a well, base name + ".ofc" in the data folder: 1036 bytes.
#pragma pack(push, 1)
struct EMAILCOPYCFG {
    int32_t copyFiles = 0;                // "Copy Files "
    char destinationFolder[1032] = {};    // "TO:"
};
#pragma pack(pop)

static_assert(sizeof(EMAILCOPYCFG) == 1036);
static_assert(offsetof(EMAILCOPYCFG, destinationFolder) == 4);
