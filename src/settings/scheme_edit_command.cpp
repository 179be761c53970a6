// The Edit Schemes command: the scheme editor on the well's schemes, and the log shown again
// under what it saved.
#include <new>

#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"
#include "settings/SchemeDlg.h"

void SettingsHost::CmEditSchemes()
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    std::unique_ptr<SchemeSet> schemes = ReadSchemes();
    if (!schemes)
        return;
    std::unique_ptr<SchemeDlg> dialog;
    try {
        dialog = std::make_unique<SchemeDlg>(w, geometry, *schemes);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Scheme Dialog Error", "");
        return;
    }
    const bool calcimeterBefore = geometry.SwitchOn(LogPainter::kSwitchCalcimeterHardness);
    // A save the editor's "Save" was refused is not tried again at Close: what the editor set
    // stays on screen.
    if (dialog->Execute() == ui::IDOK && !dialog->SaveRefused()) {
        // The rig's own schemes are no longer the ones in force on this computer.
        if (w.sharedFolderMode)
            SetLocalSchemesFlag(1);
        const sys::Result written = ReplaceSchemeFile(*schemes);
        // The old file is still there: applying it would undo what the editor set live.
        if (written)
            ShowEditedSchemes(calcimeterBefore);
        else
            w.ReportWriteFailure(SchemeFilePath(), written);
    }
    w.JournalCommand(" Close Schemes at  %d  %s  ");
}

bool SettingsHost::MaySaveSchemes()
{
    return win().MaySaveAsked({SchemeFilePath()});
}

void SettingsHost::ShowEditedSchemes(bool calcimeterBefore)
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    ApplyScheme(currentScheme, true);
    if (geometry.SwitchOn(LogPainter::kSwitchCalcimeterHardness) != calcimeterBefore) {
        if (w.Options().customTracksOn)
            w.LoadCustomTrackLayout(1);
        else
            w.ClearCustomTrackState();
        w.ApplyLogLayout(w.siteProfile, 0);
        w.BuildGridBitmaps();
    }
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    if (w.curves)
        w.LoadCurveFile(w.curvePath);
    w.LoadCustomTrackLayout(1);
    w.RebuildMenu(6);
    w.renderPending = true;
    w.FitRowsToClient();
    InvalidateWindow();
    w.RecreateDepthScrollBar();
}

void SettingsHost::SetLocalSchemesFlag(int32_t flag)
{
    LogWindow& w = win();
    w.filesInDataFolder[kSchemesKind] = flag;
    SHAREDWELLSTATE state;
    (void)w.LoadSharedWellState(state);
    state.schemesInDataFolder = flag;
    (void)w.SaveSharedWellState(state);
}

void SettingsHost::ToggleLocalSchemes()
{
    LogWindow& w = win();
    SetLocalSchemesFlag(w.filesInDataFolder[kSchemesKind] != 0 ? 0 : 1);
    ApplyScheme(currentScheme, true);
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    if (w.curves)
        w.LoadCurveFile(w.curvePath);
    // The custom-track object stays: only its layout is read again.
    if (w.CustomTrackLayoutLoaded())
        w.LoadCustomTrackLayout(0);
    InvalidateWindow();
}
