// Rounding averaged lithology shares to whole cells (tens) that add up to the full column.
#include <numeric>

#include "litho/LithoPainter.h"
#include "wellfile/records/LithologyText.h"

namespace {

// Halves and more drop their units; smaller shares grow to the next ten, so a minor rock of a
// coarse row keeps at least one cell.
int32_t RoundToCell(int32_t share)
{
    const int32_t units = share % 10;
    return share >= 50 ? share - units : share + 10 - units;
}

} // namespace

int LithoPainter::RoundLithologyPercents(std::span<int32_t, lithology_kind::kCount> shares,
                                         LithologyKind first)
{
    const auto at = [&](LithologyKind k) -> int32_t& { return shares[static_cast<std::size_t>(k)]; };
    at(first) = RoundToCell(at(first));
    // Only the kinds after the first one take the correction; with none of them holding a
    // share it falls on kind 0, which then draws as a blank block.
    LithologyKind smallest = 0;
    LithologyKind largest = 0;
    int32_t smallestShare = kFullShare;
    int32_t largestShare = 0;
    for (LithologyKind k = first + 1; k < lithology_kind::kCount; ++k) {
        if (at(k) % 10 != 0)
            at(k) = RoundToCell(at(k));
        if (at(k) > 0 && at(k) < smallestShare) {
            smallest = k;
            smallestShare = at(k);
        }
        if (at(k) > largestShare) {
            largest = k;
            largestShare = at(k);
        }
    }
    const int32_t sum = std::accumulate(shares.begin(), shares.end(), 0);
    if (sum == 0 || sum == kFullShare)
        return 1;
    if (sum < kFullShare)
        at(smallest) += kFullShare - sum;
    else
        at(largest) -= sum - kFullShare;
    return 1;
}
