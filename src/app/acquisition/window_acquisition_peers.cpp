/*
 * Lets the acquisition code reach the log window without holding it: calls are passed to the
 * window or to its charts, timers, menu and message queue, and drawing calls also get the log
 * geometry. ShowStatus chooses the drawing function for a status part; the depth, lag and stroke
 * lines then come back to this object's statusPanelCanvas, or draw live when it is not set.
 * Several calls hand out references to the window's own buffers, so a caller's changes are made in
 * the window itself. Custom data and the menu may be absent and are tested first, while the timers
 * and the message queue must exist before they are asked for.
 */
#include "app/acquisition/WindowAcquisitionPeers.h"

#include <QWidget>

#include "app/LogWindow.h"
#include "app/acquisition/LaggedGasRowDrawing.h"
#include "app/acquisition/LiveFootRow.h"
#include "app/acquisition/RigClockStatus.h"
#include "app/acquisition/StatusLines.h"
#include "app/acquisition/StrokePanel.h"
#include "app/dialogs/HelpDlg.h"
#include "curves/custom/CUSTOMDATA.h"
#include "drilling/Driller.h"
#include "platform/ui/TimerHost.h"
#include "platform/ui/menus/MenuBar.h"

void WindowAcquisitionPeers::CheckMenuItem(int id, bool checked)
{
    window_.CheckMenuItem(id, checked);
}

int WindowAcquisitionPeers::RebuildMenu(int part)
{
    return window_.RebuildMenu(part);
}

void WindowAcquisitionPeers::AddImportMenuItems()
{
    window_.AddImportMenuItems();
}

void WindowAcquisitionPeers::Command(int commandId)
{
    window_.EvCommand(commandId);
}

WindowSurface* WindowAcquisitionPeers::Surface() const
{
    return window_.surface;
}

gfx::Rect WindowAcquisitionPeers::MainWindowPlace() const
{
    // The window keeps a corner and a size, the rectangle two corners: left 100 and width 800 give
    // a right edge of 900.
    return {window_.windowLeft, window_.windowTop, window_.windowLeft + window_.windowWidth,
            window_.windowTop + window_.windowHeight};
}

DesktopArea WindowAcquisitionPeers::Desktop() const
{
    return {window_.screenWidth, window_.screenHeight, window_.monitorCount};
}

bool WindowAcquisitionPeers::Minimized() const
{
    return window_.IsMinimized();
}

void WindowAcquisitionPeers::ToggleHelp(const std::string& text, const std::string& caption)
{
    // Text and caption are used only here, when there is no help window yet. A window that exists
    // but is hidden is shown again with the text it already has.
    if (!window_.helpWindow) {
        auto* help = new HelpDlg(window_, text, caption.c_str(), false);
        help->Create();
        window_.helpWindow = help;
        return;
    }
    if (window_.helpWindow->Window()->isVisible()) {
        window_.CloseHelpWindow();
        return;
    }
    window_.helpWindow->Window()->show();
}

void WindowAcquisitionPeers::CloseHelp()
{
    window_.CloseHelpWindow();
}

void WindowAcquisitionPeers::StartTicks(int timerId, uint32_t periodMs)
{
    window_.timers->SetTimer(timerId, static_cast<int>(periodMs));
}

void WindowAcquisitionPeers::StopTicks(int timerId)
{
    window_.timers->KillTimer(timerId);
}

ui::MessageQueue& WindowAcquisitionPeers::DeviceMessages()
{
    return *window_.messages;
}

bool WindowAcquisitionPeers::ShowDrilledFoot(int32_t depth)
{
    return DrawLiveFootRow(window_, geometry_, depth);
}

int WindowAcquisitionPeers::CorrectFileDepth(int32_t newDepth, bool unattended)
{
    return window_.CorrectFileDepth(newDepth, unattended);
}

std::vector<extRecord>& WindowAcquisitionPeers::ExtRecords()
{
    // The caller works on the window's own buffer, not a copy, so resizing it invalidates
    // iterators and element references held elsewhere.
    return window_.extRecordBuffer;
}

bool WindowAcquisitionPeers::CustomTracksLoaded() const
{
    return window_.screenCustomData != nullptr;
}

void WindowAcquisitionPeers::TakeLagData(const LAGTABLE& lag)
{
    // Lag data that comes while there is no custom data is dropped here, not kept for later.
    if (window_.screenCustomData)
        window_.screenCustomData->TakeLagData(lag);
}

float WindowAcquisitionPeers::MotorRpm(float revsPerGallon, int32_t strokesPerMinute,
                                       float barrelsPerStroke)
{
    // Zero also stands for no custom data; a caller that must tell this from a motor at rest asks
    // CustomTracksLoaded.
    if (!window_.screenCustomData)
        return 0;
    return window_.screenCustomData->MotorRpm(revsPerGallon, strokesPerMinute, barrelsPerStroke);
}

std::vector<uint8_t>& WindowAcquisitionPeers::MassSpecRecords()
{
    return window_.fitBuffer;
}

void WindowAcquisitionPeers::LoadMassSpecRecords()
{
    window_.LoadFitBuffer();
}

bool WindowAcquisitionPeers::LayoutSwitchOn(int number) const
{
    return geometry_.SwitchOn(number);
}

gfx::Size WindowAcquisitionPeers::LogTextUnits() const
{
    return {geometry_.CharWidth(), geometry_.RowHeight()};
}

void WindowAcquisitionPeers::SetGasSystemInUse(int system)
{
    window_.gasSystem = system;
}

void WindowAcquisitionPeers::AddMenuItem(int popupPosition, int id, const std::string& caption)
{
    if (!window_.menu)
        return;
    QMenu* popup = window_.menu->Popup(popupPosition);
    // The test for the id makes a repeated call harmless: the item is not added twice. A position
    // without a popup is passed over.
    if (popup && !window_.menu->Contains(id))
        window_.menu->Append(popup, id, caption);
}

GasChartSink& WindowAcquisitionPeers::GasChart()
{
    return window_.charts;
}

void WindowAcquisitionPeers::CloseGasChart()
{
    window_.charts.CloseGasChart();
}

void WindowAcquisitionPeers::ShowLaggedGasFoot(int32_t lagDepth, const RECORD& before,
                                               const RECORD& record)
{
    // The held copies are replaced before the row is drawn, so the edit buffer already agrees with
    // the new row. The loop does not stop at the first match: each held record at the lag depth is
    // replaced.
    for (RECORD& held : window_.editRecords) {
        const int32_t depth = held.depth;
        if (depth == lagDepth)
            held = record;
    }
    DrawLaggedGasRow(window_, geometry_, before, record);
}

bool WindowAcquisitionPeers::OperatorPresetInForce() const
{
    return window_.operatorPresetA || window_.operatorPresetB;
}

bool WindowAcquisitionPeers::LithologyDefaultOn() const
{
    return window_.features.lithologyDefault;
}

// Draws the row only; unlike ShowLaggedGasFoot it leaves the held edit records as they are.
void WindowAcquisitionPeers::ShowLaggedRow(const RECORD& before, const RECORD& record)
{
    DrawLaggedGasRow(window_, geometry_, before, record);
}

int WindowAcquisitionPeers::ExportMassSpecText(const std::vector<uint8_t>& records, int32_t count)
{
    return window_.ExportMassSpecText(records, count);
}

void WindowAcquisitionPeers::SmoothMassSpecData(const std::string& path)
{
    window_.SmoothMassSpecData(path);
}

bool WindowAcquisitionPeers::BeforeFirstPaint() const
{
    return window_.firstPaintPending;
}

void WindowAcquisitionPeers::AddClockMemo(const std::string& text, int32_t depth)
{
    // A log with a memo column left of the rate track takes the memo there.
    constexpr int32_t kMemoColumnX = 5;
    const paint::TrackColumns tracks = geometry_.Tracks();
    // A lead of 2 puts the memo at x 5; a lead of 1 or less puts it 2 right of the rate track's
    // edge, so a track at 40 gives 42.
    const int32_t x = tracks.rateTrackLead > 1 ? kMemoColumnX : tracks.rateTrackX + 2;
    window_.AddMemo(text, x, 0, depth, true);
}

void WindowAcquisitionPeers::BeginChartDay(const std::string& path)
{
    window_.charts.WriteChartSamples(nullptr, path, 0);
}

gfx::Point WindowAcquisitionPeers::BackupButtonCorner() const
{
    constexpr int32_t kRowsAboveLog = 5;
    // With the log's top at 200 and rows of 12, the corner lies at 200 - 5 * 12 = 140.
    return {geometry_.Tracks().depthTrackX,
            geometry_.LogTopY() - kRowsAboveLog * geometry_.RowHeight()};
}

void WindowAcquisitionPeers::ShowStatus(StatusPart part)
{
    // DrawStrokeStatus switches on the stroke parts again, so a new one has to be added in both
    // places. Left out here it would go to the rig clock's drawing, and left out there it would
    // draw nothing.
    switch (part) {
    case StatusPart::DepthLine: DrawDepthLine(window_, geometry_); break;
    case StatusPart::LagLine: DrawLagLine(window_, geometry_); break;
    case StatusPart::StrokePanel:
    case StatusPart::StrokeLagLine:
    case StatusPart::StrokePanelCleared:
    case StatusPart::BottomsUpLine:
    case StatusPart::BottomsUpCleared: DrawStrokeStatus(window_, geometry_, part); break;
    default: DrawRigClockStatus(window_, geometry_, part); break;
    }
}

bool WindowAcquisitionPeers::Painting() const
{
    return window_.paintingGuard;
}
