// The horizontal view's lithology legend: 22 patterns, each a coloured box with a small figure,
// shown as the legend of the header block and kept as the bitmaps the pattern stamps copy.
#include <array>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "litho/LegendFigures.h"
#include "platform/gfx/Canvas.h"

namespace {

constexpr int32_t kLegendUnit = 10;               // s, the legend's symbol unit
constexpr int32_t kLegendBoxWidth = 4 * kLegendUnit;
constexpr int32_t kLegendTextUnit = HorzDlg::kTextUnit;  // h, the view's text unit
constexpr int32_t kLegendBoxHeight = kLegendTextUnit;
constexpr int32_t kPatternBitmapHeight = 11;
constexpr int32_t kLegendRowStep = 25;           // 2.5 text units
constexpr int32_t kNoFigure = 0;
constexpr uint16_t kAlternateDolomiteProfile = 106;

constexpr gfx::Color kLegendLightYellow = gfx::Rgb(255, 255, 0);
constexpr gfx::Color kLegendLightRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kLegendGrey = gfx::Rgb(216, 216, 216);
constexpr gfx::Color kLegendBlue = gfx::Rgb(0, 128, 255);

struct LegendOffset {
    int32_t dx = 0;
    int32_t dy = 0;
};

// One pattern: its label, box colour and figure, where the figure sits in the legend and in the
// pattern bitmap (they differ for pyrite only), and the width of the figure's black pen.
struct LegendPattern {
    const char* label;
    gfx::Color box;
    int figure;
    LegendOffset legend;
    LegendOffset bitmap;
    int32_t penWidth = 1;
};


// Patterns 1 to 22, in the order of the legend and of the stamps' pattern numbers.
constexpr std::array<LegendPattern, 22> kLegendPatterns = {{
    {"Sand", kLegendLightYellow, 2, {kLegendUnit, 1}, {kLegendUnit, 1}},
    {"Dolo", gfx::Rgb(0, 192, 248), 1, {kLegendUnit, -1}, {kLegendUnit, -1}},
    {"Lime", kLegendBlue, 4, {kLegendUnit, 0}, {kLegendUnit, 0}},
    {"Chert", gfx::Rgb(255, 128, 0), 5, {kLegendUnit / 2, -1}, {kLegendUnit / 2, -1}},
    {"Anhydrite", gfx::kWhite, 3, {kLegendUnit, -2}, {kLegendUnit, -2}},
    {"Shale", kLegendGrey, 8, {kLegendUnit, -2}, {kLegendUnit, -2}},
    {"Carb Sh", kLegendGrey, 22, {kLegendUnit, -2}, {kLegendUnit, -2}, 2},
    {"Salt", gfx::kWhite, 10, {kLegendUnit, 0}, {kLegendUnit, 0}, 2},
    {"Granite", kLegendLightRed, 11, {kLegendUnit, -2}, {kLegendUnit, -2}, 2},
    {"Siltstone", gfx::Rgb(255, 255, 192), 6, {kLegendUnit, -1}, {kLegendUnit, -1}},
    {"Coal", gfx::kBlack, kNoFigure, {}, {}},
    {"Bentonite", kLegendGrey, 16, {kLegendUnit / 2, 0}, {kLegendUnit / 2, 0}},
    {"Granite Wash", kLegendLightRed, 23, {kLegendUnit / 2, -1}, {kLegendUnit / 2, -1}},
    {"Quartz Wash", kLegendLightYellow, 24, {kLegendUnit / 2, -1}, {kLegendUnit / 2, -1}},
    {"Carb Wash", kLegendBlue, 24, {kLegendUnit / 2, -1}, {kLegendUnit / 2, -1}},
    {"Conglomerate", kLegendLightYellow, 12, {kLegendUnit, 2}, {kLegendUnit, 2}},
    {"Cement", kLegendGrey, 26, {kLegendUnit, 2}, {kLegendUnit, 2}},
    {"GLAUC'C", gfx::kWhite, 13, {kLegendUnit, 1}, {kLegendUnit, 1}},
    {"PYRITE", gfx::kWhite, 17, {kLegendUnit, kLegendTextUnit * 3 / 2}, {2 * kLegendUnit, 1}},
    {"FOSSILS", gfx::kWhite, 15, {kLegendUnit, -1}, {kLegendUnit, -1}},
    {"OOLITES", gfx::kWhite, 14, {kLegendUnit, 1}, {kLegendUnit, 1}},
    {"FRACTURES", gfx::kWhite, 25, {kLegendUnit / 2, -1}, {kLegendUnit / 2, -1}},
}};

gfx::Color LegendBoxColour(int pattern, uint16_t siteProfile)
{
    if (pattern == 2 && siteProfile == kAlternateDolomiteProfile)
        return gfx::Rgb(255, 0, 248);
    return kLegendPatterns[static_cast<std::size_t>(pattern) - 1].box;
}

// Where each legend box stands, by pattern, and where its label goes when it is not on the box.
struct LegendPlace {
    int32_t x = 0;
    int32_t row = 0;              // 0 to 3, or 4 for the accessories
    int32_t labelDx = 0;
    int32_t labelDy = 0;
};

constexpr std::array<LegendPlace, 22> kLegendPlaces = {{
    {10, 0}, {80, 0, 0, -1}, {150, 0}, {220, 0}, {290, 0},
    {10, 1}, {80, 1}, {150, 1}, {220, 1}, {290, 1},
    {10, 2}, {80, 2}, {160, 2, -kLegendUnit}, {250, 2, -kLegendUnit / 2},
    {10, 3}, {90, 3}, {190, 3},
    {10, 4, 0, -2}, {80, 4, 0, -2}, {150, 4, 0, -2}, {220, 4, 0, -2}, {290, 4, 0, -2},
}};

// The figures that the horizontal legend draws in its own way; the others are the log's.
void AnhydriteDashes(legend_figures::LegendFigures& d, int32_t x)
{
    d.Line(x + 1, d.y + kLegendTextUnit / 2, x + 3, d.y + kLegendTextUnit);
    d.Line(x + 3, d.y + kLegendTextUnit, x + d.s, d.y + 5);
}

void LimeBar(legend_figures::LegendFigures& d, int32_t x)
{
    d.Line(x + 3, d.y, x + 3, d.y + kLegendTextUnit);
}

void ChertPeak(legend_figures::LegendFigures& d, int32_t x)
{
    d.Polyline({{x, d.y + kLegendTextUnit}, {x + d.s / 2, d.y}, {x + d.s, d.y + kLegendTextUnit}});
}

} // namespace

void HorzDlg::DrawLegendSymbol(gfx::Canvas& dc, int figure, int32_t x, int32_t y, int32_t s)
{
    const uint16_t profile = owner.siteProfile;
    legend_figures::LegendFigures d{dc, y, s, kTextUnit, s, y + s / 8 + 1};
    const auto twice = [&](auto draw) { d.Twice(x, draw); };
    switch (figure) {
    case 3:
        if (profile == 2 || profile == 91 || profile == 92)
            twice([&](int32_t at) { d.Anhydrite(at, profile); });
        else
            twice([&](int32_t at) { AnhydriteDashes(d, at); });
        break;
    case 4: twice([&](int32_t at) { LimeBar(d, at); }); break;
    case 5: twice([&](int32_t at) { ChertPeak(d, at); }); break;
    case 17: {
        const gfx::BkMode before = dc.SetBkMode(gfx::BkMode::Transparent);
        dc.TextOut(x, y - 5, "p  p");
        dc.SetBkMode(before);
        break;
    }
    case 25: {
        // The fracture diamonds are red inside and out, whatever the caller's pen and brush.
        const gfx::Pen pen = dc.SetPen({gfx::PenStyle::Solid, 1, kLegendLightRed});
        const gfx::Brush brush = dc.SetBrush(gfx::Brush::Solid(kLegendLightRed));
        twice([&](int32_t at) { d.Fracture(at); });
        dc.SetBrush(brush);
        dc.SetPen(pen);
        break;
    }
    default: (void)d.DrawShared(static_cast<uint32_t>(figure), x); break;
    }
}

void HorzDlg::DrawLithologyLegend(int32_t y)
{
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetFont(normalFont);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    const int32_t y4 = y + 3 * kLegendRowStep;
    const int32_t accessoriesLabelY = y4 + 3 * kTextUnit;
    const std::array<int32_t, 5> rowTops = {y, y + kLegendRowStep, y + 2 * kLegendRowStep, y4,
                                            accessoriesLabelY + 2 * kTextUnit};
    dc.TextOut(10, accessoriesLabelY, "ACCESSORIES");
    const gfx::Pen black{gfx::PenStyle::Solid, 1, gfx::kBlack};
    for (int k = 1; k <= 22; ++k) {
        const LegendPattern& pattern = kLegendPatterns[static_cast<std::size_t>(k) - 1];
        const LegendPlace& place = kLegendPlaces[static_cast<std::size_t>(k) - 1];
        const int32_t bx = place.x;
        const int32_t by = rowTops[static_cast<std::size_t>(place.row)];
        const gfx::Rect box{bx, by, bx + kLegendBoxWidth, by + kLegendBoxHeight};
        dc.SetPen(black);
        dc.SetBrush(gfx::Brush::Solid(LegendBoxColour(k, owner.siteProfile)));
        dc.Rectangle(box);
        legendRects[static_cast<std::size_t>(k) - 1] = box;
        dc.TextOut(bx + place.labelDx, by + place.labelDy, pattern.label);
        if (pattern.figure == kNoFigure)
            continue;
        dc.SetPen({gfx::PenStyle::Solid, pattern.penWidth, gfx::kBlack});
        DrawLegendSymbol(dc, pattern.figure, bx + pattern.legend.dx, by + pattern.legend.dy,
                         kLegendUnit);
    }
    dc.Restore();
}

// The stamps copy these bitmaps: pattern k's box and figure in bitmap k, as the legend draws
// them; bitmap 0 stays blank.
void HorzDlg::MakePatternBitmaps()
{
    for (gfx::Bitmap& bitmap : patternBitmaps)
        bitmap = gfx::Bitmap(kLegendBoxWidth, kPatternBitmapHeight);
    for (int k = 1; k <= 22; ++k) {
        const LegendPattern& pattern = kLegendPatterns[static_cast<std::size_t>(k) - 1];
        gfx::Canvas dc(patternBitmaps[static_cast<std::size_t>(k)]);
        dc.SetFont(normalFont);
        dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kBlack});
        dc.SetBrush(gfx::Brush::Solid(LegendBoxColour(k, owner.siteProfile)));
        dc.Rectangle({0, 0, kLegendBoxWidth, kLegendBoxHeight});
        if (pattern.figure == kNoFigure)
            continue;
        dc.SetPen({gfx::PenStyle::Solid, pattern.penWidth, gfx::kBlack});
        DrawLegendSymbol(dc, pattern.figure, pattern.bitmap.dx, pattern.bitmap.dy, kLegendUnit);
    }
    patternBitmapsOwed_ = false;
}
