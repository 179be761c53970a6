#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/AcquisitionFrame.h"
#include "acquisition/AcquisitionTicks.h"
#include "acquisition/DepthCorrection.h"
#include "acquisition/FootCurveData.h"
#include "acquisition/LiveLog.h"
#include "platform/ui/MessageQueue.h"
#include "support/acquisition/RecordingGasChart.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

class Acquisition;
class FakeInstallation;

// The window's side of acquisition for a test: each question answered from a field the test
// sets, each thing acquisition told the window kept in a field the test reads. Device threads
// post into a real queue that delivers only when the test drains it, to the acquisition taker
// names.
class FakeAcquisitionPeers final : public AcquisitionFrame,
                                   public AcquisitionTicks,
                                   public LiveLog,
                                   public DepthCorrection,
                                   public FootCurveData {
public:
    // The gas system the setup dialog chooses becomes the installation's.
    explicit FakeAcquisitionPeers(FakeInstallation& installation);

    // ---- The frame.
    void CheckMenuItem(int id, bool checked) override { checkedItems[id] = checked; }
    int RebuildMenu(int part) override
    {
        menuRebuilds.push_back(part);
        return 1;
    }
    void AddImportMenuItems() override { ++importItemsAdded; }
    void Command(int commandId) override { commands.push_back(commandId); }
    WindowSurface* Surface() const override { return nullptr; }
    gfx::Rect MainWindowPlace() const override { return mainWindowPlace; }
    DesktopArea Desktop() const override { return desktop; }
    bool Minimized() const override { return minimized; }
    void ToggleHelp(const std::string& text, const std::string& caption) override
    {
        helpShown.emplace_back(caption, text);
        helpOpen = !helpOpen;
    }
    void CloseHelp() override { helpOpen = false; }
    bool LayoutSwitchOn(int number) const override { return !layoutSwitchesOff.contains(number); }
    gfx::Size LogTextUnits() const override { return textUnits; }
    void SetGasSystemInUse(int system) override;
    void AddMenuItem(int popupPosition, int id, const std::string& caption) override
    {
        addedItems.push_back({popupPosition, id, caption});
    }
    GasChartSink& GasChart() override { return gasChart; }
    void CloseGasChart() override { ++gasChartCloses; }
    bool OperatorPresetInForce() const override { return operatorPreset; }
    bool LithologyDefaultOn() const override { return lithologyDefault; }

    // ---- The ticks.
    void StartTicks(int timerId, uint32_t periodMs) override
    {
        runningTimers[timerId] = periodMs;
        timerStarts.emplace_back(timerId, periodMs);
    }
    void StopTicks(int timerId) override
    {
        runningTimers.erase(timerId);
        timerStops.push_back(timerId);
    }
    ui::MessageQueue& DeviceMessages() override { return deviceMessages; }

    // ---- The live log.
    bool ShowDrilledFoot(int32_t depth) override
    {
        drilledFeet.push_back(depth);
        return drilledFootShown;
    }
    void ShowLaggedGasFoot(int32_t lagDepth, const RECORD& before, const RECORD& record) override
    {
        laggedGasFeet.push_back({lagDepth, before, record});
    }
    void ShowLaggedRow(const RECORD& before, const RECORD& record) override
    {
        laggedRows.push_back({record.depth, before, record});
    }

    // ---- The depth correction.
    int CorrectFileDepth(int32_t newDepth, bool unattended) override
    {
        depthCorrections.emplace_back(newDepth, unattended);
        return correctionAnswer;
    }

    // ---- The per-foot curve data.
    std::vector<extRecord>& ExtRecords() override { return extRecords; }
    bool CustomTracksLoaded() const override { return customTracksLoaded; }
    void TakeLagData(const LAGTABLE&) override { ++lagTablesTaken; }
    float MotorRpm(float, int32_t, float) override { return customTracksLoaded ? motorRpm : 0; }
    std::vector<uint8_t>& MassSpecRecords() override { return massSpecRecords; }
    void LoadMassSpecRecords() override { ++massSpecLoads; }
    int ExportMassSpecText(const std::vector<uint8_t>& records, int32_t count) override
    {
        massSpecExports.emplace_back(records, count);
        return massSpecExportAnswer;
    }
    void SmoothMassSpecData(const std::string& path) override { smoothedFiles.push_back(path); }

    gfx::Point BackupButtonCorner() const override { return backupButtonCorner; }
    bool BeforeFirstPaint() const override { return beforeFirstPaint; }
    void AddClockMemo(const std::string& text, int32_t depth) override
    {
        clockMemos.emplace_back(text, depth);
    }
    void BeginChartDay(const std::string& path) override { chartDaysBegun.push_back(path); }
    void ShowStatus(StatusPart part) override { statusShown.push_back(part); }
    bool Painting() const override { return painting; }

    struct AddedItem {
        int popupPosition;
        int id;
        std::string caption;
    };
    struct ShownFoot {
        int32_t depth; // the lag depth of a lagged gas foot, the record's depth of a lagged row
        RECORD before;
        RECORD record;
    };

    // The frame's answers and what it was told.
    std::map<int, bool> checkedItems;  // command id: ticked
    std::vector<int> menuRebuilds;
    int importItemsAdded = 0;
    std::vector<int> commands;
    gfx::Rect mainWindowPlace{0, 0, 1024, 768};
    DesktopArea desktop{1280, 1024, 1};
    bool minimized = false;
    std::vector<std::pair<std::string, std::string>> helpShown; // (caption, text)
    bool helpOpen = false;
    std::set<int> layoutSwitchesOff; // every other layout switch is on, as a new window's are
    gfx::Size textUnits{8, 16};
    std::vector<int> gasSystemsChosen;
    std::vector<AddedItem> addedItems;
    RecordingGasChart gasChart;
    int gasChartCloses = 0;
    bool operatorPreset = false;
    bool lithologyDefault = false;
    // The timers running (id: period) and every start and stop, in order.
    std::map<int, uint32_t> runningTimers;
    std::vector<std::pair<int, uint32_t>> timerStarts;
    std::vector<int> timerStops;
    // Who takes the device messages the test drains; none drops them.
    Acquisition* taker = nullptr;
    ui::MessageQueue deviceMessages;
    // The live log.
    std::vector<int32_t> drilledFeet;
    bool drilledFootShown = true;
    std::vector<ShownFoot> laggedGasFeet;
    std::vector<ShownFoot> laggedRows;
    // The depth corrections asked for, (depth, unattended), and the answer.
    std::vector<std::pair<int32_t, bool>> depthCorrections;
    int correctionAnswer = 1;
    // The curve data.
    std::vector<extRecord> extRecords;
    bool customTracksLoaded = false;
    int lagTablesTaken = 0;
    float motorRpm = 0;
    std::vector<uint8_t> massSpecRecords;
    int massSpecLoads = 0;
    std::vector<std::pair<std::vector<uint8_t>, int32_t>> massSpecExports;
    int massSpecExportAnswer = 1;
    std::vector<std::string> smoothedFiles;
    // Drilling mode's questions and what it had the window show.
    gfx::Point backupButtonCorner{0, 0};
    bool beforeFirstPaint = false;
    std::vector<std::pair<std::string, int32_t>> clockMemos;
    std::vector<std::string> chartDaysBegun;
    std::vector<StatusPart> statusShown;
    bool painting = false;

private:
    FakeInstallation& installation_;
};
