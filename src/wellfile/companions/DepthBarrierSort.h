#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

// The order of the memo and short report lists: ascending by depth in passes of neighbour
// exchanges, so equal depths keep their order; a record with a depth below 1 is a barrier that
// keeps its place and that no record crosses. Then each record gets its 1-based number through
// setNumber, which writes the record's own number field (the fields are packed, so no member
// pointer).
template <class R, class SetNumber>
void SortByDepthBetweenBarriers(std::span<R> records, SetNumber setNumber)
{
    const std::size_t n = records.size();
    // A pass that exchanges nothing would be followed by passes that exchange nothing either.
    bool exchanged = true;
    for (std::size_t pass = 0; pass < n && exchanged; ++pass) {
        exchanged = false;
        for (std::size_t j = 1; j < n; ++j) {
            if (records[j].depth < 1)
                continue;
            if (records[j].depth < records[j - 1].depth) {
                std::swap(records[j - 1], records[j]);
                exchanged = true;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        setNumber(records[i], static_cast<int32_t>(i + 1));
}
