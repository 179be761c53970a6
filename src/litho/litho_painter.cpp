/*
 * Starts the painting of a lithology row and links the row walk to the painters of the single
 * kinds. Both entry points wrap this object in an adapter and hand it to a LithologyRowPainter,
 * which calls back for the kinds it draws. The adapter passes each call on to the screen or the
 * printed kind painter. The screen request is held while a row is painted.
 */
#include "litho/LithoPainter.h"

#include "litho/LithologyRowPainter.h"
#include "paint/LogRenderer.h"

// The downcast is unchecked: it is valid only when this object is the LithoPainter part of a
// LogRenderer.
LogRenderer& LithoPainter::renderer() { return static_cast<LogRenderer&>(*this); }
const LogRenderer& LithoPainter::renderer() const { return static_cast<const LogRenderer&>(*this); }

namespace {

// The renderer's own kind painters.
class RendererKindPainters final : public LithologyKindPainters {
public:
    explicit RendererKindPainters(LithoPainter& painter) : painter_(painter) {}
    void OnScreen(gfx::Canvas& dc, const LithologyKindDraw& d) override
    {
        // The fields go over by position, and several are plain integers, so a swapped pair would
        // still compile. Only the screen call passes the stacked flag.
        painter_.DrawLithologyKind(dc, d.kind, d.share, d.modifier, d.size, d.y, d.fractured,
                                   d.stacked);
    }
    void Printed(gfx::Canvas& dc, const LithologyKindDraw& d) override
    {
        painter_.DrawLithologyKindPrinted(dc, d.kind, d.share, d.modifier, d.size, d.y,
                                          d.fractured);
    }

private:
    LithoPainter& painter_;
};

} // namespace

int32_t LithoPainter::PaintLithologyRow(gfx::Canvas& dc, const RECORD& record, int32_t size,
                                        int32_t y, bool stacked, bool queryShale)
{
    RendererKindPainters painters(*this);
    LogRenderer& r = renderer();
    // The row and its kinds read the request at every step; the screen's stands still meanwhile.
    const LogPainter::ScreenRequestHold hold(r);
    return LithologyRowPainter(r, painters, r.Request().lithologyInEnteredOrder,
                               r.View().ElogCurves())
        .PaintRow(dc, record, size, y, stacked, queryShale);
}

void LithoPainter::PaintLithologyRowCoarse(gfx::Canvas& dc, const RECORD& first, int32_t size,
                                           int32_t y, bool stacked)
{
    // Coarse rows always draw the logged lithology: they never ask the curves.
    RendererKindPainters painters(*this);
    LogRenderer& r = renderer();
    // The hold is a named local so that it lasts until the row is painted; an unnamed one would
    // end on this line.
    const LogPainter::ScreenRequestHold hold(r);
    LithologyRowPainter(r, painters, r.Request().lithologyInEnteredOrder, nullptr)
        .PaintCoarseRow(dc, first, size, y, stacked);
}
