// The gas marker tests both morning report forms ask: memos are read on their first ten
// characters and every text upper-cased, so "cg 40u" and "CG" mark alike.
#include "reports/morning/GasMarkers.h"

#include <algorithm>
#include <string>

#include "platform/sys/AsciiCase.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/records/FixedText.h"

namespace gas_markers {
namespace {

constexpr std::size_t kMemoTextLooked = 10;
constexpr int32_t kGasMemoReach = 4;
// Memos after the first one near a record count only this close below it.
constexpr int32_t kFollowingMemoReach = 2;

bool Holds(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

std::string MemoHead(const DVMEMO& memo)
{
    const std::string_view text = FixedText(memo.text);
    return sys::UpperAscii(text.substr(0, std::min(kMemoTextLooked, text.size())));
}

std::span<const DVMEMO> MemosFrom(std::span<const DVMEMO> memos, int32_t from)
{
    const auto first = std::find_if(memos.begin(), memos.end(),
                                    [&](const DVMEMO& m) { return m.depth >= from; });
    return memos.subspan(static_cast<std::size_t>(first - memos.begin()));
}

// The first memo from two feet above the depth (when it lies at most reach below it), then the
// ones following it while they lie within two feet below.
template <class Test>
bool NearMemoHolds(std::span<const DVMEMO> memos, int32_t depth, int32_t reach, Test test)
{
    const std::span<const DVMEMO> near = MemosFrom(memos, depth - 2);
    for (std::size_t i = 0; i < near.size(); ++i) {
        const int32_t limit = i == 0 ? reach : kFollowingMemoReach;
        if (near[i].depth > depth + limit)
            break;
        if (test(MemoHead(near[i])))
            return true;
    }
    return false;
}

// The record's note, or the previous record's when there was one.
template <class Test>
bool NotesHold(std::string_view note, std::string_view previousNote, Test test)
{
    return test(sys::UpperAscii(note)) ||
           (!previousNote.empty() && test(sys::UpperAscii(previousNote)));
}

bool ConnectionWord(std::string_view t)
{
    return Holds(t, "CG") || Holds(t, "SVY") || Holds(t, "DTG") || Holds(t, "SG");
}

bool TrapWord(std::string_view t)
{
    return Holds(t, "TT") || Holds(t, "TRAP");
}

} // namespace

int ClassifyGasMarker(const Rules& rules, std::span<const DVMEMO> memos, int32_t depth,
                      std::string_view note, std::string_view previousNote)
{
    for (const DVMEMO& memo : MemosFrom(memos, depth - rules.gasMemosFrom)) {
        if (memo.depth > depth + kGasMemoReach)
            break;
        const std::string head = MemoHead(memo);
        if (ConnectionWord(head))
            return 1;
        if (TrapWord(head) || Holds(head, "CAL"))
            return rules.trapMemoIsConnection ? 1 : 2;
    }
    if (NotesHold(note, previousNote, ConnectionWord))
        return 1;
    const auto trapNote = [&](std::string_view t) {
        return TrapWord(t) || (rules.calibrationNoteIsTrap && Holds(t, "CAL"));
    };
    return NotesHold(note, previousNote, trapNote) ? 2 : 0;
}

bool HasTripMarker(const Rules& rules, std::span<const DVMEMO> memos, int32_t depth,
                   std::string_view note, std::string_view previousNote)
{
    const auto memoTrip = [](std::string_view t) { return t.starts_with("TG") || Holds(t, "TRIP"); };
    const auto noteTrip = [&](std::string_view t) {
        return rules.tripNoteIsWordAlone ? t.starts_with("TG") || t == "TRIP" : memoTrip(t);
    };
    return NearMemoHolds(memos, depth, rules.tripReach, memoTrip) ||
           NotesHold(note, previousNote, noteTrip);
}

bool HasCltMarker(const Rules& rules, std::span<const DVMEMO> memos, int32_t depth,
                  std::string_view note, std::string_view previousNote)
{
    const auto clt = [](std::string_view t) { return Holds(t, "CLT"); };
    return NearMemoHolds(memos, depth, rules.cltReach, clt) || NotesHold(note, previousNote, clt);
}

} // namespace gas_markers
