// The gas label dialog and the write of its label signs.
#include "entry/labels/LabelGasDlg.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "entry/SavedOnDone.h"
#include "entry/session/GasSeries.h"
#include "platform/ui/StandardIds.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr ui::ControlResource kLabelControls[] = {
    {ui::IDOK, ui::ControlKind::PushButton, "Save", 52, 76, 40, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 52, 91, 40, 12},
    {LabelGasDlg::kTitle, ui::ControlKind::Static, "Check each gas to be labeled", 4, 6, 100, 12},
    {101, ui::ControlKind::CheckBox, "HW", 4, 22, 40, 10},
    {102, ui::ControlKind::CheckBox, "C1", 4, 34, 40, 10},
    {103, ui::ControlKind::CheckBox, "C2", 4, 46, 40, 10},
    {104, ui::ControlKind::CheckBox, "C3", 4, 58, 40, 10},
    {105, ui::ControlKind::CheckBox, "IC4", 4, 70, 40, 10},
    {106, ui::ControlKind::CheckBox, "NC4", 4, 82, 40, 10},
    {107, ui::ControlKind::CheckBox, "IC5", 4, 94, 40, 10},
    {108, ui::ControlKind::CheckBox, "NC5", 4, 106, 40, 10},
};
constexpr ui::DialogResource kLabelDialog = {"Drevano Gas Labels", "MS Sans Serif", 8, 113, 123,
                                             kLabelControls};

// A labelled record lies at least this far into the file.
constexpr int32_t kFirstLabelRecord = 5;

} // namespace

// Holds a reference, not a copy: the record must outlive the dialog, and CanClose changes it in
// place.
LabelGasDlg::LabelGasDlg(LogWindow& owner, RECORD& record)
    : ui::Dialog(DialogParent(owner.surface), kLabelDialog), record_(record)
{
}

void LabelGasDlg::SetupWindow()
{
    // Box 101 + k stands for gas k. Writing the test as !(value >= 0) also ticks the box for a
    // NaN.
    for (int k = 0; k < kGasSeriesCount; ++k)
        Check(kFirstGasBox + k, !(GasValue(record_, k) >= 0));
    SetText(kTitle, FormatText("Select Gasses to label at %d", record_.depth));
}

bool LabelGasDlg::CanClose()
{
    for (int k = 0; k < kGasSeriesCount; ++k) {
        const float value = GasValue(record_, k);
        // The sign flips only where box and value disagree: 12.5 with its box ticked becomes
        // -12.5, and -12.5 with the box cleared becomes 12.5. A 0 is left alone, as it can't carry
        // a label.
        const bool labelled = IsChecked(kFirstGasBox + k);
        if ((labelled && value > 0) || (!labelled && value < 0))
            SetGasValue(record_, k, -value);
    }
    return true;
}

void ApplyGasLabelSigns(RECORD& fresh, const RECORD& labelled)
{
    for (int k = 0; k < kGasSeriesCount; ++k) {
        const float magnitude = std::fabs(GasValue(fresh, k));
        if (magnitude == 0)
            continue;
        // The size comes from the fresh record and the sign from the dialog's copy: fresh 14 with
        // labelled -12 becomes -14.
        SetGasValue(fresh, k, GasValue(labelled, k) < 0 ? -magnitude : magnitude);
    }
}

int LabelGasesAtDepth(LogWindow& w, int32_t depth)
{
    if (w.depthStep <= 0)
        return 0;
    // Integer division drops the remainder: start 1000, step 10 and depth 1257 give record 25.
    // Lower results are raised to kFirstLabelRecord, so depth 1020 gives 5 instead of 2.
    const int32_t index = std::max((depth - w.startDepth) / w.depthStep, kFirstLabelRecord);
    std::array<RECORD, 2> buffer{};
    if (w.ReadDepthRecords(buffer, w.dvwPath, index, 1) < 1)
        return 0;
    // The dialog edits this copy; the file is touched only through the save callback.
    RECORD labelled = buffer[0];
    // Save writes only the label signs into the record as the file holds it then (drilling mode
    // may have written it while the dialog was open); a refused write keeps the dialog open.
    bool changed = false;
    const auto save = [&] {
        return w.UpdateDepthRecords(w.dvwPath, index, 1, [&](std::span<RECORD> fresh) {
            // If the record at this index now has another depth, the labels don't belong to it, so
            // it is left as it is and not counted as a change.
            if (fresh[0].depth != labelled.depth)
                return;
            ApplyGasLabelSigns(fresh[0], labelled);
            changed = true;
        });
    };
    if (SavedOnDone<LabelGasDlg>(save, w, labelled).Execute() != ui::IDOK)
        return 0;
    w.InvalidateWindow(true);
    return changed ? 1 : 0;
}
