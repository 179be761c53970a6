// The key of the lithology column in the heading strip: a swatch per rock in its colour with its
// symbol and short name, a row for the six custom lithologies of the colour table and a row of
// accessory symbols.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "paint/LogRenderer.h"
#include "litho/ImageLegends.h"
#include "litho/LithologyColours.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"

namespace {

using namespace lithology_colour;

// An offset written as halves of the unit width plus pixels: U is {2, 0}, U / 2 is {1, 0}.
struct Offset {
    int32_t halfUnits = 0;
    int32_t pixels = 0;
    // The product is taken before the halving, so only an odd unit loses its half pixel: with U =
    // 9, {1, 0} gives 4 and {2, 0} gives the full 9. A negative offset moves left, so {-2, 0}
    // gives -9.
    int32_t Of(int32_t U) const { return halfUnits * U / 2 + pixels; }
};

enum class LegendFill {
    Yellow, Dolomite, Limestone, Chert, Anhydrite, Grey, RedShale, GreenShale, OrangeShale,
    CarbonaceousGrey, Salt, Red, PaleYellow, Coal, White, CarbonateWashBlue, Volcanics,
};
// The outline: the fill's own colour, the siltstone outline colour, or the legend's entry pen.
enum class Outline { FillColour, Siltstone, EntryPen };

// The table fills these members by position, so a member added or moved here shifts the values of
// its entries. Label and symbol offsets count from the top left corner of the swatch, not from the
// previous label or symbol.
struct Swatch {
    int row;                              // 1 to 4
    std::string_view label;
    int32_t stepUnits;                    // x move from the previous swatch; 0 for a row's first
    Offset labelDx;
    int32_t labelDy;
    LegendFill fill;
    Outline outline;
    uint32_t symbol;                      // 0: none
    Offset symbolDx;
    int32_t symbolDy;
};

constexpr Offset kU{2, 0};
constexpr Offset kHalfU{1, 0};
constexpr Offset kNone{0, 0};

// The order of entries is part of the layout: DrawRockRows adds up the steps as it goes, so moving
// or removing one shifts those after it in its row, and a row's first entry needs step 0 to return
// to the left edge. Row 1 has five steps of 5 units and a last box 4 units wide, so its boxes end
// 29 units from the origin.
constexpr std::array kSwatches = {
    Swatch{1, "Sand", 0, kNone, 0, LegendFill::Yellow, Outline::FillColour, 2, kU, 1},
    Swatch{1, "Dolo", 5, kNone, -1, LegendFill::Dolomite, Outline::FillColour, 1, kU, -1},
    Swatch{1, "Lime", 5, kNone, 0, LegendFill::Limestone, Outline::FillColour, 4, kU, 0},
    Swatch{1, "Chert", 5, kNone, 0, LegendFill::Chert, Outline::FillColour, 5, kHalfU, -1},
    Swatch{1, "Anhydrite", 5, kNone, 0, LegendFill::Anhydrite, Outline::FillColour, 3, kU, -2},
    Swatch{1, "GY SH", 5, kNone, 0, LegendFill::Grey, Outline::FillColour, 8, kU, -2},
    Swatch{2, "RD SH", 0, kNone, 0, LegendFill::RedShale, Outline::EntryPen, 8, kU, -2},
    Swatch{2, "GN SH", 5, kNone, 0, LegendFill::GreenShale, Outline::EntryPen, 8, kU, -2},
    Swatch{2, "ORG SH", 5, kNone, 0, LegendFill::OrangeShale, Outline::EntryPen, 8, kU, -2},
    Swatch{2, "Carb Sh", 5, kNone, 0, LegendFill::CarbonaceousGrey, Outline::EntryPen, 22, kU, -2},
    Swatch{2, "Salt", 5, kNone, 0, LegendFill::Salt, Outline::EntryPen, 10, kU, 0},
    Swatch{2, "Granite", 5, kNone, 0, LegendFill::Red, Outline::EntryPen, 11, kU, -2},
    Swatch{3, "Siltstone", 0, kNone, 0, LegendFill::PaleYellow, Outline::Siltstone, 6, kU, -1},
    Swatch{3, "Coal", 6, kNone, 0, LegendFill::Coal, Outline::EntryPen, 0, kNone, 0},
    Swatch{3, "Bentonite", 5, kNone, 0, LegendFill::Grey, Outline::EntryPen, 16, kHalfU, 0},
    Swatch{3, "Granite Wash", 6, {-2, 0}, 0, LegendFill::Red, Outline::EntryPen, 23, kHalfU, -1},
    Swatch{3, "Quartz Wash", 6, {-1, 0}, 0, LegendFill::Yellow, Outline::EntryPen, 24, kHalfU, -1},
    Swatch{4, "Carb Wash", 0, kNone, 0, LegendFill::CarbonateWashBlue, Outline::EntryPen, 24,
           kHalfU, -1},
    Swatch{4, "Cong", 6, kNone, 0, LegendFill::Yellow, Outline::EntryPen, 12, kU, 2},
    Swatch{4, "Chalk", 5, {0, 2}, 0, LegendFill::White, Outline::EntryPen, 4, kU, 1},
    Swatch{4, "Volc", 5, {0, 2}, 0, LegendFill::Volcanics, Outline::EntryPen, 37, kHalfU, 0},
    Swatch{4, "Cement", 5, kNone, 0, LegendFill::Grey, Outline::EntryPen, 26, kU, 2},
};

// The x moves of the custom swatches 2 to 6 from the one before, in half units.
constexpr std::array<int32_t, 5> kCustomStepHalfUnits = {9, 10, 9, 9, 10};
// Custom lithologies after which a wash-and-plus swatch pushes the rest of the row right.
constexpr bool WashWidens(int k) { return k == 1 || k == 2 || k == 4 || k == 5; }

struct LegendAccessory {
    std::string_view label;
    uint32_t symbol;
    Offset symbolDx;
    int32_t symbolDyHalfRows;             // the pyrite's letters sit one and a half rows down
    int32_t symbolDy;
    bool redFill;                         // the fracture diamonds are red on every log
};
constexpr std::array kAccessories = {
    LegendAccessory{"GLAUC'C", 13, kU, 0, 1, false},
    LegendAccessory{"PYRITE", 17, kU, 3, 0, false},
    LegendAccessory{"FOSSILS", 15, kU, 0, -1, false},
    LegendAccessory{"OOLITES", 14, kU, 0, 1, false},
    LegendAccessory{"FRACTURES", 25, kHalfU, 0, -1, true},
};

constexpr uint32_t kShaleSymbol = 8;
constexpr uint32_t kClaySymbol = 30;
constexpr uint32_t kPlusSymbol = 46;
constexpr uint32_t kWashPlusSymbol = 47;
constexpr ProfileSet kWideImageLegendProfiles{{17}, {88}, {136}};

// The comparison ignores case but takes the whole label, so "ns" and "Ns" count while "NS 2" does
// not.
bool IsNoSample(std::string_view label) { return sys::UpperAscii(label) == "NS"; }

// Draws the legend from its origin, or only measures how far right it reaches.
class LegendPainter {
public:
    // Both passes run the same layout code, so a measured width follows a change of the tables or
    // the custom colour items without separate arithmetic. Measure still sets pens and brushes on
    // the canvas but puts no box, text or symbol on it.
    enum class Pass { Draw, Measure };

    // The canvas's pen and brush are captured here, not in Draw, so the caller must have selected
    // the ones it wants before constructing the painter. They serve as the default outline and
    // accessory fill, and Draw puts them back at the end.
    LegendPainter(LogRenderer& w, gfx::Canvas& dc, gfx::Point origin, Pass pass = Pass::Draw)
        : w_(w), dc_(dc), U_(w.charWidth), R_(w.rowHeight), entryPen_(dc.CurrentPen()),
          entryBrush_(dc.CurrentBrush()), x0_(origin.x), y0_(origin.y),
          measuring_(pass == Pass::Measure), right_(origin.x)
    {
    }

    void Draw()
    {
        // The rock rows must come before the custom row: on a black-and-white image SelectFill
        // sets no brush, so the custom swatches take the white one left behind by coal.
        DrawRockRows();
        DrawCustomRow();
        DrawAccessories();
        dc_.SetPen(entryPen_);
        dc_.SetBrush(entryBrush_);
    }

    // The right end of what Draw drew or measured.
    int32_t Right() const { return right_; }

private:
    gfx::Color FillColour(LegendFill fill) const
    {
        const ColourTable& table = w_.colourTable;
        switch (fill) {
        case LegendFill::Yellow: return kYellow;
        case LegendFill::Dolomite: return Dolomite(w_);
        case LegendFill::Limestone: return Limestone(w_);
        case LegendFill::Chert: return Chert(w_);
        case LegendFill::Anhydrite: return Anhydrite(w_);
        case LegendFill::Grey: return ShaleGrey(w_);
        case LegendFill::RedShale: return table[colour_item::kRedShale].colour;
        // The three shale colours lie together in the table as red, orange, green, so green is two
        // places after red and orange one.
        case LegendFill::GreenShale: return table[colour_item::kRedShale + 2].colour;
        case LegendFill::OrangeShale: return table[colour_item::kRedShale + 1].colour;
        case LegendFill::CarbonaceousGrey: return kCarbonaceousGrey;
        case LegendFill::Salt: return Salt(w_);
        case LegendFill::Red: return gfx::kRed;
        case LegendFill::PaleYellow: return kPaleYellow;
        case LegendFill::Coal: return gfx::kBlack;
        case LegendFill::White: return gfx::kWhite;
        case LegendFill::CarbonateWashBlue: return kCarbonateWashBlue;
        case LegendFill::Volcanics: return Volcanics(w_);
        }
        return gfx::kWhite;
    }

    // Entry-pen swatches get the captured pen back rather than whatever is selected, so the result
    // does not depend on the swatch drawn before.
    gfx::Pen OutlinePen(const Swatch& swatch) const
    {
        switch (swatch.outline) {
        case Outline::FillColour:
            return {gfx::PenStyle::Solid, 1, FillColour(swatch.fill)};
        case Outline::Siltstone: return {gfx::PenStyle::Solid, 1, SiltstoneOutline(w_)};
        case Outline::EntryPen: break;
        }
        return entryPen_;
    }

    // A black-and-white image keeps the swatches unfilled, except coal, which stays black.
    void SelectFill(gfx::Color colour, bool always = false)
    {
        // Returning without touching the brush leaves the previous one in force: the entry brush
        // up to coal, then the white set after it.
        if (w_.Request().monochrome && !always)
            return;
        dc_.SetBrush(gfx::Brush::Solid(colour));
    }

    void Box(int32_t x, int32_t y, int32_t height)
    {
        // The right edge is tracked in both passes, and a swatch counts as 4 units wide whatever
        // its label or symbol needs.
        right_ = std::max(right_, x + 4 * U_);
        if (!measuring_)
            dc_.Rectangle({x, y, x + 4 * U_, y + height});
    }

    void Label(std::string_view text, int32_t x, int32_t y)
    {
        if (text.empty())
            return;
        // Text widens the right edge only when measuring, so after a Draw pass Right covers the
        // boxes alone. The extent depends on the font selected in the canvas at that moment.
        if (measuring_)
            right_ = std::max(right_, x + dc_.TextExtent(text).cx);
        else
            dc_.TextOut(x, y, text);
    }

    void Symbol(uint32_t code, int32_t x, int32_t y)
    {
        if (!measuring_)
            w_.DrawLegendSymbol(dc_, code, x, y, U_);
    }

    void AccessorySymbol(int32_t symbol, int32_t x, int32_t y)
    {
        if (!measuring_)
            w_.DrawAccessorySymbol(dc_, symbol, x, y, U_);
    }

    void DrawRockRows()
    {
        int32_t x = x0_;
        for (const Swatch& swatch : kSwatches) {
            // Rows are two row heights apart, one for the box and one for the caption above it:
            // with R = 12, row 3 starts 48 pixels below the origin. PaintLithologyLegend selects
            // baseline alignment, so a label at y stands on the box's top edge.
            const int32_t y = y0_ + 2 * R_ * (swatch.row - 1);
            x = swatch.stepUnits == 0 ? x0_ : x + swatch.stepUnits * U_;
            const bool coal = swatch.fill == LegendFill::Coal;
            SelectFill(FillColour(swatch.fill), coal);
            dc_.SetPen(OutlinePen(swatch));
            Box(x, y, R_);
            // The outline pen is for the box only; the entry pen has to be back before the symbol
            // is drawn, or the symbol would be handed a canvas with the fill's own colour as its
            // pen.
            dc_.SetPen(entryPen_);
            Label(swatch.label, x + swatch.labelDx.Of(U_), y + swatch.labelDy);
            if (swatch.symbol != 0)
                Symbol(swatch.symbol, x + swatch.symbolDx.Of(U_), y + swatch.symbolDy);
            // What follows coal on a black-and-white image must not stay black.
            if (coal)
                dc_.SetBrush(gfx::Brush::Solid(gfx::kWhite));
        }
    }

    void DrawCustomRow()
    {
        const int32_t y = y0_ + 8 * R_;
        int32_t x = x0_;
        int32_t widened = 0;
        for (int k = 1; k <= colour_item::kCustomLithologyCount; ++k) {
            // Each step is halved and truncated on its own, so an odd unit loses half a pixel at
            // every 9: with U = 9 the steps are 40 and 45 pixels.
            if (k > 1)
                x += kCustomStepHalfUnits[static_cast<std::size_t>(k - 2)] * U_ / 2;
            // The extra room is kept apart from the nominal position and adds up along the row.
            // With U = 10 and washes on items 1 and 2, item 3 has a nominal offset of 95 and is
            // drawn at 135.
            const int32_t at = x + widened;
            const COLORITEM& item = w_.colourTable[colour_item::kCustomLithology1 + k - 1];
            SelectFill(item.colour);
            dc_.SetPen(entryPen_);
            Box(at, y, R_);
            if (DrawCustomMarks(item, k, at, y) && WashWidens(k))
                widened += 2 * U_;
        }
    }

    // The symbol and caption of custom lithology k; true when it drew the wash with plus signs.
    bool DrawCustomMarks(const COLORITEM& item, int k, int32_t x, int32_t y)
    {
        const std::string label(FixedText(item.lithologyLabel));
        const int32_t symbol = item.lithologySymbol;
        // The tests run in order of precedence: a symbol number hides the dash flag, which in turn
        // hides the plus and wash flags. With none of them set, the item is shown as shale.
        if (symbol >= 1) {
            AccessorySymbol(symbol, x + U_, y);
            AccessorySymbol(symbol, x + 2 * U_, y);
            Label(label, x, y);
            return false;
        }
        // The heavy-dash flag shares its byte with the text items' transparency flag.
        if (item.textTransparent != 0) {
            Label(label.empty() ? "Clay " + std::to_string(k) : label, x, y);
            Symbol(kClaySymbol, x + U_, y + 2);
            return false;
        }
        // The wash flag counts only together with the plus flag. Without wash, item 1 shows the
        // shale symbol and the others the plus symbol; only the wash case returns true and so can
        // widen the row.
        if (item.plusSymbol != 0) {
            const bool wash = item.washSymbol != 0;
            Symbol(wash ? kWashPlusSymbol : k == 1 ? kShaleSymbol : kPlusSymbol, x + U_, y + 2);
            Label(label, x, y);
            return wash;
        }
        // A no-sample item gets no shale symbol in any position, but only the sixth has its label
        // spelled out as "No Sample"; the others print it as stored.
        const bool noSample = IsNoSample(label);
        Label(k == colour_item::kCustomLithologyCount && noSample ? "No Sample" : label, x, y);
        if (!noSample)
            Symbol(kShaleSymbol, x + U_, y - 2);
        return false;
    }

    void DrawAccessories()
    {
        Label("ACCESSORIES", x0_ + 12 * U_, y0_ + 10 * R_);
        const int32_t y = y0_ + 11 * R_;
        int32_t x = x0_ + 2 * U_;
        for (const LegendAccessory& accessory : kAccessories) {
            // The brush is reset for each box because the custom row leaves its last colour
            // selected, and a red fill below would otherwise carry over to a following box.
            dc_.SetBrush(entryBrush_);
            dc_.SetPen(entryPen_);
            Box(x, y, R_ + 2);
            Label(accessory.label, x, y);
            // Red is selected after the box is drawn, so it reaches the symbol and not the swatch
            // behind it.
            if (accessory.redFill)
                dc_.SetBrush(gfx::Brush::Solid(gfx::kRed));
            // Half rows are multiplied before halving, so the pyrite's 3 with R = 11 gives 16
            // pixels.
            const int32_t dy = accessory.symbolDyHalfRows * R_ / 2 + accessory.symbolDy;
            Symbol(accessory.symbol, x + accessory.symbolDx.Of(U_), y + dy);
            x += 5 * U_;
        }
    }

    LogRenderer& w_;
    gfx::Canvas& dc_;
    int32_t U_, R_;
    gfx::Pen entryPen_;
    gfx::Brush entryBrush_;
    int32_t x0_;
    int32_t y0_;
    bool measuring_;
    int32_t right_;
};

} // namespace

gfx::Font LithologyLegendFont(const LogRenderer& w)
{
    // A 300-dpi image's rows grow more than its units: there the labels follow the unit, as
    // the swatches and their steps do, so that each stays over its own swatch.
    const int32_t height =
        w.Request().ForImage() ? std::min(w.rowHeight, w.charWidth) : w.rowHeight;
    return {"Arial", -height, 0, 0, 400};
}

gfx::Point LithologyLegendOrigin(const LogRenderer& w)
{
    const bool wideImage =
        w.Options().alternateFormat || kWideImageLegendProfiles.Contains(w.View().SiteProfile());
    // The wide placement needs an image, custom tracks and either the alternate format or a listed
    // profile; if one of the three fails, the legend starts five units right of the gas track,
    // three and a half rows down and truncated, so 38 pixels for a row of 11.
    if (w.Request().ForImage() && w.Options().customTracksOn && wideImage)
        return {w.lithologyTrackX + 15 * w.lithCellWidth, 8 * w.rowHeight};
    return {w.gasTrackX + 5 * w.charWidth, static_cast<int32_t>(3.5 * w.rowHeight)};
}

int32_t LithologyLegendWidth(LogRenderer& w, gfx::Canvas& dc)
{
    // Measuring from a zero origin makes the right end equal to the width. The legend font is not
    // selected here, so the caller must have set LithologyLegendFont on the canvas first, or the
    // labels are measured in another size.
    LegendPainter measured(w, dc, {}, LegendPainter::Pass::Measure);
    measured.Draw();
    return measured.Right();
}

int LithoPainter::PaintLithologyLegend(gfx::Canvas& dc)
{
    LogRenderer& w = renderer();
    // Images take their origin from the common placement of the image legends; otherwise
    // LithologyLegendOrigin is called with ForImage false and so ends in its gas track position.
    const gfx::Point origin = w.Request().ForImage() ? PlaceImageLegends(w, dc).lithologyOrigin
                                                     : LithologyLegendOrigin(w);
    // Font, background mode and alignment are saved as they are replaced and put back after
    // drawing; pen and brush are restored by the painter itself.
    const gfx::Font entryFont = dc.SetFont(LithologyLegendFont(w));
    const gfx::BkMode entryMode = dc.SetBkMode(gfx::BkMode::Transparent);
    const gfx::TextAlign entryAlign = dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Baseline});
    LegendPainter(w, dc, origin).Draw();
    dc.SetFont(entryFont);
    dc.SetBkMode(entryMode);
    dc.SetTextAlign(entryAlign);
    return 1;
}
