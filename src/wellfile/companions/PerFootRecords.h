#pragma once

#include <cstdint>
#include <span>

// Per-foot files hold one record per foot with the depth as a float in the first field.

// How many records a per-foot file keeps when it is brought in step with a main file of span
// depths, holding `held` records: one per foot through the main file's last depth, and one more
// when the file has it: the odd foot drilled after the last depth record, which comes only
// every two feet. A file made for the well stops a foot short of its last depth, which is
// drilled later: that file is in step too, and an opening leaves it as it is.
inline std::int64_t PerFootRecordsKept(std::int64_t span, std::int64_t held)
{
    if (held > span)
        return span + 1;
    return held > 0 && held == span - 1 ? held : span;
}

// Gives the first record the depth first and every later record the previous depth + 1;
// answers whether any depth changed. Records read as a window of their file start at its
// record firstIndex, whose depth is first + firstIndex.
template <class R>
bool RenumberPerFoot(std::span<R> records, int32_t first, std::int64_t firstIndex = 0)
{
    bool changed = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Widened: a first depth near the end of the integer range must not overflow.
        const auto depth = static_cast<float>(std::int64_t{first} + firstIndex +
                                              static_cast<std::int64_t>(i));
        changed = changed || records[i].depth != depth;
        records[i].depth = depth;
    }
    return changed;
}
