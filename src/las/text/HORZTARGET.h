#pragma once

#include <cstddef>
#include <cstdint>

// One planned target of the horizontal view: the well's target file (<base name>.trg) is an array
// of these, no header, in the order the targets were imported; the count is the size over 24.
// The view reads MD and TVD as whole feet and never looks at the reserved bytes (kept zero).
#pragma pack(push, 1)
struct HORZTARGET {
    float measuredDepth = 0;              // feet
    float trueVerticalDepth = 0;          // feet
    uint8_t reserved[16] = {};
};
#pragma pack(pop)

static_assert(sizeof(HORZTARGET) == 24);
static_assert(offsetof(HORZTARGET, measuredDepth) == 0);
static_assert(offsetof(HORZTARGET, trueVerticalDepth) == 4);
static_assert(offsetof(HORZTARGET, reserved) == 8);
