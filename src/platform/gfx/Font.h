#pragma once

#include <cstdint>
#include <string>

namespace gfx {

// A logical font as the well files and painters describe it. Heights are device pixels: a
// negative height is the character (em) height, a positive one the cell height (ascent plus
// descent), 0 a default. Width is the average character width (0 keeps the natural width).
// Escapement turns the text counter-clockwise in tenths of a degree (900 reads bottom to top).
struct Font {
    std::string face = "System";
    int32_t height = 16;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t weight = 700; // 100..900, 400 normal, 700 bold, 0 normal
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace gfx
