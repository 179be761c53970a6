// The Lines and Scales command: the setup dialog on a copy of the well settings, then the log
// rebuilt as far as the saved options need it.
#include <QWidget>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "common/WindowSurface.h"
#include "common/OneOf.h"
#include "platform/ui/MessageHost.h"
#include "settings/SetupDlg.h"
#include "wellfile/settings/SettingsFileKind.h"

// Compares two snapshots of six layout options, one taken before the setup dialog opens and one
// after it closes with OK, to decide which parts of the log to rebuild. The first must precede the
// dialog, which can change the live values both snapshots read. Cancel skips the rebuild, but the
// menu, quick-view captions, short reports and keyboard focus are refreshed either way.
SettingsHost::SetupLayoutValues SettingsHost::CurrentSetupLayoutValues() const
{
    const LogWindow& w = win();
    return {w.Options().rateFeetPerHour,
            w.Options().alternateFormat,
            w.wellSettings.secondAlternateFormat,
            w.Options().customTracksOn,
            w.zoomViewShown,
            w.Options().altSurveyPosition};
}

void SettingsHost::CmLinesAndScales()
{
    LogWindow& w = win();
    if (w.EditorOrDragHoldsWindow(true) || w.dragGasMode) {
        ui::Beep();
        return;
    }
    const SetupLayoutValues before = CurrentSetupLayoutValues();
    WELLSETTINGS settings{};
    (void)w.LoadWellSettings(settings);

    SetupDlg dialog(w, w.PageGeometry(), settings);
    if (dialog.Execute() == ui::IDOK)
        RebuildAfterSetup(before);
    else
        w.JournalCommand("Cancel Setup at  %d  %s ");

    (void)w.RebuildMenu(-1);
    if (w.quickViewBar)
        w.quickViewBar->UpdateCaptions(0);
    w.reports.LoadShortReports();
    if (w.surface && w.surface->Widget().isVisible())
        w.surface->Widget().setFocus();
}

void SettingsHost::RebuildAfterSetup(const SetupLayoutValues& before)
{
    LogWindow& w = win();
    // An office's saved settings of a shared live well are its own from now on; a rig station
    // keeps the choice its "Use Field Settings" button stored.
    if (w.sharedLiveWellView)
        w.filesInDataFolder[kSettingsKind] = 1;
    // The second alternate format wins over the first, which is switched off in both the options
    // and the live settings before the second snapshot. Going from first to second therefore
    // changes two fields, and both format branches below run.
    if (w.wellSettings.secondAlternateFormat != 0) {
        paint::DisplayOptions options = w.Options();
        options.alternateFormat = false;
        w.TakeOptions(options);
        w.wellSettings.alternateFormat = 0;
    }
    const SetupLayoutValues after = CurrentSetupLayoutValues();
    if (after != before) {
        if (w.siteProfile != 16 && after.customTracksShown != before.customTracksShown) {
            if (after.customTracksShown)
                (void)w.LoadCustomTrackLayout(1);
            else
                w.ClearCustomTrackState();
            w.ApplyLogLayout(w.siteProfile, 0);
        }
        if (after.secondAlternateFormat != before.secondAlternateFormat) {
            if (w.CustomTrackLayoutLoaded())
                w.ClearCustomTrackState();
            w.ApplyLogLayout(w.siteProfile, 0);
        }
        if (after.alternateFormat != before.alternateFormat ||
            after.alternateSurveyPosition != before.alternateSurveyPosition) {
            w.ApplyLogLayout(w.siteProfile, 0);
            if (w.Options().customTracksOn)
                (void)w.LoadCustomTrackLayout(1);
        }
        // The old curves are released before loading; with an empty path none replace them.
        if (w.curves) {
            w.curves.reset();
            if (!w.curvePath.empty())
                (void)w.LoadCurveFile(w.curvePath);
        }
        w.BuildGridBitmaps();
    }
    // The zoom image is dropped even when the snapshots match, and built again only while the zoom
    // view is shown.
    if (w.zoomViewShown) {
        w.zoomImage.reset();
        (void)w.BuildZoomImage();
    } else {
        w.zoomImage.reset();
    }
    // For these four profiles a changed rate unit also needs the log initialised again, after
    // layout and bitmaps, even if the block above has already rebuilt those two.
    if (OneOf(w.siteProfile, {4, 11, 20, 64}) &&
        w.Options().rateFeetPerHour != before.feetPerHour) {
        w.ApplyLogLayout(w.siteProfile, 0);
        w.BuildGridBitmaps();
        (void)w.InitLog();
    }
    InvalidateWindow();
    w.RecreateDepthScrollBar();
}
