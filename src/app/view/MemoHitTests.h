#pragma once

#include <cstdint>

#include "wellfile/companions/DVMEMO.h"
#include "platform/gfx/Geometry.h"

class LogWindow;

// Which memo the pointer is on: the boxes the memo painter recorded at the last screen paint.
namespace memo_hits {

// The three areas the memo painter keeps in each memo record.
enum class MemoArea { TextBox, GrabBand, EditCorner };

inline gfx::Rect FromStored(const StoredRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The first memo, looking at most 50 on from the first memo in view and none deeper than
// deepestDepth, whose area holds the point; -1 none.
int32_t MemoAt(LogWindow& w, const gfx::Point& p, int32_t deepestDepth, MemoArea area);

// The memo whose box in the memo box table holds the point; -1 none.
int32_t MemoInViewAt(const LogWindow& w, const gfx::Point& p);

// The memo's box as the last paint laid it out.
gfx::Rect MemoBox(const LogWindow& w, int32_t memo);

} // namespace memo_hits
