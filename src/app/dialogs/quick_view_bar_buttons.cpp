// The quick-view bar's buttons: scales, horizontal view, survey, zoom, custom tracks, pictures.
#include <QWidget>

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"
#include "common/WindowSurface.h"
#include "curves/custom/CUSTOMDATA.h"
#include "drilling/Driller.h"
#include "horizontal/HorzDlg.h"
#include "platform/ui/MessageHost.h"

// The bar unchecks the first four scheme items when it switches the custom tracks.
constexpr int kLastBarSchemeId = kFirstSchemeId + 3;

bool QBTNDLG::OwnerVisible() const
{
    // A missing surface counts as not visible, so a caller that gets true may use Widget() without
    // testing the pointer again.
    return owner_.surface && owner_.surface->Widget().isVisible();
}

// The bar never keeps the focus: the keys belong to the log, and to an editor open on it,
// which keeps them through the bar's caption updates of every custom-track page.
void QBTNDLG::FocusOwner()
{
    if (!OwnerVisible())
        return;
    QWidget& log = owner_.surface->Widget();
    // focusWidget() names the child that holds the window's focus even while the window is
    // inactive, so an editor inside the log keeps its place then too.
    if (log.isAncestorOf(log.window()->focusWidget()))
        return;
    log.setFocus();
}

// True while a click must be dropped: a foot is being completed in drilling mode, an editor holds
// the window, or a report or memo box is being dragged. The driller pointer is tested before its
// flag is read, since drilling mode alone does not prove that there is one.
bool QBTNDLG::Blocked() const
{
    const LogWindow& w = owner_;
    const bool footUnderWay = w.drillingMode && w.acquisition.driller && w.acquisition.driller->completingFoot;
    return footUnderWay || w.EditorHoldsWindow(true) || w.reportDragActive ||
           w.memoBoxDragActive;
}

void QBTNDLG::FiveInchClicked()
{
    LogWindow& w = owner_;
    if (Blocked() || w.descriptionEditorOpen)
        return;
    if (HorizontalViewOpen()) {
        // The view takes mode 2 where the log path below passes 1; ApplyScaleRule greys the 5 inch
        // button for both.
        ReopenHorizontalView(2);
        return;
    }
    w.CmScaleFiveInch();
    if (OwnerVisible())
        ApplyScaleRule(1);
}

void QBTNDLG::CompressedClicked(int mode)
{
    LogWindow& w = owner_;
    if (Blocked() || w.descriptionEditorOpen)
        return;
    // A span of exactly kCompressedMinimumSpan is enough. The test stands before the horizontal
    // branch, so it guards that view's scales as well as the log's.
    if (w.currentDepth < w.startDepth + kCompressedMinimumSpan) {
        ui::MessageBox(mode == 3 ? "Not enough feet in the file to view 1 inch log"
                                 : "Not enough feet in the file to view 2 inch log",
                       "");
        return;
    }
    if (HorizontalViewOpen()) {
        ReopenHorizontalView(mode);
        return;
    }
    if (mode == 3)
        w.CmScaleOneInch();
    else
        w.CmScaleTwoInch();
    ApplyScaleRule(mode);
}

// Runs the view command twice with the new mode stored in between, so that the second run finds
// it. Both callers come here only while the view is open. The mode is never 0 here, so
// UpdateCaptions applies it directly instead of asking ModeInForce.
void QBTNDLG::ReopenHorizontalView(int mode)
{
    LogWindow& w = owner_;
    w.CmViewHorizontal();
    w.horizontalViewScaleMode = mode;
    w.CmViewHorizontal();
    UpdateCaptions(mode);
}

void QBTNDLG::HorizontalClicked()
{
    LogWindow& w = owner_;
    if (Blocked() || w.descriptionEditorOpen)
        return;
    w.CmViewHorizontal();
    // Passing 0 makes UpdateCaptions take the scale from ModeInForce, which is the view's own mode
    // while it shows.
    if (HorizontalViewOpen())
        UpdateCaptions(0);
    FocusOwner();
}

void QBTNDLG::SurveyClicked()
{
    LogWindow& w = owner_;
    if (Blocked() || w.descriptionEditorOpen)
        return;
    // The view's labels are its own: no journal line and nothing stored in the well settings.
    if (HorizontalViewOpen()) {
        w.horizontalView->ToggleSurveyLabels();
        SetSurveyCaption(w.horizontalView->SurveyLabelsShown());
        return;
    }
    w.surveyTextOn = !w.surveyTextOn;
    SetSurveyCaption(w.surveyTextOn);
    // Chosen after the flip, so the journal names the state just entered.
    w.JournalCommand(w.surveyTextOn ? " View Survey At %d  %s" : " Hide Survey At %d  %s");
    // The window's copy goes into the settings written at the close as well.
    w.openedSettings.showSurveyData = w.surveyTextOn ? 1 : 0;
    WELLSETTINGS settings;
    // The record is read afresh and only this field changed, so the other stored settings survive.
    // If the read fails nothing is written, and the choice lives on in openedSettings alone.
    if (w.LoadWellSettings(settings)) {
        settings.showSurveyData = w.openedSettings.showSurveyData;
        w.SaveWellSettings(settings);
    }
    w.InvalidateWindow(true);
    FocusOwner();
}

void QBTNDLG::ZoomClicked()
{
    LogWindow& w = owner_;
    if (w.descriptionEditorOpen)
        return;
    w.CmToggleZoom();
    SetZoomCaption();
    FocusOwner();
}

void QBTNDLG::CustomTracksClicked()
{
    LogWindow& w = owner_;
    if (Blocked() || HorizontalViewOpen())
        return;
    if (w.wellSettings.airDrilling) {
        ui::MessageBox("Custom Tracks Not Available wit Air Format", "");
        return;
    }
    if (w.openedWithCustomTracks) {
        for (int id = kFirstSchemeId; id <= kLastBarSchemeId; ++id)
            w.CheckMenuItem(id, false);
    }
    if (w.Options().customTracksOn)
        HideCustomTracks();
    else
        ShowCustomTracks();

    // Both directions share this rebuild. With a client height of 700, a log top at 100 and rows
    // of 10, visibleRows becomes (700 - 100 - 50) / 10 = 55; the integer division drops a part
    // row, and rowHeight must not be 0.
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    // Five rows stay free below the log when the custom tracks change the layout.
    w.visibleRows = (w.clientSize.cy - w.logTopY - 5 * w.rowHeight) / w.rowHeight;
    w.InvalidateWindow(true);
    w.RecreateDepthScrollBar();
}

void QBTNDLG::HideCustomTracks()
{
    LogWindow& w = owner_;
    w.screenCustomData.reset();
    // The options are changed in a copy and take effect only when TakeOptions hands them back.
    paint::DisplayOptions options = w.Options();
    options.customTracksOn = false;
    w.TakeOptions(options);
    SetCustomTrackCaption("Show C/T");
    if (w.picturesListed)
        Enable(kPictures, true);
    Enable(kZoom, true);
    w.ApplyScheme(0, false);
    w.RebuildMenu(6);
    w.JournalCommand(" Hide CT at %d  %s");
}

void QBTNDLG::ShowCustomTracks()
{
    LogWindow& w = owner_;
    // Zoom goes off first because its button is disabled below; left on, it could not be ended
    // from the bar while the custom tracks show.
    if (w.zoomViewShown) {
        w.CmToggleZoom();
        SetZoomCaption();
    }
    SetCustomTrackCaption("Hide C/T");
    Enable(kZoom, false);
    w.LoadCustomTrackLayout(1);
    paint::DisplayOptions options = w.Options();
    options.customTracksOn = true;
    w.TakeOptions(options);
    // Read before ApplyScheme, so that it keeps the scheme in force before the switch.
    previousScheme_ = w.currentScheme;
    w.ApplyScheme(1, false);
    w.RebuildMenu(6);
    w.JournalCommand(" View CT At %d  %s");
}

void QBTNDLG::PicturesClicked()
{
    LogWindow& w = owner_;
    if (Blocked() || HorizontalViewOpen() || w.customTracksCoverPictures)
        return;
    w.picturesShown = !w.picturesShown;
    // The caption offers the next click's action while the journal records this one: turning the
    // pictures on gives "Pics Off" and " Show Pics".
    SetText(kPictures, w.picturesShown ? "Pics Off" : "Pics On");
    w.JournalCommand(w.picturesShown ? " Show Pics At %d  %s" : " Hide Pics At %d  %s");
    w.InvalidateWindow(true);
}
