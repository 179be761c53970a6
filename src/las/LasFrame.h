// las: what LAS export and import ask of the window they stand in.
#pragma once

#include <optional>
#include <string>

class WindowSurface;

// The window las stands in: the surface its dialogs stand over, the gas system the log shows (in
// whose units the interval dialog asks) and the rig's state for the import journal lines.
class LasFrame {
public:
    virtual ~LasFrame() = default;
    virtual WindowSurface* Surface() const = 0;
    virtual int GasSystem() const = 0;
    // The rig's state while a drilling well's journal keeps the imports: in drilling mode on the
    // rig's clock, once the log has been painted; none otherwise.
    virtual std::optional<std::string> DrillingRigState() const = 0;
};
