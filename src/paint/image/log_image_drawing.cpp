// The log image's own layout on the renderer: made for the image's rows before they are drawn,
// and the screen's put back whole after them.
#include "paint/image/LogImageDrawing.h"

#include <algorithm>

#include "paint/image/LogImageGeometry.h"
#include "paint/layout/COLORITEM.h"

namespace paint {

namespace {

constexpr int32_t kRowHeight300Dpi = 30;
constexpr int32_t kCharWidth300Dpi = 22;

} // namespace

LogImageDrawing::LogImageDrawing(LogRenderer& renderer, const PageRequest& request,
                                 std::span<LogLayer* const> layers, int gasSystem)
    : renderer_(renderer), inputs_{.request = request, .overlay = nullptr, .layers = layers},
      screenLayout_(static_cast<const LOGLAYOUT&>(renderer)),
      screenGridPen_(renderer.colourPens[colour_item::kGrid]), screenGasSystem_(gasSystem),
      gasSystem_(gasSystem)
{
    scope_.emplace(renderer_, inputs_);
    if (request.image300Dpi) {
        const int32_t screenRowHeight = std::max(renderer_.rowHeight, 1);
        renderer_.rowHeight = kRowHeight300Dpi;
        renderer_.charWidth = kCharWidth300Dpi;
        LayOut(kRowHeight300Dpi);
        // The heading strip grows with the rows, so that its legends keep their room.
        renderer_.logTopY = renderer_.logTopY * kRowHeight300Dpi / screenRowHeight;
        renderer_.BuildGridBitmaps();
    }
    if (request.monochrome) {
        LayOut(renderer_.rowHeight);
        renderer_.colourPens[colour_item::kGrid] = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack};
        renderer_.BuildGridBitmaps();
    }
}

LogImageDrawing::~LogImageDrawing()
{
    // The screen's fonts and display defaults come back with a layout made for the screen's
    // request; the geometry itself is put back exactly as it was.
    scope_.reset();
    renderer_.colourPens[colour_item::kGrid] = screenGridPen_;
    if (relaid_)
        (void)renderer_.LayOutPage(renderer_.View().SiteProfile(), screenLayout_.rowHeight,
                                   screenGasSystem_);
    static_cast<LOGLAYOUT&>(renderer_) = screenLayout_;
    if (relaid_)
        renderer_.BuildGridBitmaps();
    renderer_.rowsDrawn = 0;
}

void LogImageDrawing::LayOut(int32_t rowHeight)
{
    gasSystem_ = renderer_.LayOutPage(renderer_.View().SiteProfile(), rowHeight, gasSystem_)
                     .gasSystem;
    relaid_ = true;
}

int32_t LogImageDrawing::Draw(gfx::Canvas& dc, const LogPainter::LogImageRows& run, bool heading)
{
    renderer_.rowsDrawn = 0;
    // The rows start below the heading, which keeps the screen's top y above its own rows.
    renderer_.logTopY =
        heading ? renderer_.logTopY + kLogImageHeadingRows * renderer_.rowHeight : 0;
    return inputs_.request.Coarse() ? renderer_.ComposeLogImageCoarse(dc, run)
                                    : renderer_.ComposeLogImage(dc, run);
}

} // namespace paint
