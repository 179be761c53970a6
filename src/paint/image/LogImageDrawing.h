#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "paint/LogRenderer.h"

namespace paint {

// A log image drawn as its request asks: while this lives the renderer draws for the image's
// request, whatever the screen asks meanwhile, and is laid out for the image's rows (300-dpi
// rows, the black grid of a black-and-white image); after it the renderer has the screen's layout
// back. The image's size follows the layout it was given.
class LogImageDrawing {
public:
    // layers: what other subsystems draw over the image's rows; gasSystem: the one the screen's
    // layout was made with.
    LogImageDrawing(LogRenderer& renderer, const PageRequest& request,
                    std::span<LogLayer* const> layers, int gasSystem);
    ~LogImageDrawing();
    LogImageDrawing(const LogImageDrawing&) = delete;
    LogImageDrawing& operator=(const LogImageDrawing&) = delete;

    int32_t Width() const { return renderer_.logWidth; }
    int32_t RowHeight() const { return renderer_.rowHeight; }
    // Draws the run's rows into dc, under the 25 heading rows when heading is set; the depth of
    // the last row drawn.
    int32_t Draw(gfx::Canvas& dc, const LogPainter::LogImageRows& run, bool heading);

private:
    void LayOut(int32_t rowHeight);

    LogRenderer& renderer_;
    LogPainter::PageInputs inputs_;
    std::optional<LogPainter::PageScope> scope_;
    const LOGLAYOUT screenLayout_;
    const gfx::Pen screenGridPen_;
    const int screenGasSystem_;
    int gasSystem_;
    bool relaid_ = false;
};

} // namespace paint
