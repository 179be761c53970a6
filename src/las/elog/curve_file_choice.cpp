// The "Select" commands: the offset well whose rates the log draws beside its own, and the
// curve file the e-log tracks show.
#include "app/LogWindow.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// The description editor ends these commands quietly; any other editor, data window or export
// refuses them with a beep. True when the command may go on.
bool SelectCommandAllowed(const LogWindow& w)
{
    if (w.descriptionEditorOpen)
        return false;
    if (w.EditorHoldsWindow(false) || w.busyEditing) {
        ui::Beep();
        return false;
    }
    return true;
}

// The file chosen in the data folder; the working folder is the data folder again afterwards.
std::optional<std::string> ChooseDataFile(const LogWindow& w, const char* filter)
{
    const std::optional<std::string> chosen = ui::GetOpenFileName({filter, "", w.dataFolder});
    (void)sys::ChangeCurrentFolder(w.dataFolder);
    return chosen;
}

} // namespace

bool LasHost::OffsetWellRefused(const std::string& path)
{
    bool recordSizeWrong = false;
    const WellStore::WellRefusal refusal = win().LeadingRecordRefusal(path, recordSizeWrong);
    if (refusal == WellStore::WellRefusal::None)
        return false;
    ui::MessageBox(refusal == WellStore::WellRefusal::Missing
                       ? "The offset well was not found:\n" + path
                       : "This file is not a Drevano well file and cannot be the offset well:\n" +
                             path,
                   "Offset ROP");
    return true;
}

void LasHost::ChooseOffsetWell()
{
    LogWindow& w = win();
    if (!SelectCommandAllowed(w))
        return;
    const std::optional<std::string> chosen = ChooseDataFile(w, "Drevano Files (*.DVW)|*.dvw|");
    if (!chosen || OffsetWellRefused(*chosen))
        return;
    w.offsetWellShift = 0;
    w.offsetWellPath = *chosen;
    (void)w.ReadWellDepthRange(w.offsetWellPath, w.offsetWellStartDepth, w.offsetWellEndDepth);
    w.offsetWellKb = ReadKbElevation(w.offsetWellPath);
    (void)w.RememberOffsetWell();
    w.LoadOffsetWellRecords();
    w.InvalidateWindow(true);
}

void LasHost::CmChooseCurveFile()
{
    LogWindow& w = win();
    if (!SelectCommandAllowed(w))
        return;
    const std::optional<std::string> chosen =
        ChooseDataFile(w, "Drevano Curve Files (*.dvc)|*.dvc|");
    if (!chosen)
        return;
    w.curvePath = *chosen;
    (void)w.LoadCurveFile(w.curvePath);
    // The chosen file starts unshifted. It is stored once loaded: the settings keep a curve
    // file's name only while a curve store exists, and a well without curves had none before.
    w.curveOption = 0;
    (void)w.SetCurveFileName(WellStore::FileNameOfPath(w.curvePath, false));
    w.InvalidateWindow(true);
    w.ownCurves = w.IsOwnCurveFile(w.curvePath);
    WELLSETTINGS settings;
    if (w.ownCurves && w.LoadWellSettings(settings) == 1) {
        ResetCurveFileShifts(settings);
        (void)w.SaveWellSettings(settings);
    }
}
