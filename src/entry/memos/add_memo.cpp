// Adding one memo to the well's memo list from the in-place editor, a connection mark or a clock
// stamp, and copying memos to the horizontal view's memo file.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "app/view/LogBands.h"
#include "drilling/Driller.h"
#include "entry/memos/MemoEdit.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace add_memo {
namespace {

constexpr std::size_t kTextLimit = 499;          // a memo text holds at most this many
constexpr std::size_t kNewMemoTextLimit = 498;
constexpr int32_t kShallowestBelowStart = 12;
constexpr std::size_t kSpareMemoRecords = 10;
constexpr gfx::Color kConnectionGasRed = gfx::Rgb(255, 0, 0);
constexpr uint16_t kProfileConnectionGasStyle = 23;
constexpr uint16_t kProfileConnectionGasInRecord = 141;
constexpr int32_t kConnectionGasSlot = 28;
constexpr int32_t kConnectionGasOffset = 50;
constexpr int32_t kConnectionGasAltSlot = 29;
constexpr int32_t kConnectionGasRecordSlot = 19;
constexpr int32_t kConnectionGasFontSize = 1;     // height -12
constexpr int32_t kConnectionGasFontHeight = -12;
constexpr int32_t kBoldWeight = 700;

// An odd depth drops to the even one above it in the hole: 5231 becomes 5230, while 5230 stays.
int32_t EvenRoundedDown(int32_t depth) { return depth - depth % 2; }

// The driller pointer is tested before its clock flag is read, so a window without a driller
// counts as having no running clock. AddMemo writes its journal lines only when this holds.
bool RigClockRuns(const LogWindow& w)
{
    return w.drillingMode && w.acquisition.driller && w.acquisition.driller->rigClock;
}

void Journal(LogWindow& w, const std::string& line)
{
    w.AppendJournal(std::string_view(line), 0);
}

std::string TimeOfDay(LogWindow& w)
{
    std::string time;
    w.FormatTimeOfDay(time, -1, 0, 0);
    return time;
}

// The memo whose edit box the in-place editor is editing; null for a new memo.
DVMEMO* EditedMemo(LogWindow& w)
{
    // The index must lie below both memoCount and the vector's size, since the vector may hold
    // spare records past the memos in use. Without an open editor the index is ignored and AddMemo
    // appends a new memo.
    const int32_t index = w.drags.memoAbsoluteIndex;
    if (!w.memoEditor || index < 0 || index >= w.memoCount ||
        static_cast<std::size_t>(index) >= w.memos.size())
        return nullptr;
    return &w.memos[static_cast<std::size_t>(index)];
}

bool PlacedInCustomTracks(const LogWindow& w, bool description, int32_t x)
{
    // A custom area starting at 0 or less counts as absent, and x must be strictly to the right of
    // its edge: with customLeft at 600, x = 600 is outside and 601 inside. A description is never
    // placed there.
    const int32_t customLeft = LogBands(w, w.Options().customTracksOn).customLeft;
    return !description && customLeft >= 1 && x > customLeft;
}

// A new memo after the last one of the list, looking like the last one or its template.
DVMEMO& AppendMemo(LogWindow& w, const paint::LogGeometry& geometry, std::string_view text,
                   int32_t x, int32_t depth, bool description)
{
    // The order matters here: plain defaults come first, then the last memo's colours, then the
    // template, so each later source overrides the earlier ones. The depth and text come from the
    // caller throughout.
    DVMEMO memo;
    SetFixedText(memo.text, text.substr(0, std::min(text.size(), kNewMemoTextLimit)));
    memo.depth = depth;
    memo.tvd = w.TvdAtDepth(depth);
    int32_t fine = 0;
    memo.slot = w.PositionSlotFromX(x, fine);
    memo.slotOffset = fine;
    memo.customXOffset = x - LogBands(w, w.Options().customTracksOn).customLeft;
    memo.rectangle = 1;
    memo.visible = 1;
    memo.customX = PlacedInCustomTracks(w, description, x) ? 1 : 0;
    if (description) {
        memo.isDescription = 1;
        memo.rectangle = 0;
        // A description stands in its own track, so its slot comes from that track's x instead of
        // the place where the user typed.
        memo.slot = w.PositionSlotFromX(geometry.Tracks().descriptionTrackX, fine);
    }
    memo.transparent = 1;
    memo.backColor = gfx::kWhite;
    memo.font = ToStoredFont(w.memoFont);
    if (w.memoCount > 0 && static_cast<std::size_t>(w.memoCount) <= w.memos.size()) {
        const DVMEMO& last = w.memos[static_cast<std::size_t>(w.memoCount - 1)];
        memo.textColor = last.textColor;
        // A black background on the last memo is not inherited; the new memo then keeps the white
        // set above. The text colour is taken over whatever it is.
        if (last.backColor != gfx::kBlack)
            memo.backColor = last.backColor;
    }
    const std::optional<DVMEMO>& templ = description ? w.defaultDescriptionMemo : w.defaultNoteMemo;
    if (templ) {
        memo.textColor = templ->textColor;
        memo.backColor = templ->backColor;
        memo.font = templ->font;
        memo.fontSize = templ->fontSize;
        memo.rectangle = templ->rectangle;
        // A description stays opaque.
        memo.transparent = description ? 0 : templ->transparent;
        if (description) {
            memo.oneInch = templ->oneInch;
            memo.onHorizontal = 0;
        }
    }
    // The new record goes right after the memos in use. When the vector is full it grows past that
    // index by spare records: with 20 memos in 20 records, at is 20 and the size becomes 30.
    // Growing may move the records, so references to memos taken before this point no longer hold.
    const auto at = static_cast<std::size_t>(std::max(w.memoCount, 0));
    if (w.memos.size() <= at)
        w.memos.resize(at + kSpareMemoRecords);
    w.memos[at] = memo;
    ++w.memoCount;
    return w.memos[at];
}

// The slot is decided by the last rule that applies: 28 from the style, then 29 from the
// alternative placement, then 19. Under profile 23 with all three flags set the memo ends in slot
// 19 with offset 0; without the alternative placement it ends in 19 with offset 50, as the last
// rule leaves the offset alone.
void StyleConnectionGasMemo(const LogWindow& w, DVMEMO& memo)
{
    if (w.siteProfile == kProfileConnectionGasStyle && w.connectionGasMemoStyle) {
        memo.textColor = kConnectionGasRed;
        memo.backColor = gfx::kWhite;
        memo.fontSize = kConnectionGasFontSize;
        memo.font.height = kConnectionGasFontHeight;
        memo.font.weight = kBoldWeight;
        memo.slot = kConnectionGasSlot;
        memo.slotOffset = kConnectionGasOffset;
    }
    if (w.connectionGasAltPlacement) {
        memo.slot = kConnectionGasAltSlot;
        memo.slotOffset = 0;
    }
    memo.oneInch = 1;
    memo.rectangle = 1;
    if ((w.siteProfile == kProfileConnectionGasStyle && w.connectionGasMemoSlot19) ||
        (w.siteProfile == kProfileConnectionGasInRecord && w.connectionGasInRecord))
        memo.slot = kConnectionGasRecordSlot;
}

void CopyToHorizontal(LogWindow& w, DVMEMO& memo, bool description)
{
    // The flag keeps a memo from being copied twice. A stamp copied by AddMemo before its marks
    // are read is therefore not copied again for a leading "~", and an edited memo already marked
    // as copied adds no second entry.
    if (memo.onHorizontal)
        return;
    w.AddHorizontalMemo(FixedText(memo.text), memo.depth, description);
    memo.onHorizontal = 1;
}

// "~" copies the memo to the horizontal view, ">" shows it on the one- and two-inch logs too;
// both marks leave the text.
void TakePrefixes(LogWindow& w, DVMEMO& memo, bool description)
{
    // The marks are accepted in either order, each at most once: "~>Trip gas" and ">~Trip gas"
    // both become "Trip gas" with oneInch set and a copy made. Texts under three characters are
    // left as they are, so that removing two marks still leaves at least one character and text[0]
    // can be read after each erase.
    std::string text(FixedText(memo.text));
    if (text.size() < 3)
        return;
    bool copy = false;
    if (text[0] == '~') {
        text.erase(0, 1);
        copy = true;
        if (text[0] == '>') {
            text.erase(0, 1);
            memo.oneInch = 1;
        }
    } else if (text[0] == '>') {
        text.erase(0, 1);
        memo.oneInch = 1;
        if (text[0] == '~') {
            text.erase(0, 1);
            copy = true;
        }
    }
    // The stripped text is stored before the copy, because CopyToHorizontal reads it back from the
    // memo.
    SetFixedText(memo.text, text);
    if (copy)
        CopyToHorizontal(w, memo, description);
}

} // namespace
} // namespace add_memo

// Returns 1 once the memo has gone through saving and 0 when a depth worked out from y is out of
// range. A depth of 0 asks for that calculation; another depth is not refused but clamped into the
// allowed range.
int DataEntry::AddMemo(std::string_view text, int32_t x, int32_t y, int32_t depth, bool stamp,
                       bool connectionGas)
{
    using namespace add_memo;
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    if (depth == 0) {
        // One row height is added to y before the conversion, so the depth is read one row below
        // the given point. The range check comes before anything is appended, so a refused memo
        // leaves the list untouched.
        depth = EvenRoundedDown(geometry.DepthFromY(y + geometry.RowHeight()));
        if (depth < w.startDepth || depth > w.currentDepth) {
            if (RigClockRuns(w))
                Journal(w, FormatText("Save Failed depth out of Range %d memo depth %d %s %s",
                                      w.currentDepth, depth, TimeOfDay(w).c_str(),
                                      w.RigActivityName().c_str()));
            return 0;
        }
    }
    // The upper bound is raised to the lower one where needed, as std::clamp requires bounds in
    // order. With a start at 1000 and the well at 1005, both bounds are 1012 and the memo lands
    // there.
    depth = std::clamp(depth, w.startDepth + kShallowestBelowStart,
                       std::max(w.currentDepth, w.startDepth + kShallowestBelowStart));
    text = text.substr(0, std::min(text.size(), kTextLimit));

    // The flag is copied now because it is reset after saving, while the lithology step below
    // still needs it.
    const bool description = w.drags.descriptionMemo;
    DVMEMO* edited = EditedMemo(w);
    DVMEMO& memo = edited ? *edited : AppendMemo(w, geometry, text, x, depth, description);
    // Only the text and the custom-track flag of an edited memo change here. Its depth, slot,
    // colours and font stay, and the depth worked out above is not applied to it.
    if (edited) {
        SetFixedText(memo.text, text);
        memo.customX = PlacedInCustomTracks(w, description, x) ? 1 : 0;
    }

    if (stamp) {
        memo.oneInch = 1;
        memo.rectangle = 1;
        if (copyMemosToHorizontal)
            CopyToHorizontal(w, memo, description);
    } else if (connectionGas) {
        StyleConnectionGasMemo(w, memo);
    }
    TakePrefixes(w, memo, description);
    // These values are taken before the list is saved and reloaded, since memo refers into that
    // list and is not read after the reload. The WITS records are built from it before then for
    // the same reason.
    const bool copied = memo.onHorizontal != 0;
    const int32_t memoDepth = memo.depth;
    if (w.acquisition.customWits)
        w.acquisition.BuildWitsMemoRecords(memo);

    SaveMemos(MemosInUse());
    LoadMemos();
    // The description mark serves one memo only; the next one is an ordinary note unless the mark
    // is set again.
    w.drags.descriptionMemo = false;
    w.InvalidateWindow(true);
    if (description && w.acquisition.customWits)
        w.acquisition.ResendLithologyForMemo(memoDepth);
    if (QGuiApplication::clipboard())
        QGuiApplication::clipboard()->clear();
    if (RigClockRuns(w)) {
        const char* format = connectionGas ? "Save New Conn Memo at %d memo depth %d %s %s Horz=%d"
                                           : "Save New Memo at %d memo depth %d %s %s Horz=%d";
        Journal(w, FormatText(format, w.currentDepth, memoDepth, TimeOfDay(w).c_str(),
                              w.RigActivityName().c_str(), copied ? 1 : 0));
    }
    return 1;
}

// Returns 0 when the horizontal view is open or no text remains, otherwise the result of the save.
// A leading "~" is removed here too, because a stamp reaches this method before TakePrefixes has
// run.
int DataEntry::AddHorizontalMemo(std::string_view text, int32_t depth, bool description)
{
    LogWindow& w = win();
    if (w.horizontalView) {
        ui::MessageBox("You must close the horizontal view to save reports to the Horizontal",
                       "Horizontal");
        return 0;
    }
    if (!text.empty() && text[0] == '~')
        text.remove_prefix(1);
    if (text.empty())
        return 0;
    int count = 0;
    std::vector<HTEXTEX> items = w.LoadHorizontalTexts(count);
    count = std::max(count, 0);
    // One record more than the count is ensured, so that index count can be written even when the
    // search finds no free entry.
    if (items.size() < static_cast<std::size_t>(count) + 1)
        items.resize(static_cast<std::size_t>(count) + 1);
    // An entry with a depth of 0 or less counts as free: with depths 5200, 0 and 5300 the search
    // stops at index 1. If all are in use it stops at count, the extra record.
    std::size_t free = 0;
    while (free < static_cast<std::size_t>(count) && items[free].depth > 0)
        ++free;
    HTEXTEX& item = items[free];
    item = {};
    if (const HTEXTEX* templ = w.DefaultHorizontalMemo())
        item = *templ;
    // The text, depth and description flag are set after the template is copied, since the
    // template would otherwise overwrite them.
    SetFixedText(item.text, text.substr(0, std::min<std::size_t>(text.size(), 498)));
    item.depth = depth;
    item.isDescription = description ? 1 : 0;
    if (!w.DefaultHorizontalMemo()) {
        item.option = 1;
        item.drawRectangle = 1;
        item.transparentText = 1;
    }
    return w.SaveHorizontalTexts(items, count + 1);
}
