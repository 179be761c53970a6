// The second header style's framed block of track titles, printed once above the first log rows.
#include <string_view>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "print/header/PrintedHeader.h"
#include "print/header/SecondStyleUnits.h"
#include "wellfile/settings/WELLHEADER.h"

namespace second_style {
namespace {

// Prints one framed block of track titles, starting a row below the given y. The constructor takes
// the units, the height and the choice of column groups from the window; Draw then lays the frame,
// the separators and the titles in that order. Column positions come from the window's printed
// track fields, so the print layout must be in place before the call. A group that is off loses
// both its separators and its titles.
constexpr int32_t kCustomTitleRows = 17;
constexpr int32_t kContinuousTitleRows = 10;
constexpr int32_t kTitleRows = 8;
constexpr uint16_t kDoubleSizeHeaderProfile = 25;

// Which column groups the block titles.
struct TitleGroups {
    // Groups start on, and Groups() is the one place that turns them off.
    bool rate = true;
    bool lithology = true;
    bool shows = true;
    bool descriptions = true;
    bool gas = true;
};

class TrackTitles {
public:
    // The fonts follow the shrunk unit Wn_ while the pens follow the full W_. Wn_ must stay
    // declared before fonts_, and U_ before t_ and y0_, since members are initialised in declared
    // order.
    TrackTitles(LogWindow& w, gfx::Canvas& dc, int32_t topY)
        : w_(w), dc_(dc), U_(w.printRowHeight), W_(w.printWidthUnit),
          Wn_(ShrunkWidthUnit(w, true)), t_(Trunc(2.2 * U_)), y0_(topY + U_),
          pens_(MakeHeaderPens(W_)), fonts_(MakeSecondStyleFonts(Wn_)), groups_(Groups(w))
    {
        // Custom tracks win over the large page: for U_ 20 the block is 340 pixels high with them,
        // 200 on a large page and 160 otherwise.
        rows_ = w.Options().customTracksOn ? kCustomTitleRows
                : w.largePrintPage         ? kContinuousTitleRows
                                           : kTitleRows;
        rateRight_ = w.printRateTrackX + w.rateColumnCount * w.printRateUnitWidth;
    }

    void Draw()
    {
        int32_t right = w_.printLogWidth;
        if (w_.halfScalePrint)
            right += (U_ < 16 ? 20 : 22) * Wn_;
        // The title methods work out column centres for x, which suits centred text only.
        dc_.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
        dc_.SetPen(pens_.heavy);
        dc_.Rectangle({w_.printLeftMargin + 2, y0_, Trunc(right + 0.5 * W_), Bottom()});
        // The separators set no pen, so they must be drawn while the heavy one is still selected.
        DrawSeparators();
        dc_.SetPen(pens_.medium);
        DrawHdcaTitle();
        DrawTitles();
    }

private:
    static TitleGroups Groups(const LogWindow& w)
    {
        TitleGroups g;
        const bool layoutLoaded = w.screenCustomData && w.screenCustomData->trackCount > 0;
        // The switches count only with custom tracks on and a layout that has tracks; otherwise
        // they are ignored here and the groups stay on.
        if (layoutLoaded && w.Options().customTracksOn) {
            g.rate = w.SwitchOn(LogPainter::kSwitchRop);
            g.lithology = w.SwitchOn(LogPainter::kSwitchLithology);
            g.shows = w.SwitchOn(LogPainter::kSwitchShows);
            g.descriptions = w.SwitchOn(LogPainter::kSwitchDescriptions);
            g.gas = w.SwitchOn(LogPainter::kSwitchGas);
        }
        if (w.siteProfile == kDoubleSizeHeaderProfile && w.openedSettings.profile25Variant != 0)
            g.gas = false;
        return g;
    }

    int32_t Bottom() const { return y0_ + rows_ * U_; }
    bool FineScale() const { return w_.Request().scaleMode == 1 || w_.Request().scaleMode == 2; }
    // Other scales can still title the descriptions through the coarse option, but their separator
    // is drawn at the fine scales only.
    bool DescriptionTitled() const { return FineScale() || w_.printCoarseDescriptions; }
    bool HdcaShown() const
    {
        return w_.SwitchOn(LogPainter::kSwitchCalcimeterHardness) && w_.printHdcaTrackX > 0 &&
               w_.hdcaColumnCount > 0;
    }
    int32_t ShowColumnCentre(int32_t left, int32_t columns) const
    {
        // Multiplying before halving keeps the odd pixel: 3 columns of 15 give 22, where halving
        // the width first would give 21.
        return left + columns * w_.printShowCellWidth / 2;
    }
    int32_t FluCentre() const { return ShowColumnCentre(w_.printFluTrackX, w_.fluColumnCount); }
    int32_t CutCentre() const { return ShowColumnCentre(w_.printCutTrackX, w_.cutColumnCount); }
    int32_t RateCentre() const { return (w_.printRateTrackX + rateRight_) / 2; }
    // The HD/CA track's left edge serves as the lithology column's right edge, so it is read even
    // when the HD/CA column is not shown.
    int32_t LithologyCentre() const { return (w_.printLithologyTrackX + w_.printHdcaTrackX) / 2; }
    int32_t DescriptionCentre() const
    {
        return w_.printDescriptionX + w_.printDescriptionUnits * W_ / 2;
    }
    int32_t GasCentre() const
    {
        return w_.printGasTrackX + w_.printGasCellCount * w_.printGasUnitWidth / 2;
    }

    void Upright(int32_t x)
    {
        dc_.MoveTo(x, y0_);
        dc_.LineTo(x, Bottom());
    }

    void DrawSeparators()
    {
        if (groups_.rate) {
            Upright(w_.printLeftMargin);
            Upright(rateRight_);
        }
        if (groups_.lithology)
            Upright(w_.printLithologyTrackX);
        if (groups_.shows) {
            if (HdcaShown())
                Upright(w_.printHdcaTrackX);
            // A track x of zero or less gets no line.
            if (w_.printFluTrackX > 0)
                Upright(w_.printFluTrackX);
            if (w_.printCutTrackX > 0)
                Upright(w_.printCutTrackX);
        }
        // For Wn_ 18 the line stands 3 pixels right of the description x; the alternate format
        // then moves it left by a whole W_.
        if (groups_.descriptions && FineScale())
            Upright(w_.printDescriptionX + Trunc(0.2 * Wn_) -
                    (w_.Options().alternateFormat ? W_ : 0));
        if (groups_.gas)
            Upright(w_.printGasTrackX);
    }

    void Text(int32_t x, int32_t y, std::string_view text, const gfx::Font& font)
    {
        (void)w_.DrawHeaderText(dc_, text, font, x, y, false, 0);
    }

    // The HD/CA column's title, one letter a row down its centre.
    void DrawHdcaTitle()
    {
        if (!groups_.shows || !HdcaShown())
            return;
        const bool hardness = w_.wellSettings.hardnessLabel != 0;
        const std::string_view letters = hardness ? "HARD" : "%CACO3";
        const int32_t x = ShowColumnCentre(w_.printHdcaTrackX, w_.hdcaColumnCount);
        // HARD has two letters fewer, so it starts one step lower and ends one step higher. With
        // t_ 44 a step is 26 pixels: HARD runs from y0_ + 26 to y0_ + 104, %CACO3 from y0_ to y0_
        // + 130.
        int32_t y = hardness ? Trunc(y0_ + 0.6 * t_) : y0_;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (i > 0)
                y = Trunc(y + 0.6 * t_);
            Text(x, y, letters.substr(i, 1), fonts_.small);
        }
    }

    void DrawTitles()
    {
        int32_t r[5];
        // Five text rows shared by all the titles: for U_ 20 and t_ 44 they lie 10, 36, 62, 88 and
        // 114 pixels below y0_, within even the shortest block.
        r[0] = Trunc(y0_ + 0.5 * U_);
        for (int i = 1; i < 5; ++i)
            r[i] = Trunc(r[i - 1] + 0.6 * t_);
        const int32_t depthX = w_.printDepthTrackX;
        // Half the x of the SLIDE letters, which puts Mech and Data to their left.
        const int32_t mechX = (w_.printRateTrackX + W_) / 2;
        const int32_t gasRight = w_.printGasTrackRight;
        const int32_t f = w_.printFlareUnitWidth;
        const bool descriptions = DescriptionTitled();
        // This flag also governs Poro, Flor, Graphic and Sample, though they stand over other
        // columns. Lithology and Descriptions follow their own flags below.
        if (groups_.rate) {
            for (int i = 0; i < 5; ++i)
                Text(w_.printRateTrackX + W_, r[i], std::string_view("SLIDE").substr(i, 1),
                     fonts_.small);
            Text(depthX, r[2], "Poro", fonts_.tiny);
            Text(FluCentre(), r[2], "Flor", fonts_.tiny);
            Text(mechX, r[3], "Mech", fonts_.small);
            Text(RateCentre(), r[3], "Drilling Rate", fonts_.heading);
            Text(depthX, r[3], "25", fonts_.small);
            Text(LithologyCentre(), r[3], "Graphic", fonts_.heading);
            if (descriptions)
                Text(DescriptionCentre(), r[3], "Sample", fonts_.heading);
            Text(mechX, r[4], "Data", fonts_.small);
            Text(RateCentre(), r[4], "Gamma Ray", fonts_.heading);
        }
        if (groups_.shows) {
            Text(FluCentre(), r[3], "0 -", fonts_.small);
            Text(CutCentre(), r[3], "Cut", fonts_.tiny);
            Text(depthX, r[4], "-0%", fonts_.small);
            Text(FluCentre(), r[4], "100", fonts_.small);
            Text(CutCentre(), r[4], "pfg", fonts_.tiny);
        }
        if (groups_.gas) {
            Text(GasCentre(), r[3], "Hydrocarbon Gases", fonts_.heading);
            Text(GasCentre(), r[4], "1% C1 = 100 units", fonts_.heading);
        }
        if (groups_.lithology)
            Text(LithologyCentre(), r[4], "Lithology", fonts_.heading);
        if (groups_.descriptions && descriptions)
            Text(DescriptionCentre(), r[4], "Descriptions", fonts_.heading);
        // Flare and PSI depend on their switch alone, not on the gas group, though they are placed
        // from the gas track's right edge.
        if (w_.SwitchOn(LogPainter::kSwitchFlare)) {
            Text(gasRight + 5 * f, r[4], "Flare", fonts_.heading);
            Text(gasRight + 15 * f, r[4], "PSI", fonts_.heading);
        }
    }

    LogWindow& w_;
    gfx::Canvas& dc_;
    int32_t U_, W_;
    int32_t Wn_;                          // W': the titles' width unit
    int32_t t_;
    int32_t y0_;
    HeaderPens pens_;
    SecondStyleFonts fonts_;
    TitleGroups groups_;
    int32_t rows_ = kTitleRows;
    int32_t rateRight_ = 0;
};

} // namespace
} // namespace second_style

int PrintHost::DrawSecondStyleTrackTitles(gfx::Canvas& dc, PRINTOPTIONS&, int32_t topY)
{
    LogWindow& w = win();
    WELLHEADER well;
    // The record only decides whether the block prints; none of its fields are used. Without it
    // the method returns 0 and draws nothing.
    if (w.LoadWellHeader(well) == 0) {
        ui::MessageBox("NO HEADER FILE", "ERROR");
        return 0;
    }
    dc.Save();
    second_style::TrackTitles(w, dc, topY).Draw();
    dc.Restore();
    return 1;
}
