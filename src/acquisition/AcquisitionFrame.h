#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/Geometry.h"

class GasChartSink;
class WindowSurface;

// The desktop the main window stands on: its size and how many monitors it spans.
struct DesktopArea {
    int32_t width = 0;
    int32_t height = 0;
    int32_t monitors = 1;
};

// What acquisition asks of the window it runs in: the menu's items and ticks as the links and
// drilling mode switch on and off, where its dialogs and small windows stand, and help.
class AcquisitionFrame {
public:
    // Ticks or clears the menu item of the command id.
    virtual void CheckMenuItem(int id, bool checked) = 0;
    // Rebuilds the menu for the well and the mode; part as the window's own rebuild takes it.
    virtual int RebuildMenu(int part) = 0;
    // The import commands come back to the menu once no device feeds the log.
    virtual void AddImportMenuItems() = 0;
    // Runs a command as its menu item or button would.
    virtual void Command(int commandId) = 0;

    // The surface acquisition's dialogs and small windows stand over; none when the window runs
    // without a frame (tests).
    virtual WindowSurface* Surface() const = 0;
    // Where the main window stands on the desktop (left, top, right, bottom).
    virtual gfx::Rect MainWindowPlace() const = 0;
    virtual DesktopArea Desktop() const = 0;
    // The main window is minimised: nothing is drawn over the log.
    virtual bool Minimized() const = 0;

    // Shows the text in the window's one help window, or closes it when it shows already.
    virtual void ToggleHelp(const std::string& text, const std::string& caption) = 0;
    virtual void CloseHelp() = 0;

    // A layout switch of the log (the CO2 track, the temperature track, ...) is on: the gas
    // monitor scales, stores and shows what those tracks draw.
    virtual bool LayoutSwitchOn(int number) const = 0;
    // The log's row height (cy) and character width (cx), which the setup listings' font follows.
    virtual gfx::Size LogTextUnits() const = 0;
    // The setup dialog's instrument type becomes the gas system the program works with.
    virtual void SetGasSystemInUse(int system) = 0;
    // Adds the item to the menu bar's popup at the position unless the menu holds it already.
    virtual void AddMenuItem(int popupPosition, int id, const std::string& caption) = 0;
    // The gas chart: where the gas monitor's samples go, closed when the monitor stops.
    virtual GasChartSink& GasChart() = 0;
    virtual void CloseGasChart() = 0;
    // An operator's line or colour preset is in force for the open well: the EDR then gets the
    // gas components whatever the well's settings say.
    virtual bool OperatorPresetInForce() const = 0;
    // The opening's default-lithology switch: lagged gas fills the foot's lithology with it.
    virtual bool LithologyDefaultOn() const = 0;
    // Where the backup reminder button's top left corner stands: five rows above the log, at
    // the depth track.
    virtual gfx::Point BackupButtonCorner() const = 0;

protected:
    ~AcquisitionFrame() = default;
};
