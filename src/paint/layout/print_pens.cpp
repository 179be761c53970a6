// The printer pen set: 22 pens made from the colour table for one print run, their widths in
// classes of the print width unit.
#include <algorithm>
#include <array>

#include "paint/LogRenderer.h"
#include "common/OneOf.h"
#include "paint/layout/ItemPenStyle.h"

namespace {

constexpr gfx::Color kPrintGrey = gfx::Rgb(128, 128, 128);
constexpr gfx::Color kBorderGrey = gfx::Rgb(140, 140, 140);
constexpr gfx::Color kPrintBlue = gfx::Rgb(0, 0, 255);
constexpr uint16_t kHeavyGridProfile = 23;

using WidthClasses = std::array<int32_t, 5>;

// Widths of the five line classes at print width unit u; a PDF printer draws thin lines
// thicker.
WidthClasses WidthClassesOf(int32_t u, bool pdf)
{
    // The divisions are whole-number ones. Unit 30 gives 1, 3, 7, 5, 3 here and 1, 2, 4, 6, 3 for
    // other printers.
    if (pdf)
        return {1, 3, u / 10 + 4, u / 6, u / 15 + 1};
    return {1, 2, u / 10 + 1, u / 6 + 1, u / 15 + 1};
}

// Colour items whose pens the set copies with the item's own width and style, by slot.
struct ItemSlot {
    int slot;
    int item;
};
// Slots missing from this table get their own widths or colours further down in MakePrintPens.
constexpr std::array<ItemSlot, 14> kItemSlots = {{{0, 0},
                                                  {1, 1},
                                                  {2, 2},
                                                  {3, 3},
                                                  {4, 4},
                                                  {5, 5},
                                                  {6, 6},
                                                  {7, 7},
                                                  {8, colour_item::kGamma},
                                                  {9, colour_item::kRates},
                                                  {17, colour_item::kWob},
                                                  {18, colour_item::kCo2},
                                                  {19, 27},
                                                  {20, colour_item::kTemperature}}};

} // namespace

// A nonzero argument empties the slots and builds nothing. Otherwise the print width unit, the PDF
// flag and the colour table must already be set, since the widths and colours come from them.
void LogPainter::MakePrintPens(int release)
{
    if (release) {
        printPens.fill(gfx::Pen{});
        return;
    }
    const WidthClasses w = WidthClassesOf(printWidthUnit, pdfPrinter);
    for (int i = 0; i < kColourItemCount; ++i) {
        const COLORITEM& item = colourTable[i];
        // The clamp keeps the index inside the five classes: a stored width of 9 uses class 4, and
        // a negative one class 0.
        const auto widthClass = static_cast<std::size_t>(std::clamp(item.width, 0, 4));
        // Only solid lines grow: a styled pen wider than a pixel loses its pattern.
        printItemWidths[i] = item.style != 0 ? 1 : w[widthClass];
    }

    const bool colour = PrintInColour();
    const auto styleOf = [&](int item) { return PenStyleOf(colourTable[item].style); };
    // In a black print the item's colour is dropped while its line style is kept.
    const auto colourOf = [&](int item) { return colour ? colourTable[item].colour : gfx::kBlack; };
    const auto pen = [](gfx::PenStyle style, int32_t width, gfx::Color c) {
        return gfx::Pen{style, width, c};
    };

    // Needs the widths from the loop above, which covers the whole colour table and not just the
    // items listed here.
    for (const ItemSlot& s : kItemSlots)
        printPens[s.slot] = pen(styleOf(s.item), printItemWidths[s.item], colourOf(s.item));

    const uint16_t profile = View().SiteProfile();
    const gfx::Color gridGrey = OneOf(profile, {25, 47, 58}) ? gfx::kBlack : kPrintGrey;
    // The grid line stays one wide whatever width its colour item stores. Black replaces grey in a
    // colour print for profiles 25, 47 and 58.
    printPens[kPrintGridPen] =
        pen(styleOf(colour_item::kGrid), 1, colour ? gridGrey : gfx::kBlack);
    if (!colour)
        printPens[kPrintHeavyGridPen] = pen(styleOf(colour_item::kHeavyGrid), w[4] + 1, gfx::kBlack);
    else if (profile == kHeavyGridProfile)
        printPens[kPrintHeavyGridPen] = pen(styleOf(colour_item::kHeavyGrid), 8, kBorderGrey);
    else
        printPens[kPrintHeavyGridPen] =
            pen(styleOf(colour_item::kHeavyGrid), w[4], colourOf(colour_item::kHeavyGrid));
    // Notes and descriptions take class 1 directly, so the widths stored for these items have no
    // effect on their pens.
    printPens[12] = pen(styleOf(colour_item::kNotes), w[1], colourOf(colour_item::kNotes));
    printPens[13] =
        pen(styleOf(colour_item::kDescriptions), w[1], colourOf(colour_item::kDescriptions));
    // Stays black in a colour print too, unlike the heavier border below, which turns grey there.
    printPens[kPrintThinBorderPen] = pen(styleOf(colour_item::kBorder), w[1], gfx::kBlack);
    printPens[kPrintBorderPen] = pen(styleOf(colour_item::kHeavyBorder), w[3], colour ? kBorderGrey : gfx::kBlack);
    // Scales with class 4: at unit 30 it is 27 wide in colour and 24 in black.
    printPens[16] = colour ? pen(gfx::PenStyle::Solid, 9 * w[4], kPrintBlue)
                           : pen(gfx::PenStyle::Solid, 8 * w[4], gfx::kBlack);
    // Two wider than class 4, so at unit 30 it is 5 wide, in a black print as well.
    printPens[21] =
        pen(styleOf(colour_item::kHeavyGrid), w[4] + 2, colourOf(colour_item::kHeavyGrid));
}
