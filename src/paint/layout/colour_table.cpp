// The colour table's set-up: files, defaults, per-profile and per-operator variants, the
// lithology fill colours and the pens.
#include <algorithm>
#include <string>

#include "paint/LogRenderer.h"
#include "paint/layout/ColourDefaults.h"
#include "paint/layout/ItemPenStyle.h"
#include "wellfile/records/FixedText.h"

namespace {

using namespace colours;

constexpr uint16_t kCo2GreenProfile = 21;

// Items named again on every set-up, whatever the colour file holds: two before the header
// background's repair is written, four after.
constexpr std::array<int, 2> kRenamedBeforeRepair = {37, 34};
constexpr std::array<int, 4> kRenamedAfterRepair = {16, 11, 23, 24};

// Fill colours of lithology kinds 0 to 26, by kind.
constexpr gfx::Color kLimestoneBlue = 0xFF8000;
constexpr std::array<gfx::Color, 27> kFixedKindColours = {
    kCyan,           kSkyBlue,       kYellow,        kCyan,       kLimestoneBlue, // 0 .. 4
    kOrange,         kCream,         kCream,         kLightGrey,  kBlack,         // 5 .. 9
    kCyan,           kRed,           kYellow,        kLimestoneBlue, kLimestoneBlue, // 10 .. 14
    kLimestoneBlue,  kLightGrey,     kSkyBlue,       kSkyBlue,    kSkyBlue,       // 15 .. 19
    kSkyBlue,        kYellow,        kMagenta,       kRed,        kYellow,        // 20 .. 24
    kLimestoneBlue,  kLightGrey,                                                  // 25, 26
};
// The dolomites turn magenta under the operator colour option.
constexpr std::array<int, 5> kDolomiteKinds = {1, 17, 18, 19, 20};
constexpr gfx::Color kOperatorDolomite = 0xF800FF;
// Red, orange and green shale and the six custom lithologies take items 44 to 52.
constexpr int kFirstShaleKind = 27;
constexpr int kChalkKind = 36;
constexpr int kVolcanicsKind = 37;

void SetName(COLORITEM& item, std::string_view name) { SetFixedText(item.name, name); }

// Items 44 to 52 always follow the line-and-fill file.
void ApplyLineFillItems(ColourTable& table, const LFGFILE& record, bool sharedLineFill)
{
    for (int fill = 0; fill < colour_item::kFillCount; ++fill) {
        const int index = colour_item::kRedShale + fill;
        COLORITEM& item = table[index];
        item.colour = record.fillColours[fill];
        item.width = 1;
        item.style = 0;
        SetName(item, DefaultItemName(index));
    }
    for (int custom = 0; custom < colour_item::kCustomLithologyCount; ++custom) {
        const int fill = colour_item::kCustomLithology1 - colour_item::kRedShale + custom;
        COLORITEM& item = table[colour_item::kCustomLithology1 + custom];
        item.plusSymbol = record.plusSymbol[fill];
        item.washSymbol = record.washSymbol[fill];
        std::string_view label = FixedText(record.labels[custom]);
        // The shared file's operators call their first custom lithology ash.
        std::string fallback = colour_item::DefaultCustomLithologyLabel(custom);
        if (sharedLineFill && custom == 0)
            fallback = "DV_ASH";
        SetFixedText(item.lithologyLabel, label.empty() ? std::string_view(fallback) : label);
    }
    if (!sharedLineFill)
        return;
    COLORITEM& noSample = table[colour_item::kCustomLithology6];
    SetName(noSample, "No Sample");
    SetFixedText(noSample.lithologyLabel, "NS");
    noSample.colour = kCyan;
}

// The profile 25 display switch: a house style of line widths and, on screen, colours.
void ApplyProfile25Variant(ColourTable& table, bool printing)
{
    auto set = [&](int index, int32_t width, int32_t style) {
        table[index].width = width;
        table[index].style = style;
    };
    set(8, 1, 0);
    set(0, 2, 2);
    set(39, 2, 2);
    set(35, 2, 2);
    set(31, 2, 2);
    set(18, 2, 0);
    set(30, 1, 0);
    table[2].colour = kBlue;
    if (printing)
        return;
    table[0].colour = kRed;
    table[35].colour = kGreen;
    table[18].colour = kRed;
    table[30].colour = kRed;
}

} // namespace

LogPainter::ColourFileWrites LogPainter::SetUpColourTable(int reset)
{
    const uint16_t profile = View().SiteProfile();
    ColourFileWrites writes;
    ApplyGridItemDefaults(colourTable);

    LFGFILE lineFill;
    if (!ReadLineFillFile(lineFill)) {
        DefaultFillColours(lineFill);
        writes.lineFill = lineFill;
    }

    if (!ReadColourFile(colourTable) || reset != 0) {
        ApplyDefaultItems(colourTable, profile, hotWireTotal);
        writes.colours = colourTable;
    }

    for (int index : kRenamedBeforeRepair)
        SetName(colourTable[index], DefaultItemName(index));
    COLORITEM& background = colourTable[colour_item::kHeaderBackground];
    if (background.colour == kBlack) {
        background.colour = kCyan;
        colourTable[colour_item::kHeaderText].textTransparent = 0;
        writes.colours = colourTable;
    }
    for (int index : kRenamedAfterRepair)
        SetName(colourTable[index], DefaultItemName(index));

    ApplyLineFillItems(colourTable, lineFill, operatorPresetA);

    if (Request().fourCurveTracks)
        ApplyProfile25Variant(colourTable, Printing());
    if (profile == kCo2GreenProfile)
        colourTable[colour_item::kCo2].colour = kGreen;
    ApplyWellTrackItem(colourTable, profile);

    BuildLithologyFillColours();
    for (int i = 0; i < kColourItemCount; ++i) {
        const COLORITEM& item = colourTable[i];
        // Styled lines stay one pixel wide: wider pens cannot draw a pattern.
        colourPens[i] = gfx::Pen{PenStyleOf(item.style), item.style != 0 ? 1 : item.width, item.colour};
    }
    return writes;
}

void LogPainter::BuildLithologyFillColours()
{
    // Kinds 38 to 41 (the user's pattern kinds) have no colour of their own.
    lithologyFillColours.fill(kLightGrey);
    std::copy(kFixedKindColours.begin(), kFixedKindColours.end(), lithologyFillColours.begin());
    if (operatorPresetC)
        for (int kind : kDolomiteKinds)
            lithologyFillColours[kind] = kOperatorDolomite;
    for (int fill = 0; fill < colour_item::kFillCount; ++fill)
        lithologyFillColours[kFirstShaleKind + fill] = colourTable[colour_item::kRedShale + fill].colour;
    lithologyFillColours[kChalkKind] = colourTable[colour_item::kRedShale].colour;
    lithologyFillColours[kVolcanicsKind] = colourTable[colour_item::kRedShale].colour;
}

GridPens LogPainter::GridPenState() const
{
    return GridPens{colourTable[colour_item::kGrid].colour,
                    colourTable[colour_item::kHeavyGrid].colour,
                    colourTable[colour_item::kHeavyGrid].width};
}
