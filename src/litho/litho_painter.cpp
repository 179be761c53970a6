#include "litho/LithoPainter.h"

#include <optional>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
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

// The window's e-log curve store as the fine rows' e-log hook asks it.
class WindowElogCurves final : public ElogCurveStore {
public:
    explicit WindowElogCurves(const Curves& curves) : curves_(curves) {}
    int32_t LastDepth() const override { return curves_.LastDepth(); }
    const void* RecordsFromDepth(int32_t depth) const override
    {
        return curves_.RecordsFromDepth(depth);
    }
    bool CurvePenOn(int curve) const override { return curves_.CurvePenOn(curve); }

private:
    const Curves& curves_;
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
    std::optional<WindowElogCurves> curves;
    if (win().curves)
        curves.emplace(*win().curves);
    return LithologyRowPainter(win(), painters, EnteredOrderAsked(win()),
                               curves ? &*curves : nullptr)
        .PaintRow(dc, record, size, y, stacked, queryShale);
}

void LithoPainter::PaintLithologyRowCoarse(gfx::Canvas& dc, const RECORD& first, int32_t size,
                                           int32_t y, bool stacked)
{
    // Coarse rows always draw the logged lithology: they never ask the curves.
    WindowKindPainters painters(*this);
    LithologyRowPainter(win(), painters, EnteredOrderAsked(win()), nullptr)
        .PaintCoarseRow(dc, first, size, y, stacked);
}
