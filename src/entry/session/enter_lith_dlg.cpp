// The lithology entry dialog: the text check, the rows of the one-inch log and the row drawing.
#include "entry/session/EnterLithDlg.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "app/dialogs/HelpDlg.h"
#include "common/OneOf.h"
#include "entry/OneInchRows.h"
#include "entry/session/EntryEdit.h"
#include "entry/session/LithologyTextCheck.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "entry/session/EntryRows.h"

namespace {

constexpr ui::ControlResource kLithControls[] = {
    {ui::IDOK, ui::ControlKind::PushButton, "Done", 4, 48, 30, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 40, 48, 30, 12},
    {EnterLithDlg::kEdit, ui::ControlKind::Edit, "", 2, 15, 130, 12, ui::MultiLine},
    {EnterLithDlg::kPrompt, ui::ControlKind::Static, "", 2, 1, 130, 12},
    {EnterLithDlg::kPrevious, ui::ControlKind::Static, "", 2, 31, 130, 12},
    {EnterLithDlg::kHelpButton, ui::ControlKind::PushButton, "Help", 78, 48, 30, 12},
    {EnterLithDlg::kSetDefaultButton, ui::ControlKind::PushButton, "Set As default", 78, 63, 50,
     12},
};
constexpr ui::DialogResource kLithDialog = {"Enter Lithology", "MS Sans Serif", 10, 134, 78,
                                            kLithControls};

// On the one-inch log typing starts five rows further down.
constexpr int kOneInchFirstEntryRecord = kFirstEntryRecord + 25;
constexpr std::size_t kLineLimit = 30;
constexpr std::size_t kTextLimit = 29;

} // namespace

EnterLithDlg::EnterLithDlg(LogWindow& owner, const paint::LogGeometry& geometry,
                           std::span<RECORD> records)
    : ui::Dialog(DialogParent(owner.surface), kLithDialog), owner_(owner), geometry_(geometry),
      records_(records)
{
    // The box takes 40 characters, KeyStep passes on 30 and Enter keeps at most 29.
    SetTextLimit(kEdit, 40);
    new DVInpEdit(owner, *this,
                  [this](std::uint32_t key, const std::string& line) { KeyStep(key, line); });
    // The focus goes back to the edit box, so typing can go on while the help is open.
    On(kHelpButton, ui::Notify::Clicked, [this] {
        ToggleHelp();
        SetFocus(kEdit);
    });
}

bool EnterLithDlg::OneInch() const
{
    return owner_.scaleMode == 3;
}

void EnterLithDlg::SetupWindow()
{
    // The session reads this count after Done to know how many records to send to WITS, so it must
    // not carry over from an earlier entry.
    owner_.lithologyEntryCount = 0;
    cursor_ = OneInch() ? kOneInchFirstEntryRecord : kFirstEntryRecord;
    // Taken from the normal first record even on the one-inch log, where the cursor starts 25
    // records further down.
    firstDepth_ = records_[kFirstEntryRecord].depth;
    // The page draws the window's rows from its second record on: the cursor's row is the one
    // that holds it (on the one-inch log five records further down is one row further down).
    const int row = OneInch() ? (cursor_ - 1) / kOneInchRowRecords : cursor_ - 1;
    rowY_ = geometry_.LogTopY() + row * geometry_.RowHeight();
    SetCaption("Enter Lithology");
    ShowPrompt();
    Show(kSetDefaultButton, false);
    // Typing goes to the entry box from the start, not to the first button of the table.
    SetFocus(kEdit);
}

// The cursor stands on the record still to be typed, so the logged depth ends 2 above it: a cursor
// at 1510 gives 1508. A cursor at or above the logged depth, or on a blank record of depth 0,
// leaves it alone.
bool EnterLithDlg::CanClose()
{
    const int32_t depth = records_[cursor_].depth;
    if (depth > owner_.lithologyLoggedDepth)
        owner_.lithologyLoggedDepth = depth - 2;
    return true;
}

// An entry covers the 2 down to the record's depth, or 10 on the one-inch log: a cursor at 1512
// shows 1510 to 1512, or 1510 to 1520. The text of the record above is shown because an empty
// Enter repeats it.
void EnterLithDlg::ShowPrompt()
{
    const RECORD& cursor = records_[cursor_];
    const int32_t depth = cursor.depth;
    if (depth == 0 || depth > owner_.currentDepth || rowY_ >= geometry_.VisibleBottomY())
        SetText(kPrompt, "Depth Out Or Range");
    else
        SetText(kPrompt, FormatText("Enter lith for %5d to %5d", depth - 2,
                                    OneInch() ? depth + 8 : depth));
    SetText(kPrevious, FixedText(records_[cursor_ - 1].lithology));
    SetText(kEdit, "");
}

// ShowPrompt follows every key, so the edit box is emptied after a refused line too.
void EnterLithDlg::KeyStep(std::uint32_t key, const std::string& line)
{
    if (key == ui::VK_UP)
        Up();
    else if (key == ui::VK_DOWN)
        Down();
    else if (key == ui::VK_RETURN)
        Enter(line.substr(0, kLineLimit));
    ShowPrompt();
}

void EnterLithDlg::Up()
{
    // Off the one-inch log this stops the cursor at the first entry: with that at 1502, the record
    // above is 1500 and the key beeps.
    if (records_[cursor_ - 1].depth < firstDepth_) {
        ui::Beep();
        return;
    }
    if (!OneInch())
        --cursor_;
    else if (records_[cursor_].depth > firstDepth_ + 50)
        cursor_ -= kOneInchRowRecords;
    rowY_ -= geometry_.RowHeight();
    --owner_.rowsDrawn;
}

void EnterLithDlg::Down()
{
    const int32_t depth = records_[cursor_].depth;
    if (depth == 0 || depth > owner_.currentDepth || rowY_ >= geometry_.VisibleBottomY()) {
        ui::Beep();
        return;
    }
    if (!OneInch())
        ++cursor_;
    else if (depth < owner_.lithologyEndDepth + 10)
        cursor_ += kOneInchRowRecords;
    rowY_ += geometry_.RowHeight();
    // The painter takes its pattern phase from this count, so it moves with the row.
    ++owner_.rowsDrawn;
}

// Fills one row of the one-inch log and moves cursor_ itself, so the caller must not advance it
// again. It stops early at a blank record or at the current depth: from 1502 with a current depth
// of 1508 it fills 1502, 1504 and 1506. Each record is handed the one above it, already filled, so
// a repeated text passes down the whole row.
template <class Fill>
void EnterLithDlg::FillRow(Fill fill)
{
    for (int n = 0; n < kOneInchRowRecords; ++n) {
        RECORD& record = records_[cursor_];
        if (record.depth == 0 || record.depth == owner_.currentDepth)
            return;
        fill(record, records_[cursor_ - 1]);
        ++cursor_;
    }
}

// Asks the painter for the value that belongs to the record's text, so the text must be stored
// first. For other profiles the field keeps what it held.
void EnterLithDlg::StoreShaleValue(RECORD& record)
{
    if (!OneOf(owner_.siteProfile, {4, 11, 20, 64}))
        return;
    // The query draws nothing; the painter only wants a canvas to be handed.
    gfx::Bitmap unused(1, 1);
    gfx::Canvas dc(unused);
    record.fileFlagOrSandShale =
        owner_.PaintLithologyRow(dc, record, geometry_.RowHeight(), rowY_, false, true);
}

// Stores a typed text, or repeats the one above for an empty line, in one record or in a whole
// one-inch row. A depth outside the entry's range or a faulty text returns before anything is
// stored, drawn or counted.
void EnterLithDlg::Enter(std::string line)
{
    // FillRow moves the cursor, so the row's first record is remembered here for DrawRow.
    const int rowStart = cursor_;
    const int32_t depth = records_[cursor_].depth;
    if (depth == 0 || depth > owner_.lithologyEndDepth || rowY_ >= geometry_.VisibleBottomY()) {
        ui::Beep();
        return;
    }
    if (!line.empty()) {
        // The text is cut before the check, so the shares are added up over what can be stored: of
        // 35 typed characters, the first 29 count.
        line.resize(std::min(line.size(), kTextLimit));
        const LithologyTextFault fault = CheckLithologyText(line);
        if (fault != LithologyTextFault::None) {
            ShowLithologyTextFault(fault);
            return;
        }
        const auto store = [&](RECORD& record, const RECORD&) {
            SetFixedText(record.lithology, line);
            StoreShaleValue(record);
        };
        if (OneInch())
            FillRow(store);
        else
            store(records_[cursor_], records_[cursor_ - 1]);
    } else {
        // The shale value is copied along with the text, so the painter need not be asked again.
        const auto repeat = [](RECORD& record, const RECORD& above) {
            CopyFixedText(record.lithology, above.lithology);
            record.fileFlagOrSandShale = above.fileFlagOrSandShale;
        };
        if (OneInch())
            FillRow(repeat);
        else
            repeat(records_[cursor_], records_[cursor_ - 1]);
    }
    // This must come before rowY_ moves on, since DrawRow works out the place of the row from it.
    DrawRow(rowStart);
    ++owner_.rowsDrawn;
    // On the one-inch log FillRow has already moved the cursor.
    if (!OneInch())
        ++cursor_;
    // Goes up by one for an Enter, however many records the row filled.
    ++owner_.lithologyEntryCount;
    rowY_ += geometry_.RowHeight();
}

// The row number is worked out from the y position: with the log top at 40, rows 12 high and rowY_
// at 100 it is 5, and the row above is painted as row 4. The divisor is at least 1, so a row
// height of 0 cannot divide by zero.
void EnterLithDlg::DrawRow(int rowStart)
{
    const int32_t h = geometry_.RowHeight();
    const int row = (rowY_ - geometry_.LogTopY()) / std::max(h, 1);
    // Steps back one whole row, not one record: on the one-inch log a row that starts at record 31
    // has its upper neighbour at 26.
    const int above = rowStart - (OneInch() ? kOneInchRowRecords : 1);
    owner_.DrawOnClient([&](gfx::Canvas& dc) {
        // The painter draws a row's top edge from the kinds of the row above it, and its pattern
        // phase from the row's place on the page: the row above is painted first, off the
        // window, so both are what the page painters had when they drew this row.
        if (above >= 1) {
            gfx::Bitmap offWindow(1, 1);
            gfx::Canvas scratch(offWindow);
            owner_.rowsDrawn = row - 1;
            owner_.PaintLithologyRow(scratch, records_[above], h, rowY_ - h, false, false);
        }
        owner_.rowsDrawn = row;
        owner_.PaintLithologyRow(dc, records_[rowStart], h, rowY_, false, false);
    });
}

// The window's pointer tells whether the help is open, so a second click closes it. The session's
// CloseDown also closes it for commands that end with the lithology work.
void EnterLithDlg::ToggleHelp()
{
    if (owner_.helpWindow) {
        owner_.CloseHelpWindow();
        return;
    }
    auto* help = new HelpDlg(owner_, LithologyHelpText(), kLithologyHelpHeading, false);
    help->Create();
    help->SetCaption("Lithology Help");
    owner_.helpWindow = help;
}
