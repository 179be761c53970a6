#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "paint/LogPainter.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/Clock.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"

class Driller;
class WindowSurface;
namespace ui {
class MenuBar;
}

// The main window object: owner of all state of the open well. Each subsystem keeps its state and
// member functions in its own facet; the window is the one object that joins them.
class LogWindow final : public WellStore, public LogPainter, public WellTransfer {
public:
    LogWindow();
    ~LogWindow();

    LogWindow(const LogWindow&) = delete;
    LogWindow& operator=(const LogWindow&) = delete;

    // ---- The window the object shows in, and its menu; both absent when tests run the window
    // object alone.
    WindowSurface* surface = nullptr;
    ui::MenuBar* menu = nullptr;

    // ---- Handlers of the window's messages, called by the main frame.
    void Paint(gfx::Canvas& dc, bool erase, const gfx::Rect& rect);
    void EvSize(uint32_t sizeType, const gfx::Size& clientSize);
    void EvLButtonDown(uint32_t modKeys, const gfx::Point& point);
    void EvLButtonUp(uint32_t modKeys, const gfx::Point& point);
    void OnLogDoubleClick(uint32_t modKeys, const gfx::Point& point);
    void EvMouseMove(uint32_t modKeys, const gfx::Point& point);
    void OnLogRightButton(uint32_t modKeys, const gfx::Point& point);
    // Key state in the low word, the wheel delta as an unsigned 16-bit number in the high word;
    // the point in screen coordinates. 1 when handled.
    int EvMouseWheel(uint32_t keyStateAndDelta, const gfx::Point& screenPoint);
    void EvKeyDown(uint32_t virtualKey);
    void EvChar(uint32_t character);
    // A menu or accelerator command, by command id.
    void EvCommand(int commandId);
    // True when the window may close.
    bool CanClose();
    static constexpr uint32_t kSizeRestored = 0;
    static constexpr uint32_t kSizeMinimized = 1;

    // ---- Shell state read by the well file store (added with the well file core; the shell's
    // own issue fills and extends this block).
    // Identity and folders.
    std::string dataFolder;               // the program's working folder, ending in a separator
    std::string captionText;              // the well's name from its header, when it has one
    std::string windowTitle;              // the main window's caption
    std::string versionText = "Drevano Ver 25.1.20b";
    // Depths and view.
    int32_t startDepth = 0;               // file start depth, feet
    int32_t currentDepth = 0;             // end depth of the record file (TD), feet
    int32_t depthStep = 2;                // feet between records
    int32_t windowTopDepth = 0;           // the depth drawn at the top of the log
    int32_t windowTopOffset = 60;         // the top never lies below current depth minus this
    int scaleMode = 0;                    // 1..4; 0 before a well sets it
    // The offset well drawn beside the log.
    int32_t offsetWellStartDepth = 0;
    int32_t offsetWellEndDepth = 0;
    // Installation and copies of well settings taken at opening.
    bool officeInstallation = false;
    bool liveWellSharing = false;
    bool liveUpdateOn = false;            // copy changed well files to the live-update folder
    int32_t liveUpdateIntervalFt = 2;
    int gasSystem = 0;                    // index of the gas system of the well settings
    // Flags.
    bool drillingMode = false;
    bool developerSwitch = false;
    bool firstPaintPending = true;        // until the first paint of the log has finished
    bool busyEditing = false;             // an editor holds the well; commands beep
    bool fullRedrawPending = false;       // the next paint redraws the whole log
    // Time.
    sys::SystemTime localTime{};          // refreshed at set-up, at openings, by FormatTimeOfDay
    // Acquisition objects.
    std::unique_ptr<Driller> driller;     // while drilling mode runs

    // ---- Shell state read by the track layout
    uint16_t siteProfile = 0;             // the installation's; set-up reads it (ReadSiteProfile)
    int32_t screenWidth = 0;              // read at set-up; the layout divides very wide screens
    int32_t screenHeight = 0;
    bool zoomViewShown = false;           // the zoom view is on screen
    bool imageComposition = false;        // a log image is being composed; block sizes stay
};
