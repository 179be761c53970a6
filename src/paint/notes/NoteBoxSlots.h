#pragma once

#include <cstdint>

// Which note position slots get a frame round their note when the notes colour item asks for
// frames: the slots that lie over the curves, where a note would otherwise be hard to read.

// From this many rows on, a compressed row shows the first arrow-marked note of its records;
// fewer rows show each record's own note.
inline constexpr int32_t kGroupNoteRows = 6;

// The compressed logs and the small labels: 0 to 4 and 8 to 15.
inline bool CoarseNoteBoxSlot(int32_t slot)
{
    return (slot >= 0 && slot <= 4) || (slot >= 8 && slot <= 15);
}

// The five-inch log: 0 to 4 and the gas track's slots above 13, or above 8 where the alternate
// format puts the gas track before the descriptions.
inline bool FineNoteBoxSlot(int32_t slot, bool alternateFormat)
{
    return (slot >= 0 && slot <= 4) || slot > (alternateFormat ? 8 : 13);
}
