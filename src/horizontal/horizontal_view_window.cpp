// The horizontal view's window: its buttons, set-up, bottom row, paint and the small operations
// the rest of the program reaches through the main window's slot.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/HorzSetupDlg.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"

namespace {

using ui::ControlKind;

// The five buttons of the bottom row, placed again at every size; CLOSE never shows.
constexpr ui::ControlResource kHorizontalViewControls[] = {
    {HorzDlg::kSetup, ControlKind::PushButton, "SETUP", 73, 399, 33, 10},
    {HorzDlg::kViewHeader, ControlKind::PushButton, "VIEW HEADER", 17, 399, 53, 10},
    {HorzDlg::kZoomIn, ControlKind::PushButton, "ZOOM IN", 110, 399, 40, 10},
    {HorzDlg::kZoomOut, ControlKind::PushButton, "ZOOM OUT", 153, 399, 40, 10},
    {HorzDlg::kClose, ControlKind::PushButton, "CLOSE", 196, 399, 40, 10, ui::Hidden},
};
constexpr ui::DialogResource kHorizontalViewResource = {"DREVANO HORIZONTAL VIEW", "Arial", 8, 683,
                                                        409, kHorizontalViewControls};

// The view's gamma scale follows the log's under this profile.
constexpr uint16_t kNarrowGammaProfile = 62;
constexpr int32_t kWideScreen = 1024;
// The scroll bar starts right of the buttons.
constexpr int32_t kScrollBarLeft = 300;
// Steeper stations than two of 85 degrees on a single section let the view zoom.
constexpr int32_t kZoomingSteepStations = 2;

gfx::Font ViewFont(const char* face, int32_t height)
{
    gfx::Font font;
    font.face = face;
    font.height = height;
    font.weight = 400;
    return font;
}

} // namespace

HorzDlg::HorzDlg(LogWindow& w, const paint::LogGeometry& pageGeometry,
                 int /*resourceId: the view has the one resource*/, int scaleArg)
    : ui::Dialog(DialogParent(w.surface), kHorizontalViewResource), owner(w),
      geometry(pageGeometry), scaleArgument(scaleArg), memos(static_cast<std::size_t>(kMemoSlots))
{
    // The main window places and sizes the view, not its resource.
    Window()->setMinimumSize(0, 0);
    Window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    On(kSetup, ui::Notify::Clicked, [this] { CmSetup(); });
    On(kViewHeader, ui::Notify::Clicked, [this] { CmViewHeader(); });
    On(kZoomIn, ui::Notify::Clicked, [this] { CmZoomIn(); });
    On(kZoomOut, ui::Notify::Clicked, [this] { CmZoomOut(); });
    settings.gammaScale = horizontal_state::GammaScaleDefault(
        w, w.siteProfile == kNarrowGammaProfile ? kViewGammaScale : 6);
    const int32_t co2 = w.openedSettings.co2ScaleCode;
    co2ScaleIndex = co2 >= 1 && co2 <= 5 ? co2 : 1;
    fontTemplate = ViewFont("VERDANA", -12);
}

HorzDlg::~HorzDlg() = default;

void HorzDlg::SetupWindow()
{
    LogWindow& w = owner;
    memoPath = w.wellFolder + w.wellBaseName + ".hxt";
    multipleSections = w.features.horizontalView || w.features.horizontalSurveyOptions;
    w.LoadHeaderSummary();
    SetCaption("HORIZONTAL VIEW.." + w.captionText);
    (void)LoadSettings();
    if (w.screenWidth > kWideScreen) {
        normalFont = ViewFont("VERDANA", 15);
        secondFont = ViewFont("VERDANA", 15);
        boldFont = ViewFont("Arial Bold", 14);
    } else {
        normalFont = ViewFont("Arial", 16);
        secondFont = ViewFont("Arial", 16);
        boldFont = ViewFont("Arial Bold", 16);
    }
    client = {0, 0, Window()->width(), Window()->height()};
    // The drags follow the pointer without a button held.
    Window()->setMouseTracking(true);
    headerWidth = kHeaderWidth;
    leftMargin = headerShown ? kHeaderWidth : kNarrowMargin;
}

bool HorzDlg::IsVisible() const
{
    return Window()->isVisible();
}

void HorzDlg::SetFocus()
{
    // Within the program the view takes the activation; it never takes it from another one.
    if (QApplication::activeWindow())
        Window()->activateWindow();
    Window()->setFocus();
}

bool HorzDlg::SurveyLabelsShown() const
{
    return surveyLabelsOn;
}

int HorzDlg::ToggleSurveyLabels()
{
    surveyLabelsOn = !surveyLabelsOn;
    return Recompute(false);
}

bool HorzDlg::DrawLithInOrderEntered() const
{
    return settings.drawLithInOrderEntered != 0;
}

float HorzDlg::HorizontalScale() const
{
    return static_cast<float>(scale);
}

void HorzDlg::ClearDipAccumulators()
{
    gammaDipShift = 0;
    lastCrossedSection = 0;
}

void HorzDlg::EvSize()
{
    if (released_)
        return;
    client = {0, 0, Window()->width(), Window()->height()};
    // An offset from the state file, or 0 for a fresh scale, is brought into the scroll range:
    // below the left margin the window would show the margin strip twice.
    if (!workingImage.IsNull())
        KeepOffsetOnImage();
    const gfx::Rect barPlace{kScrollBarLeft, client.bottom - 19,
                             std::max(client.right, kScrollBarLeft), client.bottom + 1};
    if (scrollBar_)
        scrollBar_->Move(barPlace);
    else
        scrollBar_ = std::make_unique<ui::ScrollBar>(
            *Window(), ui::ScrollBar::Orientation::Horizontal, barPlace,
            [this](uint32_t code, int position) { EvHScroll(code, position); });
    scrollBar_->SetRange(leftMargin, kScrollRange);
    if (imageWidth > 100)
        scrollBar_->SetPosition(ThumbOfOffset());
    PlaceBottomRow();
    SetFocus();
    if (!suppressBlit)
        (void)BlitView(0);
    surfaceStale = true;
}

void HorzDlg::PlaceBottomRow()
{
    for (int id : {kSetup, kViewHeader, kZoomIn, kZoomOut, kClose})
        Show(id, false);
    const int32_t left = client.left;
    const int32_t top = client.bottom - 16;
    Control(kViewHeader)->setGeometry(left + 25, top, 80, 15);
    SetText(kViewHeader, headerShown ? "HIDE HEADER" : "VIEW HEADER");
    leftMargin = headerShown ? kHeaderWidth : kNarrowMargin;
    Control(kSetup)->setGeometry(left + 110, top, 50, 15);
    Control(kZoomIn)->setGeometry(left + 165, top, 60, 16);
    Control(kZoomOut)->setGeometry(left + 230, top, 60, 16);
    const bool zooming = viewSectionCount == 1 && steepStations > kZoomingSteepStations;
    Show(kZoomIn, zooming);
    Show(kZoomOut, zooming);
    Show(kViewHeader, true);
    // A received well of another site is only looked at.
    Show(kSetup, !owner.transfer.remoteWellView);
}

// A paint only shows the window surface, unless the window was sized or the image rebuilt since:
// the children's repaints must neither wipe a drag's frame nor pull the focus from the editor.
void HorzDlg::EvPaint()
{
    if (workingImage.IsNull() || suppressBlit)
        return;
    if (!surfaceStale && surfaceWidth_ == client.right - client.left &&
        surfaceHeight_ == client.bottom - client.top)
        return;
    surfaceStale = false;
    leftStripPending = true;
    (void)BlitToSurface(leftMargin);
}

void HorzDlg::EvMove()
{
    const QRect place = Window()->frameGeometry();
    windowPlace = {place.left(), place.top(), place.left() + place.width(),
                   place.top() + place.height()};
}

void HorzDlg::CmViewHeader()
{
    headerShown = !headerShown;
    SetText(kViewHeader, headerShown ? "Hide Header" : "View Header");
    (void)Recompute(false);
}

void HorzDlg::CmSetup()
{
    if (setupDialog) {
        ui::Beep();
        return;
    }
    HorzSetupDlg dialog(owner, this, HorzSetupDlg::kResourceId);
    setupDialog = &dialog;
    const int result = dialog.Execute();
    setupDialog = nullptr;
    // Only CLOSE brings the dialog's saved settings into the view.
    if (result == ui::IDOK) {
        // Stamps placed with Ctrl live in the view until it closes: the reload keeps them.
        std::vector<HORZSTAMP> stamps(std::begin(settings.stamps), std::end(settings.stamps));
        const uint16_t stampCount = settings.stampCount;
        (void)LoadSettings();
        std::copy(stamps.begin(), stamps.end(), std::begin(settings.stamps));
        settings.stampCount = stampCount;
        ClearDipAccumulators();
        (void)Recompute(false);
    }
    SetFocus();
}

// The paint shows the strip and the image's columns where the blits left them, or the surface
// while something is drawn on the window.
bool HorzDlg::WindowEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::Paint: {
        EvPaint();
        gfx::Canvas dc(*Window());
        PaintShown(dc, true);
        return true;
    }
    case QEvent::Resize:
        EvSize();
        return false;
    case QEvent::Move:
        EvMove();
        return false;
    default:
        return InputEvent(event);
    }
}

int32_t HorzDlg::StartDepth() const
{
    return firstMd;
}

bool HorzDlg::FullHeaderChoice() const
{
    return headerShown;
}
