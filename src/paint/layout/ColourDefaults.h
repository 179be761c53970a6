#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Color.h"

// The named colours of the default colour table, as 0x00BBGGRR values.
namespace colours {
inline constexpr gfx::Color kBlack = 0x000000;
inline constexpr gfx::Color kLightGrey = 0xC0C0C0;
inline constexpr gfx::Color kGrey = 0x828282;
inline constexpr gfx::Color kRed = 0x0000FF;
inline constexpr gfx::Color kGreen = 0x00FF00;
inline constexpr gfx::Color kDarkGreen = 0x008000;
inline constexpr gfx::Color kYellow = 0x00FFFF;
inline constexpr gfx::Color kBlue = 0xFF0000;
inline constexpr gfx::Color kMagenta = 0xFF00FF;
inline constexpr gfx::Color kCyan = 0xFFFF00;
inline constexpr gfx::Color kViolet = 0xFF0080;
inline constexpr gfx::Color kPaleYellow = 0xD9FFFF;
inline constexpr gfx::Color kLightGreen = 0x8CFF8C;
inline constexpr gfx::Color kSkyBlue = 0xF8C000;
inline constexpr gfx::Color kOrange = 0x0080FF;
inline constexpr gfx::Color kCream = 0x87FFFF;
inline constexpr gfx::Color kPaleCream = 0xC0FFFF;
} // namespace colours

// The colours a new line-and-fill file starts with: fill colours 0 to 8, the tenth colour and an
// eleventh that lands on the first text-transparent bytes.
inline constexpr std::array<uint32_t, 11> kDefaultFillColours = {
    0x6464B9, 0x0051F9, 0xB7B700, colours::kLightGrey, colours::kGrey, colours::kPaleCream,
    colours::kLightGrey, colours::kLightGrey, colours::kLightGrey, colours::kLightGrey,
    colours::kLightGrey};

// The stored name of item index as the default table has it ("" for items 64 to 67).
std::string_view DefaultItemName(int index);

// The default item, without the profile and option variants; items 44 to 52 are black here
// because their colours always come from the line-and-fill file.
COLORITEM DefaultColourItem(int index);

// Items 0 to 43 and 53 to 58 from the defaults, with the variants of item 0 (name and style).
void ApplyDefaultItems(ColourTable& table, uint16_t profile, bool hotWire);

// Items 59 to 62, the grid and border pens.
void ApplyGridItemDefaults(ColourTable& table);

// Sets item 63 " WELL TRACK" as every set-up leaves it: its dark red, width 3, solid.
void ApplyWellTrackItem(ColourTable& table, uint16_t profile);
