#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The lithology text of a depth record ("100sh", "80ls,20sh", "50~ls,50~sh") and the lithology
// kinds its rock codes name. Every reader of the text splits it here and names kinds through
// LithologyKindOfCode, so the column, the entry, the descriptions and the e-log
// interpretation agree on what a text means.

// The whole of a sample, in the percentages a lithology text gives.
inline constexpr int32_t kFullShare = 100;

// A lithology kind, 0 to 44. Per-kind tables always have lithology_kind::kCount places.
using LithologyKind = int32_t;

namespace lithology_kind {
inline constexpr LithologyKind kBlank = 0;
inline constexpr LithologyKind kDolomite = 1;
inline constexpr LithologyKind kSandstone = 2;
inline constexpr LithologyKind kAnhydrite = 3;
inline constexpr LithologyKind kLimestone = 4;
inline constexpr LithologyKind kChert = 5;
inline constexpr LithologyKind kSilt = 6;
inline constexpr LithologyKind kSiltUncoded = 7;      // never named by a code; draws as blank
inline constexpr LithologyKind kShale = 8;
inline constexpr LithologyKind kCoal = 9;
inline constexpr LithologyKind kSalt = 10;
inline constexpr LithologyKind kGranite = 11;
inline constexpr LithologyKind kConglomerate = 12;
inline constexpr LithologyKind kOoliticLimestone = 13;
inline constexpr LithologyKind kGlauconiticLimestone = 14;
inline constexpr LithologyKind kFossiliferousLimestone = 15;
inline constexpr LithologyKind kBentonite = 16;
inline constexpr LithologyKind kGlauconiticSandstone = 17;
inline constexpr LithologyKind kFossiliferousDolomite = 18;
inline constexpr LithologyKind kGlauconiticDolomite = 19;
inline constexpr LithologyKind kOoliticDolomite = 20;
inline constexpr LithologyKind kFractured = 21;
inline constexpr LithologyKind kCarbonaceousShale = 22;
inline constexpr LithologyKind kGraniteWash = 23;
inline constexpr LithologyKind kQuartzWash = 24;
inline constexpr LithologyKind kCement = 25;
inline constexpr LithologyKind kCarbonateWash = 26;
inline constexpr LithologyKind kRedShale = 27;
inline constexpr LithologyKind kOrangeShale = 28;
inline constexpr LithologyKind kGreenShale = 29;
inline constexpr LithologyKind kCustom1 = 30;          // custom lithologies 1 .. 6 are 30 .. 35
inline constexpr LithologyKind kCustom6 = 35;
inline constexpr LithologyKind kChalk = 36;
inline constexpr LithologyKind kVolcanics = 37;
inline constexpr LithologyKind kPatternBitmap1 = 38;   // pattern bitmaps 1 .. 4 are 38 .. 41
inline constexpr LithologyKind kPatternBitmap2 = 39;
inline constexpr LithologyKind kPatternBitmap3 = 40;
inline constexpr LithologyKind kPatternBitmap4 = 41;
inline constexpr LithologyKind kFirstReserved = 42;    // 42 .. 44 are reserved; they draw as blank
inline constexpr int kCount = 45;
} // namespace lithology_kind

// The record's field is 30 bytes; its text ends at the first zero byte or the field's end.
inline constexpr std::size_t kLithologyFieldSize = 30;

// One item of a lithology text: a number (three digits in the single form, two in the item form)
// followed by a rock code.
struct LithologyItem {
    LithologyKind kind = lithology_kind::kBlank;
    int32_t number = 0;                   // as written: share plus modifier
    int32_t share = 0;                    // the tens of the number, the rock's percentage
    int32_t modifier = 0;                 // the units digit: 1 dolomitic .. 9 with traces of coal
    int32_t fractured = 0;                // 1 when the code began with '~'
};

// The items of one text, in the order they were written.
class LithologyItems {
public:
    // Items of the item form take at least three characters each, so a 30-byte field holds ten.
    static constexpr std::size_t kCapacity = kLithologyFieldSize / 3;

    bool singleForm = false;              // no separator: one item with a three-digit number
    std::span<const LithologyItem> Items() const { return {items_.data(), count_}; }
    bool Add(const LithologyItem& item);

private:
    std::array<LithologyItem, kCapacity> items_{};
    std::size_t count_ = 0;
};

// Splits a text into items. The single form (no ',', '.' or ' ' anywhere) is one item with its
// number in characters 1 to 3; the item form is read item by item until the shares reach 100.
// Reading never passes the end of the text, so an unterminated field or an item list whose
// shares fall short of 100 ends where the text does.
LithologyItems ReadLithologyItems(std::string_view text);

// The kind a rock code names (only its first three characters count, after an optional '~').
// fractured is set to 1 when the code begins with '~', else to 0.
LithologyKind LithologyKindOfCode(std::string_view code, int32_t& fractured);

// True for the three characters that separate items.
constexpr bool IsLithologySeparator(char c)
{
    return c == ',' || c == '.' || c == ' ';
}
