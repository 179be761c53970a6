// The gas scale numbers above the gas track (linear, logarithmic in units or percent) and down
// the "Gas As Percent of Total" track, with the CO2 scale beside them while the CO2 curve is on.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/view/ElogCurveStore.h"
#include "paint/layout/PrintChains.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

using Labels = std::array<const char*, 7>;
using Co2Labels = std::array<const char*, 8>;

// Row code - 1 belongs to scale code 1 to 8. Labels stand one scale width (five cells) apart, so
// each row's step must equal the full-scale value FixedFullScale gives for that code: code 3 steps
// by 100.
constexpr std::array<Labels, 8> kFixedLinear = {{
    {"25", "50", "75", "100", "125", "150", "175"},
    {"50", "100", "150", "200", "250", "300", "350"},
    {"100", "200", "300", "400", "500", "600", "700"},
    {"250", "500", "750", "1k", "1.25k", "1.5k", "1.75k"},
    {"500", "1k", "1.5k", "2k", "2.5k", "3k", "3.5k"},
    {"1k", "2k", "3k", "4k", "5k", "6k", "7k"},
    {"1.5k", "3k", "4.5k", "6k", "7.5k", "9k", "10.5k"},
    {"2k", "4k", "6k", "8k", "10k", "12k", "14k"},
}};
// These rows must agree with the GasRange tables in the value mapping. For code 3, 50 lies two
// scale widths from the origin, 100 three and 200 four, which is the order of its labels here. A
// change to one table needs the same change in the other.
constexpr std::array<Labels, 8> kRangeSwitching = {{
    {"25", "50", "75", "100", "125", "150", "175"},
    {"25", "50", "75", "100", "150", "200", "250"},
    {"25", "50", "100", "200", "300", "400", "500"},
    {"50", "100", "200", "300", "400", "500", "1k"},
    {"100", "200", "300", "400", "500", "1k", "2k"},
    {"250", "500", "1k", "2k", "3k", "4k", "5k"},
    {"500", "1k", "2k", "4k", "6k", "8k", "10k"},
    {"50", "250", "500", "1k", "2k", "4k", "10k"},
}};
// The scale starts at 1, which gets no label, so the first entry marks the end of the first
// decade. The same position reads 10 units, 0.1% or 1000 ppm in the matching tables below.
constexpr std::array<const char*, 4> kUnitDecades = {"10", "100", " 1k", "10k"};
// Six labels span five decades, because here the start of the scale is labelled too.
constexpr std::array<const char*, 6> kWideUnitDecades = {".1", "1", "10", "100", "1k", "10k"};
constexpr std::array<const char*, 4> kPercentDecades = {"0.1%", "1.0%", "10%", "100%"};
constexpr std::array<const char*, 4> kPpmDecades = {"1000", "10k", "100k", "1000k"};
constexpr std::array<const char*, 6> kWidePpmDecades = {"10", "100", "1000", "10k", "100k", "1000k"};
// Quarters of the composition track, which is twenty cells wide, so one label falls on each fifth
// cell.
constexpr std::array<const char*, 4> kComposition = {"25", "50", "75", "100"};
// Row code - 1 again, with an empty first entry that writes nothing. There are eight entries
// against seven gas labels, so the last one stands alone.
constexpr std::array<Co2Labels, 5> kCo2 = {{
    {"", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5"},
    {"", "1", "2", "3", "4", "5", "6", "7"},
    {"", "2.5", "5", "7.5", "10", "12.5", "15.0", "17.5"},
    {"", "5", "10", "15", "20", "25", "30", "35"},
    {"", "10", "20", "30", "40", "50", "60", "70"},
}};
// The same scales mirrored for a CO2 curve that grows leftwards, which puts the empty entry at the
// end.
constexpr std::array<Co2Labels, 5> kCo2Reversed = {{
    {"3.5", "3.0", "2.5", "2.0", "1.5", "1.0", "0.5", ""},
    {"7", "6", "5", "4", "3", "2", "1", ""},
    {"17.5", "15.0", "12.5", "10", "7.5", "5", "2.5", ""},
    {"35", "30", "25", "20", "15", "10", "5", ""},
    {"70", "60", "50", "40", "30", "20", "10", ""},
}};
constexpr std::array<const char*, 4> kCo2Decades = {"0.1%", "1.0%", "10%", "100%"};

constexpr uint16_t kNumbersProfileA = 8;
constexpr uint16_t kNumbersProfileB = 31;
constexpr uint16_t kPiecewiseProfile = 16;
constexpr uint16_t kPlainFontProfile = 21;
constexpr uint16_t kNoCo2Profile = 23;
constexpr uint16_t kWideLogProfile = 74;
constexpr uint16_t kFiveScaleProfile = 115;

// Writes one call's labels: the gas labels in the current text colour, the CO2 labels left of
// them in the CO2 colour. Empty entries write nothing. Every label's box goes into boxes.
class GasLabelWriter {
public:
    GasLabelWriter(gfx::Canvas& dc, const LogPainter& p, int32_t h, std::vector<gfx::Rect>& boxes)
        : dc_(dc), p_(p), h_(h), boxes_(boxes)
    {
    }

    void Gas(int32_t x, int32_t y, const char* text) const
    {
        if (text[0] != '\0')
            Write(x, y, text);
    }

    void Co2(int32_t x, int32_t y, const char* text) const
    {
        // Leaving before Save keeps Save and Restore paired.
        if (text[0] == '\0')
            return;
        dc_.Save();
        if (!p_.Printing() || p_.PrintInColour())
            dc_.SetTextColor(p_.colourTable[colour_item::kCo2].colour);
        // The shift to the left is three text heights in print and 45 pixels on screen. A caller
        // that wants a label exactly at x has to add the same amount first.
        Write(x - (p_.Printing() ? 3 * h_ : 45), y, text);
        dc_.Restore();
    }

    void Box(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        // The canvas needs a null brush here, so that only the outline is drawn.
        dc_.Rectangle({left, top, right, bottom});
        boxes_.push_back({left, top, right, bottom});
    }

private:
    void Write(int32_t x, int32_t y, const char* text) const
    {
        dc_.TextOut(x, y, text);
        // The cell the text occupies is recorded along with the drawing, so the list covers each
        // label written.
        boxes_.push_back(dc_.TextCell(x, y, text));
    }

    gfx::Canvas& dc_;
    const LogPainter& p_;
    int32_t h_;
    std::vector<gfx::Rect>& boxes_;
};

// What the logarithmic labels read of the call.
struct LogLabelPlace {
    int32_t origin = 0;
    int32_t cell = 0;
    int32_t h = 0;
    int32_t yT = 0;                       // the unit labels
    int32_t yB = 0;                       // the percent labels
    bool altFont = false;
    bool co2 = false;
};

// One label per decade of the logarithmic gas scale, with the percent, ppm and CO2 lines.
void WriteLogScaleLabels(const GasLabelWriter& out, const LogPainter& p, const LogPainter& w,
                         const LogLabelPlace& at)
{
    const uint16_t profile = w.View().SiteProfile();
    const bool printing = p.Printing();
    // This is the condition under which MapGasValuesToX uses its five-decade range; the two must
    // change together or the labels no longer fit the curves.
    const bool wide = profile == kWideLogProfile || p.ppmRangeLog;
    const bool numbersProfile = profile == kNumbersProfileA || profile == kNumbersProfileB;
    const bool percent = w.View().Settings().chromatographPercent == 1;
    const bool totalAsPercent = w.View().Settings().totalGasAsPercent != 0;
    // The ppm line is an addition to the percent line and does not appear without it.
    const bool ppmLine = percent && w.View().Settings().drawPpmScale != 0;
    const std::span<const char* const> units =
        wide ? std::span<const char* const>(kWideUnitDecades) : kUnitDecades;
    const std::span<const char* const> ppm =
        profile == kWideLogProfile ? std::span<const char* const>(kWidePpmDecades) : kPpmDecades;
    const int decades = wide ? 6 : 4;
    const int32_t cell = at.cell;
    const int32_t h = at.h;

    double x = 0;
    double step = 0;
    int32_t titleX = 0;
    const char* title = "";
    constexpr ProfileSet screenTg{{17}, {110}, {88}};
    constexpr ProfileSet printTg{{88}, {17}, {110}, {2}};
    const bool tgProfile = (printing ? printTg : screenTg).Contains(profile) ||
                           (profile == 136 && !p.wideGasTrack);
    int32_t ppmTitleX = 0;
    int32_t ppmTitleY = 0;
    int32_t ppmY = 0;
    if (printing) {
        // The first printed label stands one decade in from the origin, at 8.7 cells.
        x = Trunc(at.origin + 8.7 * cell);
        step = 8.7 * cell;
        titleX = at.origin + h;
        if (tgProfile)
            title = "TG";
        else if (profile != kWideLogProfile && !p.ppmRangeLog && !totalAsPercent)
            title = "HW";
        ppmTitleX = at.origin + h;
        ppmTitleY = at.yB + 3 * h;
        ppmY = at.yB + 3 * h;
    } else {
        x = Trunc(at.origin + (numbersProfile ? 9.7 : 8.5) * cell);
        step = (numbersProfile ? 9.7 : 8.7) * cell;
        // On the wide scale the first label belongs to the start of the scale, so it sits one text
        // height in from the origin instead of a whole decade.
        if (wide) {
            x = at.origin + h;
            step = 8.7 * (p.ppmRangeLog ? cell : cell - 3);
        }
        titleX = at.origin + 15;
        if (tgProfile)
            title = "TG";
        else if (!totalAsPercent)
            title = "HW";
        ppmTitleX = at.origin + 20;
        ppmTitleY = at.yB + 20;
        ppmY = at.yB + 25;
    }
    // Boxes are a feature of the plain printed layout; each of these conditions turns them off.
    const bool boxed = printing && !totalAsPercent && !p.altLayout && !p.gasElogGrid &&
                       profile != kPlainFontProfile && profile != 88 &&
                       profile != kWideLogProfile && !p.ppmRangeLog;

    // This profile gets its title even without percent mode. Elsewhere a title needs percent mode,
    // and an empty one writes nothing.
    if (profile == kNoCo2Profile)
        out.Gas(titleX, at.yT, "HW");
    if (percent)
        out.Gas(titleX, at.yT, title);
    if (ppmLine)
        out.Gas(ppmTitleX, ppmTitleY, "PPM");
    for (int d = 0; d < decades; ++d) {
        const auto i = static_cast<std::size_t>(d);
        const int32_t xi = Trunc(x);
        const int32_t halfBox = Trunc(1.5 * cell);
        // When the total is plotted as a percentage the unit line is left out, and the percent
        // line below carries the scale.
        if (!totalAsPercent) {
            if (boxed)
                out.Box(xi - halfBox, at.yT, xi + halfBox, Trunc(at.yT + 2.2 * cell));
            if (at.altFont)
                out.Gas(xi + 5, Trunc(at.yT - 0.1 * h), units[i]);
            else
                out.Gas(xi, at.yT, units[i]);
        }
        // The percent, CO2 and plain ppm tables have four entries while the loop can run to six,
        // so the test on d keeps the index inside them.
        if (percent && d < 4) {
            if (boxed)
                out.Box(xi - halfBox, at.yB, xi + halfBox, Trunc(at.yB + 2.2 * cell));
            out.Gas(xi, at.yB, kPercentDecades[i]);
            if (ppmLine) {
                if (boxed)
                    out.Box(xi - halfBox, at.yB + 3 * h, xi + halfBox, at.yB + 5 * h);
                out.Gas(xi, ppmY, ppm[i]);
            }
        } else if (!percent && at.co2 && d < 4) {
            out.Co2(xi, at.yT + 2 * h, kCo2Decades[i]);
        }
        // The printed grid's fourth decade starts a little sooner.
        x = Trunc(x + (printing && d == 2 ? 8.0 * cell : step));
    }
}

} // namespace

// Special layouts are tried first and return on their own. What is left is one of three: the
// composition track, a linear scale or the logarithmic scale, sharing the canvas state set up once
// below.
void LogPainter::DrawGasScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h,
                                    int composition)
{
    const ElogCurveFile* curves = View().ElogCurves();
    // With curve data loaded on the elog grid, the gas scale is not labelled at all.
    if (gasElogGrid && curves && curves->HasData())
        return;
    const uint16_t profile = View().SiteProfile();
    const uint16_t code = record.gasScaleCode;
    // The special layouts apply to the gas track only, and their order matters: the profile tests
    // come before the alternative layout and win over it.
    if (!composition) {
        if ((profile == kNumbersProfileA || profile == kNumbersProfileB) && !options_.gasLogScale &&
            code < 5) {
            DrawGasScaleNumbers(dc, record, y, h);
            return;
        }
        if (profile == kPiecewiseProfile && !options_.gasLogScale && (code == 9 || code == 10)) {
            DrawPiecewiseGasScaleLabels(dc, record, y, h);
            return;
        }
        if (alternativeGasLayout) {
            DrawAlternativeGasScaleLabels(dc, record, y, h, 0);
            return;
        }
    }

    LogLabelPlace at;
    at.h = h;
    at.cell = Printing() ? printGasUnitWidth : gasCellWidth;
    at.origin = Printing() ? printGasTrackX : gasTrackX;
    // With y 200 and a text height of 10, the unit line starts at 186 and the percent line at 216.
    at.yT = Trunc(y - 1.4 * h);
    at.yB = at.yT + 3 * h;
    at.altFont = altLayout && profile != kPlainFontProfile;
    at.co2 = SwitchOn(kSwitchCo2) && profile != kNoCo2Profile;
    // The lift applies to the gas labels of the linear and composition scales; the CO2 labels keep
    // their height.
    const int32_t gasLift = at.altFont ? Trunc((Printing() ? 0.5 : 0.1) * h) : 0;
    const int columns = profile == kFiveScaleProfile ? 5 : 8;
    // Code 0 and codes past the last column take the last row. With eight columns, code 12 reads
    // row 8, just as RangesOf falls back to code 8.
    const int row = code < 1 || code > columns ? columns : code;
    // The clamp keeps the table index between 0 and 4 whatever the setting holds.
    const int co2Code = std::clamp(static_cast<int>(View().Settings().co2ScaleCode), 1, 5);
    const bool reversedCo2 = View().Settings().reverseCo2Curve != 0;
    // This is a copy, because the next statement may replace its first entry.
    Co2Labels co2 = (reversedCo2 ? kCo2Reversed : kCo2)[static_cast<std::size_t>(co2Code - 1)];
    // A blank is not an empty string, so the writer still paints its opaque cell and records its
    // box, but 3.5 is not shown.
    if (reversedCo2 && co2Code == 1 && profile == kPlainFontProfile)
        co2[0] = " ";

    // Restore at the end undoes the font, pen, brush, colours and alignment set from here on.
    dc.Save();
    if (Printing())
        dc.SetFont(at.altFont ? printAltLabelFont : printLabelFont);
    else
        dc.SetFont(at.altFont ? altLabelFont : labelFont);
    if (Printing())
        dc.SetPen(printPens[kPrintHeavyGridPen]);
    dc.SetBrush(gfx::Brush::Null());
    // The labels stand on white: the gas curves the rows drew before them pass under them.
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetBkColor(gfx::kWhite);
    dc.SetTextColor(gfx::kBlack);
    // Centred alignment lets each x below be the scale position itself rather than the start of
    // the text.
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    const GasLabelWriter out(dc, *this, h, columnTexts);

    if (composition) {
        const int32_t cell =
            Printing() && !printFullCompositionCells ? Trunc(0.9 * at.cell) : at.cell;
        // The screen track starts one cell in, so 25% lies at 1 + 5 cells. With a cell of 10 that
        // is 60 pixels, the place where the mapping puts a share of 0.25.
        int32_t x = (Printing() ? printDescriptionX : descriptionTrackX) + 6 * cell;
        for (std::size_t i = 0; i < kComposition.size(); ++i, x += 5 * cell) {
            out.Gas(x, at.yT - gasLift, kComposition[i]);
            if (at.co2)
                out.Co2(x, at.yT + 2 * h, co2[i]);
        }
    } else if (!options_.gasLogScale) {
        const Labels& labels =
            (options_.gasLinearScales ? kFixedLinear
                                      : kRangeSwitching)[static_cast<std::size_t>(row - 1)];
        int32_t x = at.origin + 5 * at.cell;
        for (std::size_t i = 0; i < static_cast<std::size_t>(columns); ++i, x += 5 * at.cell) {
            // The eighth column has no gas label, so the index is checked before the seven-entry
            // row is read.
            if (i < labels.size())
                out.Gas(x, at.yT - gasLift, labels[i]);
            if (at.co2)
                out.Co2(x, at.yT + 2 * h, co2[i]);
        }
    } else {
        WriteLogScaleLabels(out, *this, *this, at);
    }
    if (at.co2 && !composition) {
        const int32_t right = Printing() ? printGasTrackRight : gasTrackRight;
        // The title is centred on the track, so it takes back the CO2 labels' shift.
        out.Co2((at.origin + right) / 2 + (Printing() ? 3 * h : 45), Trunc(at.yT + 3.5 * h), "% CO2");
    }
    dc.Restore();
}
