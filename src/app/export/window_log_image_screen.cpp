// The window's side of the log image.
#include "app/export/WindowLogImageScreen.h"

#include "app/LogWindow.h"

// The window is a LogRenderer by inheritance, so it converts without a cast; the returned
// reference lasts only as long as the window does.
LogRenderer& WindowLogImageScreen::Renderer() { return window_; }

paint::PageRequest WindowLogImageScreen::CurrentRequest() const
{
    return window_.CurrentRequest();
}

std::span<paint::LogLayer* const> WindowLogImageScreen::CurrentLayers()
{
    return window_.CurrentLayers();
}

int WindowLogImageScreen::GasSystem() const { return window_.gasSystem; }

WindowSurface* WindowLogImageScreen::Surface() const { return window_.surface; }
