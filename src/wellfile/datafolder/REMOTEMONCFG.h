#pragma once

#include <cstddef>
#include <cstdint>

// The remote-monitor configuration, "dvdlcfg.cfg" in the data folder: 782 bytes, written by the
// transfer set-up. Only the poll interval is named here; the rest belongs to the transfer code.
#pragma pack(push, 1)
struct REMOTEMONCFG {
    uint8_t reserved0[518] = {};
    int32_t intervalSeconds = 0;
    uint8_t reserved522[260] = {};
};
#pragma pack(pop)

static_assert(sizeof(REMOTEMONCFG) == 782);
static_assert(offsetof(REMOTEMONCFG, intervalSeconds) == 518);
