// Where on the log a point lies: position slots, the note position in the gas track and the
// nearness tests of the drawn curves.
#include <algorithm>
#include <cstdlib>

#include "app/LogWindow.h"
#include "app/view/LogBands.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

// Site profiles whose memos and notes use the variant arrangement of position slots.
constexpr ProfileSet kVariantSlotProfiles{17, 88, 4, 11, 116, 115, 20, 136};

// A slot group of `group` units of `unit` pixels starting at edge: the slot base + q / group,
// the fine offset the pixels of the whole units inside the group.
int32_t SlotInGroup(int32_t x, int32_t edge, int32_t unit, int32_t group, int32_t base,
                    int32_t& fineOffset)
{
    // A point left of the edge counts as unit 0, so the slot does not fall below base. The unit is
    // a divisor and must not be 0.
    const int32_t q = std::max(0, (x - edge) / unit);
    // With x 137, edge 100, unit 4, group 5 and base 14, q is 9: the offset is 4 * 4 = 16 and the
    // slot 14 + 1 = 15.
    fineOffset = (q % group) * unit;
    return base + q / group;
}

} // namespace

// Picks the arrangement first, then the band, and counts slots from that band's left edge. The
// fine offset is left as the caller set it when x is negative or in the first unit left of the
// rate band, so it needs a value before the call.
int32_t LogWindow::PositionSlotFromX(int32_t x, int32_t& fineOffset) const
{
    if (x < 0)
        return 0;
    // This test comes before the alternate format, so the variant arrangement wins when both
    // apply.
    if (kVariantSlotProfiles.Contains(siteProfile) || alternateColumnOrder)
        return PositionSlotFromXVariant(x, fineOffset);
    if (Options().alternateFormat)
        return PositionSlotFromXArrangementA(x, fineOffset);

    const LogBands b(*this, Options().customTracksOn);
    const int32_t cw = b.cw;
    if (x < b.rateLeft) {
        const int32_t q = x / cw;
        if (q != 0)
            fineOffset = (q % 8) * cw;
        return 0;
    }
    // The tests below compare right edges only and the last return takes whatever remains, so a
    // point in the custom tracks has to be caught before them.
    if (b.CustomTracksAt(x))
        return SlotInGroup(x, b.customLeft, cw, 5, 22, fineOffset);
    // A lead above 1 moves the rate slots and those of the next band up by one, to start at 1 and
    // 6 instead of 0 and 5; the slots from 7 on stay fixed.
    const int32_t leadSlot = rateTrackLead > 1 ? 1 : 0;
    if (x <= b.rateRight)
        return SlotInGroup(x, b.rateLeft, b.RateUnit(), 5, leadSlot, fineOffset);
    if (x <= b.lithLeft)
        return SlotInGroup(x, b.rateRight, cw, 5, 5 + leadSlot, fineOffset);
    // A slot is 20 units wide here: with cw 4, a point 100 pixels in is at unit 25, which gives
    // slot 8 and offset 20.
    if (x <= b.cutRight)
        return SlotInGroup(x, b.lithLeft, cw, 20, 7, fineOffset);
    if (x <= b.gasLeft)
        return SlotInGroup(x, b.cutRight, cw, descriptionUnits + 5, 10, fineOffset);
    return SlotInGroup(x, b.gasLeft, b.GasUnit(), 5, 14, fineOffset);
}

// Sets the fine offset on every path, unlike the plain arrangement, and numbers the bands
// differently: the gas slots start at 8 here, not 14.
int32_t LogWindow::PositionSlotFromXVariant(int32_t x, int32_t& fineOffset) const
{
    const LogBands b(*this, Options().customTracksOn);
    if (x <= b.rateLeft) {
        fineOffset = 10;
        return 0;
    }
    if (b.CustomTracksAt(x))
        return SlotInGroup(x, b.customLeft, b.cw, 5, 22, fineOffset);
    if (x <= b.lithLeft)
        return SlotInGroup(x, b.rateLeft, b.RateUnit(), 5, 0, fineOffset);
    if (x <= b.gasLeft)
        return SlotInGroup(x, b.lithLeft, b.cw, 5, 6, fineOffset);
    if (x <= logWidth)
        return SlotInGroup(x, b.gasLeft, b.GasUnit(), 5, 8, fineOffset);
    // Right of the log the count starts again at 16, still in gas units but measured from the
    // log's width.
    return SlotInGroup(x, logWidth, b.GasUnit(), 5, 16, fineOffset);
}

int32_t LogWindow::PositionSlotFromXArrangementA(int32_t x, int32_t& fineOffset) const
{
    const LogBands b(*this, Options().customTracksOn);
    if (x < b.rateLeft) {
        // With a lead of 1 the offset is a fixed 10. Otherwise it is the place within a group of
        // eight units: x 50 with cw 4 is unit 12, so the offset is 16.
        fineOffset = rateTrackLead == 1 ? 10 : ((x / b.cw) % 8) * b.cw;
        return 0;
    }
    if (b.CustomTracksAt(x))
        return SlotInGroup(x, b.customLeft, b.cw, 5, 22, fineOffset);
    // A layout without rate or gas units would divide by zero: the unit width stands in.
    if (x <= b.lithLeft)
        return SlotInGroup(x, b.rateLeft, b.RateUnit(), 5, rateTrackLead != 1 ? 1 : 0,
                           fineOffset);
    if (x <= b.gasLeft)
        return SlotInGroup(x, b.lithLeft, b.cw, 5, 6, fineOffset);
    if (x <= logWidth)
        return SlotInGroup(x, b.gasLeft, b.GasUnit(), 5, 14, fineOffset);
    return SlotInGroup(x, logWidth, b.cw, 5, 14, fineOffset);
}

// Splits the gas track into six positions of five gas units, 14 to 19; 20 stands for a point
// outside them. With the gas edge at 500 and a unit of 4, x 545 gives 16 and x 620 gives 20.
int32_t LogWindow::NotePositionFromGasX(int32_t x) const
{
    const LogBands b(*this, Options().customTracksOn);
    const int32_t band = 5 * b.GasUnit();
    if (x <= b.gasLeft || x >= b.gasLeft + 6 * band)
        return 20;
    return 14 + (x - b.gasLeft) / band;
}

bool LogWindow::IsNearOffsetCurve(int32_t x, int32_t y) const
{
    const auto& points = pageHits.offsetCurvePoints;
    const int32_t listed = std::min<int32_t>(static_cast<int32_t>(points.size()),
                                             paint::PageHits::kOffsetPointsTested);
    // A y of 0 or below ends the list, so a first point like that means there is no curve to test.
    if (listed == 0 || points[0].y <= 0)
        return false;
    const int32_t logBottom = logRect.bottom;
    int32_t k = 0;
    // Stops at the first point level with or below y. This relies on the points running down the
    // page.
    while (k + 1 < listed && points[k].y > 0 && points[k].y < y && points[k].y < logBottom)
        ++k;
    // Tests the point found and its neighbours: for points at y 10, 20, 30 and 40 and a pointer at
    // 25, k is 2 and points 1 to 3 are tried. Only the sideways distance counts.
    for (int32_t i = std::max(0, k - 1); i <= k + 1 && i < listed; ++i) {
        if (points[i].y <= 0)
            break;
        if (std::abs(x - points[i].x) < 4)
            return true;
    }
    return false;
}

bool LogWindow::IsNearElogCurve(int32_t x, int32_t y) const
{
    const auto& points = pageHits.elogCurvePoints;
    // The row height is a divisor below, so it has to be above 0.
    if (points.empty() || rowHeight <= 0)
        return false;
    const int32_t row = (y - logTopY) / rowHeight;
    // The list is indexed as two points to a row. Row 3 tries points 5, 6 and 7: its own two and
    // the last one of the row above.
    for (int32_t k = 2 * row - 1; k <= 2 * row + 1; ++k) {
        if (k < 0 || k >= static_cast<int32_t>(points.size()))
            continue;
        if (points[k].x - 3 < x && x < points[k].x + 5)
            return true;
    }
    return false;
}

// The depth is written only when a gas above 0 is found; otherwise the result is 0 and depth keeps
// the caller's value. An index of 0 alone therefore does not prove a maximum.
int32_t LogWindow::MaxGasRecordIndex(std::span<const RECORD> records, int32_t& depth,
                                     int32_t count)
{
    int32_t best = 0;
    float largest = 0;
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(records.size()));
    for (int32_t i = 0; i < n; ++i) {
        const float gas = records[i].totalGas;
        // The strict comparison keeps the first of equal readings: 5, 40, 40, 12 gives index 1.
        if (gas > largest) {
            largest = gas;
            best = i;
            depth = records[i].depth;
        }
    }
    return best;
}
