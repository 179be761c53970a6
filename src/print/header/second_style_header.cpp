// The second header style's page: a framed well block in engraved capitals and three legend
// panels (abbreviations and mud data; lithology symbols and accessories; gas, rate and gamma
// lines).
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomTrackKinds.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "print/header/LegendFillColours.h"
#include "print/header/PrintedHeader.h"
#include "print/header/SecondStyleUnits.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace second_style {
namespace {

// Draws the second style's header page. The well record is loaded, and stamped first when
// drilling, then a HeaderPage made for that one call works down the canvas. The well block comes
// first and the y of its last row places the credit line and the three panels, so a change to its
// rows moves them all. Positions are built from U_, X_ and L_, fixed at construction. Window
// methods draw the picture column, gas lines and Pixler key at positions handed to them. The
// height returned is a fixed count of rows, not a measure of what was drawn.
constexpr int32_t kFrameRows = 66;
constexpr int32_t kPanelRows = 41;
constexpr int32_t kHeaderRows = 104;
// The printer pen set keeps the gamma pen in slot 8.
constexpr int kPrintGammaPen = 8;

using namespace legend_fill;

constexpr gfx::Color kMagentaDolomite = gfx::Rgb(255, 0, 248);

// The dolomite shade depends on a window preset, so rows hold a kind and ColourOf picks the colour
// while drawing.
enum class Fill { None, Yellow, LightBlue, Dolomite, LightGrey, PaleYellow, Coal, Red, Orange };

struct LithologyRow {
    const char* name;
    uint32_t symbol;                      // 0: no symbol
    Fill fill;
};

// Table order is print order. The size must match the list: a larger one would leave a row with a
// null name, which cannot be made into the string_view that Text takes.
constexpr std::array<LithologyRow, 16> kLithologyRows = {{
    {"Sand", 2, Fill::Yellow},
    {"Limestone", 4, Fill::LightBlue},
    {"Dolomite", 1, Fill::Dolomite},
    {"Anhydrite", 3, Fill::None},
    {"Bentonite", 16, Fill::LightGrey},
    {"Silt", 6, Fill::PaleYellow},
    {"Coal", 0, Fill::Coal},
    {"Granite", 11, Fill::Red},
    {"Chert", 5, Fill::Orange},
    {"Conglomerate", 12, Fill::Yellow},
    {"Shale", 8, Fill::LightGrey},
    {"Carb Shale", 22, Fill::LightGrey},
    {"Salt", 10, Fill::None},
    {"Granite Wash", 23, Fill::Red},
    {"Quartz Wash", 24, Fill::Yellow},
    {"Carb Wash", 24, Fill::LightBlue},
}};

// These rows have no fill, so DrawLithologyRow leaves their boxes hollow in colour and monochrome
// alike.
constexpr std::array<LithologyRow, 5> kAccessoryRows = {{
    {"Glauconite", 13, Fill::None},
    {"Pyrite", 17, Fill::None},
    {"Fossils", 15, Fill::None},
    {"Oolites", 14, Fill::None},
    {"Fractures", 25, Fill::None},
}};

// The Mud Data block hangs from the last of these lines, so a longer list pushes it down.
constexpr std::array<const char*, 21> kAbbreviations = {
    "CO...Circ Out",          "DS...Directional Survey", "NR...No Returns",
    "CG...Connection gas",    "TG...Trip Gas",           "LAT...Logged After Trip",
    "WOB...Weight On Bit",    "PP...Pump Pressure",      "RPM...Rev/Min",
    "SPM...Strokes/Min",      "SG...Survey Gas",         "DTG...Down Time Gas",
    "TOH...Trip Out Of Hole", "TIH...Trip In Hole",      "HIP...Hole In Pipe",
    "DST...Drill Stem Test",  "TVD...True Vertical Depth", "MD...Measured Depth",
    "NB...New Bit",           "OB...Old Bit",            "BHA...Bottom Hole Assembly"};

// The left x of the printed custom track that holds the first Pixler class curve; 0 when the
// printed log has none.
int32_t PixlerTrackLeft(const LogWindow& w)
{
    const CUSTOMDATA* custom = w.printCustomData.get();
    if (!w.Options().customTracksOn || custom == nullptr)
        return 0;
    // The clamp keeps a negative or oversized stored count from running the loop outside the
    // layout's tracks.
    const int32_t tracks = std::clamp(custom->trackCount, 0, CUSTCHARTCFGEX::kTracks);
    for (int32_t t = 0; t < tracks; ++t) {
        const CUSTOMTRACKENTRY& track = custom->printTrack[static_cast<std::size_t>(t)];
        for (const uint16_t id : track.Id)
            if (id == custom_id::kFirstPixler)
                return track.xLeft;
    }
    // Draw takes zero as no such track and leaves the Pixler key out.
    return 0;
}

class HeaderPage {
public:
    HeaderPage(LogWindow& w, gfx::Canvas& dc, const WELLHEADER& well, bool halfScale)
        : w_(w), dc_(dc), well_(well), halfScale_(halfScale), U_(w.printRowHeight),
          X_(ShrunkWidthUnit(w, false)), L_(Trunc(2.2 * U_)), left_(w.printLeftMargin),
          right_(Trunc(w.printLogWidth + 0.5 * w.printWidthUnit) + (halfScale ? 20 * X_ : 0)),
          pens_(MakeHeaderPens(X_)), fonts_(MakeSecondStyleFonts(X_))
    {
    }

    void Draw()
    {
        const int32_t t0 = Trunc(0.5 * U_);
        // The gas-line key and the picture column call TextOut without setting an alignment, so
        // this one decides how their names sit.
        dc_.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
        dc_.SetPen(pens_.heavy);
        dc_.Rectangle({left_ + 2, t0, right_, t0 + (halfScale_ ? 2 * kFrameRows + 4 : kFrameRows) * U_});
        dc_.SetPen(pens_.fine);
        const int32_t lastRow = DrawWellBlock(Trunc(t0 + 0.3 * L_) + (halfScale_ ? 5 * L_ : 0));
        w_.DrawHeaderText(dc_, "Created By Drevano", fonts_.small, left_ + 10, lastRow + 2 * U_,
                          false, 0);

        // The panels hang from the last text row, not from the frame's bottom. With U_ 20 and L_
        // 44 the gap is 72.6 pixels; with U_ 40 and L_ 88 it is 203.28.
        const double g = U_ < 31 ? 1.1 * 1.5 * L_ : 1.1 * 2.1 * L_;
        const int32_t top = Trunc(lastRow + g);
        // Both edges must be set before the panel methods run, as these read them. Integer
        // division leaves the remainder to the third panel: a right edge of 1610 gives 536 and
        // 1072, and a last panel 538 wide.
        third_ = right_ / 3;
        twoThirds_ = 2 * (right_ / 3);
        dc_.SetPen(pens_.heavy);
        dc_.Rectangle({left_ + 2, top - 4, third_, top + kPanelRows * U_});
        dc_.Rectangle({third_, top - 4, twoThirds_, top + kPanelRows * U_});
        dc_.Rectangle({twoThirds_, top - 4, right_, top + kPanelRows * U_});
        dc_.SetPen(pens_.fine);
        Text("Abbreviations", fonts_.title, 12 * X_, top + 5);
        Text("Lithology Symbols", fonts_.block, Trunc(third_ + 4.5 * X_), top + 5);
        Text("Gas / Chromatograph", fonts_.title, twoThirds_ + 7 * X_, top + 5);
        Text("Lines", fonts_.title, twoThirds_ + 13 * X_, Trunc(top + 2 + 0.6 * L_));

        const int32_t p = Trunc(top + 1.2 * L_);
        DrawAbbreviationsAndMudData(p);
        // The picture column starts one row above the y it is given, so the half line added here
        // brings it back level: for U_ 20, p + 22 - 20 puts the first picture at p + 2.
        w_.DrawAccessoryPictureColumn(dc_, third_ + 25 * X_, Trunc(p + 0.5 * L_));
        DrawLithologyLegend(p);
        // The gas-line key selects no font itself and prints in the one the canvas holds.
        dc_.SetFont(fonts_.title);
        w_.DrawGasLinesLegend(dc_, twoThirds_ + 2 * X_, p, X_, L_);
        // The key's x follows its custom track, not a panel. DrawPixlerLegend takes 13.5 times its
        // last argument off the y, so 18 rows here become 4.5: for U_ 20 its title stands at p +
        // 70 and its first box at p + 110.
        if (const int32_t pixlerX = PixlerTrackLeft(w_); pixlerX != 0)
            w_.DrawPixlerLegend(dc_, pixlerX + 5, p + 18 * U_, X_, U_);
        DrawRateAndGammaLines(p);
    }

private:
    void Text(std::string_view text, const gfx::Font& font, int32_t x, int32_t y)
    {
        (void)w_.DrawHeaderText(dc_, text, font, x, y, false, 0);
    }

    // The fifteen rows of labels and values from e; the last row's y.
    int32_t DrawWellBlock(int32_t e)
    {
        const int32_t lx = left_ + 21 * X_;
        const gfx::Font& font = fonts_.block;
        const auto value = [&](auto& field) { return std::string(FixedText(field)); };
        struct Row {
            const char* label;
            std::string value;
            int32_t valueX;               // in X from the label column
        };
        // Nothing measures the text, so valueX must be wide enough to clear its label. Joined rows
        // keep their ", " or " to " even when both fields are empty.
        const std::array<Row, 15> rows = {{
            {"Company:", value(well_.company), 15},
            {"Well:", value(well_.wellName), 10},
            {"Legal:", value(well_.location), 11},
            {"Survey:", value(well_.location2), 12},
            {"County & State:", value(well_.county) + ", " + value(well_.state), 25},
            {"API Number:", value(well_.apiNumber), 20},
            {"Field:", value(well_.field), 10},
            {"Elevation: GL:", value(well_.groundLevel), 23},
            {"Spud Date:", value(well_.spudDate), 17},
            {"Dates Logged:", value(well_.startDate) + " to " + value(well_.endDate), 23},
            {"Depths Logged:", value(well_.startDepth) + " to " + value(well_.endDepth), 25},
            {"Rig:", value(well_.rig), 7},
            {"Unit: #", value(well_.unitNumber), 12},
            {"Logger(s):", value(well_.loggers), 17},
            {"Geologist:", value(well_.geologist), 17},
        }};
        // This index must follow the Elevation row if rows are added or moved above it, or KB
        // lands beside another label.
        constexpr std::size_t kElevationRow = 7;
        // Each step is truncated, so the loss adds up: for L_ 44 a step of 48.4 counts as 48, and
        // the fourteen steps cover 672 pixels.
        int32_t y = Trunc(e + 0.25 * L_);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0)
                y = Trunc(y + 1.1 * L_);
            Text(rows[i].label, font, lx, y);
            Text(rows[i].value, font, lx + rows[i].valueX * X_, y);
            if (i == kElevationRow) {
                Text("KB:", font, lx + 38 * X_, y);
                Text(FixedText(well_.kellyBushing), font, lx + 44 * X_, y);
            }
        }
        return y;
    }

    void DrawAbbreviationsAndMudData(int32_t p)
    {
        const gfx::Font& font = fonts_.title;
        // The abbreviation line step as a share of L_: for L_ 44, 25 pixels after truncation, or
        // 29 in half scale. The first two Mud Data gaps use it too.
        const double s = halfScale_ ? 0.675 : 0.575;
        int32_t y = p;
        for (std::size_t i = 0; i < kAbbreviations.size(); ++i) {
            if (i > 0)
                y = Trunc(y + s * L_);
            Text(kAbbreviations[i], font, 4 * X_, y);
        }
        const int32_t m1 = Trunc(y + 1.5 * s * L_);
        Text("Mud Data", font, Trunc(12.5 * X_), m1);
        const int32_t m2 = Trunc(m1 + 1.5 * s * L_);
        Text("WT..Weight", font, 4 * X_, m2);
        Text("V..Viscosity", font, 19 * X_, m2);
        const int32_t m3 = Trunc(m2 + 0.6 * L_);
        Text("PH..Acidity", font, 4 * X_, m3);
        Text("F..Filtrate", font, 19 * X_, m3);
        const int32_t m4 = Trunc(m3 + 0.6 * L_);
        Text("CL..Chlorides", font, 4 * X_, m4);
        Text("SC..Solids Content", font, 4 * X_, Trunc(m4 + 0.6 * L_));
    }

    std::optional<gfx::Color> ColourOf(Fill fill) const
    {
        switch (fill) {
        case Fill::Yellow: return kYellow;
        case Fill::LightBlue: return kLightBlue;
        case Fill::Dolomite: return w_.magentaFillPreset ? kMagentaDolomite : kDolomite;
        case Fill::LightGrey: return kLightGrey;
        case Fill::PaleYellow: return kPaleYellow;
        case Fill::Red: return kRed;
        case Fill::Orange: return kOrange;
        case Fill::Coal: return gfx::kBlack;
        case Fill::None: break;
        }
        return std::nullopt;
    }

    // One legend row at y: its box (filled in colour, coal always black), symbol and name.
    void DrawLithologyRow(const LithologyRow& row, int32_t y, bool accessory)
    {
        // The box snaps to whole X_ units from the canvas origin, so X_ must not be zero. With
        // third_ 536 and X_ 18, m is 29 + 4 = 33 and the box runs from 594 to 684.
        const int32_t m = third_ / X_ + 4;
        const gfx::Rect box{m * X_, y, (m + 5) * X_, y + U_};
        dc_.SetPen(pens_.heavy);
        const std::optional<gfx::Color> colour = ColourOf(row.fill);
        const bool filled = colour && (w_.PrintInColour() || row.fill == Fill::Coal);
        const gfx::Brush entryBrush = dc_.CurrentBrush();
        // A lithology row with no fill, or any but coal in a monochrome print, keeps the brush the
        // canvas came with; an unfilled accessory gets the null brush. The entry brush goes back
        // before the next row, or this colour would carry over.
        if (filled)
            dc_.SetBrush(gfx::Brush::Solid(*colour));
        else if (accessory)
            dc_.SetBrush(gfx::Brush::Null());
        dc_.Rectangle(box);
        dc_.SetPen(pens_.medium);
        // The symbol goes on after the box, whose fill would otherwise cover it.
        if (row.symbol != 0)
            (void)w_.DrawLegendSymbolAlt(dc_, row.symbol, (m + 1) * X_, y, X_);
        dc_.SetBrush(entryBrush);
        Text(row.name, fonts_.title, (m + 6) * X_, y);
    }

    void DrawLithologyLegend(int32_t p)
    {
        // With U_ 20 and L_ 44 each step is 33 pixels, and the 21 steps from Sand to Fractures end
        // the last box 765 below the panel top, inside its 820. One more row would fit, two would
        // not.
        int32_t y = p;
        for (std::size_t i = 0; i < kLithologyRows.size(); ++i) {
            if (i > 0)
                y = Trunc(y + 0.75 * L_);
            DrawLithologyRow(kLithologyRows[i], y, false);
        }
        y = Trunc(y + 0.75 * L_);
        Text("Accessories", fonts_.title, 47 * X_, y);
        for (const LithologyRow& row : kAccessoryRows) {
            y = Trunc(y + 0.75 * L_);
            DrawLithologyRow(row, y, true);
        }
    }

    void SampleLine(int pen, int32_t x, int32_t y)
    {
        dc_.SetPen(w_.printPens[static_cast<std::size_t>(pen)]);
        dc_.MoveTo(x, y);
        dc_.LineTo(x + 15 * X_, y);
    }

    void DrawRateAndGammaLines(int32_t p)
    {
        const gfx::Font& font = fonts_.title;
        const int32_t j = twoThirds_ + 2 * X_;
        // The gas-line key above takes six steps of 1.25 L_, or 7.5 L_ in all, so this start must
        // move if a gas is added there.
        int32_t y = p + 8 * L_;
        const auto next = [&] { y = Trunc(y + 0.6 * L_); };
        Text("Drilling Rate Lines", font, j, y);
        for (const char* line :
             {"ROP:Rate Of Penetration:", "Minutes Per Foot (MPF)", "Feet Per Hour (FPH)"}) {
            next();
            Text(line, font, j, y);
        }
        next();
        SampleLine(LogPainter::kPrintRatePen, j, Trunc(y + 0.5 * L_));
        for (int i = 0; i < 3; ++i)
            next();
        Text("GAMMA RAY NEUTRON", font, j, y);
        next();
        Text("COUNTS PER SECOND", font, j, y);
        next();
        SampleLine(kPrintGammaPen, j, y + L_);
    }

    LogWindow& w_;
    gfx::Canvas& dc_;
    const WELLHEADER& well_;
    bool halfScale_;
    // Members are initialised in declared order: U_ must precede L_, and X_ must precede right_,
    // pens_ and fonts_, which are computed from it.
    int32_t U_, X_, L_, left_, right_;
    int32_t third_ = 0;                   // R3: the first panel's right edge
    int32_t twoThirds_ = 0;               // Q3: the third panel's left edge
    HeaderPens pens_;
    SecondStyleFonts fonts_;
};

} // namespace
} // namespace second_style

int32_t PrintHost::DrawSecondStyleHeader(gfx::Canvas& dc, PRINTOPTIONS&, int)
{
    LogWindow& w = win();
    // The stamp comes before the load, so that the record read below is the one it leaves behind.
    if (w.drillingMode)
        w.StampHeaderDepthAndDate();
    WELLHEADER well;
    if (w.LoadWellHeader(well) == 0) {
        ui::MessageBox("NO HEADER FILE", "ERROR");
        return 0;
    }
    // Draw changes the alignment, pens and fonts without putting them back; this pair does it for
    // the whole page.
    dc.Save();
    second_style::HeaderPage(w, dc, well, halfScalePrint).Draw();
    dc.Restore();
    return second_style::kHeaderRows * w.printRowHeight;
}
