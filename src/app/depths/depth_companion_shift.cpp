// Moving the depth-indexed companions of the record file (memos, tops, shows, short reports)
// when its depths move.
#include "app/LogWindow.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

// Each shift adds a signed number of feet to the stored depths from a given depth down, and saves
// its list only if an entry moved, returning 0 otherwise. ShiftDepthCompanions runs all four with
// the same feet, so the companions stay in step with the records. Memos and tops at depth 0 or
// less are left alone.
int LogWindow::ShiftMemos(int32_t feet, int32_t fromDepth)
{
    LogWindow& w = *this;
    const std::span<DVMEMO> memos = w.MemosInUse();
    bool moved = false;
    for (DVMEMO& memo : memos) {
        const int32_t depth = memo.depth;
        if (depth <= 0 || depth < fromDepth)
            continue;
        memo.depth = depth + feet;
        moved = true;
    }
    if (!moved)
        return 0;
    w.SaveMemos(memos);
    w.LoadMemos();
    return 1;
}

int LogWindow::ShiftTopDepths(int32_t feet, int32_t fromDepth)
{
    bool moved = false;
    for (TOPSEX& top : tops) {
        const int32_t depth = top.depth;
        if (depth <= 0 || depth < fromDepth)
            continue;
        top.depth = depth + feet;
        moved = true;
    }
    if (!moved)
        return 0;
    const int saved = SaveTops();
    RebuildMenu(5);
    return saved;
}

int LogWindow::ShiftShowIntervals(int32_t feet, int32_t belowDepth)
{
    int64_t size = 0;
    std::vector<SHOWREPORT> shows = LoadShows(size);
    // The last record of the list is the empty spare.
    const int count = static_cast<int>(shows.size()) - 1;
    // Covers a list with nothing but the spare (0) and an empty one (-1).
    if (count <= 0)
        return 0;
    bool moved = false;
    for (int i = 0; i < count; ++i) {
        SHOWREPORT& show = shows[static_cast<std::size_t>(i)];
        int32_t bottom = 0;
        // Intervals are stored as text, so both ends are parsed and written back: 10 feet turns
        // "1200 to 1210" into "1210 to 1220". A top of 0 counts as no interval.
        const int32_t top = ParseShowInterval(show, bottom);
        if (top == 0 || top <= belowDepth)
            continue;
        SetFixedText(show.interval, FormatText("%d to %d", top + feet, bottom + feet));
        moved = true;
    }
    if (!moved)
        return 0;
    return SaveShows(shows, count);
}

void LogWindow::ShiftDepthCompanions(int32_t feet, int32_t fromDepth, DepthShift shift)
{
    LogWindow& w = *this;
    ShiftMemos(feet, fromDepth);
    w.reports.ShiftShortReports(feet, fromDepth, shift);
    ShiftTopDepths(feet, fromDepth);
    // The show test excludes its limit while the others include theirs, hence the minus 1: from
    // 1000, a show topped at 1000 moves and one at 999 stays whole, even if its bottom is deeper.
    ShiftShowIntervals(feet, fromDepth - 1);
}
