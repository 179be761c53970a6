// The lithology overlay of the horizontal view's tops: a row of blocks in the top's lithology
// colour with a small figure in each, hanging from the top's traced line down its thickness.
#include <array>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Fills the bed below a traced top with a row of coloured blocks that follow the line and hang
// down by the top's thickness. DrawTopsLithology takes each block's y from topTraces, so the top
// lines must have been drawn and their traces set up before it runs. It steps along the image,
// closes a block where a section ends and carries on in the next section with that section's
// vertical scale. DrawTopLithSymbol adds the small figures to some of the blocks.
struct TopsLithologyStyle {
    gfx::Color colour;
    int32_t penWidth;
};

// Lithologies 1 to 8 ("Lime" .. "Cust 2"); the two custom ones take the colour table's items.
constexpr int32_t kTopsLithologies = 8;
constexpr int32_t kCustomTopsLithology1 = 7;
const std::array<TopsLithologyStyle, kTopsLithologies> kTopsLithologyStyles = {{
    {gfx::Rgb(111, 183, 255), 2}, // Lime
    {gfx::Rgb(0, 192, 248), 2},   // Dolomite
    {gfx::Rgb(216, 216, 216), 1}, // Shale
    {gfx::Rgb(255, 214, 193), 2}, // Chert
    {gfx::Rgb(255, 255, 180), 2}, // Sand
    {gfx::Rgb(112, 112, 112), 1}, // Carb Shale
    {0, 1},                       // Cust 1
    {0, 1},                       // Cust 2
}};

// In feet, for a top with neither a target zone width nor a thickness.
constexpr float kTopWithoutThickness = 30;
constexpr int32_t kLithBlockWidth = 50;
// Blocks stop this far short of the image's right end.
constexpr int32_t kLithRightStop = 100;
constexpr int32_t kLithFigureOffset = 22;
// A block within this of a section's end closes there and the row goes on in the next section.
constexpr int32_t kLithSectionEndReach = 50;
// The usual step of 50 is added to this position, so the next block starts 2 pixels past the
// section's end.
constexpr int32_t kLithNextSectionX = 48;
// A top's first traced y stands in, this far up, where its trace lies above the plot.
constexpr int32_t kLithAboveTrace = 10;

} // namespace

// Lithologies 7 and 8 fall to the default and get no figure, so their blocks stay plain. The black
// pen is left selected for the caller to replace.
void HorzDlg::DrawTopLithSymbol(int32_t lithology, int32_t x, int32_t y)
{
    gfx::Canvas& dc = ImageDc();
    dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kBlack});
    const auto line = [&](int32_t x0, int32_t y0, int32_t xe, int32_t ye) {
        dc.MoveTo(x0, y0);
        dc.LineTo(xe, ye);
    };
    switch (lithology) {
    case 1:
        line(x, y, x, y + 8);
        break;
    case 2:
        line(x, y + 8, x + 4, y);
        break;
    case 3:
    case 6:
        line(x, y - 2, x + 15, y - 2);
        break;
    case 4:
        line(x, y, x + 5, y - 10);
        // Goes on from the end of the line just drawn, so nothing may move the current position in
        // between.
        dc.LineTo(x + 11, y + 1);
        break;
    case 5:
        // Filled with whatever brush the caller has selected, here the block's own colour.
        dc.Ellipse({x, y, x + 6, y + 6});
        break;
    default:
        break;
    }
}

int HorzDlg::DrawTopsLithology()
{
    if (tops.chosen.empty()) {
        ui::MessageBox("No Tops", "", ui::MB_OK);
        return 0;
    }
    const LogWindow& w = owner;
    std::array<gfx::Pen, kTopsLithologies> pens{};
    std::array<gfx::Brush, kTopsLithologies> brushes{};
    for (int32_t l = 0; l < kTopsLithologies; ++l) {
        TopsLithologyStyle style = kTopsLithologyStyles[static_cast<std::size_t>(l)];
        // Lithology 7 (l = 6) takes the item at kCustomLithology1 and lithology 8 the one after
        // it.
        if (l + 1 >= kCustomTopsLithology1)
            style.colour = w.colourTable[static_cast<std::size_t>(
                                             colour_item::kCustomLithology1 + l + 1 -
                                             kCustomTopsLithology1)]
                               .colour;
        pens[static_cast<std::size_t>(l)] = {gfx::PenStyle::Solid, style.penWidth, style.colour};
        brushes[static_cast<std::size_t>(l)] = gfx::Brush::Solid(style.colour);
    }
    gfx::Canvas& dc = ImageDc();
    const int32_t rightStop = imageWidth - kLithRightStop;
    const gfx::Rop2 ropBefore = dc.SetRop2(gfx::Rop2::Mask);
    const gfx::Pen penBefore = dc.CurrentPen();
    const gfx::Brush brushBefore = dc.CurrentBrush();

    for (std::size_t t = 0; t < tops.chosen.size(); ++t) {
        const TOPSEX& top = tops.chosen[t];
        const horizontal_tops::TopTrace& trace = topTraces[t];
        const int32_t lithology = top.patternIndex;
        const auto md = static_cast<float>(top.depth);
        for (int32_t v = 0; v < viewSectionCount; ++v) {
            if (viewSections[static_cast<std::size_t>(v)].endMd < md)
                continue;
            // TopStartX includes the margin, so the lookup that takes it off is used here.
            const int32_t s = SectionOfImageXLessMargin(TopStartX(top, v));
            if (s < 0)
                continue;
            const HORZSECTION& start = viewSections[static_cast<std::size_t>(s)];
            int32_t x = Whole(static_cast<float>(leftMargin) +
                              (md - start.startMd) * static_cast<float>(scale));
            // A generous limit, not the number of blocks that fit: 1000 pixels allow k up to 200
            // at 50 pixels each. The row therefore runs on into later sections and normally ends
            // at rightStop or where no section is found.
            const int32_t blocks =
                Whole((start.endMd - md) * static_cast<float>(scale) * 0.2f);
            // The lithology range must be checked before it indexes the pens and brushes. The last
            // test leaves out tops whose line was not traced.
            if (x <= leftMargin || lithology < 1 || lithology > kTopsLithologies ||
                !(top.tvd >= start.startTvd && top.tvd <= start.endTvd) ||
                !trace.tracedThisRender)
                continue;
            const gfx::Pen& pen = pens[static_cast<std::size_t>(lithology - 1)];
            dc.SetPen(pen);
            dc.SetBrush(brushes[static_cast<std::size_t>(lithology - 1)]);
            for (int32_t k = 0; k <= blocks; ++k) {
                const int32_t s2 = SectionOfImageX(x);
                const int32_t column = x - leftMargin;
                if (s2 < 0 || column < 0 || column >= static_cast<int32_t>(trace.columns))
                    break;
                const HORZSECTION& under = viewSections[static_cast<std::size_t>(s2)];
                const int32_t endX = under.endX;
                // With endX 400, a block at x 360 is drawn from 360 to 395, the divider stands at
                // 399 and the next block starts at 352 + 50 = 402. A block at 350 is still a full
                // one and ends at 400.
                const bool atSectionEnd = endX - kLithSectionEndReach < x && x < endX;
                // A block off the range sets none of its pixels: the trace is not followed out
                // to it.
                if (RangeReaches(x, atSectionEnd ? endX : x + kLithBlockWidth)) {
                    int32_t y = trace.At(static_cast<std::size_t>(column)).y;
                    if (y < layout.sectionPlotTop)
                        y = trace.FirstY() - kLithAboveTrace;
                    float thickness = kTopWithoutThickness;
                    // The target zone width wins over the thickness. A width of 12 feet at a
                    // vertical scale of 3 makes the block 36 pixels high.
                    if (top.targetZoneWidth > 0)
                        thickness = static_cast<float>(top.targetZoneWidth);
                    else if (top.thickness > 0)
                        thickness = top.thickness;
                    const int32_t bottom =
                        Whole(static_cast<float>(y) + thickness * under.verticalScale);
                    const int32_t h = bottom - y;
                    if (atSectionEnd) {
                        dc.Rectangle({x, y, endX - 5, bottom});
                        dc.MoveTo(endX - 1, layout.sectionPlotTop);
                        dc.LineTo(endX - 1, layout.lithologyStripTop);
                    } else {
                        dc.Rectangle({x, y, x + kLithBlockWidth, bottom});
                    }
                    const int32_t figureX =
                        (atSectionEnd ? endX - kLithNextSectionX : x) + kLithFigureOffset;
                    const auto at = [&](float part) {
                        return Whole(static_cast<float>(y) + static_cast<float>(h) * part);
                    };
                    // Even blocks carry a figure a quarter of the way down, and a second at three
                    // quarters when higher than 40 pixels. Blocks 5, 15, 25 and so on get one in
                    // the middle. With y 200 and h 60 the figures stand at 215 and 245, or at 230.
                    if (k % 2 == 0)
                        DrawTopLithSymbol(lithology, figureX, at(0.25f));
                    else if (h > 20 && k % 5 == 0)
                        DrawTopLithSymbol(lithology, figureX, at(0.5f));
                    if (k % 2 == 0 && h > 40)
                        DrawTopLithSymbol(lithology, figureX, at(0.75f));
                }
                // Stepping on also happens for blocks off the range, so that block k keeps its x
                // and its figures whichever range is drawn.
                if (atSectionEnd)
                    x = endX - kLithNextSectionX;
                x += kLithBlockWidth;
                if (x >= rightStop)
                    break;
                // Without this the next block would be outlined in the figure's black.
                dc.SetPen(pen);
            }
            dc.SetPen(penBefore);
            dc.SetBrush(brushBefore);
        }
    }
    dc.SetRop2(ropBefore);
    dc.SetPen(penBefore);
    dc.SetBrush(brushBefore);
    return 1;
}
