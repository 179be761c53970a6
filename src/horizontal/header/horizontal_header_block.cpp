// The header block in the left strip of the horizontal view: the well's header fields, the
// lithology legend, the headings of the show tracks, the print-type label and the legends of the
// gas and the other curves.
#include <memory>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/records/CURVERECORD.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/layers/HorizontalCurves.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

constexpr int32_t kHeaderX = 20;
constexpr int32_t kHeaderTop = 20;               // the first field stands one line step below
constexpr int32_t kWideScreenWidth = 1024;       // wider screens take the larger header fonts
constexpr int32_t kGasLegendTop = 451;
constexpr int32_t kGasLegendStep = 15;
constexpr int32_t kGasLegendItems = 8;           // total gas and C1 to NC5
constexpr int kNinthGasRowItem = 6;
constexpr int kHeaderSonicItem = 33;             // " SONIC " of the colour table

gfx::Font HorizontalHeaderFont(int32_t height)
{
    gfx::Font font;
    font.face = "Arial";
    font.height = height;
    font.weight = 400;
    return font;
}

// These site profiles show a ninth gas row, for the item that their instruments record twice.
bool NinthGasRowProfile(uint16_t profile)
{
    return profile == 3 || profile == 7 || profile == 16;
}

// The scale label of the print-type line, with an inch mark.
std::string TypeLabelText(int32_t scale)
{
    if (scale == 5)
        return FormatText("5 %s Per 100 FT Horizontal", "\"");
    return FormatText(scale == 2 ? "2 %s  Per 100 FT Horizontal" : "1 %s  Per 100 FT Horizontal",
                      "\"");
}

void HorizontalHeaderLine(gfx::Canvas& dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

void HorzDlg::DrawHeaderField(std::string_view label, std::string_view value,
                              const gfx::Font& font, int32_t x, int32_t y, bool underline)
{
    gfx::Canvas& dc = ImageDc();
    dc.SetFont(font);
    const int32_t valueX = x + dc.TextExtent(label).cx + 10;
    dc.TextOut(x, y, label);
    dc.TextOut(valueX, y, value);
    if (underline)
        HorizontalHeaderLine(dc, valueX, y, valueX + dc.TextExtent(value).cx + 10, y);
}

void HorzDlg::DrawHeader()
{
    LogWindow& w = owner;
    auto header = std::make_unique<WELLHEADER>();
    if (w.LoadWellHeader(*header) == 0)
        return;
    const WELLHEADER& h = *header;
    const bool wide = w.screenWidth > kWideScreenWidth;
    const gfx::Font normal = HorizontalHeaderFont(wide ? 15 : 12);
    const gfx::Font small = HorizontalHeaderFont(wide ? 13 : 10);

    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetTextColor(gfx::kBlack);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    // The line step is measured in the header's own font, not in whatever an earlier layer left
    // selected, so the block looks the same whichever layers ran.
    dc.SetFont(normal);
    const int32_t step = Trunc(1.25 * dc.TextExtent(FixedText(h.company)).cy);
    // The block, the lithology legend and the type label fill the header's strip: with the
    // header hidden the strip is the narrow margin, and they would be written over the plot.
    if (headerShown)
        DrawHeaderBlock(h, normal, small, step);

    dc.SetFont(normalFont);
    dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Bottom});
    const int32_t headingX = leftMargin - 5;
    const int32_t showsBase = layout.showsTop;
    if (settings.drawShows != 0) {
        dc.TextOut(headingX, layout.bottomLine - 10, "SLIDE");
        dc.TextOut(headingX, showsBase - 45, "CUT ( P F G )");
        dc.TextOut(headingX, showsBase - 30, "FLU  0-100% ( P F G )");
        dc.TextOut(headingX, showsBase - 15, "POR ( P F G )");
    }
    if (geometry.SwitchOn(LogPainter::kSwitchCalcimeterHardness)) {
        const bool hardness = w.wellSettings.hardnessLabel != 0;
        dc.TextOut(headingX, layout.lithologyStripTop - 15, hardness ? "HARDNESS" : "CACO3 0-100%");
    }

    if (headerShown && w.wellSettings.headerTypeLabel != 0) {
        gfx::Font label = HorizontalHeaderFont(22);
        label.face = "Arial Bold";
        dc.SetFont(label);
        dc.SetTextColor(gfx::kRed);
        dc.TextOut(14 * step, showsBase + 5 * step, TypeLabelText(scale));
        dc.SetTextColor(gfx::kBlack);
    }

    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    DrawGasLegend();
    DrawCurveLegend();
    dc.Restore();
}

void HorzDlg::DrawHeaderBlock(const WELLHEADER& h, const gfx::Font& normal,
                              const gfx::Font& small, int32_t step)
{
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    dc.SetFont(normal);
    const auto width = [&](std::string_view text) { return dc.TextExtent(text).cx; };
    const int32_t countyWidth = width("COUNTY:  ") + width(FixedText(h.county));
    const int32_t endDateX = kHeaderX + countyWidth + width(FixedText(h.startDate));
    const int32_t endDepthX = endDateX + width(FixedText(h.startDepth));

    int32_t y = kHeaderTop;
    const auto field = [&](std::string_view label, std::string_view value,
                           const gfx::Font& font, int32_t x) {
        DrawHeaderField(label, value, font, x, y, true);
    };
    y += step;
    field("COMPANY:  ", FixedText(h.company), normal, kHeaderX);
    y += step;
    field("WELL:         ", FixedText(h.wellName), normal, kHeaderX);
    y += step;
    field("LOCATION:", FixedText(h.location), small, kHeaderX);
    if (!FixedText(h.location2).empty()) {
        y += step;
        field("             ", FixedText(h.location2), small, kHeaderX);
    }
    y += step;
    field("COUNTY:   ", FixedText(h.county), normal, kHeaderX);
    field("STATE:", FixedText(h.state), normal, kHeaderX + countyWidth + 20);
    y += step;
    field("GL:", FixedText(h.groundLevel), normal, kHeaderX);
    field("KB:", FixedText(h.kellyBushing), normal, 100);
    y += step;
    field("Start Date ", FixedText(h.startDate), normal, kHeaderX);
    field("End Date ", FixedText(h.endDate), normal, endDateX);
    y += step;
    field("Start Depth    ", FixedText(h.startDepth), normal, kHeaderX);
    field("End Depth    ", FixedText(h.endDepth), normal, endDepthX);
    y += step;
    field("API NO:    ", FixedText(h.apiNumber), normal, kHeaderX);
    y += step;
    field("FILE:        ", w.wellBaseName + ".dvw", normal, kHeaderX);
    y += step;
    std::string loggers(FixedText(h.loggers));
    // A second logger of one or two letters is taken for a stray initial and left out.
    if (FixedText(h.loggers2).size() > 2)
        loggers += " ,  " + std::string(FixedText(h.loggers2));
    field("LOGGERS:        ", loggers, normal, kHeaderX);
    y += step;
    field("GEOLOGIST:      ", FixedText(h.geologist), normal, kHeaderX);
    DrawLithologyLegend(y + step);
}

void HorzDlg::DrawGasLegend()
{
    using horizontal_curves::ScaleEntry;
    const LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetFont(normalFont);
    constexpr int32_t x0 = 5;
    int32_t y = kGasLegendTop;
    const auto itemName = [&](int item) { return FixedText(w.colourTable[item].name); };
    for (int item = 0; item < kGasLegendItems; ++item, y += kGasLegendStep) {
        dc.SetTextColor(w.colourTable[item].colour);
        dc.TextOut(x0, Trunc(y + 22.5), itemName(item));
        dc.SetPen(w.colourPens[static_cast<std::size_t>(item)]);
        const int32_t nameWidth = dc.TextExtent(itemName(item)).cx;
        HorizontalHeaderLine(dc, x0 + nameWidth + 4, y + 15, x0 + nameWidth + 44, y + 15);
        if (item != colour_item::kTotalGas)
            continue;
        const std::string scaleText =
            settings.logrithmicGas != 0
                ? FormatText(" %s ", "1 to 10000")
                : FormatText(" %s to %d", "1", ScaleEntry(gasScales, settings.gasScale));
        dc.TextOut(x0 + nameWidth + 50, Trunc(y + 22.5), scaleText);
    }
    if (NinthGasRowProfile(w.siteProfile)) {
        const COLORITEM& ninth = w.colourTable[kNinthGasRowItem];
        dc.SetTextColor(ninth.colour);
        dc.TextOut(x0, Trunc(y + 22.5), itemName(kNinthGasRowItem));
        const int32_t nameWidth = dc.TextExtent(itemName(kNinthGasRowItem)).cx;
        if (ninth.style != 0) {
            // A styled pen is drawn one pixel wide, so its width becomes that many lines.
            dc.SetPen({static_cast<gfx::PenStyle>(ninth.style), 1, ninth.colour});
            for (int32_t j = 0; j < ninth.width; ++j) {
                const int32_t lineY = Trunc(y + j + 7.5);
                HorizontalHeaderLine(dc, x0 + nameWidth + 4, lineY, x0 + nameWidth + 44, lineY);
            }
        } else {
            dc.SetPen(w.colourPens[kNinthGasRowItem]);
            HorizontalHeaderLine(dc, x0 + nameWidth + 4, Trunc(y + 7.5), x0 + nameWidth + 44,
                       Trunc(y + 7.5));
        }
    }
    dc.Restore();
}

void HorzDlg::DrawCurveLegend()
{
    using horizontal_curves::ScaleEntry;
    const LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetFont(normalFont);
    // Names hang from their row's y, so that each sample line, 10 pixels down, runs beside its
    // own name.
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    // Beside the header the legend stands in the strip; without it, in the plot's left end.
    const int32_t a = headerShown ? kHeaderWidth : 400;
    const int32_t b = headerShown ? -38 : leftMargin;
    const auto entry = [&](int item, std::string_view name, int32_t rowY, bool line) {
        dc.SetPen(w.colourPens[static_cast<std::size_t>(item)]);
        dc.SetTextColor(w.colourTable[item].colour);
        dc.TextOut(b + 48, rowY, name);
        if (line)
            HorizontalHeaderLine(dc, b + 150, rowY + 10, b + 190, rowY + 10);
    };

    entry(colour_item::kWellTrack, "WELL TRACK", a + 150, true);

    entry(colour_item::kRates, "Rop", a + 170, true);
    std::string rateText;
    if (settings.logarithmicRop != 0)
        rateText = FormatText(" %s", ".1 to 100");
    else if (w.Options().rateFeetPerHour)
        rateText = FormatText(" %s to %d", "0", ScaleEntry(kRateScales, rateScaleCode));
    else
        rateText = FormatText(" %s to %.1f", "0",
                              static_cast<double>(ScaleEntry(kRateFactors, settings.rateScale)));
    dc.TextOut(b + 200, a + 165, rateText);

    entry(colour_item::kGamma, "Gamma", a + 190, true);
    dc.TextOut(b + 200, a + 190,
               settings.logarithmicGamma != 0
                   ? FormatText(" %s", ".1 to 1000")
                   : FormatText(" %s to %d", "0", ScaleEntry(kGammaScales, settings.gammaScale)));

    if (w.curves && w.curves->CurvePenOn(curve_value::kSonic)) {
        entry(kHeaderSonicItem, "Sonic", a + 210, false);
        dc.TextOut(b + 150, a + 210, FormatText(" %s to %s", "-.1", ".3"));
    }
    if (!targetFilePath.empty() && TargetPointsLoaded()) {
        entry(colour_item::kHorzTarget, "Target", a + 210, false);
        HorizontalHeaderLine(dc, b + 100, a + 220, b + 140, a + 220);
    }
    dc.Restore();
    dc.SetTextColor(gfx::kBlack);
}
