#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx {
struct Font;
}

// A font as the well files store it: 60 bytes, the layout of a Windows logical font. Kept byte
// for byte as read, so that a record read and written back loses nothing; drawing goes through
// ToFont.
#pragma pack(push, 1)
struct StoredFont {
    int32_t height = 0;                   // negative: the character (em) height
    int32_t width = 0;
    int32_t escapement = 0;               // tenths of a degree
    int32_t orientation = 0;
    int32_t weight = 0;                   // 400 normal, 700 bold
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;                  // 2: proof
    uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};
#pragma pack(pop)

static_assert(sizeof(StoredFont) == 60);
static_assert(offsetof(StoredFont, weight) == 16);
static_assert(offsetof(StoredFont, italic) == 20);
static_assert(offsetof(StoredFont, charSet) == 23);
static_assert(offsetof(StoredFont, quality) == 26);
static_assert(offsetof(StoredFont, faceName) == 28);

// The drawing font of a stored one.
gfx::Font ToFont(const StoredFont& stored);
// A stored font for a new record: the font's members, proof quality, everything else 0.
StoredFont ToStoredFont(const gfx::Font& font);
