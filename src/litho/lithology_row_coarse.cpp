// The coarse row of the lithology column: the composition of a row's records (5 at the 1-inch
// scale, 2 or 3 at the 2-inch scale) averaged and rounded to tens.
#include <optional>

#include "paint/LogRenderer.h"
#include "litho/LithologyRowPainter.h"
#include "paint/page/CoarseRows.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/LithologyText.h"

namespace {

// Rows this close to total depth may still wait for their samples.
constexpr int32_t kAwaitedSampleFeet = 10;

// The last rows of a well whose first record is still the store's "no sample yet" text.
bool AwaitsSamples(const RECORD& above, const RECORD& first, int32_t currentDepth)
{
    return above.depth > currentDepth - kAwaitedSampleFeet &&
           sys::LowerAscii(FixedText(first.lithology)) == "100bl";
}

} // namespace

void LithologyRowPainter::PaintCoarseRow(gfx::Canvas& dc, const RECORD& first, int32_t size,
                                         int32_t y, bool stacked)
{
    const RECORD* row = &first;
    const RECORD& above = row[-1];
    const int32_t count = RecordsInRow(w_.Request().scaleMode == 4 ? 4 : 3, above);
    if (AwaitsSamples(above, first, w_.View().CurrentDepth()))
        return;

    KindValues kinds;
    const bool firstItemOnly = w_.customLithologyFirstItemOnly != 0;
    std::optional<LithologyItem> firstItem;  // of the last record: a later record replaces it
    for (int32_t r = 0; r < count; ++r) {
        const LithologyItems items = ReadLithologyItems(FixedText(row[r].lithology));
        for (const LithologyItem& item : items.Items()) {
            kinds.share[item.kind] += item.share;
            kinds.modifier[item.kind] = item.modifier;
            kinds.fractured[item.kind] = item.fractured;
            if (firstItemOnly) {
                firstItem = item;
                break;
            }
        }
    }
    for (int32_t& share : kinds.share)
        share /= count;
    for (LithologyKind k = 0; k < lithology_kind::kCount; ++k)
        if (kinds.share[k] % 10 != 0)
            LithoPainter::RoundLithologyPercents(kinds.share, k);

    if (firstItem) {
        // The dominant lithology stands for the whole row, at the first place with a share.
        for (std::size_t position = 0; position < order_.size(); ++position) {
            if (kinds.share[order_[position]] == 0)
                continue;
            SetNextKind(kinds, position);
            Draw(dc, {firstItem->kind, kFullShare, firstItem->modifier, size, y,
                      kinds.fractured[firstItem->kind], stacked});
            break;
        }
    } else {
        WalkDrawingOrder(dc, kinds, size, y, stacked, true);
    }
    w_.lithPrevRowKinds = w_.lithRowKinds;
    CountOwnRow(stacked);
}
