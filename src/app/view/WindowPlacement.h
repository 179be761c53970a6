#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The main window's place on the screen as the settings record and "startup.ini" keep it.
struct WindowPlacement {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The placement written after the last well's path in "startup.ini": the second to fifth
// non-empty lines give left, top, width and height behind their first "=". Nothing when the
// second line has none; a later line without "=" keeps that value of `defaults`.
std::optional<WindowPlacement> ReadWindowPlacement(std::string_view startupText,
                                                   const WindowPlacement& defaults);

// The rectangle the close stores: left and top of 0 or less become 10; a width or height below
// 100 or beyond the screen less 10 becomes the screen's size less 10.
WindowPlacement ClampedPlacement(const WindowPlacement& placement, int32_t screenWidth,
                                 int32_t screenHeight);
