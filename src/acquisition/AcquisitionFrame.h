#pragma once

// What acquisition asks of the window it runs in: the menu's items and ticks as the links and
// drilling mode switch on and off.
class AcquisitionFrame {
public:
    // Ticks or clears the menu item of the command id.
    virtual void CheckMenuItem(int id, bool checked) = 0;
    // Rebuilds the menu for the well and the mode; part as the window's own rebuild takes it.
    virtual int RebuildMenu(int part) = 0;
    // The import commands come back to the menu once no device feeds the log.
    virtual void AddImportMenuItems() = 0;

protected:
    ~AcquisitionFrame() = default;
};
