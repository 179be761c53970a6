// las: what LAS export and import ask of the window they stand in.
#pragma once

class WindowSurface;

// The window las stands in: the surface its dialogs stand over, and the gas system the log
// shows, in whose units the interval dialog asks.
class LasFrame {
public:
    virtual ~LasFrame() = default;
    virtual WindowSurface* Surface() const = 0;
    virtual int GasSystem() const = 0;
};
