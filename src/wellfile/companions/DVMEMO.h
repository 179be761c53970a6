#pragma once

#include <cstddef>
#include <cstdint>

#include "wellfile/companions/StoredFont.h"

// A rectangle as a record stores it: left, top, right, bottom in screen pixels.
#pragma pack(push, 1)
struct StoredRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
#pragma pack(pop)
static_assert(sizeof(StoredRect) == 16);

// One memo of the log: 812 bytes, little-endian, no padding; the well's ".mem" file is an array
// of them without a header. The log painter, the printout, the horizontal view and the TVD build
// all read this file. Bytes not named here are written as zero. The three rectangles are the
// hit areas of the last screen painting, stored as they stand and meaningless when read.
#pragma pack(push, 1)
struct DVMEMO {
    int32_t depth = 0;                    // feet, measured depth; 0 or below: unused
    char text[500] = {};                  // lines end in CR LF; empty: unused
    int32_t slot = 0;                     // position slot 0..49 the text starts at
    uint8_t reserved508[12] = {};
    uint8_t oneInch = 0;                  // "DRAW ON ONE INCH": also on the 1- and 2-inch logs
    uint8_t onHorizontal = 0;             // "DRAW ON HORIZ": copied to the horizontal memos
    uint8_t rectangle = 0;                // "DRAW RECTANGLE": a box in backColor behind the text
    uint32_t textColor = 0;               // 0x00BBGGRR
    uint32_t backColor = 0;               // 0x00BBGGRR
    int32_t number = 0;                   // 1..n, rewritten by every sort
    uint8_t visible = 0;                  // drawn; an invisible memo is still laid out and hit
    StoredRect grabRect;                  // the top grab band
    uint8_t reserved552 = 0;
    uint8_t isDescription = 0;            // "IS DESCRIPTION": a block in the description column
    StoredRect cornerRect;                // the bottom-right corner square
    StoredFont font;
    int32_t slotOffset = 0;               // screen pixels right of the slot's x
    int32_t fontSize = 0;                 // 1 small, 2 medium, 3 medium large, 4 large
    uint8_t oneInchOnly = 0;              // "ONE INCH ONLY": only on the 1- and 2-inch logs
    StoredRect textRect;                  // the whole text box
    uint8_t transparent = 0;              // "DRAW TEXT TRANSPARENT"
    uint8_t defaultNote = 0;              // the template of new notes
    uint8_t defaultDescription = 0;       // the template of new descriptions
    uint8_t reserved658 = 0;
    uint8_t customX = 0;                  // placed inside the custom-track area
    uint8_t reserved660[5] = {};
    float tvd = 0;                        // true vertical depth; 0 = not yet computed
    int32_t customXOffset = 0;            // screen x from the custom-track area's left edge
    uint8_t reserved673[139] = {};
};
#pragma pack(pop)

static_assert(sizeof(DVMEMO) == 812);
static_assert(offsetof(DVMEMO, text) == 4);
static_assert(offsetof(DVMEMO, slot) == 504);
static_assert(offsetof(DVMEMO, reserved508) == 508);
static_assert(offsetof(DVMEMO, oneInch) == 520);
static_assert(offsetof(DVMEMO, onHorizontal) == 521);
static_assert(offsetof(DVMEMO, rectangle) == 522);
static_assert(offsetof(DVMEMO, textColor) == 523);
static_assert(offsetof(DVMEMO, backColor) == 527);
static_assert(offsetof(DVMEMO, number) == 531);
static_assert(offsetof(DVMEMO, visible) == 535);
static_assert(offsetof(DVMEMO, grabRect) == 536);
static_assert(offsetof(DVMEMO, reserved552) == 552);
static_assert(offsetof(DVMEMO, isDescription) == 553);
static_assert(offsetof(DVMEMO, cornerRect) == 554);
static_assert(offsetof(DVMEMO, font) == 570);
static_assert(offsetof(DVMEMO, font) + offsetof(StoredFont, weight) == 586);
static_assert(offsetof(DVMEMO, font) + offsetof(StoredFont, faceName) == 598);
static_assert(offsetof(DVMEMO, slotOffset) == 630);
static_assert(offsetof(DVMEMO, fontSize) == 634);
static_assert(offsetof(DVMEMO, oneInchOnly) == 638);
static_assert(offsetof(DVMEMO, textRect) == 639);
static_assert(offsetof(DVMEMO, transparent) == 655);
static_assert(offsetof(DVMEMO, defaultNote) == 656);
static_assert(offsetof(DVMEMO, defaultDescription) == 657);
static_assert(offsetof(DVMEMO, reserved658) == 658);
static_assert(offsetof(DVMEMO, customX) == 659);
static_assert(offsetof(DVMEMO, reserved660) == 660);
static_assert(offsetof(DVMEMO, tvd) == 665);
static_assert(offsetof(DVMEMO, customXOffset) == 669);
static_assert(offsetof(DVMEMO, reserved673) == 673);
