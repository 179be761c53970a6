#pragma once

#include <cstddef>
#include <cstdint>

// One formation top: 253 bytes, no padding; the well's ".topx" file is an array of them sorted by
// depth.
#pragma pack(push, 1)
struct TOPSEX {
    int32_t depth = 0;                    // measured depth, feet
    int32_t number = 0;                   // 1-based
    int32_t labelSlot = 0;
    uint8_t appendSubsea = 0;             // append the sub-sea depth to the text
    char menuName[30] = {};               // empty: no menu item
    uint32_t colour = 0;                  // 0x00BBGGRR; 0 is drawn red
    char text[45] = {};
    int32_t targetZoneWidth = 0;          // feet (0..65535); only for tops on the horizontal view
    int32_t patternIndex = 0;             // fill of the top's band, chosen on the horizontal view
    uint8_t verboseText = 0;              // a second TVD line
    int32_t onHorizontal = 0;             // 1: drawn as a band on the horizontal view
    float tvd = 0;                        // 0 or less: none; -1 once taken over by a derived well
    uint8_t reserved109[8] = {};
    uint8_t drawRectangle = 0;
    float thickness = 0;                  // TVD feet down to the next top; 40 for the last
    uint8_t transparentBackground = 0;
    uint8_t reserved123[130] = {};
};

// The record of the older ".top" file, converted once into TOPSEX.
struct OLDTOP {
    int32_t depth = 0;
    int32_t number = 0;
    int32_t labelSlot = 0;
    uint8_t appendSubsea = 0;
    char menuName[20] = {};
    char text[30] = {};
    uint16_t labelValues[2] = {};
    uint8_t verboseText = 0;
    uint8_t reserved68 = 0;
    uint16_t labelValue3 = 0;
    uint16_t tvd = 0;
};
#pragma pack(pop)

static_assert(sizeof(TOPSEX) == 253);
static_assert(offsetof(TOPSEX, number) == 4);
static_assert(offsetof(TOPSEX, labelSlot) == 8);
static_assert(offsetof(TOPSEX, appendSubsea) == 12);
static_assert(offsetof(TOPSEX, menuName) == 13);
static_assert(offsetof(TOPSEX, colour) == 43);
static_assert(offsetof(TOPSEX, text) == 47);
static_assert(offsetof(TOPSEX, targetZoneWidth) == 92);
static_assert(offsetof(TOPSEX, patternIndex) == 96);
static_assert(offsetof(TOPSEX, verboseText) == 100);
static_assert(offsetof(TOPSEX, onHorizontal) == 101);
static_assert(offsetof(TOPSEX, tvd) == 105);
static_assert(offsetof(TOPSEX, drawRectangle) == 117);
static_assert(offsetof(TOPSEX, thickness) == 118);
static_assert(offsetof(TOPSEX, transparentBackground) == 122);

static_assert(sizeof(OLDTOP) == 73);
static_assert(offsetof(OLDTOP, menuName) == 13);
static_assert(offsetof(OLDTOP, text) == 33);
static_assert(offsetof(OLDTOP, labelValues) == 63);
static_assert(offsetof(OLDTOP, verboseText) == 67);
static_assert(offsetof(OLDTOP, labelValue3) == 69);
static_assert(offsetof(OLDTOP, tvd) == 71);
