// The WITS chart window: its controls, set-up, size, paint, timer and close.
#include "charts/wits/WitsChartDlg.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "charts/ChartClock.h"
#include "charts/ChartDayWatch.h"
#include "charts/ChartFrame.h"
#include "charts/ChartHost.h"
#include "charts/ChartPens.h"
#include "charts/wits/WitsCfgDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "platform/ui/ScrollBar.h"
#include "services/RunMode.h"
#include "services/WellClockZone.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

using ui::ControlFlag;
using ui::ControlKind;

// The values panel down the left, the buttons under it; the charts fill the rest.
constexpr ui::ControlResource kWitsChartControls[] = {
    {-1, ControlKind::Static, "WOB", 2, 4, 40, 9},
    {WitsChartDlg::kWob, ControlKind::Edit, "", 44, 3, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "RPM", 2, 16, 40, 9},
    {WitsChartDlg::kRpm, ControlKind::Edit, "", 44, 15, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "PP", 2, 28, 40, 9},
    {WitsChartDlg::kPumpPressure, ControlKind::Edit, "", 44, 27, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "SPM", 2, 40, 40, 9},
    {WitsChartDlg::kSpm1, ControlKind::Edit, "", 44, 39, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "SPM 2", 2, 52, 40, 9},
    {WitsChartDlg::kSpm2, ControlKind::Edit, "", 44, 51, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "SPM 3", 2, 64, 40, 9},
    {WitsChartDlg::kSpm3, ControlKind::Edit, "", 44, 63, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "TORQ", 2, 76, 40, 9},
    {WitsChartDlg::kTorque, ControlKind::Edit, "", 44, 75, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "FLOW", 2, 88, 40, 9},
    {WitsChartDlg::kFlow, ControlKind::Edit, "", 44, 87, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "PIT VOL", 2, 100, 40, 9},
    {WitsChartDlg::kPitVolume, ControlKind::Edit, "", 44, 99, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "TOT GAS", 2, 112, 40, 9},
    {WitsChartDlg::kTotalGas, ControlKind::Edit, "", 44, 111, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "FT/HR", 2, 124, 40, 9},
    {WitsChartDlg::kFeetPerHour, ControlKind::Edit, "", 44, 123, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "HOLE DEPTH", 2, 136, 40, 9},
    {WitsChartDlg::kHoleDepth, ControlKind::Edit, "", 44, 135, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "BIT DEPTH", 2, 148, 40, 9},
    {WitsChartDlg::kBitDepth, ControlKind::Edit, "", 44, 147, 44, 11, ControlFlag::ReadOnly},
    {-1, ControlKind::Static, "LAG MIN", 2, 160, 40, 9},
    {WitsChartDlg::kLagMinutes, ControlKind::Edit, "", 44, 159, 44, 11, ControlFlag::ReadOnly},
    {WitsChartDlg::kHidden, ControlKind::Edit, "", 44, 171, 44, 11},
    {WitsChartDlg::kSaveToFile, ControlKind::PushButton, "Save To File", 2, 186, 86, 12},
    {WitsChartDlg::kPrevDay, ControlKind::PushButton, "Prev Day", 2, 200, 42, 12},
    {WitsChartDlg::kNextDay, ControlKind::PushButton, "Next Day", 46, 200, 42, 12},
    {WitsChartDlg::kCurrentView, ControlKind::PushButton, "Current View", 2, 214, 86, 12},
    {WitsChartDlg::kGoTo, ControlKind::PushButton, "GO TO", 2, 228, 42, 12},
    {WitsChartDlg::kBrowse, ControlKind::PushButton, "Browse", 46, 228, 42, 12},
    {-1, ControlKind::Static, "PRINT FROM:    TO:", 2, 244, 86, 9},
    {WitsChartDlg::kPrintFrom, ControlKind::Edit, "", 2, 254, 30, 11},
    {WitsChartDlg::kPrintTo, ControlKind::Edit, "", 36, 254, 30, 11},
    {-1, ControlKind::Static, "24 HR CLOCK, ON THE HR", 2, 266, 86, 9},
    {WitsChartDlg::kPrint, ControlKind::PushButton, "PRINT", 2, 278, 42, 12, ControlFlag::Hidden},
    {WitsChartDlg::kClose, ControlKind::PushButton, "CLOSE", 46, 278, 42, 12},
};
constexpr ui::DialogResource kWitsChartResource = {"WITS Drilling Data", "MS Sans Serif", 8, 560,
                                                   400, kWitsChartControls};

// Pixels left free under the charts: visibleHeight is the client height less kChartTop and this
// margin.
constexpr int32_t kBottomMargin = 10;
// The scroll bar never comes further left than this when the charts narrow.
constexpr int32_t kLeftmostScrollBar = 100;

} // namespace

// Building the dialog only wires up buttons and timer and measures the panel. Images, times and
// the timer's start wait for SetupWindow, and EvSize, EvPaint and CloseChart return early until
// that has set setUp_.
WitsChartDlg::WitsChartDlg(ChartHost& chartHost, int /*resourceId: the chart has the one resource*/)
    : ui::Dialog(chartHost.Frame().ChartParent(), kWitsChartResource), host(chartHost),
      day(static_cast<std::size_t>(kDaySlots) + 1), blockWidth(chartHost.Frame().LogRowHeight()),
      timers_([this](int id) { EvTimer(id); })
{
    // The chart is sized by its owner and the user, not by its resource.
    Window()->setMinimumSize(0, 0);
    Window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    On(kClose, ui::Notify::Clicked, [this] { CmClose(); });
    On(kNextDay, ui::Notify::Clicked, [this] { CmNextDay(); });
    On(kPrevDay, ui::Notify::Clicked, [this] { CmPrevDay(); });
    On(kCurrentView, ui::Notify::Clicked, [this] { CmCurrentView(); });
    On(kGoTo, ui::Notify::Clicked, [this] { CmGoTo(); });
    On(kPrint, ui::Notify::Clicked, [this] { CmPrint(); });
    On(kBrowse, ui::Notify::Clicked, [this] { CmBrowse(); });
    On(kSaveToFile, ui::Notify::Clicked, [this] { CmSaveToFile(); });
    // The panel's controls are laid out in dialog units: with a wider font they reach past the
    // least panel width, and the charts' left scale labels must stay clear of them.
    constexpr int32_t kPanelGap = 6;
    // Only controls that start inside kPanelWidth count as panel controls. One at x 50 that is 100
    // pixels wide has its right() at 149, so the panel becomes at least 155 wide.
    for (const QWidget* control :
         Window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->x() < kPanelWidth)
            panelWidth_ = std::max(panelWidth_, control->geometry().right() + kPanelGap);
}

WitsChartDlg::~WitsChartDlg() = default;

// The order matters here: LoadConfig goes before MakeImage, which takes its width from the chart
// layout, and TakeTimeOffset goes before ClockSlot, which adds the offset.
void WitsChartDlg::SetupWindow()
{
    SetCaption("WITS Drevano Drilling Data..   " + host.Store().wellBaseName + ".dvw");
    Show(kHidden, false);
    Enable(kHidden, false);
    Show(kPrint, true);
    Enable(kNextDay, false);

    LoadConfig();
    // A side is never less than 1, so the surface bitmap has a real size even if the window has
    // none yet.
    client = {0, 0, std::max(Window()->width(), 1), std::max(Window()->height(), 1)};
    surface_ = gfx::Bitmap(client.right, client.bottom, chart_pens::kButtonFace);
    MakeImage();

    TakeTimeOffset();
    // The view starts kSlotsBeforeNow rows before the present so that recent readings are in
    // sight; early in the day it starts at the first row instead.
    currentSlot = std::max(0, ClockSlot() - kSlotsBeforeNow);
    const sys::SystemTime now = sys::LocalTime();
    shown = {now.year, now.month, now.day};
    // EvTimer compares this day of the month with the clock to notice that a new day has begun.
    todaySeen = now.day;
    timers_.SetTimer(kUpdateTimer, kUpdateMilliseconds);
    dayFilePath = TodayPath();
    SetText(kPrintFrom, "0");
    // The print range runs to the end of the hour in progress: at 14:25 the box is filled with 15,
    // and after 23:00 with 24.
    SetText(kPrintTo, FormatText("%d", now.hour + 1));
    // Set last, so that a resize or show event arriving during set-up finds the handlers still
    // switched off.
    setUp_ = true;
}

void WitsChartDlg::TakeTimeOffset()
{
    // Drilling runs on the rig's own clock.
    if (host.Mode().RunsDrillingMode())
        host.WellClock().SetWellTimeZone(0);
    // Must follow the zone change above, since the offset is worked out from the same well clock.
    timeOffset = ChartTimeOffset(host.SharedFolders(), host.WellClock());
}

// A slot is six seconds, so a minute has 10 and an hour 600. With no offset, 14:25:36 gives 6 +
// 8400 + 250 = 8656. The result is not bounded here: a negative offset can take it below 0, which
// SetupWindow and LastSlotDrawn raise to 0.
int32_t WitsChartDlg::ClockSlot() const
{
    const sys::SystemTime now = sys::LocalTime();
    return now.second / 6 + (now.hour + timeOffset) * 600 + now.minute * 10;
}

// The date is the computer's local one, without timeOffset. Nothing is put between the folder and
// the well name, so WitsFolder() has to end with its own separator.
std::string WitsChartDlg::TodayPath() const
{
    const sys::SystemTime now = sys::LocalTime();
    return host.WitsFolder() + host.Store().wellBaseName +
           chart_days::DateTag({now.year, now.month, now.day}) + ".wit";
}

// Asks the clock on each call, so the same day on display stops being today as soon as midnight
// passes, even before the timer has reacted.
bool WitsChartDlg::ShowsToday() const
{
    const sys::SystemTime now = sys::LocalTime();
    return shown == chart_days::Date{now.year, now.month, now.day};
}

void WitsChartDlg::MakeImage()
{
    // The last chart's right edge fixes the width, so this must run again whenever the layout
    // changes. The height is one pixel row per slot, which lets ShowImage use a slot number as a
    // row. The new image is blank until DrawChartImage fills it.
    imageWidth = working[kWitsCharts - 1].rightX + 10;
    image_ = gfx::Bitmap(std::max(imageWidth, 1), kDaySlots, gfx::kWhite);
}

void WitsChartDlg::MakeScrollBar(int32_t x)
{
    // The old bar goes before the new one is made, so the window never holds two at once.
    scrollBar_.reset();
    const int32_t barWidth = static_cast<int32_t>(2.5 * blockWidth);
    const gfx::Rect place{x, client.top + kChartTop, x + barWidth,
                          client.top + kChartTop + std::max(visibleHeight, 1)};
    scrollBar_ = std::make_unique<ui::ScrollBar>(
        *Window(), ui::ScrollBar::Orientation::Vertical, place, [this](uint32_t code, int position) {
            // The Ctrl key is read at the moment of scrolling and handed on with the scroll code.
            EvVScroll(code, position,
                      QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        });
    scrollBar_->SetRange(0, kDaySlots);
    // A rebuilt bar takes up the slot already in view, so a resize or a new layout does not move
    // the chart.
    scrollBar_->SetPosition(currentSlot);
}

void WitsChartDlg::ShowFirstImage()
{
    DrawGrid();
    // Has to be known before DrawChartImage below, because ShowImage copies nothing while the
    // visible height is 0 or less.
    visibleHeight = client.bottom - kChartTop - kBottomMargin;
    ReadDayFile();
    if (recordCount > 0)
        ShowValuesNow();
    // What the window's first paint shows.
    DrawChartImage();
}

void WitsChartDlg::ShowValuesNow()
{
    (void)ShowSlotValues(day, 0, true);
}

// Only the surface and the scroll bar depend on the window's size. The day image does not, so it
// is copied again rather than redrawn.
void WitsChartDlg::EvSize()
{
    if (!setUp_)
        return;
    client = {0, 0, std::max(Window()->width(), 1), std::max(Window()->height(), 1)};
    visibleHeight = client.bottom - kChartTop - kBottomMargin;
    // A new surface has lost its headings and chart rows; DrawHeadings and ShowImage below put
    // them back.
    if (surface_.Width() != client.right || surface_.Height() != client.bottom)
        surface_ = gfx::Bitmap(client.right, client.bottom, chart_pens::kButtonFace);
    const int32_t barWidth = static_cast<int32_t>(2.5 * blockWidth);
    // The bar stands right beside the charts, or at the window's right edge when they are too
    // wide. With charts and panel 800 wide, a client width of 600 and a bar of 27, it goes to 573.
    MakeScrollBar(std::min(imageWidth + PanelWidth(), client.right - barWidth));
    DrawHeadings();
    ShowImage();
}

// Runs on the window's show event, not on each paint: a paint only copies the finished surface.
void WitsChartDlg::EvPaint()
{
    if (!setUp_ || firstShow)
        return;
    ShowValuesNow();
    DrawChartImage();
}

void WitsChartDlg::EvTimer(int id)
{
    const RunMode& mode = host.Mode();
    if (id != kUpdateTimer ||
        !(mode.RunsDrillingMode() || mode.InstalledSiteProfile() == 23))
        return;
    // A change of date returns the chart to the current view. The day watch below is asked on
    // every tick, whether or not the date changed.
    if (sys::LocalTime().day != todaySeen)
        CmCurrentView();
    host.DayWatch().ShowWitsDayIfWritten();
}

void WitsChartDlg::EvRButtonDown(const gfx::Point& point)
{
    WitsCfgDlg dialog(host, WitsCfgDlg::kResourceId, working, ChartAt(point.x));
    if (dialog.Execute() != ui::IDOK)
        return;
    // The edits are applied before ReloadLayout, which loads the configuration again and then
    // sizes and draws from working. Any answer but OK leaves the chart as drawn.
    ApplyWorkingCopy();
    ReloadLayout();
}

void WitsChartDlg::ReloadLayout()
{
    LoadConfig();
    MakeImage();
    const int32_t barWidth = static_cast<int32_t>(2.5 * blockWidth);
    // std::clamp needs its upper limit to be no less than its lower one. In a client 110 wide with
    // a bar of 27 the limit would be 83, so it is raised to 100 and the bar stands there.
    MakeScrollBar(std::clamp(imageWidth + PanelWidth(), kLeftmostScrollBar,
                             std::max(kLeftmostScrollBar, client.right - barWidth)));
    ShowValuesNow();
    DrawChartImage();
}

// Chart positions are stored relative to the image, so the panel width is added to compare them
// with a window x. The edges themselves do not count, and a click on the panel or between charts
// gives the first chart.
int WitsChartDlg::ChartAt(int32_t x) const
{
    for (int c = 0; c < kWitsCharts; ++c) {
        const WITSCHARTENTRY& chart = working[static_cast<std::size_t>(c)];
        if (x > chart.originX + PanelWidth() && x < chart.rightX + PanelWidth())
            return c;
    }
    return 0;
}

bool WitsChartDlg::CanClose()
{
    return ui::Dialog::CanClose();
}

// Escape and the close box end the chart as CLOSE does.
void WitsChartDlg::Escape()
{
    CloseWindow(ui::IDCANCEL);
}

void WitsChartDlg::CmClose()
{
    CloseWindow(ui::IDCANCEL);
}

// Saves the window's place and frees the images. It clears setUp_ at its end, so a second call
// does nothing.
void WitsChartDlg::CloseChart()
{
    if (!setUp_)
        return;
    const int32_t mainTop = host.Frame().MainWindowPlace().top;
    WITSCHARTCFG kept = configuration;
    (void)ReadConfig(kept);
    // Only the four place fields are changed in kept; everything else written back comes from the
    // configuration and ReadConfig.
    const QRect place = Window()->geometry();
    kept.left = place.left();
    kept.width = place.width();
    kept.height = place.height();
    kept.top = place.top();
    // A chart level with or above the main window's top, or off the top of the screen, is stored
    // 20 pixels below that top. With the main window at 40, a chart at 30 is kept as 60 and one at
    // 100 stays at 100.
    if (mainTop >= kept.top || kept.top < 0)
        kept.top = mainTop + 20;
    (void)WriteConfig(kept);
    // Stopped before the bitmaps go, so no later tick works on a closed chart.
    timers_.KillTimer(kUpdateTimer);
    scrollBar_.reset();
    image_ = gfx::Bitmap();
    surface_ = gfx::Bitmap();
    setUp_ = false;
}

// After the window closed itself the main window lets go of it, once this event is over.
void WitsChartDlg::Finished()
{
    CloseChart();
    // The object cannot be deleted while its own event is still running, so the release waits for
    // the next turn of the event loop. With the window as context, the call is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, Window(), [this] {
        // By then the host may hold another chart or none, and that must not be released in this
        // one's place.
        if (host.witsChart.get() != this)
            return;
        // Ownership leaves the host here. The next line still uses the host member, so this object
        // has to outlive the callback, which is why it is not deleted directly.
        host.witsChart.release()->DeleteLater();
        host.Frame().TickChartCommand(ChartFrame::Chart::Wits, false);
    });
}

// The window's paint, size, show and right-click events reach the chart's handlers. Shown
// again after being hidden or minimised, the chart brings itself up to date; a double click
// presses the button again.
bool WitsChartDlg::WindowEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::Paint: {
        QPainter painter(Window());
        // All drawing is done beforehand on surface_; whoever changes it calls update() to bring
        // the paint here.
        painter.drawImage(0, 0, surface_.Image());
        return true;
    }
    case QEvent::Resize:
        EvSize();
        return false;
    case QEvent::Show:
        EvPaint();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        if (mouse.button() == Qt::RightButton) {
            const QPoint p = mouse.position().toPoint();
            EvRButtonDown({p.x(), p.y()});
        }
        // Left and middle presses on the window's own area are taken as handled too, though
        // nothing is done with them.
        return true;
    }
    default:
        return false;
    }
}
