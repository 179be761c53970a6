// The compact header style of site profiles 3 and 7, filled from the company record: the
// letterhead, the ruled well block, the four-column legend and the strip of track headings, or
// its short forms.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "print/PRINTOPTIONS.h"
#include "print/header/CompactStyle.h"
#include "print/header/LegendFillColours.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FixedText.h"

namespace compact_header {
namespace {

constexpr int32_t kFullHeaderRows = 69;
constexpr int32_t kFrameBottomRows = 39;
constexpr int32_t kLegendRuleRows = 22;
constexpr int32_t kStripRows = 10;

using namespace legend_fill;

constexpr gfx::Color kBlue = gfx::Rgb(0, 0, 255);
constexpr gfx::Color kGreen = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kMagenta = gfx::Rgb(255, 0, 255);

constexpr gfx::TextAlign kLeft{gfx::HAlign::Left, gfx::VAlign::Top};
constexpr gfx::TextAlign kCentre{gfx::HAlign::Center, gfx::VAlign::Top};

struct LithologyCell {
    const char* name;
    uint32_t symbol;                      // 0: none
    std::optional<gfx::Color> fill;       // in colour only; coal is black in both
};

// The legend's rows r1 to r7: two abbreviations, and on every other row three lithology cells.
struct LegendRow {
    const char* left;
    const char* right;
    std::array<LithologyCell, 3> cells;
};
constexpr LithologyCell kNoCell{nullptr, 0, std::nullopt};
const std::array<LegendRow, 7> kLegendRows = {{
    {"NB...New Bit", "DST...Drill Stem Test",
     {{{"Anhydrite", 3, std::nullopt}, {"Salt", 10, std::nullopt}, {"Granite", 11, kRed}}}},
    {"CO...Circ Out", "DS...Directional Survey", {kNoCell, kNoCell, kNoCell}},
    {"NR...No Returns", "CG...Connection gas",
     {{{"Siltstone", 6, kPaleYellow}, {"Chert", 5, kOrange}, {"Sandstone", 2, kYellow}}}},
    {"TG...Trip Gas", "LAT...Logged After Trip", {kNoCell, kNoCell, kNoCell}},
    {"WOB...Wt on Bit", "PP...Pump Pressure",
     {{{"Dolomite", 1, kDolomite}, {"Conglomerate", 12, kYellow}, {"Limestone", 4, kLightBlue}}}},
    {"RPM...Rev/Min", "SPM...Strokes/Min", {kNoCell, kNoCell, kNoCell}},
    {"SG...Survey Gas", "DTG...Down Time Gas",
     {{{"Coal", 0, gfx::kBlack}, {"Shale", 8, kLightGrey}, {"Bentonite", 16, kLightGrey}}}},
}};
// The cells' box, symbol and name columns in X.
constexpr std::array<int32_t, 3> kCellBoxX = {35, 48, 62};

struct AccessoryCell {
    const char* name;
    uint32_t symbol;
    int32_t boxX;                         // the box is 4 X wide, the symbol 1 X in
};
constexpr std::array<AccessoryCell, 4> kAccessoryCells = {{
    {"Glauconite", 13, 35}, {"Pyrite", 17, 46}, {"Fossils", 15, 57}, {"Oolites", 14, 67}}};

class CompactHeader {
public:
    CompactHeader(LogWindow& w, gfx::Canvas& dc, const COMPANYINFO& info)
        : w_(w), dc_(dc), info_(info), style_(MakeCompactStyle(w)), U_(w.printRowHeight),
          W_(w.printWidthUnit), X_(style_.X), l_(Trunc(1.8 * U_)), rx_(w.printLogWidth + 2),
          rateLeft_(w.printRateTrackX)
    {
    }

    // The two-line well summary of the one- and two-inch scales; its height.
    int32_t DrawWellSummary()
    {
        const CompactFonts& f = style_.fonts;
        dc_.SetPen(style_.pens.heavy);
        dc_.Rectangle({rateLeft_ + 2, 5 * U_, w_.printLogWidth, 15 * U_});
        dc_.SetTextAlign(kCentre);
        Text(w_.installationCompanyName, f.large, rx_ / 2, 6 * U_);
        dc_.SetTextAlign(kLeft);
        const int32_t y1 = Trunc(6 * U_ + 1.5 * l_);
        Text(FixedText(info_.company), f.label, 9 * X_, y1);
        Text("WELL:", f.label, 29 * X_, y1);
        Text(FixedText(info_.wellName), f.label, 34 * X_, y1);
        Text("G.L.:", f.label, 49 * X_, y1);
        Text(FixedText(info_.groundLevel), f.label, 52 * X_, y1);
        Text("K.B:", f.label, 59 * X_, y1);
        Text(FixedText(info_.kellyBushing), f.label, 62 * X_, y1);
        const int32_t y2 = y1 + l_;
        Text("LOCATION:", f.label, 9 * X_, y2);
        Text(FixedText(info_.location), f.label, 17 * X_, y2);
        Text("Date:", f.label, 49 * X_, y2);
        Text(FixedText(info_.startDate), f.label, 53 * X_, y2);
        return Trunc(y2 + 4.5 * U_);
    }

    int32_t DrawFull()
    {
        dc_.SetTextAlign(kLeft);
        dc_.SetPen(style_.pens.heavy);
        dc_.Rectangle({rateLeft_ + 2, U_, rx_ - 2 * X_, kFrameBottomRows * U_});
        dc_.SetPen(style_.pens.fine);
        const gfx::Font& text = style_.fonts.text;
        const int32_t letterX = Trunc(11.5 * X_);
        Text(FixedText(info_.letterhead1), text, letterX, 11 * U_ + l_);
        Text(FixedText(info_.letterhead2), text, letterX, 11 * U_ + 2 * l_);
        Text(FixedText(info_.letterhead3), text, letterX, 11 * U_ + 3 * l_);
        const int32_t k = DrawWellBlock() + 2 * l_;

        dc_.SetPen(style_.pens.heavy);
        for (const int32_t x : {rateLeft_ + 2, Trunc(33.2 * X_), 77 * X_, rx_ - 2 * X_})
            Line(x, Trunc(k + 0.8 * X_), x, k + kLegendRuleRows * U_);
        dc_.SetPen(style_.pens.fine);
        const int32_t t = Trunc(k + 1.2 * l_);
        Underlined("Abbreviations:", text, 12 * X_, t);
        Underlined("Lithology Symbols:", text, 48 * X_, t);
        Underlined("Gas Chromatograph Analysis:", text, 79 * X_, t);
        const int32_t lastRow = DrawLegend(t + 2 * l_);
        DrawHeadingStrip(CompactStripTop(lastRow, l_, U_));
        return kFullHeaderRows * U_;
    }

private:
    void Text(std::string_view text, const gfx::Font& font, int32_t x, int32_t y)
    {
        (void)w_.DrawHeaderText(dc_, text, font, x, y, false, 0);
    }
    void Underlined(std::string_view text, const gfx::Font& font, int32_t x, int32_t y,
                    int32_t endX = 0)
    {
        (void)w_.DrawHeaderText(dc_, text, font, x, y, true, endX);
    }
    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        dc_.MoveTo(x0, y0);
        dc_.LineTo(x1, y1);
    }

    // The sixteen rows of labels and underlined values from 8 U; the last row's y.
    int32_t DrawWellBlock()
    {
        // A row's label at 50 X, its value underlined from x to end (in X), and on some rows a
        // second label and value.
        struct BlockRow {
            const char* label;
            std::string_view value;
            int32_t x, end;
            const char* midLabel = nullptr;
            int32_t midX = 0;
            std::string_view second{};
            int32_t secondX = 0, secondEnd = 0;
        };
        const auto& fluid = info_.drillingFluid;
        const std::array<BlockRow, 16> rows = {{
            {"COMPANY", FixedText(info_.company), 59, 102},
            {"WELL", FixedText(info_.wellName), 59, 102},
            {"FIELD", FixedText(info_.field), 59, 102},
            {"LOCATION", FixedText(info_.location), 59, 102},
            {nullptr, FixedText(info_.location2), 59, 102},
            {"COUNTY", FixedText(info_.county), 59, 83, "STATE", 84, FixedText(info_.state), 90, 102},
            {"ELEVATION  G.L.", FixedText(info_.groundLevel), 62, 77, "K.B:", 78,
             FixedText(info_.kellyBushing), 82, 102},
            {"DEPTH LOGGED", FixedText(info_.startDepth), 62, 77, "TO:", 78,
             FixedText(info_.endDepth), 82, 102},
            {"DATE LOGGED", FixedText(info_.startDate), 62, 77, "TO", 78, FixedText(info_.endDate),
             82, 102},
            {"LOGGING GEOLOGIST", FixedText(info_.loggingGeologist), 68, 102},
            {"UNIT NO.", FixedText(info_.unitNumber), 59, 79, "MOBILE PHONE", 78,
             FixedText(info_.mobilePhone), 90, 102},
            {"DRILLING CONTRACTOR", FixedText(info_.contractor), 68, 102},
            {"DRLG FLUID", FixedText(fluid[0]), 62, 102},
            {nullptr, FixedText(fluid[1]), 62, 102},
            {nullptr, FixedText(fluid[2]), 62, 102},
            {nullptr, FixedText(fluid[3]), 62, 102},
        }};
        const gfx::Font& font = style_.fonts.label;
        int32_t y = 8 * U_;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const BlockRow& row = rows[i];
            if (i > 0)
                y += l_;
            if (row.label != nullptr)
                Text(row.label, font, 50 * X_, y);
            Underlined(row.value, font, row.x * X_, y, row.end * X_);
            if (row.midLabel == nullptr)
                continue;
            Text(row.midLabel, font, row.midX * X_, y);
            Underlined(row.second, font, row.secondX * X_, y, row.secondEnd * X_);
        }
        return y;
    }

    // A box U high from x0 to x1 at y: black for coal, its colour while printing in colour,
    // else the canvas's brush (none for the accessories).
    void CellBox(int32_t x0, int32_t x1, int32_t y, std::optional<gfx::Color> fill, bool hollow,
                 bool coal)
    {
        dc_.SetPen(style_.pens.heavy);
        const gfx::Brush entryBrush = dc_.CurrentBrush();
        if (coal || (fill && w_.PrintInColour()))
            dc_.SetBrush(gfx::Brush::Solid(*fill));
        else if (hollow)
            dc_.SetBrush(gfx::Brush::Null());
        dc_.Rectangle({x0, y, x1, y + U_});
        dc_.SetBrush(entryBrush);
    }
    void Symbol(uint32_t type, int32_t x, int32_t y)
    {
        dc_.SetPen(style_.pens.medium);
        (void)w_.DrawLegendSymbol(dc_, type, x, y, W_);
        dc_.SetPen(style_.pens.fine);
    }

    // A sample of a gas line from x0 to x1 at y: lines one pixel apart in the pen.
    void GasSample(const gfx::Pen& pen, int lines, int32_t x0, int32_t x1, int32_t y)
    {
        const gfx::Pen entryPen = dc_.SetPen(pen);
        for (int k = 0; k < lines; ++k)
            Line(x0, y + k, x1, y + k);
        dc_.SetPen(entryPen);
    }
    // Colour printing tells the gas lines apart by colour, monochrome by the header's pens.
    gfx::Pen GasPen(gfx::Pen colourPen, const gfx::Pen& monochrome) const
    {
        return w_.PrintInColour() ? colourPen : monochrome;
    }

    // The abbreviations, lithology cells and gas lines of rows r1 to r7, then the mud data,
    // accessories and the last gas lines; the last row's y.
    int32_t DrawLegend(int32_t r1)
    {
        const CompactFonts& f = style_.fonts;
        const HeaderPens& pens = style_.pens;
        const int32_t half = l_ / 2;
        int32_t y = r1;
        for (std::size_t i = 0; i < kLegendRows.size(); ++i) {
            if (i > 0)
                y = Trunc(y + 0.6 * l_);
            const LegendRow& row = kLegendRows[i];
            Text(row.left, f.small, 4 * X_, y);
            Text(row.right, f.small, 18 * X_, y);
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const LithologyCell& cell = row.cells[c];
                if (cell.name == nullptr)
                    continue;
                const int32_t boxX = kCellBoxX[c];
                CellBox(boxX * X_, (boxX + 5) * X_, y, cell.fill, false, cell.symbol == 0);
                if (cell.symbol != 0)
                    Symbol(cell.symbol, (boxX + 1) * X_, y);
                Text(cell.name, f.small, (boxX + 6) * X_, y);
            }
            switch (i) {
            case 0:
                Text("H.W.", f.text, 79 * X_, y);
                GasSample(style_.dotted, 5, 83 * X_, 93 * X_, y + half);
                break;
            case 2:
                Text("C1", f.text, 79 * X_, y);
                GasSample(GasPen({gfx::PenStyle::Solid, Trunc(0.15 * W_), kRed}, pens.heavy), 1,
                          82 * X_, 92 * X_, y + half);
                break;
            case 4:
                Text("C2", f.text, 79 * X_, y);
                GasSample(GasPen({gfx::PenStyle::Solid, Trunc(0.1 * W_), kBlue}, pens.medium), 2,
                          82 * X_, 92 * X_, y + half);
                break;
            case 6:
                Text("C3", f.text, 79 * X_, y);
                GasSample(GasPen({gfx::PenStyle::Dash, 1, kGreen}, style_.dotted), 3, 82 * X_,
                          92 * X_, y + half);
                break;
            default: break;
            }
        }

        const int32_t r8 = y + l_;
        dc_.SetPen(pens.medium);
        Line(rateLeft_, r8, 12 * X_, r8);
        Line(22 * X_, r8, 33 * X_, r8);
        Line(34 * X_, r8 + half, 50 * X_, r8 + half);
        Line(61 * X_, r8 + half, 77 * X_, r8 + half);
        Line(13 * X_, Trunc(r8 + 0.8 * l_), 20 * X_, Trunc(r8 + 0.8 * l_));
        dc_.SetPen(pens.fine);
        Text("Mud Data", f.label, 14 * X_, r8);
        Text("Accessories", f.label, 51 * X_, r8);
        Text("C4", f.text, 79 * X_, r8 + 2);
        GasSample(GasPen({gfx::PenStyle::Solid, Trunc(0.1 * W_), kMagenta}, pens.fine), 1, 82 * X_,
                  91 * X_, r8 + half);

        const int32_t r9 = r8 + l_;
        Text("WT..Weight", f.label, 10 * X_, r9);
        Text("V..Viscosity", f.label, 20 * X_, r9);
        for (const AccessoryCell& cell : kAccessoryCells) {
            CellBox(cell.boxX * X_, (cell.boxX + 4) * X_, r9, std::nullopt, true, false);
            Symbol(cell.symbol, (cell.boxX + 1) * X_, r9);
            Text(cell.name, f.small, (cell.boxX + 5) * X_, r9);
        }
        Text("C5", f.text, 79 * X_, r9 + 2);
        GasSample(GasPen({gfx::PenStyle::Solid, Trunc(0.1 * W_), kRed}, pens.medium), 1, 82 * X_,
                  91 * X_, r9 + half);
        const int32_t r10 = r9 + l_;
        Text("PH..Acidity", f.label, 10 * X_, r10);
        Text("F..Filtrate", f.label, 20 * X_, r10);
        const int32_t r11 = r10 + l_;
        Text("CHL..Chlorides", f.label, 10 * X_, r11);
        return r11;
    }

    // The framed strip of track headings whose top y is a multiple of U.
    void DrawHeadingStrip(int32_t y)
    {
        const CompactFonts& f = style_.fonts;
        const int32_t ll = w_.printLithologyTrackX;
        const int32_t lf = w_.printFluTrackX;
        const int32_t cc = w_.printCutTrackX;
        const int32_t descriptionLeft = Trunc(w_.printDescriptionX + 0.2 * X_);
        dc_.SetPen(style_.pens.heavy);
        dc_.Rectangle({rateLeft_ + 2, y - 3, rx_ - 2 * X_, y + kStripRows * U_});
        const int32_t rateRight = w_.printRateTrackX + w_.rateColumnCount * w_.printRateUnitWidth;
        for (const int32_t x : {rateLeft_, rateRight, ll, lf, cc, descriptionLeft, w_.printGasTrackX})
            Line(x, y, x, y + kStripRows * U_);
        dc_.SetPen(style_.pens.medium);
        const bool feetPerHour = w_.Request().rateFeetPerHour;
        const auto step = [&](int32_t from) { return Trunc(from + 0.6 * l_); };
        if (w_.Request().scaleMode == 3 || w_.Request().scaleMode == 4) {
            int32_t h = y;
            for (int i = 0; i < 4; ++i)
                h = step(h);
            Text("Drilling Rate", f.large, 12 * X_, h);
            Text("Lithology", f.large, 43 * X_, h);
            Text("Hotwire/Chromatograph", f.large, 68 * X_, h);
            Text(feetPerHour ? "FT/HR" : "MIN/FT", f.heading, (feetPerHour ? 14 : 12) * X_, h + l_);
            return;
        }
        const int32_t h1 = Trunc(step(y) + 0.8 * l_);
        const int32_t h2 = step(h1);
        const int32_t h3 = step(h2);
        const int32_t h4 = step(h3);
        const int32_t flu = Trunc(lf + 0.8 * X_);
        Text("Vis", f.small, 29 * X_, h1);
        Text("%", f.small, lf + X_, h1);
        Text("Por", f.small, 29 * X_, h2);
        Text("Oil", f.small, flu, h2);
        Text("Cut", f.small, Trunc(cc + 0.4 * X_), h2);
        Text("Flu", f.small, flu, h3);
        Text("DRILLING RATE", f.heading, Trunc(8.5 * X_), h4);
        Text("Tr/", f.small, 29 * X_, h4);
        Text("Tr/", f.small, flu, h4);
        Text("Tr/", f.small, cc, h4);
        Text("LITHOLOGY", f.heading, ll + 2 * X_, h4);
        dc_.SetTextAlign(kCentre);
        Text("DESCRIPTIONS / REMARKS", f.heading,
             descriptionLeft + w_.printDescriptionUnits * X_ / 2, h4);
        Text("HOTWIRE / CHROMATOGRAPH", f.heading,
             w_.printGasTrackX + w_.printGasCellCount * w_.printGasUnitWidth / 2, h4);
        dc_.SetTextAlign(kLeft);
        Text(feetPerHour ? "FT/HR" : "MIN/FT", f.heading, (feetPerHour ? 12 : 11) * X_, h4 + l_);
        DrawIntensityKey(dc_, style_, {ll, lf, cc, Trunc(h4 + l_ + 0.3 * l_), X_, l_}, U_);
    }

    LogWindow& w_;
    gfx::Canvas& dc_;
    const COMPANYINFO& info_;
    CompactStyle style_;
    int32_t U_, W_, X_;
    int32_t l_;                           // the text row step
    int32_t rx_;                          // Rx: two pixels right of the log
    int32_t rateLeft_;
};

} // namespace
} // namespace compact_header

int32_t PrintHost::DrawCompactHeader(gfx::Canvas& dc, PRINTOPTIONS& options, int)
{
    LogWindow& w = win();
    COMPANYINFO info;
    if (w.LoadCompanyInfo(info) == 0) {
        ui::MessageBox("NO HEADER FILE", "ERROR");
        return 0;
    }
    const bool coarse = w.Request().scaleMode == 3 || w.Request().scaleMode == 4;
    if (options.shortHeader != 0 && !coarse)
        return DrawCompactTrackHeadings(dc, 0, options);
    dc.Save();
    compact_header::CompactHeader header(w, dc, info);
    const int32_t height = options.shortHeader != 0 ? header.DrawWellSummary() : header.DrawFull();
    dc.Restore();
    return height;
}
