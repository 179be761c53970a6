#pragma once

#include <cstddef>
#include <cstdint>

// One memo of the horizontal view: 758 bytes, no padding; the well's ".hxt" file is an array of
// them. A depth of 0 or below marks an unused item.
#pragma pack(push, 1)
struct HTEXTEX {
    int32_t depth = 0;                    // "NOTE DEPTH"
    int32_t positions[4] = {};            // used by the horizontal view
    uint8_t option = 0;
    uint8_t drawRectangle = 0;
    uint8_t transparentText = 0;
    uint8_t bold = 0;
    int32_t fontSize = 0;                 // 1..4
    uint8_t reserved28[8] = {};
    char text[500] = {};
    uint8_t reserved536[4] = {};
    int32_t itemNumber = 0;               // 1-based, set by the sort
    uint8_t drawOnOneInch = 0;
    // The next two bytes carry two meanings: in the memos the view's own editor makes they are
    // the one-inch-only and all-capitals switches; in a memo copied from a short report they
    // mark the block it came from, +545 the mud block and +546 the mechanical one.
    uint8_t oneInchOnly = 0;
    uint8_t allCaps = 0;
    uint32_t textColour = 0;              // 0x00BBGGRR
    uint32_t backgroundColour = 0;
    uint8_t isDescription = 0;
    uint8_t options556[2] = {};
    uint8_t reserved558[200] = {};
};
#pragma pack(pop)

static_assert(sizeof(HTEXTEX) == 758);
static_assert(offsetof(HTEXTEX, option) == 20);
static_assert(offsetof(HTEXTEX, fontSize) == 24);
static_assert(offsetof(HTEXTEX, text) == 36);
static_assert(offsetof(HTEXTEX, itemNumber) == 540);
static_assert(offsetof(HTEXTEX, drawOnOneInch) == 544);
static_assert(offsetof(HTEXTEX, oneInchOnly) == 545);
static_assert(offsetof(HTEXTEX, allCaps) == 546);
static_assert(offsetof(HTEXTEX, textColour) == 547);
static_assert(offsetof(HTEXTEX, backgroundColour) == 551);
static_assert(offsetof(HTEXTEX, isDescription) == 555);
static_assert(offsetof(HTEXTEX, reserved558) == 558);
