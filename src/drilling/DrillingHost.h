#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"

namespace input {
class GamePort;
}
class BackupButton;
class DrillingServices;
class Acquisition;
class WellStore;
struct extRecord;
struct WELLSETTINGS;

// Acquisition's part that runs drilling mode, the rig clock and the game port.
class DrillingHost {
public:
    DrillingHost();
    ~DrillingHost();
    DrillingHost(const DrillingHost&) = delete;
    DrillingHost& operator=(const DrillingHost&) = delete;

    // The acquisition this part is a side of.
    Acquisition& acq();
    const Acquisition& acq() const;
    // The open well's store, as acquisition is handed it.
    WellStore& store();
    const WellStore& store() const;

    bool gamePortCaptured = false;        // drilling mode reads its switches from the game port
    bool gamePortAbsent = false;          // the capture failed or no game port is used
    // The game port's device, made at the first capture from the registry's device name.
    std::unique_ptr<input::GamePort> gamePort;
    uint32_t gamePortButtons = 0;         // the button word last read from the game port
    bool lagDialogOpen = false;           // the lag calculator is open: the lag does not run
    bool fieldMode = false;               // drilling mode is on: rig notes may be edited
    bool toolbarOff = false;              // the WITS link's stop makes no new toolbar
    bool lagDataChanged = false;          // the lag data must be written when the mode stops
    bool warnLagAtNextFoot = true;        // the next foot warns of a zero lag time
    bool chromatographWatch = false;      // the same-ratio watch of the gas monitor
    int32_t sameRatioFootCount = 0;
    // Per-well drilling values restored from the settings record when the mode starts.
    int16_t liveFootage = 0;              // feet logged live (manual feet not counted)
    int16_t importedFootage = 0;
    int32_t lastBackupDepth = 0;          // depth of the last automatic backup
    int32_t fullBackupReminderDepth = 0;  // the depth at drilling start or of the last full backup
    int32_t backupDriveSetting = 0;
    uint8_t witsLinkOption = 0;
    bool unmannedMode = false;            // "Unmanned ( Auto Correct Depth)"
    int32_t useWitsDepth = 0;             // "Use Wits Depth"
    bool useWitsGas = false;              // "Use Wits Gas"
    int32_t strokesFromWits = 0;          // pump strokes come from the WITS feed
    bool maxGasLagAdjustment = false;     // the set-up's max-gas lag adjustment switch
    // Raised by the WITS link's pump-stroke threads, one per pump; the counter takes each in one
    // exchange.
    std::array<std::atomic<int32_t>, 3> witsStrokeFlags{};
    // Where the stroke panel's "not selected" notice was last drawn (left 0: none), and the pump
    // it names (1 to 3), for the click on it.
    gfx::Rect pumpNoticeZone{};
    static inline int32_t noticePump = 0;
    float lastFootMinutes = 0;            // minutes per foot of the last completed foot
    float lastOddFootMinutes = 0;         // kept to build the two-foot record
    // The in-memory extended and mass-spectrometer arrays grow while drilling; when memory runs
    // out they stop taking feet (the files are still written).
    int32_t extBufferGrownAtDepth = 0;
    bool footCachingStopped = false;
    std::unique_ptr<BackupButton> backupButton;
    std::string messageText;              // the text the window's message window shows
    // The device links and transfer functions that drilling mode starts and calls, as the window
    // answers them.
    std::unique_ptr<DrillingServices> services;

    // ---- Commands and messages of the message table.
    // Drilling mode's own part of the window's Drilling command. The start: the game port (when
    // used) and the drilling state of the well, with its clock, alarms and lag tables.
    void BeginDrilling(const WELLSETTINGS& settings, bool gamePortUsed);
    // Once the window has put the mode on: the well's drilling values, the device links, the
    // ticks and the game port's switches as they stand.
    void RunDrilling(WELLSETTINGS& settings);
    // The stop: the ticks, the game port, the lag data, the links and the drilling state go,
    // the well's drilling values stored into settings.
    void EndDrilling(WELLSETTINGS& settings);
    // The backup values the settings keep across a switch of the mode.
    void KeepBackupSettings(WELLSETTINGS& settings);
    void CmSetLagTime();
    // Turns the lag by pump strokes on or off: the rig clock makes or deletes the counter.
    void ToggleLagByStrokes();
    // A left click at (x, y) on the "not selected" notice explains it; false outside the notice.
    bool ExplainPumpNotice(int32_t x, int32_t y);
    // Moves the lag depth down to the deepest gas depth as if the mud had circulated.
    void CatchUpLagDepth();
    // Command 111, the click on the backup button: the button goes.
    void CmBackupButton();
    // The button flags in wParam, the stick position in lParam.
    void EvJoystickButton(std::uintptr_t buttons, std::intptr_t position);

    // Captures the game port for the window again (joystick 1, period 0, every change).
    // False when the game port cannot be captured.
    bool CaptureGamePort();
    // Reads joystick 1's buttons (capturing it again when the read fails); the button word.
    uint32_t ReadGamePortButtons();
    // Applies the button word read at the start to the on-bottom state and the toolbar.
    void ApplyGamePortState(uint32_t buttons);
    // Lets the game port go: its device is closed and no button message follows.
    void ReleaseGamePort();
    // Writes the relay command (254 then 0 when flag is set, else 1) to serial port `port`;
    // 0 (shown) when the port cannot be opened.
    int SetBypassRelay(int port, int flag);
    // Copies the open well's gas monitor settings to the data folder's backup folder; 1.
    int BackupGasMonitorSettings();
    // Inches per revolution of the bit for WITS item 0145; 0 without custom-track state.
    float ComputeDepthOfCut(const extRecord& record, float minutesPerFoot) const;
    // Shows the backup button with "Last Full Back Up = %d", or with text when it is shorter
    // than 40 characters.
    void ShowBackupButton(int32_t depth, std::string_view text = {});

private:
    void StopDeviceLinks(const WELLSETTINGS& settings);
    void StartDeviceLinks(WELLSETTINGS& settings);
};
