// The compact style's strip of track headings, the whole short header at the five-inch scales.
#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "print/header/CompactStyle.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FixedText.h"

namespace {

// Draws a strip of track headings below topY: a frame with track dividers, a line of names above
// it, stacked column captions inside it and the intensity key at its foot. Horizontal places come
// from the window's track positions plus multiples of the style's strip unit, vertical ones from
// the print row height. The canvas state is saved first and restored at the end, so the pens,
// alignment and brush chosen here do not reach the caller.
constexpr gfx::TextAlign kStripLeftTop{gfx::HAlign::Left, gfx::VAlign::Top};

} // namespace

int32_t PrintHost::DrawCompactTrackHeadings(gfx::Canvas& dc, int32_t topY, PRINTOPTIONS&)
{
    LogWindow& w = win();
    COMPANYINFO info;
    (void)w.LoadCompanyInfo(info);
    const CompactStyle style = MakeCompactStyle(w);
    const CompactFonts& f = style.fonts;
    const int32_t U = w.printRowHeight;
    const int32_t b = style.strip;
    const int32_t t2 = Trunc(2.2 * U);
    const int32_t a = topY + t2;
    const int32_t rateLeft = w.printRateTrackX;
    const int32_t rateRight = w.printRateTrackX + w.rateColumnCount * w.printRateUnitWidth;
    const int32_t ll = w.printLithologyTrackX;
    const int32_t lf = w.printFluTrackX;
    const int32_t cc = w.printCutTrackX;
    const auto text = [&](int32_t x, int32_t y, std::string_view t, const gfx::Font& font) {
        (void)w.DrawHeaderText(dc, t, font, x, y, false, 0);
    };

    dc.Save();
    dc.SetTextAlign(kStripLeftTop);
    dc.SetPen(style.pens.heavy);
    // The frame is painted with whatever brush the caller left selected, so it has to come before
    // the dividers and captions that lie inside it.
    dc.Rectangle({rateLeft + 2, a + 2 * U, w.printCustomAreaX + 1, a + 12 * U});
    dc.SetPen(style.pens.medium);
    text(rateLeft + 2 * b, a, w.installationCompanyName, f.text);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    text(w.printDescriptionX + 12 * b, a, FixedText(info.company), f.text);
    // Only the company name is centred on its x; the texts that follow give their left edge.
    dc.SetTextAlign(kStripLeftTop);
    text(w.printGasTrackX + 10 * b, a, FixedText(info.wellName), f.text);
    for (const int32_t x : {rateLeft, rateRight, ll, lf, cc, w.printDescriptionX, w.printGasTrackX}) {
        dc.MoveTo(x, a + 2 * U);
        dc.LineTo(x, a + 12 * U);
    }

    // With U 30, t2 is 66 and the rows fall 99, 138, 177, 216 and 282 below a. The key starts at
    // 282 with boxes 26 high, so its third box ends at 360, exactly the frame's bottom at 12 * U.
    const int32_t a1 = Trunc(a + 1.5 * t2);
    const int32_t a2 = Trunc(a1 + 0.6 * t2);
    const int32_t a3 = Trunc(a2 + 0.6 * t2);
    const int32_t a4 = Trunc(a3 + 0.6 * t2);
    const int32_t a5 = a4 + t2;
    const int32_t flu = Trunc(lf + 0.8 * b);
    text(29 * b, a1, "Vis", f.small);
    text(lf + b, a1, "%", f.small);
    text(29 * b, a2, "Por", f.small);
    text(flu, a2, "Oil", f.small);
    text(Trunc(cc + 0.4 * b), a2, "Cut", f.small);
    text(flu, a3, "Flu", f.small);
    text(10 * b, a4, "Drilling Rate", f.text);
    text(29 * b, a4, "Tr/", f.small);
    text(flu, a4, "Tr/", f.small);
    text(Trunc(cc + 0.3 * b), a4, "Tr/", f.small);
    text(ll + 2 * b, a4, "Lithology", f.small);
    text(w.printDescriptionX + 5 * b, a4, "Descriptions/Remarks", f.small);
    text(w.printGasTrackX + 10 * b, a4, "Hotwire/Chromatograph", f.text);
    text(11 * b, a5, w.Request().rateFeetPerHour ? "FT/HR" : "MIN/FT", f.text);
    DrawIntensityKey(dc, style, {ll, lf, cc, a5, b, t2}, U);
    dc.Restore();
    return 2 * w.printWidthUnit;
}
