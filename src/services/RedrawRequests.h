#pragma once

// A part that changed what the log shows asks for the window to be drawn again; the window
// decides when its next paint runs.
class RedrawRequests {
public:
    // erase: the background is cleared before the paint.
    virtual void Redraw(bool erase) = 0;

protected:
    ~RedrawRequests() = default;
};
