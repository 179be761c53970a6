// The compact header style's units, pens and fonts and its intensity key.
#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "print/header/CompactStyle.h"

// Derives the compact header's sizes, pens and fonts from the window's print width unit, for the
// drawing code to take its measures from. The strip's top is worked out separately, by snapping a
// position to the row grid. The intensity key uses the style's fonts at places its caller gives,
// and ends with a white brush selected rather than the one it met.
CompactStyle MakeCompactStyle(const LogWindow& w)
{
    const int32_t W = w.printWidthUnit;
    const bool coarse = w.Request().scaleMode == 3 || w.Request().scaleMode == 4;
    const bool shrink = coarse && (!w.SwitchOn(LogPainter::kSwitchDescriptions) ||
                                   !w.printCoarseDescriptions);
    const bool narrow = w.narrowFormat && w.headerOnlyPrint;
    CompactStyle style;
    style.X = shrink ? Trunc(0.75 * W) : W;
    // The two reductions compound here but not in strip: when both hold and W is 20, X goes to 15
    // and then 11, while strip stops at 15.
    if (narrow)
        style.X = Trunc(0.75 * style.X);
    style.strip = shrink || narrow ? Trunc(0.75 * W) : W;
    style.pens = MakeHeaderPens(W);
    const int32_t X = style.X;
    const auto arial = [](int32_t height) { return gfx::Font{"ARIAL", height, 0, 0, 400}; };
    style.fonts = {arial(-Trunc(1.6 * X)), arial(-Trunc(1.4 * X)), arial(-2 * X),
                   arial(Trunc(1.4 * X)), arial(Trunc(1.2 * X))};
    return style;
}

// The result is the next multiple of rowUnit strictly beyond lastRow + rowStep: with a unit of 30,
// both 125 and 120 give 150. rowUnit must not be zero.
int32_t CompactStripTop(int32_t lastRow, int32_t rowStep, int32_t rowUnit)
{
    const int32_t below = lastRow + rowStep;
    return below + rowUnit - below % rowUnit;
}

// Stacks three black boxes that share the right edge ll and widen leftwards in steps of 0.75 x.
// Each starts at the truncated bottom of the one above, so they touch.
void DrawIntensityKey(gfx::Canvas& dc, const CompactStyle& style, const IntensityKeyPlace& at,
                      int32_t rowUnit)
{
    const int32_t x = at.x;
    const int32_t ll = at.lithologyLeft;
    const int32_t lf = at.fluLeft;
    const auto boxBottom = [&](int32_t top) { return Trunc(top + 0.4 * at.step); };
    const auto text = [&](int32_t tx, int32_t ty, const char* t, const gfx::Font& font) {
        dc.SetFont(font);
        dc.TextOut(tx, ty, t);
    };
    const auto line = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
    const int32_t p1 = at.top;
    text(ll - 2 * x, Trunc(p1 - 0.5 * rowUnit), "p", style.fonts.heading);
    dc.Rectangle({Trunc(ll - 0.75 * x), p1, ll, boxBottom(p1)});
    text(lf, p1, "p  f  g", style.fonts.small);
    text(at.cutLeft, p1, "p f g", style.fonts.small);
    const int32_t p2 = boxBottom(p1);
    text(ll - 3 * x, Trunc(p2 - 0.4 * rowUnit), "f", style.fonts.heading);
    dc.Rectangle({Trunc(ll - 1.5 * x), p2, ll, boxBottom(p2)});
    const int32_t p3 = boxBottom(p2);
    text(ll - 4 * x, Trunc(p3 - 0.5 * rowUnit), "g", style.fonts.heading);
    dc.Rectangle({Trunc(ll - 2.25 * x), p3, ll, boxBottom(p3)});
    line(lf, p3 - 1, lf + 3 * x, p3 - 1);
    line(lf + x, p3 + rowUnit - 6, lf + x, p3);
    line(lf + x, p3 + rowUnit - 6, lf + 2 * x, p3);
    dc.Rectangle({lf + 2 * x, p3, lf + 3 * x, boxBottom(p3)});
    // The key ends on the white stock brush, as the strip's boxes expect.
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
}
