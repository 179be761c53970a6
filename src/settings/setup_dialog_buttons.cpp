// The lines-and-scales setup's live controls: the gas mode radios, the two up-downs, the
// exclusive rate boxes and the one-shot buttons.
#include <algorithm>

#include <QWidget>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "charts/gas/ChartDlg.h"
#include "charts/wits/WitsChartDlg.h"
#include "curves/elog/Curves.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasDisplayDlg.h"
#include "las/catalogue/CUSTLASDLG.h"
#include "paint/layout/FeetPerRow.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"
#include "settings/SetupDlg.h"
#include "wellfile/datafolder/SHAREDWELLSTATE.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/SettingsFileKind.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/readouts/WitsDisplayDlg.h"
#include "common/TypedNumbers.h"

namespace {

constexpr float kSetupHighlightStep = 0.1f;
constexpr float kSetupHighestHighlight = 10.0f;
// A hundred steps of 0.1 span 0 to 10.0, so one position of the up-down stands for one step of the
// threshold.
constexpr int kSetupHighlightPositions = 100;
// The pictures sent start this far below the file start.
constexpr int32_t kSetupPictureRangeBelowStart = 50;
// The top of the log page after the settings were switched keeps this far from the file start.
constexpr int32_t kSetupTopBelowStart = 10;

// Hidden while it moves, then shown at its default place, its size kept unless one is given.
void MoveSetupFloatingWindow(ui::Dialog* dialog, int32_t x, int32_t y, int32_t width = 0,
                        int32_t height = 0)
{
    // CmResetDialogs passes whatever its holders contain, so a window that does not exist arrives
    // here as null and is skipped.
    if (!dialog)
        return;
    QWidget* window = dialog->Window();
    window->hide();
    if (width > 0 && height > 0)
        window->resize(width, height);
    window->move(x, y);
    window->show();
}

} // namespace

bool SetupDlg::CustomTracksOffered() const { return owner_.siteProfile != 16; }

// Brings the two percent-mode boxes in line with the gas mode radio. Outside percent mode the ppm
// box is locked and the total gas box hidden. In percent mode both open up, provided the test gas
// values are valid or the profile is 88; otherwise the choice falls back to units.
void SetupDlg::CheckChromatGasMode()
{
    LogWindow& w = owner_;
    if (!IsChecked(kPercent)) {
        Check(kDrawPpmScale, settings_.drawPpmScale != 0);
        Enable(kDrawPpmScale, false);
        Check(kTotalGasAsPercent, settings_.totalGasAsPercent != 0);
        Show(kTotalGasAsPercent, false);
        // Just the live value is cleared. settings_ keeps the stored choice, so returning to
        // percent mode can tick the box again.
        w.wellSettings.totalGasAsPercent = 0;
        return;
    }
    if (w.acquisition.testGasValid || w.siteProfile == 88) {
        for (int id : {kDrawPpmScale, kTotalGasAsPercent}) {
            Enable(id, true);
            Show(id, true);
        }
        Check(kDrawPpmScale, settings_.drawPpmScale != 0);
        Check(kTotalGasAsPercent, settings_.totalGasAsPercent != 0);
        return;
    }
    ui::MessageBox("Invalid test gas values\nGo To Setup..TestGas Values\nto enter units for 1% "
                   "gases,\nC1 thru Nc5",
                   "Data Error");
    Check(kPercent, false);
    Check(kUnits, true);
}

// A positive change lowers the threshold by 0.1 and a zero or negative one raises it, wrapping at
// both ends: 0 stepped down gives -0.1 and becomes 10.0, while 10.0 stepped up gives 10.1 and
// becomes 0.
void SetupDlg::EvHighlightStep()
{
    const int change = UpDownChange(kHighlightUpDown);
    highlightThreshold_ += change <= 0 ? kSetupHighlightStep : -kSetupHighlightStep;
    if (highlightThreshold_ < 0)
        highlightThreshold_ = kSetupHighestHighlight;
    if (highlightThreshold_ > kSetupHighestHighlight)
        highlightThreshold_ = 0;
    // The position runs opposite to the threshold and is wrapped by hand in the same way: 100 plus
    // 1 goes to 0, and 0 minus 1 goes to 100.
    const int position = UpDownPosition(kHighlightUpDown) + change;
    if (position > kSetupHighlightPositions)
        SetUpDownPosition(kHighlightUpDown, 0);
    else if (position < 0)
        SetUpDownPosition(kHighlightUpDown, kSetupHighlightPositions);
    else
        SetUpDownPosition(kHighlightUpDown, position);
    // StoreScaleAndGasMode reads this text back at close, so the stored threshold is the
    // one-decimal figure and not the float with its summed rounding.
    SetText(kHighlight, FormatText("%3.1f", static_cast<double>(highlightThreshold_)));
}

void SetupDlg::EvDelayStep()
{
    LogWindow& w = owner_;
    // With value 1 and change -1 the sum 0 becomes kLongestDelay, so stepping does not yield 0,
    // though 0 can be typed into the box.
    int value = UpDownPosition(kDelayUpDown) + UpDownChange(kDelayUpDown);
    // Below the range wraps to its top; a step past the top stops there.
    if (value < 1 || value > kLongestDelay)
        value = kLongestDelay;
    SetUpDownPosition(kDelayUpDown, value);
    SetText(kDelay, FormatText("%d", value));
    if (w.drillingMode && w.acquisition.driller) {
        w.acquisition.driller->antiBounceSeconds = value;
        settings_.depthSwitchDelay = value;
        w.wellSettings.depthSwitchDelay = value;
    }
}

void SetupDlg::EvLogRateScaleClicked()
{
    if (IsChecked(kLogRateScale)) {
        Check(kFeetPerHour, false);
        Check(kReverseRop, false);
    }
}

// The log scale and the reversed rate exclude each other. Feet per hour may stay ticked here,
// whereas ticking the log scale clears both.
void SetupDlg::EvReverseRopClicked()
{
    if (IsChecked(kReverseRop))
        Check(kLogRateScale, false);
}

void SetupDlg::CmConfigureLas()
{
    Window()->setEnabled(false);
    CUSTLASDLG dialog(owner_.las, settings_.lasViewName);
    (void)dialog.Execute();
    Window()->setEnabled(true);
}

void SetupDlg::CmPictureInterval()
{
    LogWindow& w = owner_;
    // The whole well is set first and stays if the prompt is cancelled. With a start of 1000 and a
    // current depth of 5000 the prompt offers 1050 to 5000, while a cancel leaves 1000 to 5000.
    w.transfer.pictureRangeFrom = w.startDepth;
    w.transfer.pictureRangeTo = w.currentDepth;
    const int32_t lowest = w.startDepth + kSetupPictureRangeBelowStart;
    std::string fromText = std::to_string(lowest);
    std::string toText = std::to_string(w.currentDepth);
    const int answer =
        AskInterval(fromText, toText, "Enter Interval To Send Pics", lowest, w.currentDepth);
    if (answer != ui::IDOK) {
        SetFocus(kPictureInterval);
        return;
    }
    w.transfer.pictureRangeFrom = TypedInteger(fromText);
    w.transfer.pictureRangeTo = TypedInteger(toText);
}

void SetupDlg::CmResetDialogs()
{
    LogWindow& w = owner_;
    const int32_t logBottom = w.windowTop + geometry_.LogRect().bottom;
    const int32_t gasLeft = w.windowLeft + geometry_.Tracks().gasTrackX;
    const int32_t rateLeft = w.windowLeft + geometry_.Tracks().rateTrackX;
    if (w.acquisition.gasMonitor)
        MoveSetupFloatingWindow(w.acquisition.gasMonitor->readout.get(), gasLeft, logBottom);
    if (w.acquisition.witsLink) {
        MoveSetupFloatingWindow(w.acquisition.witsLink->gasWindow.get(), gasLeft, logBottom);
        MoveSetupFloatingWindow(w.acquisition.witsLink->feedWindow.get(), rateLeft, logBottom);
    }
    if (w.acquisition.customWits) {
        // Custom WITS windows share the left edges used above, so they go 200 higher to avoid
        // landing on the same spot when both feeds are open.
        MoveSetupFloatingWindow(w.acquisition.customWits->feedWindow.get(), rateLeft,
                                logBottom - 200);
        MoveSetupFloatingWindow(w.acquisition.customWits->gasWindow.get(), gasLeft,
                                logBottom - 200);
    }
    MoveSetupFloatingWindow(w.charts.gasChart.get(), 600, 100, 600, 800);
    MoveSetupFloatingWindow(w.charts.witsChart.get(), w.windowLeft + geometry_.LogRect().left + 20,
                            w.windowTop + geometry_.LogRect().bottom - 450, 1050, 480);
}

void SetupDlg::CmToggleFieldSettings()
{
    LogWindow& w = owner_;
    int32_t& local = w.filesInDataFolder[kSettingsKind];
    local = local != 0 ? 0 : 1;
    // Loaded before it is saved, so that just the one flag changes and the other shared values are
    // written back as read.
    SHAREDWELLSTATE state{};
    (void)w.LoadSharedWellState(state);
    state.settingsInDataFolder = local;
    (void)w.SaveSharedWellState(state);
    (void)w.InitLog();
    if (w.Options().customTracksOn)
        (void)w.LoadCustomTrackLayout(1);
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    if (w.curves) {
        w.curves.reset();
        (void)w.LoadCurveFile(w.curvePath);
    }
    const int32_t pageSpan = geometry_.VisibleRows() * FeetPerRow(w.scaleMode);
    // The page ends at the current depth unless that would put its top too near the start. With a
    // span of 500 and a start of 1000, a depth of 5000 gives a top of 4500, and 1200 gives 1010
    // instead of 700.
    w.windowTopDepth = std::max(w.currentDepth - pageSpan, w.startDepth + kSetupTopBelowStart);
    if (w.surface)
        w.surface->Invalidate(true);
}

void SetupDlg::CmExportMsData()
{
    LogWindow& w = owner_;
    if (w.siteProfile == 19) {
        w.reports.ExportTenFootLithology();
        return;
    }
    if (!w.features.massSpectrometer)
        return;
    ui::MessageBox("EXPORT MS DATA", "");
    if (sys::Exists(w.fitPath) && !w.fitBuffer.empty())
        (void)w.ExportMassSpecText(w.fitBuffer, w.currentDepth - w.startDepth);
}

void SetupDlg::CmSmoothMsData()
{
    owner_.SmoothMassSpecData(owner_.fitPath);
    EndDialog(ui::IDCANCEL);
}

void SetupDlg::CmExportNotes()
{
    (void)owner_.ExportNotesToText();
    // The export's result is not looked at, so the dialog closes even when it fails.
    EndDialog(ui::IDCANCEL);
}
