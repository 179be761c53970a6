/*
 * Checks how a Font request becomes the font Qt really uses: face name, height, width, weight and
 * style. Faces go through ResolveFace and are compared again by QFontInfo, which reports the font
 * found on the system, so the Liberation and DejaVu families must be installed. Sizes are read
 * back as text metrics or extents from a canvas on a small bitmap that is never drawn on. A last
 * check covers the conversion of Windows-1252 bytes to Unicode.
 */
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontFaces.h"
#include "platform/gfx/QtMapping.h"
#include "platform/gfx/Windows1252.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <cstdlib>

namespace gfx {
namespace {

struct FaceCase {
    const char* face;
    const char* family;
    bool bold;
};

// The rows show that case and surrounding blanks do not matter, that a face name containing bold
// asks for bold, that an installed family keeps its own name, and that an unknown face falls back
// to Liberation Sans.
const FaceCase kFaces[] = {
    {"Arial", "Liberation Sans", false},
    {"arial bold", "Liberation Sans", true},
    {"Arial Rounded MT Bold", "Liberation Sans", true},
    {"MS Sans Serif", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", false},
    {"Courier New Bold", "Liberation Mono", true},
    {"Fixedsys", "Liberation Mono", false},
    {" Courier New ", "Liberation Mono", false},
    {"DejaVu Sans Mono", "DejaVu Sans Mono", false},
    {"No Such Face", "Liberation Sans", false},
};

TEST(CanvasFonts, FacesResolveToInstalledMetricTwins)
{
    Bitmap b(4, 4);
    Canvas canvas(b);
    for (const FaceCase& c : kFaces) {
        const FaceMapping mapping = ResolveFace(c.face);
        EXPECT_EQ(mapping.family, c.family) << c.face;
        EXPECT_EQ(mapping.bold, c.bold) << c.face;
        // The weight passed is 400, so a bold result can come only from the face name.
        canvas.SetFont(Font{c.face, -14, 0, 0, 400});
        const QFontInfo info(canvas.ResolvedFont());
        EXPECT_EQ(info.family(), c.family) << c.face;
        EXPECT_EQ(info.bold(), c.bold) << c.face;
    }
}

TEST(CanvasFonts, NegativeHeightIsTheCharacterHeightPositiveTheCell)
{
    Bitmap b(4, 4);
    Canvas canvas(b);
    for (const int32_t size : {10, 13, 20, 40}) {
        canvas.SetFont(Font{"Arial", -size, 0, 0, 400});
        const TextMetrics em = canvas.GetTextMetrics();
        // For 20, a height of -20 gives a cell taller than 20 whose part without internal leading
        // is exactly 20, while +20 gives a whole cell of 19 to 21.
        EXPECT_EQ(em.height - em.internalLeading, size);
        EXPECT_GT(em.height, size);
        canvas.SetFont(Font{"Arial", size, 0, 0, 400});
        EXPECT_LE(std::abs(canvas.GetTextMetrics().height - size), 1) << size;
        EXPECT_EQ(canvas.TextExtent("Hg").cy, canvas.GetTextMetrics().height);
    }
}

TEST(CanvasFonts, QtFontForWidgetsKeepsThePixelHeights)
{
    const QFontMetrics cell(ToQFont(Font{"Times New Roman", 24, 0, 0, 400}));
    EXPECT_LE(std::abs(cell.ascent() + cell.descent() - 24), 1);
    const QFont em = ToQFont(Font{"Courier New", -15, 0, 0, 400});
    EXPECT_EQ(em.pixelSize(), 15);
    EXPECT_EQ(QFontInfo(em).family(), "Liberation Mono");
}

TEST(CanvasFonts, WidthSetsTheAverageCharacterWidth)
{
    Bitmap b(4, 4);
    Canvas canvas(b);
    canvas.SetFont(Font{"Courier New", -12, 0, 0, 400});
    const int32_t natural = canvas.TextExtent("MMMMMMMMMM").cx;
    canvas.SetFont(Font{"Courier New", -12, -14, 0, 400});
    EXPECT_LE(std::abs(canvas.GetTextMetrics().averageCharWidth - 14), 1);
    // Height stays the same, so only the width request can widen the run: were ten letters 70
    // pixels naturally, they must now pass 105, and at 14 each they take 140.
    EXPECT_GT(canvas.TextExtent("MMMMMMMMMM").cx, natural * 3 / 2);
}

TEST(CanvasFonts, WeightAndStyleReachTheFont)
{
    Bitmap b(4, 4);
    Canvas canvas(b);
    canvas.SetFont(Font{"Arial", -12, 0, 0, 700, true, true});
    const QFontInfo info(canvas.ResolvedFont());
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    EXPECT_TRUE(canvas.ResolvedFont().underline());
}

TEST(CanvasFonts, Windows1252BytesBecomeUnicode)
{
    // Bytes 0x80 and 0x96 become the euro sign and the en dash, where Latin-1 would give control
    // codes; 0xE9 and 0xB0 keep their values as code points.
    EXPECT_EQ(FromWindows1252("A\x80\xE9\x96\xB0"), QString::fromUtf8("A\u20AC\u00E9\u2013\u00B0"));
}

} // namespace
} // namespace gfx
