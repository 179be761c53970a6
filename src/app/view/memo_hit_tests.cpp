/*
 * Finds the memo under a point, or the box of a given memo, from two sources. MemoAt reads the
 * rectangles stored in the memos themselves, while MemoInViewAt and MemoBox use memoHitRects,
 * where entry i belongs to memo firstMemoInView + i. Both searches return the lowest matching
 * index, or -1.
 */
#include "app/view/MemoHitTests.h"

#include <algorithm>

#include "app/LogWindow.h"

namespace memo_hits {
namespace {

// The memos looked at from the first memo in view.
constexpr int32_t kMemosTested = 50;

StoredRect AreaOf(const DVMEMO& memo, MemoArea area)
{
    switch (area) {
    case MemoArea::GrabBand: return memo.grabRect;
    case MemoArea::EditCorner: return memo.cornerRect;
    case MemoArea::TextBox: break;
    }
    return memo.textRect;
}

} // namespace

int32_t MemoAt(LogWindow& w, const gfx::Point& p, int32_t deepestDepth, MemoArea area)
{
    const auto memos = w.MemosInUse();
    const int32_t first = std::max(0, w.firstMemoInView);
    const int32_t end = std::min<int32_t>(first + kMemosTested, static_cast<int32_t>(memos.size()));
    for (int32_t m = first; m < end; ++m) {
        const DVMEMO& memo = memos[static_cast<std::size_t>(m)];
        // Stopping at the first memo that is too deep relies on the memos being in order of depth.
        if (memo.depth > deepestDepth)
            break;
        if (RectContains(FromStored(AreaOf(memo, area)), p))
            return m;
    }
    return -1;
}

int32_t MemoInViewAt(const LogWindow& w, const gfx::Point& p)
{
    const int32_t count = std::min(w.memoHitCount, DataEntry::kMemoHitRectCount);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t memo = w.firstMemoInView + i;
        if (memo >= w.memoCount)
            break;
        if (RectContains(w.memoHitRects[static_cast<std::size_t>(i)], p))
            return memo;
    }
    return -1;
}

// With firstMemoInView at 10, memo 12 takes hit rectangle 2, while memo 9 gives -1 and falls back
// to its stored text rectangle. That fallback does not check the index, so the memo must exist.
gfx::Rect MemoBox(const LogWindow& w, int32_t memo)
{
    const int32_t inView = memo - w.firstMemoInView;
    if (inView >= 0 && inView < w.memoHitCount && inView < DataEntry::kMemoHitRectCount)
        return w.memoHitRects[static_cast<std::size_t>(inView)];
    return FromStored(w.memos[static_cast<std::size_t>(memo)].textRect);
}

} // namespace memo_hits
