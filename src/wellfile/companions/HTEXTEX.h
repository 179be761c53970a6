#pragma once

#include <cstddef>
#include <cstdint>

// One memo of the horizontal view: 758 bytes, no padding; the well's ".hxt" file is an array of
// them. A depth of 0 or below marks an unused item.
#pragma pack(push, 1)
struct HTEXTEX {
    // A text holds at most this many characters and its NUL.
    static constexpr std::size_t kTextLimit = 499;

    int32_t depth = 0;                    // "NOTE DEPTH"
    int32_t positions[4] = {};            // used by the horizontal view
    uint8_t option = 0;                   // the top switch: the box stands below the gas track
    uint8_t drawRectangle = 0;
    uint8_t transparentText = 0;
    uint8_t bold = 0;
    int32_t fontSize = 0;                 // 1..4
    uint8_t reserved28[8] = {};
    char text[500] = {};
    uint8_t reserved536[4] = {};
    int32_t itemNumber = 0;               // 1-based, set by the sort
    uint8_t drawOnOneInch = 0;
    // The box stands on the bottom of the section plot, ending at the memo's depth (bottomEnd)
    // or starting there (bottom). A memo copied from a short report carries its block in them:
    // +545 the mud block, +546 the mechanical one.
    uint8_t bottomEnd = 0;
    uint8_t bottom = 0;
    uint32_t textColour = 0;              // 0x00BBGGRR
    uint32_t backgroundColour = 0;
    uint8_t isDescription = 0;
    uint8_t memoDefault = 0;              // this memo's look is the template of new memos
    uint8_t descriptionDefault = 0;       // and this one's of new descriptions
    uint8_t reserved558[200] = {};
};
#pragma pack(pop)

static_assert(sizeof(HTEXTEX) == 758);
static_assert(offsetof(HTEXTEX, option) == 20);
static_assert(offsetof(HTEXTEX, fontSize) == 24);
static_assert(offsetof(HTEXTEX, text) == 36);
static_assert(offsetof(HTEXTEX, itemNumber) == 540);
static_assert(offsetof(HTEXTEX, drawOnOneInch) == 544);
static_assert(offsetof(HTEXTEX, bottomEnd) == 545);
static_assert(offsetof(HTEXTEX, bottom) == 546);
static_assert(offsetof(HTEXTEX, textColour) == 547);
static_assert(offsetof(HTEXTEX, backgroundColour) == 551);
static_assert(offsetof(HTEXTEX, isDescription) == 555);
static_assert(offsetof(HTEXTEX, memoDefault) == 556);
static_assert(offsetof(HTEXTEX, descriptionDefault) == 557);
static_assert(offsetof(HTEXTEX, reserved558) == 558);
