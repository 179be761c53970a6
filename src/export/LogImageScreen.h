#pragma once

#include <span>

#include "paint/view/PageRequest.h"

class LogRenderer;
class WindowSurface;
namespace paint {
class LogLayer;
}

// What the log image takes of the window that shows the log: the renderer the image is drawn
// with, the screen's request and the layers other parts draw over its rows, the gas system the
// screen's layout was made with, and the surface the image's dialogs stand over.
class LogImageScreen {
public:
    virtual LogRenderer& Renderer() = 0;
    virtual paint::PageRequest CurrentRequest() const = 0;
    virtual std::span<paint::LogLayer* const> CurrentLayers() = 0;
    virtual int GasSystem() const = 0;
    // None when the window object runs alone.
    virtual WindowSurface* Surface() const = 0;

protected:
    ~LogImageScreen() = default;
};
