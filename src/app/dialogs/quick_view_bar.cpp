// The quick-view bar: its resource, creation, enable states, captions and the saved position.
#include "app/dialogs/QBTNDLG.h"

#include <QPalette>
#include <QPoint>
#include <QWidget>

#include "common/DialogParent.h"
#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"

namespace {

constexpr ui::ControlResource kQuickViewControls[] = {
    {QBTNDLG::kFiveInch, ui::ControlKind::PushButton, "5 Inch", 3, 1, 20, 14},
    {QBTNDLG::kTwoInch, ui::ControlKind::PushButton, "2 Inch", 25, 1, 20, 14},
    {QBTNDLG::kOneInch, ui::ControlKind::PushButton, "1 Inch", 47, 1, 20, 14},
    {QBTNDLG::kZoom, ui::ControlKind::PushButton, "Zoom", 69, 1, 40, 14},
    {QBTNDLG::kCustomTracks, ui::ControlKind::PushButton, "C/T ON", 110, 1, 40, 14},
    {QBTNDLG::kSurvey, ui::ControlKind::PushButton, "Svy On", 150, 1, 38, 14},
    {QBTNDLG::kHorizontal, ui::ControlKind::PushButton, "View Horz", 188, 1, 40, 14},
    {QBTNDLG::kPictures, ui::ControlKind::PushButton, "Pics On", 230, 1, 38, 13},
};

constexpr ui::DialogResource kQuickViewDialog = {"", "Arial", 8, 275, 20, kQuickViewControls};

// Red 0, green 128, blue 255 behind the buttons.
const QColor kBackground(0, 128, 255);

} // namespace

QBTNDLG::QBTNDLG(LogWindow& owner, int, int mode)
    : ui::Dialog(DialogParent(owner.surface), kQuickViewDialog), owner_(owner),
      horizontalAllowed_(mode == 1), rowHeight_(owner.rowHeight)
{
    // The bar is part of the main window, over its menu row: it moves with it and never stands
    // above other windows. Without a main window it floats on its own.
    if (QWidget* parent = Window()->parentWidget())
        Window()->setParent(parent->window(), Qt::Widget);
    else
        Window()->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    QPalette palette = Window()->palette();
    palette.setColor(QPalette::Window, kBackground);
    Window()->setPalette(palette);
    Window()->setAutoFillBackground(true);
    // A click takes no focus: the keys stay with the log, so an Escape or Enter typed after a
    // click (or after a window over the log closed) neither ends the bar nor presses a button.
    for (const ui::ControlResource& control : kQuickViewControls)
        Control(control.id)->setFocusPolicy(Qt::NoFocus);

    On(kFiveInch, ui::Notify::Clicked, [this] { FiveInchClicked(); });
    On(kTwoInch, ui::Notify::Clicked, [this] { CompressedClicked(4); });
    On(kOneInch, ui::Notify::Clicked, [this] { CompressedClicked(3); });
    On(kHorizontal, ui::Notify::Clicked, [this] { HorizontalClicked(); });
    On(kSurvey, ui::Notify::Clicked, [this] { SurveyClicked(); });
    On(kZoom, ui::Notify::Clicked, [this] { ZoomClicked(); });
    On(kCustomTracks, ui::Notify::Clicked, [this] { CustomTracksClicked(); });
    On(kPictures, ui::Notify::Clicked, [this] { PicturesClicked(); });
}

void QBTNDLG::Create()
{
    ui::Dialog::Create();
    MoveTo(PlaceInWindow());
    Window()->raise();
    FocusOwner();
}

void QBTNDLG::SetupWindow()
{
    LogWindow& w = owner_;
    SetCaption("Quick View");
    SetText(kFiveInch, " 5 \"");
    SetText(kTwoInch, " 2 \"");
    SetText(kOneInch, " 1 \"");
    if (w.zoomViewShown)
        Enable(kCustomTracks, false);
    Enable(kZoom, !w.Options().customTracksOn && w.currentDepth - w.startDepth <= kZoomSpanLimit);
    // A well without survey stations has nothing for the survey display to show.
    if (!horizontalAllowed_ && !w.wellHasSurveys)
        w.surveyTextOn = false;
    DisableUnavailableButtons();
    ApplyScaleRule(ModeInForce());
    SetSurveyCaption(w.surveyTextOn);
    SetCustomTrackCaption(w.Options().customTracksOn ? "Hide C/T" : "Show C/T");
    SetZoomCaption();
}

void QBTNDLG::UpdateCaptions(int scaleMode)
{
    LogWindow& w = owner_;
    // While the horizontal view shows, its survey labels are what the survey button switches.
    const bool viewShown = HorizontalViewOpen();
    ApplyScaleRule(scaleMode != 0 ? scaleMode : ModeInForce());
    if (w.customTracksCoverPictures)
        Enable(kPictures, false);
    SetText(kHorizontal, viewShown ? "Hide Horz" : "View Horz");
    SetSurveyCaption(viewShown ? w.horizontalView->SurveyLabelsShown() : w.surveyTextOn);
    FocusOwner();
}

void QBTNDLG::SetCustomTrackCaption(const char* caption) { SetText(kCustomTracks, caption); }

void QBTNDLG::ApplyScaleRule(int mode)
{
    Enable(kFiveInch, mode != 1 && mode != 2);
    Enable(kTwoInch, mode != 4);
    Enable(kOneInch, mode != 3);
}

void QBTNDLG::SetSurveyCaption(bool shown) { SetText(kSurvey, shown ? "Hide Svy" : "View Svy"); }

void QBTNDLG::SetZoomCaption() { SetText(kZoom, owner_.zoomViewShown ? "Zoom Off" : "Zoom On"); }

// The scale buttons follow the horizontal view's own scale while it shows.
int QBTNDLG::ModeInForce() const
{
    return HorizontalViewOpen() ? owner_.horizontalViewScaleMode : owner_.scaleMode;
}

bool QBTNDLG::HorizontalViewOpen() const
{
    return owner_.horizontalView && owner_.horizontalView->IsVisible();
}

void QBTNDLG::SavePosition()
{
    // A well open read-only here keeps the view of the copy that holds it.
    if (owner_.wellLock.HeldElsewhere())
        return;
    WELLSETTINGS settings;
    // A settings file that cannot be read is left alone rather than replaced by an empty record.
    if (!owner_.LoadWellSettings(settings))
        return;
    const QPoint onScreen = Window()->mapToGlobal(QPoint(0, 0));
    settings.quickViewBarPosition[0] = onScreen.x();
    settings.quickViewBarPosition[1] = onScreen.y();
    owner_.SaveWellSettings(settings);
}

// The horizontal view needs a horizontal section, the survey button stations, the pictures
// button the well's pictures.
void QBTNDLG::DisableUnavailableButtons()
{
    const LogWindow& w = owner_;
    if (!horizontalAllowed_) {
        Enable(kHorizontal, false);
        if (!w.wellHasSurveys)
            Enable(kSurvey, false);
    }
    if (!w.picturesListed)
        Enable(kPictures, false);
}
