// The description editor's lines: which record gives each line, the row each line stands on,
// and the characters a line may hold in each mode and layout.
#include "entry/DescEdit.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "entry/EditorText.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/DescriptionSpacer.h"
#include "wellfile/records/FixedText.h"

namespace {

// A record holds 29 characters of a line.
constexpr std::size_t kDescriptionLineLength = 29;
// Lines are given rows at load only this far down; the caret gives the rest theirs.
constexpr int32_t kLinesPlacedAtLoad = 100;
// The first line's record: records 0 to 4 are the 10 ft above the start.
constexpr std::size_t kFirstLineRecord = 5;
// The one-inch lines use every fifth record, starting later in the plate-font layout.
constexpr std::size_t kFirstOneInchRecord = 10;
constexpr std::size_t kFirstPlateOneInchRecord = 15;
constexpr std::size_t kRecordsPerOneInchRow = 5;

struct DescriptionLimitRule {
    ProfileSet profiles;
    int32_t limit;
};

// Later rules win.
constexpr DescriptionLimitRule kFiveInchLimits[] = {
    {{{8}, {31}}, 25}, {{{25}, {58}, {47}}, 26}, {{{16}}, 27}, {{{110}}, 28}, {{{115}}, 24},
};

// A profile that no rule lists gets 23 characters.
int32_t FiveInchLimit(uint16_t profile)
{
    int32_t limit = 23;
    for (const DescriptionLimitRule& rule : kFiveInchLimits)
        if (rule.profiles.Contains(profile))
            limit = rule.limit;
    return limit;
}

bool OneInchSpacer(const RECORD& record)
{
    return sys::UpperAscii(FixedText(record.description2)) == "SPACE";
}

std::string_view ShownPart(std::string_view text)
{
    return text.substr(0, std::min(text.size(), kDescriptionLineLength));
}

} // namespace

// Nothing is loaded here; Initialize has to run before the first key is handled.
DescEdit::DescEdit(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records)
    : owner_(owner), geometry_(geometry), records_(records),
      caret_(owner.windowServices, owner.surface != nullptr)
{
}

DescEdit::~DescEdit() = default;

std::string& DescEdit::Line(int32_t line)
{
    const auto at = static_cast<std::size_t>(std::max(line, 0));
    if (at >= lines_.size()) {
        const std::size_t size = std::min(std::max(at + 1, lines_.size() * 2), lineCapacity_);
        lines_.resize(std::max(size, at + 1));
        lineY_.resize(lines_.size(), kUnknownY);
        sourceRecord_.resize(lines_.size(), -1);
    }
    return lines_[at];
}

// Reads without growing the store; a line outside it is empty.
std::string_view DescEdit::LineText(int32_t line) const
{
    if (line < 0 || static_cast<std::size_t>(line) >= lines_.size())
        return {};
    return lines_[static_cast<std::size_t>(line)];
}

int32_t DescEdit::LineY(int32_t line) const
{
    if (line < 0 || static_cast<std::size_t>(line) >= lineY_.size())
        return kUnknownY;
    return lineY_[static_cast<std::size_t>(line)];
}

// The call to Line is made only to make room in lineY_.
void DescEdit::SetLineY(int32_t line, int32_t y)
{
    (void)Line(line);
    lineY_[static_cast<std::size_t>(line)] = y;
}

// In the five-inch lines, the line of the record at the current depth cannot be edited. Lines
// without a record, marked -1, can be.
bool DescEdit::ReadOnlyLine(int32_t line) const
{
    if (oneInch_ || line < 0 || static_cast<std::size_t>(line) >= sourceRecord_.size())
        return false;
    const int32_t record = sourceRecord_[static_cast<std::size_t>(line)];
    return record >= 0 && records_[static_cast<std::size_t>(record)].depth == owner_.currentDepth;
}

// A read-only line is handed over for saving as empty text, whatever the editor shows there.
std::string_view DescEdit::SavedLine(int32_t line) const
{
    return ReadOnlyLine(line) ? std::string_view{} : LineText(line);
}

int32_t DescEdit::TextWidth(std::string_view text) const
{
    return EditorTextExtent(owner_.dataFont, text).cx;
}

// The limits and the capacity are set before the lines are loaded, since Line grows by that
// capacity. The loaders set lineCount_ and may change laidOutLine_, and the caret is placed only
// once the rows are known.
void DescEdit::Initialize()
{
    const LogWindow& w = owner_;
    oneInch_ = w.scaleMode == 3;
    plateFont_ = w.plateFontDescriptions;
    const paint::TrackColumns tracks = geometry_.Tracks();
    const int32_t cw = geometry_.CharWidth();
    spacing_ = geometry_.RowHeight();
    textX_ = tracks.descriptionTrackX + 2;
    if (w.siteProfile == 12)
        textX_ = tracks.descriptionTrackX + Trunc(0.8 * spacing_);
    pixelLimit_ = tracks.gasTrackX - tracks.descriptionTrackX - 12;
    baseLimit_ = FiveInchLimit(w.siteProfile);
    if (oneInch_)
        baseLimit_ = 26;
    if (plateFont_) {
        // Here the limit is a position, not a width: with the track at 100, 30 units and
        // characters 8 wide it is 100 + 240 - 16 = 324.
        pixelLimit_ = tracks.descriptionUnits * cw + tracks.descriptionTrackX - 2 * cw;
        // The plate font overrides both limits chosen above.
        baseLimit_ = oneInch_ && w.siteProfile == 60 ? 24 : 28;
    }
    pixelLimitReset_ = pixelLimit_;
    currentLimit_ = baseLimit_;
    // This stands only if no loaded line is empty; otherwise the loaders set it to the last empty
    // one.
    laidOutLine_ = 5;
    // One line for every five records and one more, so 100 records give 21.
    lineCapacity_ = oneInch_ ? records_.size() / kRecordsPerOneInchRow + 1 : records_.size();
    lines_.clear();
    lineY_.clear();
    sourceRecord_.clear();
    if (oneInch_)
        LoadOneInchLines();
    else
        LoadFiveInchLines();

    currentLine_ = 0;
    highestVisitedLine_ = 0;
    highestTypedLine_ = 0;
    caretColumn_ = static_cast<int32_t>(LineText(0).size());
    newLine_ = LineText(0).empty();
    caret_.Create(2, plateFont_ ? spacing_ - 1 : spacing_ + 1);
    PlaceCaret();
    caret_.Show();
}

void DescEdit::LoadFiveInchLines()
{
    const LogWindow& w = owner_;
    const int32_t lineLimit = std::max(w.editRecordCount, 0);
    int32_t y = geometry_.LogTopY() + 4 * spacing_;
    std::size_t r = kFirstLineRecord;
    int32_t line = 0;
    for (; line < lineLimit; ++line) {
        // The row is set before a record is found, so a line left without one still has its place.
        if (line < kLinesPlacedAtLoad)
            SetLineY(line, y);
        // The plate-font layout draws the filler lines as rows of their own.
        while (!plateFont_ && r < records_.size() && IsDescriptionSpacer(records_[r]))
            ++r;
        if (r >= records_.size())
            break;
        const RECORD& record = records_[r];
        Line(line) = ShownPart(FixedText(record.description));
        sourceRecord_[static_cast<std::size_t>(line)] = static_cast<int32_t>(r);
        y += spacing_;
        if (LineText(line).empty())
            laidOutLine_ = line;
        // The record at the current depth still gives a line; a depth of 0 ends the loading too.
        if (record.depth >= w.currentDepth || record.depth == 0)
            break;
        ++r;
    }
    // After a stop at the current depth, line is the last loaded one; MoveDown allows one line
    // beyond lineCount_, so the caret can just reach it.
    lineCount_ = line - 1;
}

void DescEdit::LoadOneInchLines()
{
    const LogWindow& w = owner_;
    int32_t y = geometry_.LogTopY() + spacing_;
    std::size_t r = plateFont_ ? kFirstPlateOneInchRecord : kFirstOneInchRecord;
    int32_t line = 0;
    for (;; ++line) {
        if (line < kLinesPlacedAtLoad)
            SetLineY(line, y);
        // A filler takes up a whole row, so all five of its records are stepped over.
        while (!plateFont_ && r < records_.size() && OneInchSpacer(records_[r]))
            r += kRecordsPerOneInchRow;
        if (r >= records_.size())
            break;
        const RECORD& record = records_[r];
        Line(line) = ShownPart(FixedText(record.description2));
        sourceRecord_[static_cast<std::size_t>(line)] = static_cast<int32_t>(r);
        y += spacing_;
        if (LineText(line).empty())
            laidOutLine_ = line;
        // Unlike the five-inch lines, these also end at the bottom of the visible log.
        if (record.depth >= w.currentDepth || record.depth == 0 ||
            y >= geometry_.VisibleBottomY() - spacing_)
            break;
        r += kRecordsPerOneInchRow;
    }
    lineCount_ = line - 1;
}
