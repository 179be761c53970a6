#include "litho/LithoPainter.h"

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "litho/LithologyRowPainter.h"

LogWindow& LithoPainter::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& LithoPainter::win() const { return static_cast<const LogWindow&>(*this); }

namespace {

// The window's own kind painters.
class WindowKindPainters final : public LithologyKindPainters {
public:
    explicit WindowKindPainters(LithoPainter& window) : window_(window) {}
    void OnScreen(gfx::Canvas& dc, const LithologyKindDraw& d) override
    {
        window_.DrawLithologyKind(dc, d.kind, d.share, d.modifier, d.size, d.y, d.fractured,
                                  d.stacked);
    }
    void Printed(gfx::Canvas& dc, const LithologyKindDraw& d) override
    {
        window_.DrawLithologyKindPrinted(dc, d.kind, d.share, d.modifier, d.size, d.y,
                                         d.fractured);
    }

private:
    LithoPainter& window_;
};

// The horizontal view, while open, may ask for the kinds in the order they were entered.
bool EnteredOrderAsked(const LogWindow& w)
{
    return w.horizontalView && w.horizontalView->DrawLithInOrderEntered();
}

} // namespace

int32_t LithoPainter::PaintLithologyRow(gfx::Canvas& dc, const RECORD& record, int32_t size,
                                        int32_t y, bool stacked, bool queryShale)
{
    WindowKindPainters painters(*this);
    return LithologyRowPainter(win(), painters, EnteredOrderAsked(win()))
        .PaintRow(dc, record, size, y, stacked, queryShale);
}

void LithoPainter::PaintLithologyRowCoarse(gfx::Canvas& dc, const RECORD& first, int32_t size,
                                           int32_t y, bool stacked)
{
    WindowKindPainters painters(*this);
    LithologyRowPainter(win(), painters, EnteredOrderAsked(win()))
        .PaintCoarseRow(dc, first, size, y, stacked);
}
