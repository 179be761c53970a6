// Position slots: the fifty named x positions across the log tracks that memos, notes, report
// blocks and top labels are placed by, so that they keep their place in every layout, on screen
// and on paper.
#include "platform/gfx/Trunc.h"
#include "paint/LogRenderer.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

constexpr int32_t kSlotCount = 50;
constexpr int32_t kOutOfRangeSlot = 1;
constexpr ProfileSet kAlternateSlotProfiles{{4}, {11}, {17}, {20}, {88}, {115}, {116}, {136}};

// The printed custom-track area spreads its slots wider than five units, so that memos placed
// there on screen do not run into each other on paper: slot 23 onwards adds m times 3.5 units,
// m = 1, 1, 1.5, then 2.5, 2.5, 3, 3 ... rising by 0.5 every second slot.
int32_t WidenedPrintSlotX(int32_t slot, int32_t pA, int32_t pU)
{
    double m = 1;
    if (slot == 25)
        m = 1.5;
    else if (slot >= 26)
        m = 2.5 + 0.5 * ((slot - 26) / 2);
    const float widenedUnit = 3.5f * static_cast<float>(pU);
    return Trunc(pA + 5 * (slot - 22) * pU + m * widenedUnit);
}

// Slots 10 onwards of the standard table: description column, gas track, custom-track area.
int32_t StandardRightSlotX(int32_t slot, int32_t d, int32_t g, int32_t ug, int32_t a, int32_t u)
{
    if (slot == 10)
        return d;
    if (slot <= 13)
        return d + 5 * (slot - 9) * ug;
    if (slot <= 21)
        return g + 5 * (slot - 14) * ug;
    return a + 5 * (slot - 22) * u;
}

int32_t StandardScreenSlotX(const LogPainter& w, int32_t slot, bool formA)
{
    const int32_t r = w.rateTrackX;
    const int32_t ur = w.rateUnitWidth;
    if (slot >= 10)
        return StandardRightSlotX(slot, w.descriptionTrackX, w.gasTrackX, w.gasCellWidth,
                                  w.customAreaX, w.charWidth);
    if (!formA) {
        if (slot == 0)
            return Trunc(w.charWidth * 0.5);
        if (slot == 5)
            return r + 20 * ur + 2;
        return r + 5 * (slot - 1) * ur;
    }
    switch (slot) {
    case 0:
        return r + 4;
    case 5:
        return r + 25 * ur + 2;
    case 6:
        return w.porTrackX;
    case 7:
        return w.lithologyTrackX;
    case 8:
        return w.lithologyTrackX + 10 * w.lithCellWidth;
    case 9:
        return w.cutTrackX;
    default:
        return r + 5 * slot * ur;
    }
}

int32_t StandardPrintSlotX(const LogPainter& w, int32_t slot, bool formA)
{
    const int32_t pU = w.printUnitWidth;
    const int32_t pA = w.printCustomAreaX;
    if (slot == 0) {
        const int32_t half = Trunc(pU * 0.5);
        return w.pdfPrinter ? Trunc(half + 2.1 * pU) : half;
    }
    if (slot <= 9) {
        const int32_t units = formA ? 5 * slot : 5 * (slot - 1);
        return w.printRateTrackX + units * w.printRateUnitWidth;
    }
    if (slot >= 23 && formA)
        return WidenedPrintSlotX(slot, pA, pU);
    return StandardRightSlotX(slot, w.printDescriptionX, w.printGasTrackX, w.printGasUnitWidth,
                              pA, pU);
}

} // namespace

int32_t LogPainter::MemoSlotX(int32_t slot) const
{
    if (slot < 0 || slot >= kSlotCount)
        slot = kOutOfRangeSlot;
    if (options_.alternateFormat || alternateColumnOrder ||
        kAlternateSlotProfiles.Contains(View().SiteProfile()))
        return AlternateMemoSlotX(slot);
    const bool formA = rateTrackLead == 1;
    return Printing() ? StandardPrintSlotX(*this, slot, formA)
                      : StandardScreenSlotX(*this, slot, formA);
}

int32_t LogPainter::AlternateMemoSlotX(int32_t slot) const
{
    const bool p = Printing();
    const int32_t r = p ? printRateTrackX : rateTrackX;
    const int32_t ur = p ? printRateUnitWidth : rateUnitWidth;
    const int32_t g = p ? printGasTrackX : gasTrackX;
    const int32_t ug = p ? printGasUnitWidth : gasCellWidth;
    const int32_t d = p ? printDescriptionX : descriptionTrackX;
    const int32_t a = p ? printCustomAreaX : customAreaX;
    const int32_t u = p ? printUnitWidth : charWidth;
    if (slot == 0)
        return r + 2;
    if (slot <= 5)
        return r + 5 * slot * ur;
    if (slot == 6)
        return p ? printLithologyTrackX : lithologyTrackX + 2 * lithCellWidth;
    if (slot == 7)
        return p ? printLithologyTrackX + 7 * u : lithologyTrackX + 7 * lithCellWidth;
    if (slot <= 16)
        return g + 5 * (slot - 8) * ug;
    if (slot <= 21)
        return d + (10 + 5 * (slot - 17)) * u;
    if (slot == 22)
        return a;
    return p ? WidenedPrintSlotX(slot, a, u) : a + 5 * (slot - 22) * u;
}
