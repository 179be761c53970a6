// The temperature and shale entry dialog that the record-entry session runs.
#include "entry/session/RichEnter.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "entry/session/EntryEdit.h"
#include "entry/session/EntryRows.h"
#include "paint/tracks/SndShale.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr ui::ControlResource kRichEnterControls[] = {
    {ui::IDOK, ui::ControlKind::PushButton, "Done", 4, 70, 40, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 72, 70, 40, 12},
    {RichEnter::kEdit, ui::ControlKind::Edit, "", 2, 15, 34, 12, ui::MultiLine},
    {RichEnter::kPrompt, ui::ControlKind::Static, "", 2, 1, 120, 12},
    {102, ui::ControlKind::GroupBox, "Select", 8, 29, 80, 35},
    {RichEnter::kTemperature, ui::ControlKind::RadioButton, "Temperature", 12, 49, 60, 10},
    {RichEnter::kShale, ui::ControlKind::RadioButton, "Shale", 12, 37, 40, 10},
    {RichEnter::kHint, ui::ControlKind::Static, "", 43, 15, 77, 12},
};
constexpr ui::DialogResource kRichEnterDialog = {"Enter Data", "MS Sans Serif", 8, 154, 84,
                                                 kRichEnterControls};

constexpr int kRichPromptLimit = 60;
constexpr int kRichEditLimit = 80;
// The temperature track's band in the grid bitmaps.
constexpr int kTemperatureGridBand = 18;
// The shares of shale and sand always add up to this, so only the shale share is typed and the
// sand share follows from it.
constexpr int32_t kFullShaleShare = 100;
constexpr int32_t kShaleNoSample = -1;
// Below this share the sample counts as clean sand.
constexpr int32_t kLeastShaleShare = 10;

// Text that is no number is refused under these boxes rather than read as 0; a number keeps its
// own handling (a shale share beyond either end is held at it).
constexpr NumberBox kTemperatureBox{RichEnter::kEdit, "Temperature", -100, 1000, false};
constexpr NumberBox kShaleBox{RichEnter::kEdit, "Shale", kShaleNoSample, kFullShaleShare, true};

} // namespace

// Turns a shale share into lithology text, rounding shale down to a whole ten and giving sand the
// rest: 65 becomes 60sh,40ss and 99 becomes 90sh,10ss. A share of 7 gives 100ss. The no-sample
// value has to be tested first, since -1 would otherwise pass as a share below 10.
std::string SandShaleText(int32_t shalePercent)
{
    if (shalePercent == kShaleNoSample)
        return "100bl";
    if (shalePercent >= kFullShaleShare)
        return "100sh";
    if (shalePercent < kLeastShaleShare)
        return "100ss";
    const int32_t shale = shalePercent - shalePercent % 10;
    return FormatText("%d%s,%d%s", shale, "sh", kFullShaleShare - shale, "ss");
}

RichEnter::RichEnter(LogWindow& owner, const paint::LogGeometry& geometry,
                     std::span<RECORD> records, int)
    : ui::Dialog(DialogParent(owner.surface), kRichEnterDialog), owner_(owner), geometry_(geometry),
      records_(records)
{
    new EnterEdit(owner, *this,
                  [this](std::uint32_t key, const std::string& line) { KeyStep(key, line); });
    SetTextLimit(kPrompt, kRichPromptLimit);
    SetTextLimit(kEdit, kRichEditLimit);
    On(kTemperature, ui::Notify::Clicked, [this] { ChooseMode(kTemperatureMode); });
    On(kShale, ui::Notify::Clicked, [this] { ChooseMode(kShaleMode); });
}

// Temperature and shale each get their own cursor and row position, both starting at the first
// entry record. Shale can be chosen only when the well's sandShaleOnly setting is not 0.
void RichEnter::SetupWindow()
{
    Check(kTemperature, true);
    Check(kShale, false);
    SetCaption("Enter Temps");
    if (owner_.wellSettings.sandShaleOnly == 0)
        Enable(kShale, false);
    mode_ = kTemperatureMode;
    temperatureCursor_ = kFirstEntryRecord;
    shaleCursor_ = kFirstEntryRecord;
    firstDepth_ = records_[kFirstEntryRecord].depth;
    // The window's first record lies above the view top: record 6 is the sixth row.
    temperatureY_ = geometry_.LogTopY() + (kFirstEntryRecord - 1) * geometry_.RowHeight();
    shaleY_ = temperatureY_;
    ShowPrompt();
}

// Only the shale cursor counts here. It stands on the next record to type, so the logged depth
// becomes the one 2 above it: a cursor at 5010 gives 5008.
bool RichEnter::CanClose()
{
    const int32_t depth = records_[shaleCursor_].depth;
    if (depth > owner_.lithologyLoggedDepth)
        owner_.lithologyLoggedDepth = depth - 2;
    return true;
}

// Switching leaves both cursors alone, so each kind of entry resumes at the record where it was
// left.
void RichEnter::ChooseMode(Mode mode)
{
    mode_ = mode;
    SetCaption(mode == kTemperatureMode ? "Enter Temps" : "Enter Shale");
    ShowPrompt();
    SetFocus(kEdit);
}

void RichEnter::ShowPrompt()
{
    const bool temperatures = mode_ == kTemperatureMode;
    const int cursor = temperatures ? temperatureCursor_ : shaleCursor_;
    SetText(kPrompt, FormatText("Enter %s for %5d", temperatures ? "Temps" : "Shale",
                                records_[cursor].depth));
    SetText(kEdit, "");
}

// runEndDepth_ trails the run's last record by 2, so the prompt adds 2 to name the depth the typed
// temperature belongs to.
void RichEnter::ShowRunPrompt()
{
    SetText(kPrompt, FormatText("Enter temps for %5d", runEndDepth_ + 2));
    SetText(kEdit, "");
}

void RichEnter::KeyStep(std::uint32_t key, const std::string& line)
{
    if (mode_ == kTemperatureMode)
        TemperatureStep(key, line);
    else
        ShaleStep(key, line);
}

// With 60 records the answer is 58. Entry is refused once a cursor reaches it, so the last record
// stored is 57.
int RichEnter::LastCursor() const
{
    // The window's last record stays free: the painters read the record after a row.
    return static_cast<int>(records_.size()) - 2;
}

void RichEnter::DrawTemperatureRow(int32_t y)
{
    owner_.DrawOnClient([this, y](gfx::Canvas& dc) {
        owner_.BlitGridBand(dc, kTemperatureGridBand, y, 0, 0);
        owner_.DrawTemperatureCurve(dc, &records_[temperatureCursor_], geometry_.RowHeight(), y, 1);
    });
}

// Handles temperature keys. Plus opens or lengthens a run, Up shortens an open run before it moves
// the cursor, and Enter stores either one value or a whole interpolated run.
void RichEnter::TemperatureStep(std::uint32_t key, const std::string& line)
{
    RECORD& record = records_[temperatureCursor_];
    const RECORD& above = records_[temperatureCursor_ - 1];
    const int32_t h = geometry_.RowHeight();
    switch (key) {
    case ui::VK_ADD:
        if (record.depth == 0) {
            ui::Beep();
            return;
        }
        // From a cursor at 5000 the first plus keeps 5000 and asks for 5002; the next keeps 5002
        // and asks for 5004.
        runEndDepth_ = runLength_ == 0 ? record.depth : runEndDepth_ + 2;
        ++runLength_;
        ShowRunPrompt();
        return;
    case ui::VK_UP:
        if (runLength_ > 0) {
            --runLength_;
            runEndDepth_ -= 2;
            ShowRunPrompt();
            return;
        }
        if (record.depth <= firstDepth_) {
            ui::Beep();
            return;
        }
        --temperatureCursor_;
        temperatureY_ -= h;
        ShowPrompt();
        return;
    case ui::VK_DOWN:
        // Moving down stops at the well's current depth as well as at the end of the records.
        if (record.depth >= owner_.currentDepth || temperatureCursor_ >= LastCursor()) {
            ui::Beep();
            return;
        }
        ++temperatureCursor_;
        temperatureY_ += h;
        ShowPrompt();
        return;
    case ui::VK_RETURN: break;
    default: return;
    }

    if (!line.empty() && !TypedNumberOnly(line)) {
        RefuseTyped(line, kTemperatureBox);
        return;
    }
    if (runLength_ > 0) {
        // The run may not reach past the window's records.
        const int32_t count = std::min(runLength_, LastCursor() - 1 - temperatureCursor_);
        // With LastCursor at 58 and the cursor at 55, a run is cut to 2, covers three records and
        // leaves the cursor on 58. A cursor already on 58 gives -1: there is no room left even for
        // one record.
        if (count < 0) {
            ui::Beep();
            return;
        }
        const auto target = static_cast<int32_t>(std::strtol(line.c_str(), nullptr, 10));
        // Tells whether DrawOnClient really ran the callback. If it did not, the rows still have
        // to be computed once, and running them twice is avoided.
        bool drawn = false;
        owner_.DrawOnClient([&](gfx::Canvas& dc) {
            owner_.InterpolateTemperatureRows(dc, &record, target, temperatureY_, count);
            drawn = true;
        });
        if (!drawn) {
            // The run's values are set as its rows are drawn; without a window, drawn nowhere.
            gfx::Bitmap nowhere(1, 1, gfx::kWhite);
            gfx::Canvas dc(nowhere);
            owner_.InterpolateTemperatureRows(dc, &record, target, temperatureY_, count);
        }
        // A run of count covers count + 1 rows, the cursor's own included.
        temperatureY_ += (count + 1) * h;
        temperatureCursor_ += count + 1;
        runLength_ = 0;
        runEndDepth_ = 0;
        ShowPrompt();
        return;
    }
    if (temperatureCursor_ >= LastCursor()) {
        ui::Beep();
        return;
    }
    // A single temperature keeps its decimals, while a run's target is read as a whole number. An
    // empty line repeats the temperature above.
    record.temperature = line.empty() ? above.temperature : std::strtof(line.c_str(), nullptr);
    DrawTemperatureRow(temperatureY_);
    ++temperatureCursor_;
    temperatureY_ += h;
    ShowPrompt();
}

void RichEnter::RefuseTyped(const std::string& line, const NumberBox& box)
{
    (void)NumberTextHolds(line, box);
    // Puts the refused text back in the box so that it can be corrected instead of typed again.
    SetText(kEdit, line);
    SetFocus(kEdit);
}

// Handles shale keys with the same limits as temperatures but without runs, so plus does nothing
// here.
void RichEnter::ShaleStep(std::uint32_t key, const std::string& line)
{
    RECORD& record = records_[shaleCursor_];
    const RECORD& above = records_[shaleCursor_ - 1];
    const int32_t h = geometry_.RowHeight();
    switch (key) {
    case ui::VK_UP:
        if (record.depth <= firstDepth_) {
            ui::Beep();
            return;
        }
        --shaleCursor_;
        shaleY_ -= h;
        ShowPrompt();
        return;
    case ui::VK_DOWN:
        if (record.depth >= owner_.currentDepth || shaleCursor_ >= LastCursor()) {
            ui::Beep();
            return;
        }
        ++shaleCursor_;
        shaleY_ += h;
        ShowPrompt();
        return;
    case ui::VK_RETURN: break;
    default: return;
    }

    if (shaleCursor_ >= LastCursor()) {
        ui::Beep();
        return;
    }
    if (!line.empty() && !TypedNumberOnly(line)) {
        RefuseTyped(line, kShaleBox);
        return;
    }
    // The number and the lithology text describe the same sample, so both are copied or both are
    // rewritten; changing one alone would leave the record contradicting itself.
    if (line.empty()) {
        record.fileFlagOrSandShale = above.fileFlagOrSandShale;
        CopyFixedText(record.lithology, above.lithology);
    } else {
        int32_t shale = static_cast<int32_t>(std::strtol(line.c_str(), nullptr, 10));
        if (shale > kFullShaleShare)
            shale = kFullShaleShare;
        // Any negative number means no sample: -5 is stored as -1 and its text becomes 100bl. At
        // the other end 130 is stored as 100.
        if (shale < 0)
            shale = kShaleNoSample;
        record.fileFlagOrSandShale = shale;
        SetFixedText(record.lithology, SandShaleText(shale));
    }
    // The row is painted before the cursor and shaleY_ move on, so record and position still
    // belong together.
    const int32_t y = shaleY_;
    owner_.DrawOnClient([&](gfx::Canvas& dc) {
        SndShale(owner_, records_.data(), dc).Paint(dc, &record, y, 1);
    });
    ++shaleCursor_;
    shaleY_ += h;
    ShowPrompt();
    Window()->setFocus();
}
