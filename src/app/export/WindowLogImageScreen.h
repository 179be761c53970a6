#pragma once

#include "export/LogImageScreen.h"

class LogWindow;

// The window's answer to the log image: the window is the renderer, its screen's request and its
// subsystems' layers are the image's.
class WindowLogImageScreen final : public LogImageScreen {
public:
    explicit WindowLogImageScreen(LogWindow& window) : window_(window) {}
    WindowLogImageScreen(const WindowLogImageScreen&) = delete;
    WindowLogImageScreen& operator=(const WindowLogImageScreen&) = delete;

    LogRenderer& Renderer() override;
    paint::PageRequest CurrentRequest() const override;
    std::span<paint::LogLayer* const> CurrentLayers() override;
    int GasSystem() const override;
    WindowSurface* Surface() const override;

private:
    LogWindow& window_;
};
