#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {
class Canvas;
}

// A memo's text as the painters lay it out: its lines without the empty ones, the widest line
// and the height of one line in the device context's current font.
struct MemoLines {
    std::vector<std::string> lines;
    int32_t widest = 0;
    double lineHeight = 0;                // 0.95 of the text height
};

// A memo shows at most this many characters and, on the log, this many lines.
inline constexpr std::size_t kMemoTextShown = 500;
inline constexpr std::size_t kMemoLinesShown = 49;

// Splits the text at carriage returns and line feeds and measures the pieces; stops once
// maxLines pieces or kMemoTextShown characters are taken.
MemoLines LayOutMemoText(const gfx::Canvas& dc, std::string_view text, std::size_t maxLines);
