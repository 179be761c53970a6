// The gas chart window: its controls, set-up, placement, size and close.
#include "charts/gas/ChartDlg.h"

#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "charts/ChartAcquisition.h"
#include "charts/ChartClock.h"
#include "charts/ChartDays.h"
#include "charts/ChartFrame.h"
#include "charts/ChartHost.h"
#include "charts/ChartPens.h"
#include "charts/gas/ChartNoteEdit.h"
#include "common/OneOf.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"
#include "dialogs/DVEdit.h"
#include "services/RunMode.h"
#include "services/Notices.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"

namespace {

using ui::ControlKind;
using ui::ControlFlag;

// Buttons in a row across the top, the top row's readouts under them; the data list and its
// heading lie over the chart while shown. The chromatograph timing block is never shown.
constexpr ui::ControlResource kChartControls[] = {
    {ChartDlg::kPreviousDay, ControlKind::PushButton, "Previous Day", 2, 2, 48, 12},
    {ChartDlg::kNextDay, ControlKind::PushButton, "Next Day", 52, 2, 40, 12},
    {ChartDlg::kCurrentView, ControlKind::PushButton, "Current View", 94, 2, 48, 12},
    {ChartDlg::kViewData, ControlKind::PushButton, "View Data", 144, 2, 42, 12},
    {ChartDlg::kZoom, ControlKind::PushButton, "Zoom", 188, 2, 28, 12},
    {ChartDlg::kBrowse, ControlKind::PushButton, "Browse", 218, 2, 32, 12},
    {ChartDlg::kPrint, ControlKind::PushButton, "Print", 252, 2, 28, 12},
    {ChartDlg::kGoTo, ControlKind::PushButton, "Go To", 282, 2, 28, 12},
    {ChartDlg::kSampleNow, ControlKind::PushButton, "Sample Now", 312, 2, 44, 12, ControlFlag::Hidden},
    {ChartDlg::kCloseBlock, ControlKind::PushButton, "Close Block", 358, 2, 44, 12, ControlFlag::Hidden},
    {ChartDlg::kTopRowTime, ControlKind::Static, "", 2, 18, 84, 10},
    {-1, ControlKind::Static, "HW", 88, 18, 12, 10},
    {ChartDlg::kTopRowHotWire, ControlKind::Edit, "", 100, 17, 36, 12},
    {-1, ControlKind::Static, "Chrom", 140, 18, 22, 10},
    {ChartDlg::kTopRowChromatograph, ControlKind::Edit, "", 162, 17, 36, 12},
    {ChartDlg::kDepthInterval, ControlKind::Edit, "", 202, 17, 110, 12},
    {ChartDlg::kLogarithmic, ControlKind::CheckBox, "Logrithmic", 316, 18, 50, 10},
    {ChartDlg::kRetentionTimes, ControlKind::Static, "", 2, 31, 380, 9},
    {ChartDlg::kDataListHeader, ControlKind::Static, "", 2, 46, 380, 9, ControlFlag::Hidden},
    {ChartDlg::kDataList, ControlKind::ListBox, "", 2, 56, 380, 220,
     ControlFlag::Hidden | ControlFlag::VScroll},
    {-1, ControlKind::Static, "RETENTION TIMES", 300, 46, 80, 9, ControlFlag::Hidden},
    {-1, ControlKind::Static, "INJECT", 300, 56, 30, 9, ControlFlag::Hidden},
    {144, ControlKind::Edit, "", 332, 56, 20, 10, ControlFlag::Hidden},
    {-1, ControlKind::Static, "START", 332, 68, 20, 9, ControlFlag::Hidden},
    {-1, ControlKind::Static, "END", 354, 68, 20, 9, ControlFlag::Hidden},
    {-1, ControlKind::Static, "C1", 300, 78, 30, 9, ControlFlag::Hidden},
    {119, ControlKind::Edit, "", 310, 78, 20, 10, ControlFlag::Hidden},
    {120, ControlKind::Edit, "", 332, 78, 20, 10, ControlFlag::Hidden},
    {121, ControlKind::Edit, "", 354, 78, 20, 10, ControlFlag::Hidden},
    {-1, ControlKind::Static, "C2", 300, 90, 30, 9, ControlFlag::Hidden},
    {122, ControlKind::Edit, "", 310, 90, 20, 10, ControlFlag::Hidden},
    {123, ControlKind::Edit, "", 332, 90, 20, 10, ControlFlag::Hidden},
    {124, ControlKind::Edit, "", 354, 90, 20, 10, ControlFlag::Hidden},
    {-1, ControlKind::Static, "C3", 300, 102, 30, 9, ControlFlag::Hidden},
    {125, ControlKind::Edit, "", 310, 102, 20, 10, ControlFlag::Hidden},
    {126, ControlKind::Edit, "", 332, 102, 20, 10, ControlFlag::Hidden},
    {127, ControlKind::Edit, "", 354, 102, 20, 10, ControlFlag::Hidden},
    {-1, ControlKind::Static, "IC4", 300, 114, 30, 9, ControlFlag::Hidden},
    {128, ControlKind::Edit, "", 310, 114, 20, 10, ControlFlag::Hidden},
    {129, ControlKind::Edit, "", 332, 114, 20, 10, ControlFlag::Hidden},
    {130, ControlKind::Edit, "", 354, 114, 20, 10, ControlFlag::Hidden},
    {-1, ControlKind::Static, "NC4", 300, 126, 30, 9, ControlFlag::Hidden},
    {131, ControlKind::Edit, "", 310, 126, 20, 10, ControlFlag::Hidden},
    {132, ControlKind::Edit, "", 332, 126, 20, 10, ControlFlag::Hidden},
    {133, ControlKind::Edit, "", 354, 126, 20, 10, ControlFlag::Hidden},
    {-1, ControlKind::Static, "IC5", 300, 138, 30, 9, ControlFlag::Hidden},
    {134, ControlKind::Edit, "", 310, 138, 20, 10, ControlFlag::Hidden},
    {135, ControlKind::Edit, "", 332, 138, 20, 10, ControlFlag::Hidden},
    {136, ControlKind::Edit, "", 354, 138, 20, 10, ControlFlag::Hidden},
    {-1, ControlKind::Static, "NC5", 300, 150, 30, 9, ControlFlag::Hidden},
    {137, ControlKind::Edit, "", 310, 150, 20, 10, ControlFlag::Hidden},
    {138, ControlKind::Edit, "", 332, 150, 20, 10, ControlFlag::Hidden},
    {139, ControlKind::Edit, "", 354, 150, 20, 10, ControlFlag::Hidden},
    {140, ControlKind::Edit, "", 310, 162, 20, 10, ControlFlag::Hidden},
    {141, ControlKind::Edit, "", 332, 162, 20, 10, ControlFlag::Hidden},
    {142, ControlKind::Edit, "", 354, 162, 20, 10, ControlFlag::Hidden},
    {143, ControlKind::Edit, "", 376, 162, 20, 10, ControlFlag::Hidden},
    {145, ControlKind::PushButton, "CLEAR", 310, 176, 30, 12, ControlFlag::Hidden},
    {146, ControlKind::PushButton, "SAVE", 344, 176, 30, 12, ControlFlag::Hidden},
};
constexpr ui::DialogResource kGasChartResource = {"Drevano Real Time Gas Chart", "MS Sans Serif", 8,
                                             420, 330, kChartControls};

constexpr int kReadoutCharacters = 10;
constexpr int kDepthIntervalCharacters = 50;
constexpr int kTimingCharacters = 10;

} // namespace

// Only the controls, pens and handlers are made here; the day is read and the drawing surface made
// in SetupWindow. The sample buffer gets its full size now, so ReadDay can fill it in place.
ChartDlg::ChartDlg(ChartHost& chartHost, int /*resourceId: the chart has the one resource*/)
    : ui::Dialog(chartHost.Frame().ChartParent(), kGasChartResource), host(chartHost),
      day(kBufferSlots),
      timers_([this](int id) { EvTimer(id); })
{
    // Unlike the other dialogs the chart is sized by the user, and keeps that size.
    Window()->setMinimumSize(0, 0);
    Window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Each edit takes its text limit with the terminating zero counted.
    new DVEdit(*this, kTopRowHotWire, kReadoutCharacters + 1);
    new DVEdit(*this, kTopRowChromatograph, kReadoutCharacters + 1);
    new DVEdit(*this, kDepthInterval, kDepthIntervalCharacters + 1);
    // Every id from 119 to 144 is an edit of the hidden timing block. The range must stop there,
    // because 145 and 146 are push buttons.
    for (int id = 119; id <= 144; ++id)
        new DVEdit(*this, id, kTimingCharacters + 1);

    const ChartFrame& frame = host.Frame();
    curvePens[0] = frame.LogPen(0);
    const int32_t width = host.Mode().InstalledSiteProfile() == 37 ? 2 : 1;
    // Pen 0 comes ready-made from the frame, so the loop starts at 1 and builds the others from
    // the frame's colour of the same index.
    for (std::size_t i = 1; i < curvePens.size(); ++i)
        curvePens[i] = gfx::Pen{gfx::PenStyle::Solid, width, frame.LogColour(i)};

    On(kPreviousDay, ui::Notify::Clicked, [this] { CmPreviousDay(); });
    On(kNextDay, ui::Notify::Clicked, [this] { CmNextDay(); });
    On(kCurrentView, ui::Notify::Clicked, [this] { CmCurrentView(); });
    On(kGoTo, ui::Notify::Clicked, [this] { CmGoTo(); });
    On(kViewData, ui::Notify::Clicked, [this] { CmViewData(); });
    On(kZoom, ui::Notify::Clicked, [this] { CmZoom(); });
    On(kBrowse, ui::Notify::Clicked, [this] { CmBrowse(); });
    On(kPrint, ui::Notify::Clicked, [this] { CmPrint(); });
    // This button and Close Block are wired at every site but start hidden; SetupWindow shows them
    // only where the gas monitor takes requests.
    On(kSampleNow, ui::Notify::Clicked, [this] { CmSampleNow(); });
    On(kCloseBlock, ui::Notify::Clicked, [this] { CmCloseBlock(); });
    On(kLogarithmic, ui::Notify::Clicked, [this] { CmLogarithmic(); });
}

ChartDlg::~ChartDlg() = default;

// The order matters: the canvas needs the bitmap, the first visible slot needs the time offset,
// and the scroll bar needs both the plot's right edge and the first visible slot. The setUp_ flag
// comes last, so a resize during set-up does nothing.
void ChartDlg::SetupWindow()
{
    const uint16_t profile = host.Mode().InstalledSiteProfile();
    DVCHARTCFG settings;
    // When no settings can be read, logarithmic keeps the value it already has, and the check box
    // is set from it either way.
    if (ReadSettings(settings) == 1)
        logarithmic = settings.logarithmic != 0;
    Check(kLogarithmic, logarithmic);

    Show(kGoTo, false);
    if (!OneOf(profile, {2, 110, 12}))
        Show(kRetentionTimes, false);
    if (host.Instruments().GasMonitorTakesRequests()) {
        Show(kSampleNow, true);
        if (OneOf(profile, {110, 2, 91}))
            Show(kCloseBlock, true);
    }
    client = {0, 0, Window()->width(), Window()->height()};
    // The bitmap is at least one pixel each way, even for a window with no width or height. The
    // chart is drawn into it through dc_, and paint events copy it to the window.
    backing_ = gfx::Bitmap(std::max(client.right, 1), std::max(client.bottom, 1),
                           chart_pens::kButtonFace);
    dc_ = std::make_unique<gfx::Canvas>(backing_);
    ComputePlotRight();

    const WellStore& well = host.Store();
    chartFolder = chart_days::ChartFolderFor(well.dataFolder, well.wellFolder);
    const sys::SystemTime now = sys::LocalTime();
    // The live date and the shown date start out equal. Stepping or browsing changes only the
    // shown one, and CmCurrentView brings both to today.
    liveDay = shownDay = now.day;
    liveMonth = shownMonth = now.month;
    liveYear = shownYear = now.year;
    dayFilePath = chart_days::DayFilePath(chartFolder, well.wellBaseName,
                                          {liveYear, liveMonth, liveDay});
    host.gasChartWatchedFile = dayFilePath;
    timeOffset = ChartTimeOffset(host.SharedFolders(), host.WellClock());

    ReadDay(dayFilePath);
    firstVisible = NowSlot(timeOffset) - kVisibleRows;
    live = true;
    MakeScrollBar();
    SetCaption(dayFilePath);
    timers_.SetTimer(kChartTimer, 5000);
    setUp_ = true;
}

// The day has a slot every two seconds, so 1800 an hour and 30 a minute: 13:05:09 with no offset
// is 23400 + 150 + 4 = 23554. The offset is in whole hours and the result is not wrapped at
// midnight: hour 23 with an offset of 1 gives 43200 or more.
int32_t ChartDlg::NowSlot(int hourOffset) const
{
    const sys::SystemTime now = sys::LocalTime();
    return (now.hour + hourOffset) * 1800 + now.minute * 30 + now.second / 2;
}

void ChartDlg::ComputePlotRight()
{
    plotLeft = client.left + kMargin;
    plotRight = client.right - kMargin - 10;
    // Cuts the width, counted from the margin, down to a multiple of 50: 573 pixels become 550.
    // Anything under 50 becomes 0, which can happen because the window has no minimum size.
    plotRight -= (plotRight - kMargin) % 50;
}

void ChartDlg::MakeScrollBar()
{
    // The old bar goes first; assigning the new one straight over it would have both on the window
    // for a moment.
    scrollBar_.reset();
    // The bar stands against the plot's right edge, so ComputePlotRight must have run. Its height
    // is at least one pixel when the window is shorter than the plot's top.
    const gfx::Rect place{plotRight, kPlotTop, plotRight + kMargin, std::max(client.bottom, kPlotTop + 1)};
    scrollBar_ = std::make_unique<ui::ScrollBar>(
        *Window(), ui::ScrollBar::Orientation::Vertical, place, [this](uint32_t code, int position) {
            // The bar reports only a code and a position, so the Ctrl key is looked up at the
            // moment of scrolling.
            EvVScroll(code, position,
                      QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        });
    scrollBar_->SetRange(0, kDaySlots);
    // The bar runs against the slots: slot 0 is at position kDaySlots and later slots have smaller
    // positions, so 01:00, slot 1800, is at kDaySlots - 1800. A position from the bar has to be
    // turned back the same way.
    scrollBar_->SetPosition(kDaySlots - firstVisible);
}

void ChartDlg::EvSize()
{
    // Resize events also come before set-up is done and after CloseChart has dropped the canvas;
    // there is nothing to draw on then.
    if (!setUp_ || !dc_)
        return;
    client = {0, 0, Window()->width(), Window()->height()};
    if (backing_.Width() != client.right || backing_.Height() != client.bottom) {
        // The canvas draws into backing_, so it is let go before the bitmap is replaced and made
        // again on the new one.
        dc_.reset();
        backing_ = gfx::Bitmap(std::max(client.right, 1), std::max(client.bottom, 1),
                               chart_pens::kButtonFace);
        dc_ = std::make_unique<gfx::Canvas>(backing_);
    }
    // Clears the plot and the 16 pixels above it, and leaves the strip higher up alone. When the
    // size is unchanged the bitmap is kept, and without this the old curves would show through the
    // new.
    dc_->FillRect({0, kPlotTop - 16, client.right, client.bottom}, gfx::Brush::Solid(chart_pens::kButtonFace));
    ComputePlotRight();
    MakeScrollBar();
    DrawCurves();
    DrawScaleLabels();
}

// Settings hold a corner and a size, the caller gets edges: left 100 and width 800 give right 900.
// On false neither argument has been touched.
bool ChartDlg::ReadSettings(int& display, gfx::Rect& place)
{
    DVCHARTCFG settings;
    if (ReadSettings(settings) != 1)
        return false;
    display = settings.scaleIndex;
    place = {settings.left, settings.top, settings.left + settings.width,
             settings.top + settings.height};
    return true;
}

// An index outside kFullScaleSteps is ignored and the present scale stays, so a bad stored value
// cannot become an index into the table. Nothing is redrawn here.
void ChartDlg::SetDisplay(int display)
{
    if (display >= 0 && display < static_cast<int>(kFullScaleSteps.size()))
        scaleIndex = display;
}

void ChartDlg::Hide()
{
    Window()->hide();
}

void ChartDlg::Show()
{
    Window()->show();
}

void ChartDlg::MoveTo(const gfx::Rect& place)
{
    Window()->setGeometry(place.left, place.top, place.Width(), place.Height());
    // Qt can hold back the resize event of a hidden window until it is shown, so the bitmap is
    // fitted at once. If the event follows, EvSize finds the size unchanged and only draws again.
    EvSize();
}

bool ChartDlg::CanClose()
{
    CloseChart();
    return ui::Dialog::CanClose();
}

// Escape closes the chart as its close box does, saving its place.
void ChartDlg::Escape()
{
    CloseWindow(ui::IDCANCEL);
}

// Drops what the chart draws with, then saves its place and scale and stops the timer. The bitmap
// itself stays, so a late paint event still has a picture to copy.
void ChartDlg::CloseChart()
{
    DeleteNoteEditor();
    dc_.reset();
    listFont_.reset();
    scrollBar_.reset();
    setUp_ = false;

    // The stored settings are read first, so that fields not set below are written back as they
    // were. That includes the place when the window is minimized, as its geometry is then not
    // taken.
    DVCHARTCFG settings;
    (void)ReadSettings(settings);
    if (!Window()->isMinimized()) {
        const QRect place = Window()->geometry();
        settings.left = place.left();
        settings.width = place.width();
        settings.height = place.height();
        settings.top = place.top();
        const QWidget* parent = host.Frame().ChartParent();
        const int mainTop = parent ? parent->window()->geometry().top() : 0;
        // A chart whose top is level with or above the main window's, or off the screen, is stored
        // 4 pixels below the main window's top: with that at 100, a chart at 80 is saved as 104.
        if (mainTop >= settings.top || settings.top < 0)
            settings.top = mainTop + 4;
    }
    settings.scaleIndex = scaleIndex;
    settings.logarithmic = logarithmic ? 1 : 0;
    WriteSettings(settings);
    timers_.KillTimer(kChartTimer);
    if (host.Mode().RunsDrillingMode())
        host.Told().JournalCommand("Close Gas Chart at  %d  %s ");
}

// After the window closed itself the main window lets go of it, once this event is over.
void ChartDlg::Finished()
{
    // A zero timer runs once the present event has returned, so the dialog is not deleted under
    // its own handler. With the window as context, Qt drops the call if the window goes first.
    QTimer::singleShot(0, Window(), [this] {
        // By then the host may hold another gas chart or none, and that one must not be released.
        if (host.gasChart.get() != this)
            return;
        // Releasing empties the host's pointer without deleting, so the untick and the redraw that
        // follow already find no gas chart.
        host.gasChart.release()->DeleteLater();
        host.Frame().TickChartCommand(ChartFrame::Chart::Gas, false);
        host.Redraws().Redraw(true);
    });
}

namespace {

// Qt gives the position relative to the window in fractions of a pixel; toPoint rounds it to the
// nearest whole one.
gfx::Point ClientPoint(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

// The window's paint, size and mouse events reach the chart's handlers.
bool ChartDlg::WindowEvent(QEvent& event)
{
    // Painting only copies the bitmap, so whatever should appear on the chart has to be drawn into
    // backing_ beforehand.
    if (event.type() == QEvent::Paint) {
        QPainter painter(Window());
        painter.drawImage(0, 0, backing_.Image());
        return true;
    }
    if (event.type() == QEvent::Resize) {
        EvSize();
        return false;
    }
    // Events of other kinds give null here and are left to the window; the four cases below all
    // arrive as QMouseEvent.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    if (!mouse)
        return false;
    const bool left = mouse->button() == Qt::LeftButton;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (left)
            EvLButtonDown(ClientPoint(mouse));
        else if (mouse->button() == Qt::RightButton)
            EvRButtonDown(ClientPoint(mouse));
        return true;
    case QEvent::MouseButtonRelease:
        if (left)
            EvLButtonUp(ClientPoint(mouse));
        return true;
    // A move event names no button of its own, so left is false here and the handler is called
    // whatever is held down.
    case QEvent::MouseMove:
        EvMouseMove(ClientPoint(mouse));
        return true;
    // Qt sends press, release, double click and release, so EvLButtonDown and EvLButtonUp have
    // already run for the first click, and EvLButtonUp runs once more afterwards.
    case QEvent::MouseButtonDblClick:
        if (left)
            EvLButtonDblClk(ClientPoint(mouse));
        return true;
    default:
        return false;
    }
}
