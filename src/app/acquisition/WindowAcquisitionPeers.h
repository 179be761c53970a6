#pragma once

#include "acquisition/AcquisitionFrame.h"
#include "acquisition/AcquisitionTicks.h"
#include "acquisition/DepthCorrection.h"
#include "acquisition/FootCurveData.h"
#include "acquisition/LiveLog.h"

class LogWindow;
namespace gfx {
class Canvas;
}
namespace paint {
class LogGeometry;
}

// The window's answers to what acquisition asks of it: its frame, its timers and message queue,
// the live log, the depth correction and the per-foot curve data. What it draws over the log it
// places by the screen page's geometry.
class WindowAcquisitionPeers final : public AcquisitionFrame,
                                     public AcquisitionTicks,
                                     public LiveLog,
                                     public DepthCorrection,
                                     public FootCurveData {
public:
    WindowAcquisitionPeers(LogWindow& window, const paint::LogGeometry& geometry)
        : window_(window), geometry_(geometry)
    {
    }

    void CheckMenuItem(int id, bool checked) override;
    int RebuildMenu(int part) override;
    void AddImportMenuItems() override;
    void Command(int commandId) override;
    WindowSurface* Surface() const override;
    gfx::Rect MainWindowPlace() const override;
    DesktopArea Desktop() const override;
    bool Minimized() const override;
    void ToggleHelp(const std::string& text, const std::string& caption) override;
    void CloseHelp() override;

    void StartTicks(int timerId, uint32_t periodMs) override;
    void StopTicks(int timerId) override;
    ui::MessageQueue& DeviceMessages() override;

    bool ShowDrilledFoot(int32_t depth) override;

    int CorrectFileDepth(int32_t newDepth, bool unattended) override;

    std::vector<extRecord>& ExtRecords() override;
    bool CustomTracksLoaded() const override;
    void TakeLagData(const LAGTABLE& lag) override;
    float MotorRpm(float revsPerGallon, int32_t strokesPerMinute,
                   float barrelsPerStroke) override;
    std::vector<uint8_t>& MassSpecRecords() override;
    void LoadMassSpecRecords() override;

    bool LayoutSwitchOn(int number) const override;
    gfx::Size LogTextUnits() const override;
    void SetGasSystemInUse(int system) override;
    void AddMenuItem(int popupPosition, int id, const std::string& caption) override;
    GasChartSink& GasChart() override;
    void CloseGasChart() override;
    void ShowLaggedGasFoot(int32_t lagDepth, const RECORD& before, const RECORD& record) override;
    bool OperatorPresetInForce() const override;
    bool LithologyDefaultOn() const override;
    void ShowLaggedRow(const RECORD& before, const RECORD& record) override;
    int ExportMassSpecText(const std::vector<uint8_t>& records, int32_t count) override;
    void SmoothMassSpecData(const std::string& path) override;
    // Drilling mode's: the live log's first paint, clock memo, chart day, status strip and paint,
    // and the frame's place of the backup button.
    bool BeforeFirstPaint() const override;
    void AddClockMemo(const std::string& text, int32_t depth) override;
    void BeginChartDay(const std::string& path) override;
    void ShowStatus(StatusPart part) override;
    bool Painting() const override;
    gfx::Point BackupButtonCorner() const override;

    // The drilling status panel's canvas while the panel paints: the status lines drawn
    // meanwhile go into it.
    gfx::Canvas* statusPanelCanvas = nullptr;
    // A status line is being drawn on the window outside its paint.
    bool liveStatusDrawing = false;

private:
    LogWindow& window_;
    const paint::LogGeometry& geometry_;
};
