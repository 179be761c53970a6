#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <array>

namespace gfx {
namespace {

constexpr int32_t kWholeWidth = 300;
constexpr int32_t kHeight = 60;
constexpr Color kShiftBlue = Rgb(0, 0, 255);
constexpr Color kShiftGreen = Rgb(0, 160, 0);

// Something of every kind a long drawing holds: thin, dashed, wide and XOR lines, a long line,
// shapes with hatched and pattern fills, text level and turned, blits and a clip with a hole.
void DrawScene(Canvas& dc)
{
    Bitmap tile(8, 8, kWhite);
    tile.SetPixel(1, 2, kShiftBlue);
    tile.SetPixel(6, 5, kRed);
    dc.SetPen({PenStyle::Solid, 1, kRed});
    dc.MoveTo(3, 5);
    dc.LineTo(290, 41);
    dc.SetPen({PenStyle::Dash, 1, kShiftBlue});
    dc.MoveTo(0, 50);
    dc.LineTo(299, 12);
    dc.SetPen({PenStyle::Solid, 3, Rgb(155, 0, 0)});
    const std::array<Point, 4> path{Point{10, 30}, Point{95, 34}, Point{170, 20}, Point{280, 44}};
    dc.Polyline(path);
    dc.SetBrush(Brush::Hatched(HatchStyle::DiagCross, kShiftGreen));
    dc.Ellipse({40, 8, 130, 52});
    dc.SetBrush(Brush::Pattern(tile));
    dc.Rectangle({150, 10, 233, 37});
    dc.FillRect({236, 40, 299, 58}, Brush::Hatched(HatchStyle::BDiagonal, kBlack));
    dc.SetTextColor(kBlack);
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut(57, 40, "Shifted 1234 ft");
    dc.TextOut(190, 2, "and on");
    // Turned text reaches back over its reference point: a part left of it still shows it.
    Font turned;
    turned.height = -14;
    turned.escapement = 1800;
    dc.SetFont(turned);
    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(kShiftGreen);
    dc.TextOut(175, 30, "upside down");
    dc.SetBkMode(BkMode::Transparent);
    const Bitmap stamp(9, 7, kShiftBlue);
    (void)dc.BitBlt(120, 45, 9, 7, stamp, 0, 0, BlitOp::SrcCopy);
    dc.SetRop2(Rop2::Xor);
    dc.SetPen({PenStyle::Solid, 1, kWhite});
    dc.MoveTo(0, 20);
    dc.LineTo(299, 20);
    dc.SetRop2(Rop2::Copy);
    dc.ExcludeClipRect({100, 0, 140, 30});
    dc.SetPen({PenStyle::Solid, 2, kBlack});
    dc.MoveTo(60, 25);
    dc.LineTo(200, 25);
    dc.MoveTo(-5000, 55);
    dc.LineTo(90000, 55);
    // Level and upright lines both ways, cut by a part's edges wherever it stands.
    dc.ClearClip();
    dc.SetPen({PenStyle::Solid, 1, kShiftGreen});
    dc.MoveTo(280, 47);
    dc.LineTo(-70, 47);
    dc.MoveTo(64, -30);
    dc.LineTo(64, 90);
    dc.MoveTo(136, 59);
    dc.LineTo(136, 3);
    dc.MoveTo(-40000, 33);
    dc.LineTo(60000, 33);
    // Wide ones too, far longer than the strip.
    dc.SetPen({PenStyle::Solid, 3, kShiftBlue});
    dc.MoveTo(90000, 9);
    dc.LineTo(-90000, 9);
    dc.SetPen({PenStyle::Solid, 2, kRed});
    dc.MoveTo(221, -4000);
    dc.LineTo(221, 4000);
}

// A drawing laid out over a long strip, drawn a part at a time on bitmaps of the part's size,
// gives the pixels the whole drawing has there, whatever the part's start.
TEST(CanvasShiftedOrigin, APartDrawsThePixelsTheWholeHasThere)
{
    Bitmap whole(kWholeWidth, kHeight);
    {
        Canvas dc(whole);
        DrawScene(dc);
    }
    struct Part {
        Point origin;
        int32_t width;
        int32_t height;
    };
    const Part parts[] = {{{0, 0}, 64, kHeight},   {{37, 0}, 64, kHeight},
                          {{101, 0}, 90, kHeight}, {{259, 0}, 41, kHeight},
                          {{0, 0}, kWholeWidth, kHeight}, {{133, 17}, 50, 30}};
    for (const Part& part : parts) {
        Bitmap piece(part.width, part.height);
        {
            Canvas dc(piece);
            dc.ShiftOrigin(part.origin);
            DrawScene(dc);
        }
        int differing = 0;
        for (int32_t y = 0; y < part.height; ++y)
            for (int32_t x = 0; x < part.width; ++x)
                differing += piece.Pixel(x, y) != whole.Pixel(x + part.origin.x, y + part.origin.y);
        EXPECT_EQ(differing, 0) << "part from " << part.origin.x << "," << part.origin.y;
    }
}

} // namespace
} // namespace gfx
