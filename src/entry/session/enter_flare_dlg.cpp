// The flare data entry dialog that the record-entry session runs.
#include "entry/session/EnterFlareDlg.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "common/TypedNumbers.h"
#include "entry/session/EntryEdit.h"
#include "entry/session/EntryRows.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

// The mode radio buttons lie below the dialog's visible area: only flare lengths are typed.
constexpr ui::ControlResource kFlareControls[] = {
    {ui::IDOK, ui::ControlKind::PushButton, "DONE", 96, 56, 40, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 144, 56, 40, 12},
    {-1, ui::ControlKind::Static, "DEPTH", 5, 6, 30, 8},
    {EnterFlareDlg::kTextLabel, ui::ControlKind::Static, "FLARE TEXT", 83, 6, 50, 8},
    {EnterFlareDlg::kPrompt, ui::ControlKind::Static, "Enter Flare For", 4, 33, 150, 10},
    {EnterFlareDlg::kDepth, ui::ControlKind::Edit, "", 5, 15, 30, 12},
    {EnterFlareDlg::kText, ui::ControlKind::Edit, "", 83, 15, 61, 12},
    {EnterFlareDlg::kValue, ui::ControlKind::Edit, "", 4, 44, 30, 12, ui::MultiLine},
    {102, ui::ControlKind::GroupBox, "Mode", 3, 96, 70, 56},
    {EnterFlareDlg::kFlareLength, ui::ControlKind::RadioButton, "Flare Length", 7, 104, 60, 10},
    {EnterFlareDlg::kAirPressure, ui::ControlKind::RadioButton, "Air Pressure", 7, 126, 60, 10},
    {EnterFlareDlg::kMudWeight, ui::ControlKind::RadioButton, "Mud Wt", 7, 115, 60, 10},
    {EnterFlareDlg::kGainLoss, ui::ControlKind::RadioButton, "Gain/Loss", 8, 139, 60, 10},
};
constexpr ui::DialogResource kFlareDialog = {"DREVANO FLARE DATA", "MS Sans Serif", 8, 240, 89,
                                             kFlareControls};

constexpr int kFlareDepthLimit = 20;
constexpr int kFlareTextLimit = 15;
constexpr int kFlareValueLimit = 20;
// The gas track's band in the grid bitmaps, which the flare track lies over.
constexpr int kFlareGasGridBand = 2;
constexpr int32_t kFlareTrackGasCells = 10;
constexpr float kFlareUnitsPerCell = 0.02f;
// The entry draws the flare track from the record above the first entry row.
constexpr int kFlareDrawFromRecord = kFirstEntryRecord - 1;

// Reads the leading digits and clamps before the narrowing: "70000" gives 65535, where a bare cast
// would wrap to 4464, and "-5" gives 0.
uint16_t FlareLengthIn(const std::string& text)
{
    const long typed = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<uint16_t>(std::clamp<long>(typed, 0, std::numeric_limits<uint16_t>::max()));
}

// An empty box repeats the length above.
constexpr NumberBox kFlareLengthBox = {EnterFlareDlg::kValue, "Flare length", 0,
                                       std::numeric_limits<uint16_t>::max(), true, true};

} // namespace

EnterFlareDlg::EnterFlareDlg(LogWindow& owner, const paint::LogGeometry& geometry,
                             std::span<RECORD> records)
    : ui::Dialog(DialogParent(owner.surface), kFlareDialog), owner_(owner), geometry_(geometry),
      records_(records)
{
    new FlareEdit(owner, *this, [this](std::uint32_t key, const std::string& line) {
        HandleEntryKey(line, key);
    });
    SetTextLimit(kDepth, kFlareDepthLimit);
    SetTextLimit(kText, kFlareTextLimit);
    SetTextLimit(kValue, kFlareValueLimit);
    for (const int id : {kFlareLength, kAirPressure, kMudWeight, kGainLoss})
        On(id, ui::Notify::Clicked, [this] { CmMode(); });
}

// Puts the entry on its first record and leaves flare length as the sole visible choice. The page
// draws from the window's second record, so record n lies n - 1 rows below the log top: record 6
// with rows 12 high starts 60 below it.
void EnterFlareDlg::SetupWindow()
{
    current_ = kFirstEntryRecord;
    currentY_ = geometry_.LogTopY() + (kFirstEntryRecord - 1) * geometry_.RowHeight();
    mode_ = 0;
    Show(kGainLoss, false);
    Show(kAirPressure, false);
    Show(kMudWeight, false);
    Enable(kFlareLength, false);
    Enable(kText, false);
    Show(kText, false);
    Show(kTextLabel, false);
    // This depth is the upper limit for the up key in HandleEntryKey.
    startDepth_ = records_[current_].depth;
    Check(kFlareLength, true);
    const RECORD& record = records_[current_];
    SetText(kDepth, FormatText("%d", record.depth));
    // The first record shows its stored length, so Enter keeps it. ShowCurrent leaves the box
    // empty for the later ones, where Enter repeats the length above.
    SetText(kValue, FormatText("%d", record.flareLength));
    SetText(kPrompt, FormatText("Enter flare length for %d to %d", records_[current_ - 1].depth,
                                record.depth));
}

bool EnterFlareDlg::CanClose()
{
    // DONE with letters still in the box would drop them without a word.
    return NumberBoxHolds(*this, kFlareLengthBox);
}

// Reads the record above for the prompt, so current_ must be at least 1.
void EnterFlareDlg::ShowCurrent()
{
    SetText(kDepth, FormatText("%d", records_[current_].depth));
    SetText(kValue, "");
    SetText(kPrompt, FormatText("Enter flare length for %d to %d", records_[current_ - 1].depth,
                                records_[current_].depth));
    SetFocus(kValue);
}

// A click on a mode sends the entry back to its first record and row together. Lengths already
// typed stay in records_.
void EnterFlareDlg::CmMode()
{
    if (IsChecked(kFlareLength))
        mode_ = 0;
    else if (IsChecked(kAirPressure))
        mode_ = 1;
    else if (IsChecked(kMudWeight))
        mode_ = 2;
    else
        mode_ = 3;
    current_ = kFirstEntryRecord;
    currentY_ = geometry_.LogTopY() + (kFirstEntryRecord - 1) * geometry_.RowHeight();
    ShowCurrent();
}

// Moves the cursor or stores a length. The record index and its y position change together in each
// branch, since drawing takes the record from one and the place from the other.
void EnterFlareDlg::HandleEntryKey(const std::string& text, std::uint32_t key)
{
    const int32_t h = geometry_.RowHeight();
    // The window's last record stays free: the painters read the record after a row.
    const bool windowEnd = current_ + 1 >= static_cast<int>(records_.size()) - 1;
    const RECORD& previous = records_[current_ - 1];
    switch (key) {
    case ui::VK_UP:
        // With a first entry at 1502 and the cursor on it, the record above is 1500 and the key is
        // refused, so the cursor cannot climb past the start.
        if (previous.depth < startDepth_) {
            ui::Beep();
            return;
        }
        --current_;
        currentY_ -= h;
        ShowCurrent();
        return;
    case ui::VK_DOWN: {
        const int32_t depth = records_[current_].depth;
        // A depth of 0 marks a blank record past the data. The cursor does not step below it,
        // below the current depth or past the window's end.
        if (depth == 0 || depth >= owner_.currentDepth || windowEnd) {
            ui::Beep();
            return;
        }
        ++current_;
        currentY_ += h;
        ShowCurrent();
        return;
    }
    case ui::VK_RETURN: break;
    default: return;
    }

    // The test looks at the record above, so the record at the current depth can still be filled:
    // at 5000 the one above is 4998 and Enter is taken, and on the next row the one above is 5000
    // and it beeps.
    if (previous.depth == owner_.currentDepth || previous.depth == 0 || windowEnd) {
        ui::Beep();
        return;
    }
    // Letters are refused, never stored as a flare of 0.
    if (!NumberTextHolds(text, kFlareLengthBox)) {
        SetText(kValue, "");
        SetFocus(kValue);
        return;
    }
    RECORD& record = records_[current_];
    // The copy takes the length above as it stands now, so repeated empty Enters carry one length
    // down row by row.
    record.flareLength = text.empty() ? previous.flareLength : FlareLengthIn(text);
    // Drawing must come after the store and before the cursor moves: it reads the length from
    // records_ and uses current_ and currentY_ for the row just filled.
    DrawEnteredRow(record.flareLength);
    // The prompt names the record the next Enter fills.
    ++current_;
    currentY_ += h;
    ShowCurrent();
}

// Redraws the flare after one entry, in one of two ways. The air pressure track gets just the
// segment from the record above to this one; otherwise the flare is drawn again from the first
// entry row down to this one.
void EnterFlareDlg::DrawEnteredRow(uint16_t flare)
{
    const paint::TrackColumns tracks = geometry_.Tracks();
    const int32_t h = geometry_.RowHeight();
    // The flare takes ten gas cells, measured from the track's right edge. Cells 12 wide give a
    // width of 120, and the scale passed below is then 0.02 * 120 = 2.4.
    const int32_t width = kFlareTrackGasCells * tracks.gasCellWidth;
    const int32_t x = tracks.gasTrackRight - width;
    owner_.DrawOnClient([&](gfx::Canvas& dc) {
        // The flare area only ever widens as it is drawn: a nil flare needs the grid back first.
        if (flare == 0)
            owner_.BlitGridBand(dc, kFlareGasGridBand, currentY_, x, 0);
        if (owner_.flareAirPressureTrack) {
            owner_.DrawFlareDragSegment(dc, &records_[current_ - 1], h, currentY_);
            return;
        }
        // The records begin one above the first entry while the y is that of the first entry row,
        // because a segment runs from the record above into its row. On the first entry the count
        // is 1.
        owner_.DrawFlareTrack(dc, &records_[kFlareDrawFromRecord], current_ - kFlareDrawFromRecord,
                              h, geometry_.LogTopY() + kFlareDrawFromRecord * h, x, width,
                              kFlareUnitsPerCell * static_cast<float>(width), 0);
    });
}
