// The gas, mud weight and custom value entry dialog.
#include "entry/session/LogGasInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "common/OneOf.h"
#include "entry/session/EntryEdit.h"
#include "entry/session/GasSeries.h"
#include "paint/GasGridBand.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "common/TypedNumbers.h"
#include "entry/session/EntryRows.h"

namespace {

// Use Ratios starts hidden and SetupWindow shows it only where ratios are offered. The count box
// is read-only, so the number of gases changes through the arrows beside it and StepEntryCount.
constexpr ui::ControlResource kGasControls[] = {
    {ui::IDOK, ui::ControlKind::PushButton, "Done", 3, 116, 40, 10},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 65, 116, 40, 10},
    {LogGasInput::kEdit, ui::ControlKind::Edit, "", 2, 22, 25, 12, ui::MultiLine},
    {LogGasInput::kPrompt, ui::ControlKind::Static, "", 2, 0, 120, 10},
    {LogGasInput::kValuesAbove, ui::ControlKind::Static, "", 2, 35, 146, 10},
    {LogGasInput::kEntryName, ui::ControlKind::Static, "", 2, 11, 50, 10},
    {LogGasInput::kUseRatios, ui::ControlKind::CheckBox, "Use Ratios", 84, 47, 42, 10, ui::Hidden},
    {LogGasInput::kCount, ui::ControlKind::Edit, "", 52, 17, 20, 12, ui::ReadOnly},
    {LogGasInput::kCountUpDown, ui::ControlKind::UpDown, "", 72, 17, 9, 12},
    {-1, ui::ControlKind::Static, "Max Entries", 83, 19, 40, 12},
    {LogGasInput::kCo2, ui::ControlKind::CheckBox, "CO2", 84, 80, 26, 12},
    {LogGasInput::kMudWeightOut, ui::ControlKind::CheckBox, "Mud Wt Out", 84, 70, 50, 12},
    {LogGasInput::kMudWeightIn, ui::ControlKind::CheckBox, "Mud Wt In", 84, 60, 56, 12},
    {LogGasInput::kCustom1, ui::ControlKind::CheckBox, "Custom Data", 4, 60, 60, 12},
    {LogGasInput::kCustom2, ui::ControlKind::CheckBox, "Custom Data 2", 4, 70, 60, 12},
    {LogGasInput::kCustom3, ui::ControlKind::CheckBox, "Custom Data 3", 4, 80, 60, 12},
    {LogGasInput::kCustom4, ui::ControlKind::CheckBox, "Custom Data 4", 4, 90, 76, 12},
    {LogGasInput::kCustom5, ui::ControlKind::CheckBox, "Custom Data 5", 3, 100, 60, 12},
};
constexpr ui::DialogResource kGasDialog = {"", "MS Sans Serif", 10, 151, 131, kGasControls};

constexpr int32_t kEntrySpan = 100;      // ft below the first record that may be typed
constexpr int kHighestCount = 8;
constexpr float kHighestEntry = 10000;
// Applies to typed values other than 0, which is accepted as it is. It lies above kCleanBelow, so
// a typed value that was accepted is not cleared again when ShownGas displays it.
constexpr float kLowestEntry = 0.01f;
constexpr float kCleanBelow = 0.001f;
// Typed gas stops at 10000 units, but a record may hold more from the gas feed or an import:
// the line above shows the record's own value (its fields widen), bounded only against damage.
constexpr float kGasShownLimit = 1000000;
// Higher than the 20 that may be typed, so a stored weight of 30 is still shown as 30 while 70 is
// shown as 50.
constexpr float kMudWeightShownLimit = 50;
constexpr float kCustomShownLimit = 1000000;
constexpr float kHighestMudWeight = 20;
constexpr float kLoggedGasAbove = 2.0f;
constexpr gfx::Color kMarkerColour = gfx::Rgb(255, 0, 255);

// A data box and the mode it selects, the record field it types and its names.
struct DataMode {
    int box;
    int mode;
    std::size_t offset;
    const char* boxName;   // the entry name while the box is checked
    const char* doneName;  // the entry name after a value was typed
};
// Mode 0 is the gas series and has no row here. Rows are found by box or by mode, so their order
// is free, except that ModeOf falls back to the first. Each offset must name a float field, since
// FloatAt and SetFloatAt copy the raw bytes of one.
constexpr DataMode kDataModes[] = {
    {LogGasInput::kCo2, 1, offsetof(RECORD, co2), "CO2", "CO2"},
    {LogGasInput::kMudWeightOut, 2, offsetof(RECORD, mudWeightOut), "Mud Wt Out", "Mud WT Out"},
    {LogGasInput::kCustom1, 3, offsetof(RECORD, customData1), "Custom", "Cust Data"},
    {LogGasInput::kCustom2, 4, offsetof(RECORD, customData2), "Custom2", "Cust Data2"},
    {LogGasInput::kCustom3, 5, offsetof(RECORD, customData3), "Custom3", "Cust Data3"},
    {LogGasInput::kMudWeightIn, 6, offsetof(RECORD, mudWeightIn), "Mud Wt In", "Mud WT In"},
    {LogGasInput::kCustom4, 7, offsetof(RECORD, customData4), " Custom Data ", " Cust Data4  "},
    {LogGasInput::kCustom5, 8, offsetof(RECORD, customData5), "Custom5  ", " Cust Data5  "},
};

// Ask only while a data box is checked: mode 0 matches no row and would be answered with the CO2
// row.
const DataMode& ModeOf(int mode)
{
    for (const DataMode& m : kDataModes)
        if (m.mode == mode)
            return m;
    return kDataModes[0];
}

float FloatAt(const RECORD& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof value);
    return value;
}

void SetFloatAt(RECORD& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, sizeof value);
}

// A gas without its label mark: new values never take over a mark, only the gas label dialog
// sets one.
float Magnitude(const RECORD& record, int k)
{
    return std::fabs(GasValue(record, k));
}

// The floats from total gas on: total gas, C1 .. IC5, CO2, mud weight out, temperature.
std::size_t FloatFromTotal(int i)
{
    // Index 7 is CO2 in this run of floats but NC5 in the gas series, so NC5 has to be read or
    // copied separately wherever this offset is used in a loop.
    return offsetof(RECORD, totalGas) + static_cast<std::size_t>(i) * sizeof(float);
}

// A value shown from the record above: a value too small to mean anything is cleared in the
// record; one above what the text can show is capped in the text only.
float ShownGas(RECORD& record, std::size_t offset, float limit)
{
    // Negative values pass through both tests unchanged, so a gas that carries a label mark keeps
    // it in the record and is shown with its sign.
    const float value = FloatAt(record, offset);
    if (value > 0 && value < kCleanBelow) {
        SetFloatAt(record, offset, 0);
        return 0;
    }
    return std::min(value, limit);
}

} // namespace

LogGasInput::LogGasInput(LogWindow& owner, const paint::LogGeometry& geometry,
                         std::span<RECORD> records, WELLSETTINGS& settings)
    : ui::Dialog(DialogParent(owner.surface), kGasDialog), owner_(owner), geometry_(geometry),
      records_(records), settings_(settings), cursor_(kFirstEntryRecord)
{
    SetTextLimit(kEdit, 80);
    // Keys typed in the entry box come back through this callback, which makes KeyStep the single
    // entry point for moving, extending runs and storing values.
    new DVGasEdit(owner, *this,
                  [this](std::uint32_t key, const std::string& line) { KeyStep(key, line); });
    for (const DataMode& m : kDataModes)
        On(m.box, ui::Notify::Clicked, [this, box = m.box] { ModeBoxClicked(box); });
    On(kUseRatios, ui::Notify::Clicked, [this] { UseRatiosClicked(); });
    On(kCountUpDown, ui::Notify::Changed, [this] { StepEntryCount(UpDownChange(kCountUpDown)); });
}

// Chooses the painter for rows finished by EnterSeries and ApplyRun: these profiles use
// DrawGasCurves, the others DrawGasCurvesRow. EnterRatios goes by the owner's alternativeGasLayout
// instead.
bool LogGasInput::CurvesPainterProfile() const
{
    return OneOf(owner_.siteProfile, {4, 17, 136, 88, 78, 64, 11, 20});
}

// Gives the index of the gas whose Enter completes a record. With a count of 5 the measured total
// makes the series 0 to 4, HW to IC4; without it the series is 1 to 5, C1 to NC4. A count of 8
// without the total would give 8 and is held at the last gas.
int LogGasInput::LastIndex() const
{
    // Without the measured total the series runs from C1 to the count's gas; NC5 is the last.
    return std::min(hotWire_ ? count_ - 1 : count_, kGasSeriesCount - 1);
}

void LogGasInput::SetupWindow()
{
    const int profile = owner_.siteProfile;
    if (owner_.useRatiosOffered) {
        Show(kUseRatios, true);
        Enable(kUseRatios, true);
    }
    if (!geometry_.SwitchOn(LogWindow::kSwitchCo2))
        Show(kCo2, false);
    // The count is remembered in the well settings between dialogs. A stored value below 1 becomes
    // 5 and one above 8 becomes 8, which keeps index_ inside names_ and runValues_.
    count_ = settings_.gasEntryValue;
    if (count_ < 1)
        count_ = 5;
    count_ = std::min(count_, kHighestCount);
    cursor_ = kFirstEntryRecord;
    firstDepth_ = records_[cursor_].depth;
    // Entries are refused from this depth on: with a first record at 5000, the records from 5000
    // up to but not including 5100 can be typed.
    lastDepth_ = firstDepth_ + kEntrySpan;
    runLength_ = 0;
    runEndDepth_ = 0;
    // True means the total is typed as the first value, named HW. Only profiles 80 and 12 with
    // hotWireTotal off start at C1 instead and leave the total to be added up.
    hotWire_ = owner_.hotWireTotal || !OneOf(profile, {80, 12});
    firstIndex_ = hotWire_ ? 0 : 1;
    index_ = firstIndex_;
    SetUpDownRange(kCountUpDown, 1, hotWire_ ? 8 : 5);
    SetUpDownPosition(kCountUpDown, count_);
    ratioFlag_ = false;
    names_ = {hotWire_ ? "HW" : "TOT", "C1", "C2", "C3", "IC4", "NC4", "IC5", "NC5"};
    // Record n lies n - 1 row heights below the top of the log. From here on rowY_ has to move
    // together with cursor_, or rows are painted beside the wrong depth.
    rowY_ = geometry_.LogTopY() + (kFirstEntryRecord - 1) * geometry_.RowHeight();
    runEndY_ = rowY_;
    runValues_ = {};
    SetText(kCustom4, owner_.operatorPresetA || profile == 19 ? "Cuttings Size (cm)"
                                                              : "Custom Data4");
    SetCaption("Enter Gas");
    ShowEntryName();
    SetText(kCount, FormatText("%d", count_));
    Enable(kCount, false);
    ShowRecord();
    // Typing goes to the entry box from the start, not to the first button of the table.
    SetFocus(kEdit);
}

// The cursor stands on the record after the last one completed, and records lie 2 apart, so the
// start depth moves to the record just above it. With the cursor at 5010 it becomes 5008. It never
// moves back up.
bool LogGasInput::CanClose()
{
    const int32_t depth = records_[cursor_].depth;
    if (depth > owner_.gasStartDepth)
        owner_.gasStartDepth = depth - 2;
    settings_.gasEntryValue = count_;
    return true;
}

void LogGasInput::ShowEntryName()
{
    SetText(kEntryName, names_[index_]);
}

// Prepares the dialog for the record at cursor_: the prompt names its depth, while the values line
// shows the record above, which an empty Enter would copy. Reading cursor_ - 1 requires a cursor
// of at least 1. It also clears the entry box and, through ShownGas, may write zeros into the
// record above.
void LogGasInput::ShowRecord()
{
    RECORD& record = records_[cursor_];
    RECORD& above = records_[cursor_ - 1];
    SetText(kPrompt, FormatText("Enter gas for %5d", record.depth));
    const bool sizePreset = owner_.operatorPresetA || owner_.siteProfile == 19;
    std::string values;
    if (owner_.siteProfile == 4) {
        values = FormatText("%5d", StoredWholeOr(above.totalGas, 0));
    } else if (mode_ == 0) {
        float shown[kGasSeriesCount] = {};
        // Ten floats are visited though only the first seven are shown: the last three, CO2, mud
        // weight out and temperature, pass through ShownGas just to have tiny values cleared.
        for (int i = 0; i < 10; ++i) {
            const float value = ShownGas(above, FloatFromTotal(i), kGasShownLimit);
            if (i < 7)
                shown[i] = value;
        }
        shown[7] = std::min(GasValue(above, 7), kGasShownLimit);
        int32_t whole[kGasSeriesCount] = {};
        for (int k = 0; k < kGasSeriesCount; ++k)
            whole[k] = StoredWholeOr(shown[k], 0);
        values = FormatText("%5d %5d %5d %5d %5d %5d %5d %5d", whole[0], whole[1], whole[2],
                            whole[3], whole[4], whole[5], whole[6], whole[7]);
    } else {
        const DataMode& m = ModeOf(mode_);
        const bool mudWeight = MudWeightEntry();
        const float limit = mudWeight ? kMudWeightShownLimit : kCustomShownLimit;
        const float value = ShownGas(above, m.offset, limit);
        values = FormatText(mudWeight ? "%2.1f" : "%3.2f", double(value));
        if (mode_ == 1)
            SetText(kPrompt, FormatText("Enter CO2 for %5d", record.depth));
        else if (mudWeight)
            SetText(kPrompt, FormatText("Enter MUD WT for %5d", record.depth));
        else if (mode_ == 7 && sizePreset)
            SetText(kPrompt, FormatText("Enter cuttings size for %5d", record.depth));
        else
            SetText(kPrompt, FormatText("Enter Cust Data for %5d", record.depth));
        // Keeps the owner's current outgoing mud weight at the deepest record passed, even when
        // the cursor only moves over it and nothing is typed.
        if (mode_ == 2 && above.depth > owner_.mudWeightDepth) {
            owner_.mudWeightDepth = above.depth;
            owner_.currentMudWeightOut = above.mudWeightOut;
        }
    }
    SetText(kValuesAbove, values);
    SetText(kEdit, "");
}

// The data boxes behave like radio buttons that may also all be off. Checking one clears the
// others and takes its mode; unchecking it returns to mode 0 and the first gas, with the cursor
// left where it is.
void LogGasInput::ModeBoxClicked(int box)
{
    SetText(kEdit, "");
    SetText(kValuesAbove, "");
    if (!IsChecked(box)) {
        mode_ = 0;
        if (owner_.useRatiosOffered)
            Show(kUseRatios, true);
        index_ = firstIndex_;
        SetText(kCount, FormatText("%d", count_));
        Enable(kCount, true);
        ShowEntryName();
        return;
    }
    for (const DataMode& m : kDataModes) {
        if (m.box != box) {
            Check(m.box, false);
            continue;
        }
        mode_ = m.mode;
        const bool sizePreset = owner_.operatorPresetA || owner_.siteProfile == 19;
        SetText(kEntryName, box == kCustom4 && sizePreset ? " Cuttings Size (cm)" : m.boxName);
    }
    // Typing restarts at the first record; the row and its marker stay where they were.
    cursor_ = kFirstEntryRecord;
    Show(kUseRatios, false);
    const char* prompt = mode_ == 1                  ? "Enter CO2  for %5d"
                         : mode_ == 2 || mode_ == 6 ? "Enter MUD WT for %5d"
                                                     : "Enter Data for %5d";
    SetText(kPrompt, FormatText(prompt, records_[cursor_].depth));
    SetText(kCount, "");
    Enable(kCount, false);
}

// Turns on entry by ratio, where one typed value fills the whole series. The ratios come from the
// record above at the moment of the click and are not refreshed as the cursor moves. The click is
// refused in a data mode or halfway through a series, because the typed value must be the first
// gas.
void LogGasInput::UseRatiosClicked()
{
    if (mode_ != 0 || index_ != firstIndex_) {
        ui::Beep();
        return;
    }
    SetFocus(kEdit);
    if (!IsChecked(kUseRatios)) {
        ratioFlag_ = false;
        return;
    }
    ratioFlag_ = true;
    index_ = firstIndex_;
    const RECORD& above = records_[cursor_ - 1];
    if (GasValue(above, firstIndex_) == 0) {
        ui::Beep();
        return;
    }
    ratios_ = {};
    ratios_[0] = 1;
    const int base = hotWire_ ? 0 : 1;
    ratios_[base] = 1;
    const float baseValue = Magnitude(above, base);
    if (baseValue <= 0)
        return;
    // With 200 for the total, 150 for C1 and 20 for C2 above, the ratios are 1, 0.75 and 0.1.
    // Magnitudes are used so that a label mark cannot make a ratio negative.
    for (int i = base + 1; i < std::min(count_, kGasSeriesCount); ++i)
        ratios_[i] = Magnitude(above, i) / baseValue;
}

// The count wraps at both ends, 8 to 1 and 1 to 8. It may change only at the start of a series,
// since LastIndex depends on it and would shift under a half-typed record. When refused, the
// arrows are set back to count_.
void LogGasInput::StepEntryCount(int change)
{
    if (mode_ != 0 || index_ != firstIndex_) {
        ui::Beep();
        SetUpDownPosition(kCountUpDown, count_);
        return;
    }
    int count = count_ + change;
    if (count > kHighestCount)
        count = 1;
    if (count <= 0)
        count = kHighestCount;
    count_ = count;
    SetUpDownPosition(kCountUpDown, count_);
    SetText(kCount, FormatText("%d", count_));
}

// Xor drawing undoes itself when repeated at the same place, so the marker needs no saved
// background. Each call must therefore use the row position that belongs to the step: callers
// toggle first and change rowY_ or runEndY_ afterwards.
void LogGasInput::ToggleMarker(int32_t y, bool upward)
{
    owner_.DrawOnClient([&](gfx::Canvas& dc) {
        const gfx::Pen pen = dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, kMarkerColour});
        const gfx::Rop2 rop = dc.SetRop2(gfx::Rop2::Xor);
        owner_.DrawEditRowLines(dc, y, upward, false);
        dc.SetRop2(rop);
        dc.SetPen(pen);
    });
}

// Dispatches the keys that the entry box passes on. Left goes back one gas within the record, Up
// and Down change the record, plus lengthens a run and Enter stores the line.
void LogGasInput::KeyStep(std::uint32_t key, const std::string& line)
{
    const RECORD& record = records_[cursor_];
    const RECORD& above = records_[cursor_ - 1];
    const int32_t h = geometry_.RowHeight();
    switch (key) {
    case ui::VK_LEFT:
        if (index_ <= firstIndex_) {
            ui::Beep();
            return;
        }
        --index_;
        ShowEntryName();
        SetText(kEdit, "");
        return;
    case ui::VK_UP:
        // While a run is open, Up takes back its last record and leaves the cursor alone. After
        // the last step back, runEndDepth_ + 2 is again the cursor's own depth, so the prompt is
        // right without a special case.
        if (runLength_ > 0) {
            --runLength_;
            runEndDepth_ -= 2;
            ToggleMarker(runEndY_, true);
            runEndY_ -= h;
            SetText(kPrompt, FormatText("Enter gas for %5d", runEndDepth_ + 2));
            SetText(kEdit, "");
            return;
        }
        if (above.depth < firstDepth_) {
            ui::Beep();
            return;
        }
        --cursor_;
        ToggleMarker(rowY_, true);
        rowY_ -= h;
        index_ = firstIndex_;
        SetText(kEdit, "");
        if (mode_ == 0)
            ShowEntryName();
        ShowRecord();
        return;
    case ui::VK_DOWN:
        // A depth of 0 marks a record without data. The size test keeps the cursor on an existing
        // record after the step, because ShowRecord reads it straight away.
        if (record.depth == 0 || record.depth >= lastDepth_ ||
            static_cast<std::size_t>(cursor_ + 1) >= records_.size()) {
            ui::Beep();
            return;
        }
        MoveDown();
        if (mode_ == 0)
            ShowEntryName();
        ShowRecord();
        return;
    case ui::VK_ADD:
        ExtendRun();
        return;
    case ui::VK_RETURN:
        Enter(line);
        return;
    default:
        return;
    }
}

// Moves cursor, marker and row position together. It checks no limits; callers must already know
// that a record follows the cursor.
void LogGasInput::MoveDown()
{
    ++cursor_;
    ToggleMarker(rowY_, false);
    rowY_ += geometry_.RowHeight();
}

// Opens a run or makes it one record longer; a run of length n covers n + 1 records from the
// cursor on. From a cursor at 5000 the first plus asks for 5002 and the second for 5004, and the
// values then typed belong to that last depth. Runs work only for gases and only from the first
// gas.
void LogGasInput::ExtendRun()
{
    const RECORD& record = records_[cursor_];
    if (record.depth == 0 || mode_ != 0) {
        ui::Beep();
        return;
    }
    if (index_ > firstIndex_) {
        ui::MessageBox("Series must start with first gas", "INPUT ERROR");
        return;
    }
    // The run's last record must lie inside the window and above the last depth.
    const std::size_t end = static_cast<std::size_t>(cursor_ + runLength_ + 1);
    // One more record must follow the run's new end, since FinishRun places the cursor there.
    if (end + 1 >= records_.size() || records_[end].depth == 0 ||
        records_[end].depth >= lastDepth_) {
        ui::Beep();
        return;
    }
    ++runLength_;
    if (runLength_ == 1) {
        runEndDepth_ = record.depth;
        runEndY_ = rowY_;
    } else {
        runEndDepth_ += 2;
    }
    ToggleMarker(runEndY_, false);
    runEndY_ += geometry_.RowHeight();
    SetText(kPrompt, FormatText("Enter gas for %5d", runEndDepth_ + 2));
    SetText(kEdit, "");
}

// Checks the text, then the position, and only then picks a way to store. Ratio entry comes before
// the run test because EnterRatios handles runs itself, and data modes come before it because
// ExtendRun refuses them.
void LogGasInput::Enter(const std::string& line)
{
    // An empty Enter copies the record above; letters are refused, never stored as 0. Negative
    // values are refused too: a stored negative gas is a label mark, and only the gas label
    // dialog sets those.
    const bool typed = line.find_first_not_of(" \t") != std::string::npos;
    const std::optional<double> number = TypedNumberOnly(line);
    const float value = number ? static_cast<float>(*number) : 0.0f;
    if (typed && (!number || value < 0 || (value > 0 && value < kLowestEntry) ||
                  value > HighestEntry())) {
        RefuseEntry();
        return;
    }
    RECORD& record = records_[cursor_];
    const RECORD& above = records_[cursor_ - 1];
    if (record.depth == 0 || record.depth >= lastDepth_ ||
        static_cast<std::size_t>(cursor_ + 1) >= records_.size()) {
        ui::Beep();
        return;
    }
    if (ratioFlag_ && mode_ == 0) {
        EnterRatios(line, value);
        return;
    }
    if (mode_ != 0) {
        EnterValue(line, value);
        return;
    }
    if (runLength_ > 0) {
        // Run targets are whole numbers: 12.7 is kept as 12. They are collected gas by gas, and
        // the last one triggers FinishRun.
        runValues_[index_] = std::atoi(line.c_str());
        if (index_ == LastIndex()) {
            if (!hotWire_) {
                runValues_[0] = 0;
                for (int i = 1; i < std::min(count_, kGasSeriesCount); ++i)
                    runValues_[0] += runValues_[i];
            }
            FinishRun();
            return;
        }
        SetText(kEdit, "");
    }
    // Within a run this also receives each gas before the last: it stores the value in the
    // cursor's record and moves on to the next gas. ApplyRun later replaces those stored values
    // with interpolated ones.
    EnterSeries(record, above, line, value);
}

void LogGasInput::EnterSeries(RECORD& record, const RECORD& above, const std::string& line,
                              float value)
{
    // An empty Enter on the first gas copies the row above in one go; on a later gas it stores 0
    // for that gas alone. In the copy, label marks, being negative, and values over 10000 become
    // 0.
    if (line.empty() && index_ == firstIndex_) {
        record.nc5 = above.nc5;
        for (int i = 0; i <= count_; ++i) {
            const float copied = FloatAt(above, FloatFromTotal(i));
            SetFloatAt(record, FloatFromTotal(i), copied < 0 || copied > kHighestEntry ? 0 : copied);
        }
        CompleteRow(CurvesPainterProfile(), true);
        return;
    }
    SetGasValue(record, index_, value);
    if (index_ < LastIndex()) {
        ++index_;
        SetText(kEdit, "");
        ShowEntryName();
        return;
    }
    if (!hotWire_ && !OneOf(owner_.siteProfile, {4, 64, 11, 20}))
        ComputeTotal(record);
    // The logged depth only moves down, and only for a total above 2. That is also the total
    // ComputeTotal gives a record whose gases are all 0, so such a record does not count as logged
    // gas.
    const int32_t depth = record.depth;
    const float total = record.totalGas;
    CompleteRow(CurvesPainterProfile(), true);
    if (depth > owner_.gasLoggedDepth && total > kLoggedGasAbove)
        owner_.gasLoggedDepth = depth;
}

float LogGasInput::HighestEntry() const
{
    return MudWeightEntry() ? kHighestMudWeight : kHighestEntry;
}

void LogGasInput::RefuseEntry()
{
    // Some entry names are padded with spaces for display, so they are trimmed for the message. A
    // name that is all spaces ends up empty and is replaced by a general wording.
    std::string name = GetText(kEntryName);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    ui::MessageBox(FormatText("%s must be 0 or a number from %g to %g",
                              name.empty() ? "The entry" : name.c_str(),
                              static_cast<double>(kLowestEntry),
                              static_cast<double>(HighestEntry())),
                   kNumberBoxCaption);
    SetFocus(kEdit);
}

// Adds C1 to NC4 as whole numbers, leaving IC5 and NC5 out. C1 of 50 with C2 of 10 gives 60; C1 of
// 50 alone gives 52, and all zeros give 2.
void LogGasInput::ComputeTotal(RECORD& record) const
{
    int64_t sum = 0;
    for (int i = 1; i <= 5; ++i)
        sum += StoredWholeOr(Magnitude(record, i), 0);
    // A total no larger than C1 would hide C1's curve under the total's.
    const bool onlyC1 = sum == StoredWholeOr(Magnitude(record, 1), 0);
    record.totalGas = static_cast<float>(onlyC1 ? sum + 2 : sum);
}

// Fills the series from one typed value. With ratios 1, 0.75 and 0.1, typing 100 for the total
// stores 100, 75 and 10. In a run the products become the targets at its last record; otherwise
// they go directly into the cursor's record.
void LogGasInput::EnterRatios(const std::string& line, float value)
{
    RECORD& record = records_[cursor_];
    const RECORD& above = records_[cursor_ - 1];
    const int entries = std::min(count_, kGasSeriesCount);
    if (runLength_ > 0) {
        const int typed = std::atoi(line.c_str());
        if (hotWire_) {
            runValues_[0] = typed;
            for (int i = 1; i < entries; ++i)
                runValues_[i] = StoredWholeOr(typed * double(ratios_[i]), 0);
            if (runValues_[0] == runValues_[1])
                runValues_[0] += 2;
        } else {
            // Without the measured total the typed number is C1. ApplyRun starts at index 1 here
            // and has ComputeTotal set each record's total.
            runValues_[1] = typed;
            runValues_[0] = 0;
            for (int i = 1; i < entries; ++i) {
                if (i > 1)
                    runValues_[i] = StoredWholeOr(typed * double(ratios_[i]), 0);
                runValues_[0] += runValues_[i];
                if (runValues_[0] == runValues_[1])
                    runValues_[0] += 2;
            }
        }
        FinishRun();
        return;
    }
    if (line.empty()) {
        // Copying magnitudes leaves any label mark behind on the record above.
        for (int i = 0; i < kGasSeriesCount; ++i)
            SetGasValue(record, i, Magnitude(above, i));
        record.co2 = above.co2;
    } else if (hotWire_) {
        record.totalGas = value;
        for (int i = 1; i < entries; ++i)
            SetGasValue(record, i, value * ratios_[i]);
    } else {
        record.totalGas = 0;
        record.c1 = value;
        for (int i = 1; i < entries; ++i) {
            SetGasValue(record, i, value * ratios_[i]);
            record.totalGas += value * ratios_[i];
        }
    }
    CompleteRow(owner_.alternativeGasLayout, true);
}

// Stores one value in the field of the checked box, or copies that field from the record above
// when the line is empty, and steps down one record.
void LogGasInput::EnterValue(const std::string& line, float typed)
{
    RECORD& record = records_[cursor_];
    const RECORD& above = records_[cursor_ - 1];
    const DataMode& m = ModeOf(mode_);
    float value = line.empty() ? FloatAt(above, m.offset) : typed;
    const int32_t y = rowY_;
    if (mode_ == 6 && value > 5 && value < 25)
        owner_.currentMudWeightIn = value;
    // A typed mud weight above the range was refused; one copied from a record above that
    // holds more than any mud weighs is not carried on.
    if (MudWeightEntry() && value > kHighestMudWeight)
        value = 0;
    SetFloatAt(record, m.offset, value);

    const bool custom = OneOf(mode_, {3, 4, 5, 7, 8});
    // Custom values change nothing in the gas band, so the row is not repainted and the marker is
    // not toggled; only the cursor and row position advance.
    if (custom) {
        ++cursor_;
        rowY_ += geometry_.RowHeight();
    } else {
        const float out = record.mudWeightOut;
        // Bars are drawn only where the outgoing weight is positive and differs from the record
        // above, that is, where it changes.
        const bool newMudWeight = out > 0 && out != above.mudWeightOut;
        owner_.DrawOnClient([&](gfx::Canvas& dc) {
            owner_.BlitGridBand(dc, kGasGridBand, y, 0, 0);
            if (mode_ == 1)
                owner_.DrawCo2Curve(dc, &record, 0, geometry_.RowHeight(), y, 0);
            else if (newMudWeight)
                owner_.DrawMudWeightBars(dc, record, 0, geometry_.RowHeight(), y, 0);
        });
        if (mode_ == 2 && newMudWeight && record.depth > owner_.mudWeightDepth && value > 5) {
            owner_.currentMudWeightOut = value;
            owner_.mudWeightDepth = record.depth;
        }
        MoveDown();
    }
    ShowRecord();
    const bool sizePreset = owner_.operatorPresetA || owner_.siteProfile == 19;
    // Must follow ShowRecord and names the entry for the next record, as data modes do not use
    // names_.
    SetText(kEntryName, mode_ == 7 && sizePreset ? "SIZE" : m.doneName);
}

// Closes a run. ApplyRun has to come first: it needs runLength_ and the old cursor, and it moves
// rowY_ below the run, so the marker goes one row height above the new rowY_. Only then does the
// cursor jump past the run and the run state return to empty.
void LogGasInput::FinishRun()
{
    ApplyRun();
    ToggleMarker(rowY_ - geometry_.RowHeight(), false);
    runEndY_ = rowY_;
    cursor_ += runLength_ + 1;
    runLength_ = 0;
    runEndDepth_ = 0;
    runValues_ = {};
    index_ = firstIndex_;
    ShowEntryName();
    ShowRecord();
}

void LogGasInput::ApplyRun()
{
    const int records = runLength_ + 1;
    const int entries = std::min(hotWire_ ? count_ : count_ + 1, kGasSeriesCount);
    const RECORD& above = records_[cursor_ - 1];
    std::array<float, kGasSeriesCount> step{};
    // The rise is spread evenly over the run. If C1 is 10 above and 40 is typed for a run of three
    // records, the step is 10 and they receive 20, 30 and 40.
    for (int i = firstIndex_; i < entries; ++i)
        step[i] = (static_cast<float>(runValues_[i]) - Magnitude(above, i)) / records;
    for (int r = 0; r < records; ++r) {
        RECORD& q = records_[cursor_ + r];
        const RECORD& overQ = records_[cursor_ + r - 1];
        // Each record builds on the one just written above it, so the loop must run downwards. The
        // floor at 0 keeps a rounding error from storing a negative gas, which would read as a
        // label mark.
        for (int i = firstIndex_; i < entries; ++i)
            SetGasValue(q, i, std::max(Magnitude(overQ, i) + step[i], 0.0f));
        if (!hotWire_)
            ComputeTotal(q);
        DrawGasRow(q, rowY_, CurvesPainterProfile(), false);
        rowY_ += geometry_.RowHeight();
    }
}

// The grid band is copied over the row first to wipe its old curves, then the new ones are drawn.
// The last argument matters only to DrawGasCurvesRow.
void LogGasInput::DrawGasRow(const RECORD& record, int32_t y, bool curvesPainter,
                             bool continueFromPrevious)
{
    owner_.DrawOnClient([&](gfx::Canvas& dc) {
        owner_.BlitGridBand(dc, kGasGridBand, y, 0, 0);
        if (curvesPainter)
            owner_.DrawGasCurves(dc, &record, geometry_.RowHeight(), y, 1, 0);
        else
            owner_.DrawGasCurvesRow(dc, record, y, 0, continueFromPrevious ? 1 : 0, 0);
    });
}

// Draws before moving, because both the record and the row position are taken from the cursor's
// current place; afterwards the next record starts again at its first gas.
void LogGasInput::CompleteRow(bool curvesPainter, bool continueFromPrevious)
{
    DrawGasRow(records_[cursor_], rowY_, curvesPainter, continueFromPrevious);
    MoveDown();
    index_ = firstIndex_;
    ShowRecord();
    SetText(kEdit, "");
    ShowEntryName();
}
