#pragma once

#include "platform/gfx/Geometry.h"

class LogWindow;

// The drilling status toolbar: the rig's on/off-bottom and circulating switches.
class TOOLBAR {
public:
    explicit TOOLBAR(LogWindow& owner);
    void Create(const gfx::Rect& place);
    // Captions for the clock's off-bottom and circulating states.
    void Refresh(bool offBottom, bool circulating);
};
