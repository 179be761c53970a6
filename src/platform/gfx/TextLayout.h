#pragma once

#include <cstdint>

namespace gfx {

enum class BkMode { Transparent, Opaque };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Baseline, Bottom };

// Where TextOut's reference point sits on the text: its left, centre or right end, and the top of
// the cell, the baseline or the bottom of the cell.
struct TextAlign {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

// DrawText flags, combined with |. Left and top are the defaults (0).
enum DrawTextFlag : uint32_t {
    kDtLeft = 0,
    kDtCenter = 0x1,
    kDtRight = 0x2,
    kDtTop = 0,
    kDtVCenter = 0x4,
    kDtBottom = 0x8,
    kDtWordBreak = 0x10,
    kDtSingleLine = 0x20,
    kDtNoClip = 0x100,
    kDtCalcRect = 0x400, // measure only: the rectangle's right and bottom are set to fit the text
};

struct TextMetrics {
    int32_t height = 0; // ascent + descent
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0; // height minus the character (em) height
    int32_t averageCharWidth = 0;
    int32_t maxCharWidth = 0;
};

} // namespace gfx
