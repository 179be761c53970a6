/*
 * Holds the built-in name, colour, width and style of the 64 colour items and copies them into a
 * caller's table. An item's index is its place in the constant list, so the order of the rows must
 * not change. The table set-up applies the grid defaults, reads the colour file over them, and
 * applies the general defaults only if that read fails or a reset is asked for. The well track
 * item is set after the file and overrides it.
 */
#include "paint/layout/ColourDefaults.h"

#include "wellfile/records/FixedText.h"

namespace {

using namespace colours;

// Fields of COLORITEM without a default here, such as the lithology label and the plus and wash
// symbols, have no place in a row.
struct ItemDefault {
    std::string_view name;
    gfx::Color colour;
    int32_t width;
    int32_t style;
    uint8_t rectangleAroundText;
};

// Names are stored exactly, blanks included: other programs and the legend match on them.
constexpr std::array<ItemDefault, 64> kItemDefaults = {{
    {" TOT ", kBlack, 2, 2, 0},
    {" C1 ", kRed, 2, 0, 0},
    {" C2 ", kBlue, 2, 0, 0},
    {" C3 ", kDarkGreen, 2, 2, 0},
    {" IC4 ", kMagenta, 2, 0, 0},
    {" NC4 ", kViolet, 2, 0, 0},
    {" IC5 ", kRed, 1, 0, 0},
    {" NC5 ", kGreen, 1, 0, 0},
    {" RATES ", kBlack, 2, 0, 0},
    {" NOTES ", kBlack, 1, 0, 0},
    {" DESCRIPTIONS ", kBlack, 1, 0, 0},
    {" HEADER TEXT", kBlack, 1, 0, 0},
    {" CO2 ", kBlack, 2, 0, 0},
    {" SURVEY DATA ", kBlack, 1, 0, 0},
    {" LAG TEXT ", kBlue, 1, 0, 0},
    {" FLARE ", kRed, 1, 0, 0},
    {" HEADER BACKGROUND", kCyan, 1, 0, 0},
    {" Slide ", kBlue, 6, 0, 0},
    {" GAMMA ", kLightGreen, 2, 0, 0},
    {" OFF SCALE RATES FILL ", kPaleYellow, 1, 0, 0},
    {" OFF SCALE GAMMA FILL ", kGreen, 1, 0, 0},
    {" HORZ GAS FILL  ", kPaleYellow, 1, 0, 0},
    {" HORZ TARGET ", kBlue, 1, 0, 0},
    {" REAL TIME GAMMA ", kBlue, 1, 0, 1},
    {" REVERSE ROP ", kRed, 1, 0, 1},
    {" POROSITY FILL ", kRed, 1, 0, 0},
    {" WOB", kBlack, 2, 0, 0},
    {" RESERVE ", kBlack, 2, 0, 0},
    {" TEMPERATURE ", kBlack, 2, 0, 0},
    {" CALIPER ", kBlack, 2, 2, 0},
    {" DENSITY POR ", kRed, 2, 0, 0},
    {" NEUTRON POR ", kBlack, 2, 0, 0},
    {" CROSSPLOT POR ", kMagenta, 2, 0, 0},
    {" SONIC ", kRed, 2, 0, 0},
    {" RESERVE ", kBlue, 2, 0, 0},
    {" PE ", kBlue, 2, 0, 0},
    {" RES10 ", kGreen, 2, 0, 0},
    {" XRF GAMMA ", kRed, 2, 0, 0},
    {" RES30 ", kBlue, 2, 0, 0},
    {" RES60 ", kMagenta, 2, 0, 0},
    {" RES90 ", kRed, 2, 0, 0},
    {" RES120 ", kBlue, 2, 0, 0},
    {" SW ", kBlue, 2, 0, 0},
    {" BVW ", kBlue, 2, 0, 0},
    {" RED SH ", kBlack, 1, 0, 0},
    {" ORG SH ", kBlack, 1, 0, 0},
    {" GREEN SH ", kBlack, 1, 0, 0},
    {" CUST LITH 1 ", kBlack, 1, 0, 0},
    {" CUST LITH 2 ", kBlack, 1, 0, 0},
    {" CUST LITH 3 ", kBlack, 1, 0, 0},
    {" CUST LITH 4 ", kBlack, 1, 0, 0},
    {" CUST LITH 5", kBlack, 1, 0, 0},
    {" CUST LITH 6 ", kBlack, 1, 0, 0},
    {"SPARE", kBlack, 1, 0, 0},
    {"SPARE", kBlack, 1, 0, 0},
    {"SPARE", kBlack, 1, 0, 0},
    {"SPARE", kBlack, 1, 0, 0},
    {"SPARE", kBlack, 1, 0, 0},
    {"SPARE", kBlack, 1, 0, 0},
    {" GRID ", kLightGrey, 1, 0, 0},
    {" Heavy Grid ", kBlue, 1, 0, 0},
    {" Border ", kLightGrey, 1, 0, 0},
    {" Heavy Border ", kBlack, 2, 0, 0},
    {" WELL TRACK", kBlack, 3, 0, 0},
}};

constexpr uint16_t kHotWireNameOverriddenProfile = 88; // names its total gas "TG"
constexpr uint16_t kSolidTotalGasProfile = 16;
constexpr uint16_t kPaleWellTrackProfile = 35;
constexpr uint8_t kWellTrackRed = 155;
constexpr uint8_t kPaleWellTrackRed = 128;

// Both ends are included, and each item is replaced whole, so nothing the table held for it before
// survives.
void ApplyRange(ColourTable& table, int first, int last)
{
    for (int i = first; i <= last; ++i)
        table[i] = DefaultColourItem(i);
}

} // namespace

std::string_view DefaultItemName(int index)
{
    if (index < 0 || index >= static_cast<int>(kItemDefaults.size()))
        return {};
    return kItemDefaults[index].name;
}

COLORITEM DefaultColourItem(int index)
{
    COLORITEM item;
    if (index < 0 || index >= static_cast<int>(kItemDefaults.size()))
        return item;
    const ItemDefault& d = kItemDefaults[index];
    item.colour = d.colour;
    item.width = d.width;
    item.style = d.style;
    item.rectangleAroundText = d.rectangleAroundText;
    SetFixedText(item.name, d.name);
    return item;
}

void ApplyDefaultItems(ColourTable& table, uint16_t profile, bool hotWire)
{
    // Items 44 to 52 are skipped because the line-and-fill record supplies them, and 59 to 63
    // because the grid and well track functions do. A reset therefore keeps grid colours read from
    // the colour file.
    ApplyRange(table, 0, 43);
    ApplyRange(table, 53, 58);
    COLORITEM& total = table[colour_item::kTotalGas];
    // The profile's own name wins: its layout always switches the Hotwire option on.
    if (profile == kHotWireNameOverriddenProfile)
        SetFixedText(total.name, "TG");
    else if (hotWire)
        SetFixedText(total.name, " HW ");
    // The list gives total gas style 2, and a styled pen is drawn one pixel wide; style 0 lets the
    // default width of 2 take effect.
    if (profile == kSolidTotalGasProfile)
        total.style = 0;
}

// Has to run before the colour file is read: a good file then replaces these items, and a failed
// read leaves them standing.
void ApplyGridItemDefaults(ColourTable& table)
{
    ApplyRange(table, colour_item::kGrid, colour_item::kHeavyBorder);
}

// Leaves the item's fields other than colour, width, style and name as they were. The black of the
// list row is not used here.
void ApplyWellTrackItem(ColourTable& table, uint16_t profile)
{
    COLORITEM& item = table[colour_item::kWellTrack];
    item.colour = gfx::Rgb(profile == kPaleWellTrackProfile ? kPaleWellTrackRed : kWellTrackRed, 0, 0);
    item.width = 3;
    item.style = 0;
    SetFixedText(item.name, DefaultItemName(colour_item::kWellTrack));
}
