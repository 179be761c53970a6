#pragma once

#include <cstdint>

class LogWindow;
struct RECORD;

// The records of the five-inch log's rows, as the last paint drew them. The page's record window
// begins with the record at the window top depth, the top edge of the first row; each row draws
// the record after the one at its top edge, the record of the two feet down to its bottom edge:
// its rates, lithology, gas and shows fill that row. Everything the mouse tells of a row reads it
// here.
namespace screen_rows {

// The record drawn in the row under window y; null outside the rows the page drew a record in.
const RECORD* RecordOfRowAt(const LogWindow& w, int32_t y);

// The window's record at an even depth, or at the even depth above an odd one; null outside the
// window.
const RECORD* RecordAtDepth(const LogWindow& w, int32_t depth);

} // namespace screen_rows
