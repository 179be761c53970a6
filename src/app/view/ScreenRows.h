#pragma once

#include <cstdint>
#include <optional>

#include "paint/hits/PageHits.h"

struct RECORD;

// The records of the five-inch log's rows, as the last page drew them. The page's record window
// begins with the record at its top depth, the top edge of the first row; each row draws the
// record after the one at its top edge, the record of the two feet down to its bottom edge: its
// rates, lithology, gas and shows fill that row. Everything the mouse tells of a row reads it
// here, from the page's own rows and records alone.
namespace screen_rows {

// The record drawn in the row under window y; null outside the rows the page drew a record in.
const RECORD* RecordOfRowAt(const paint::PageHits& page, int32_t y);

// The foot under window y, of the two the row's record covers: the odd foot above the record's
// depth in the row's upper half, the foot at its depth in the lower half; none outside the rows.
std::optional<int32_t> FootAtY(const paint::PageHits& page, int32_t y);

// The page's record at an even depth, or at the even depth above an odd one; null outside the
// page's window.
const RECORD* RecordAtDepth(const paint::PageHits& page, int32_t depth);

} // namespace screen_rows
