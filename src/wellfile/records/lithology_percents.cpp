// Reading a record's lithology text as percentages per lithology kind.
#include "wellfile/records/LithologyPercents.h"

#include <initializer_list>

#include "wellfile/records/LithologyText.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"

namespace {

namespace kind = lithology_kind;

constexpr int32_t kTraceShare = 5;

// Adds the percentages of the named kinds to their main kind and clears them.
void MergeInto(LithologyPercents& p, LithologyKind into, std::initializer_list<LithologyKind> from)
{
    for (const LithologyKind k : from) {
        p.percent[into] += p.percent[k];
        p.percent[k] = 0;
    }
}

// Percentages are assigned, not added, so a kind listed twice keeps its later one while total
// counts both. Items after the one that brings total to kFullShare are ignored.
void ReadItemList(const LithologyItems& items, bool fivePercent, LithologyPercents& p)
{
    int32_t carry = 0;
    int32_t total = 0;
    bool traceTaken = false;
    for (const LithologyItem& item : items.Items()) {
        int32_t percent = item.number + carry;
        carry = 0;
        p.modifier[item.kind] = percent % 10;
        // Without the switch a share drops to whole tens: 37 gives 30 percent and modifier 7. With
        // it, 37 gives 35.
        if (!fivePercent) {
            percent -= percent % 10;
        } else if (!traceTaken && p.modifier[item.kind] == 1) {
            // Only the first item ending in 1 counts as a trace: it gets 5 percent and passes 5 on
            // to the next item, so 01 followed by 90 reads as 5 and 95.
            traceTaken = true;
            percent = kTraceShare;
            carry = kTraceShare;
        }
        percent -= percent % 5;
        p.percent[item.kind] = percent;
        total += percent;
        if (total >= kFullShare)
            return;
    }
}

} // namespace

LithologyPercents ParseLithologyPercents(const RECORD& record, LithologyPercentSwitches switches)
{
    LithologyPercents p;
    const LithologyItems items = ReadLithologyItems(FixedText(record.lithology));
    if (items.singleForm) {
        // The single form holds one item even for blank text, so front() is valid; its kind takes
        // the full share whatever the number says.
        const LithologyItem& item = items.Items().front();
        p.modifier[item.kind] = item.number % 10;
        p.percent[item.kind] = kFullShare;
    } else {
        ReadItemList(items, switches.fivePercent, p);
    }

    // Merging waits until all items are read, since reading assigns percentages and would
    // overwrite a merged sum. Modifiers stay with their original kinds.
    MergeInto(p, kind::kSandstone, {kind::kGlauconiticSandstone, kind::kFractured});
    MergeInto(p, kind::kLimestone, {kind::kOoliticLimestone, kind::kGlauconiticLimestone,
                                    kind::kFossiliferousLimestone});
    MergeInto(p, kind::kDolomite, {kind::kFossiliferousDolomite, kind::kGlauconiticDolomite,
                                   kind::kOoliticDolomite});
    if (switches.combineShales)
        MergeInto(p, kind::kShale, {kind::kBentonite, kind::kCarbonaceousShale, kind::kRedShale,
                                    kind::kOrangeShale, kind::kGreenShale});
    return p;
}
