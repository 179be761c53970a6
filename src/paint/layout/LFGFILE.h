#pragma once

#include <cstddef>
#include <cstdint>

// The line-and-fill file (base name + ".lfg"): the fill colours and custom-lithology settings of
// colour items 44 to 52, kept apart from the colour file so that they can be shared. At most 512
// bytes are read; it is always written as 512. A cleared record is LFGFILE{}.
#pragma pack(push, 1)
struct LFGFILE {
    uint32_t fillColours[9] = {};         // items 44 .. 52
    uint32_t tenthColour = 0;             // kept, never used
    // Text-transparent bytes of items 44 .. 52. The default file stores an eleventh colour in
    // the first four of them.
    uint8_t textTransparent[9] = {};
    uint8_t zero49[41] = {};
    uint8_t plusSymbol[9] = {};
    uint8_t zero99 = 0;
    uint8_t washSymbol[9] = {};
    uint8_t zero109 = 0;
    char labels[6][20] = {};              // custom lithologies 1 .. 6 (items 47 .. 52)
    uint8_t zero230[80] = {};
    int32_t lithologySymbol[9] = {};
    uint8_t zero346[166] = {};
};
#pragma pack(pop)

static_assert(sizeof(LFGFILE) == 512);
static_assert(offsetof(LFGFILE, tenthColour) == 36);
static_assert(offsetof(LFGFILE, textTransparent) == 40);
static_assert(offsetof(LFGFILE, plusSymbol) == 90);
static_assert(offsetof(LFGFILE, washSymbol) == 100);
static_assert(offsetof(LFGFILE, labels) == 110);
static_assert(offsetof(LFGFILE, zero230) == 230);
static_assert(offsetof(LFGFILE, lithologySymbol) == 310);
static_assert(offsetof(LFGFILE, zero346) == 346);
