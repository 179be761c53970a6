// The printed header's track-heading band: the frame and separators, the layout each site
// profile heads its tracks with, the shared caption, letter and key drawing, the common headings
// and site profile 12's survey caption.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/records/CURVERECORD.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/layout/ItemPenStyle.h"
#include "wellfile/settings/ProfileSet.h"
#include "paint/tracks/GammaFullScales.h"
#include "platform/gfx/Canvas.h"
#include "print/header/HeaderTrackArea.h"
#include "print/header/PrintedHeader.h"
#include "wellfile/records/FormatText.h"

namespace track_area {

namespace {

// Paints the band that names the log's tracks: Draw puts down the frame and separators, then hands
// a first text row to the layout that the site profile selects. The constructor copies track edges
// and cell counts from the window into e_, and the layouts place text from those and from the
// header's units. Later rows are derived from earlier ones, so shifting one moves what follows it.
// Pen, brush, font and alignment live on the canvas and several helpers leave them changed, so the
// order of calls matters. top_ and bottom_ have to be set by Draw before a layout uses them.
constexpr ProfileSet kCommonHeadingProfiles{
    {1},       {3},       {5},       {9},       {10},      {12, 16},  {18},      {19},
    {21, 31},  {33},      {34},      {36},      {38, 51},  {53, 56},  {58, 63},  {65, 77},
    {79, 85},  {87, 104}, {107, 113}, {115, 154}};
constexpr ProfileSet kCaptionsFirstProfiles{{4}, {11}, {17}, {20}, {52}, {64}, {78}};
constexpr uint16_t kProfileTwo = 2;
constexpr uint16_t kSurveyCaptionProfile = 12;
// Besides the separator skipped in Draw, this profile loses the "%" and cut captions and the flu
// mark in DrawCommon, but keeps "Oil", "Flu" and "Tr /".
constexpr uint16_t kNoFluLineProfile = 115;
// DrawCommon writes no flu or cut captions for this profile and leaves out the p, f, g boxes
// beside the lithology track; the "Vis" column stays.
constexpr uint16_t kFluOnlyProfile = 116;
constexpr uint16_t kPfgProfile = 16;
constexpr uint16_t kRedGasHeadingProfile = 25;
constexpr uint16_t kTwoFootAverageProfile = 136;
constexpr uint16_t kNarrowRateNameProfile = 88;
// The survey caption stands this far above the "g" key's row.
constexpr int32_t kSurveyCaptionRise = 25;
constexpr int32_t kWidestCaptionLine = 10;
constexpr int32_t kChromatographPercent = 1;

constexpr gfx::TextAlign kBandCentre{gfx::HAlign::Center, gfx::VAlign::Top};
constexpr gfx::TextAlign kBandLeft{gfx::HAlign::Left, gfx::VAlign::Top};

} // namespace

TrackArea::TrackArea(LogWindow& w, gfx::Canvas& dc, PrintedHeader& header)
    : w_(w), dc_(dc), header_(header), u_(header.units), U_(u_.row), W_(u_.width),
      D_(u_.column), S_(u_.lineStep), L_(u_.left)
{
    // Edges are a snapshot taken at construction, so a window whose tracks move later needs a new
    // TrackArea. The rate track's right edge is computed: a left edge of 100 with 5 columns of 20
    // gives 200.
    e_.rateLeft = w.printRateTrackX;
    e_.rateRight = w.printRateTrackX + w.rateColumnCount * w.printRateUnitWidth;
    e_.por = w.printPorTrackX;
    e_.porCount = w.porColumnCount;
    e_.lith = w.printLithologyTrackX;
    e_.lithCount = w.lithCells;
    e_.hdca = header.hdcaX;
    e_.hdcaCount = w.hdcaColumnCount;
    e_.flu = w.printFluTrackX;
    e_.fluCount = w.fluColumnCount;
    e_.cut = w.printCutTrackX;
    e_.cutCount = w.cutColumnCount;
    e_.desc = w.printDescriptionX;
    e_.descCount = w.printDescriptionUnits;
    e_.gas = w.printGasTrackX;
    e_.gasCount = w.printGasCellCount;
    e_.gasCell = w.printGasUnitWidth;
    // The chromatograph part: the second gas track, counted into the gas track's width.
    e_.chrom = w.printGasTrackAltX;
    e_.chromCount = w.printGasExtraCellCount;
    e_.gasRight = w.printGasTrackRight;
    e_.logRight = w.printLogWidth;
    e_.showCell = w.printShowCellWidth;
}

void TrackArea::Draw(int32_t top)
{
    top_ = top;
    // Custom tracks need five more units of depth, because the layouts push their headings down in
    // that mode. bottom_ is kept as a member since the layouts end their own separators on it.
    bottom_ = top + (w_.Options().customTracksOn ? 17 : 12) * U_;
    // Separators start one below the top so that they do not run over the frame's upper line.
    const int32_t below = top + 1;
    dc_.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    dc_.SetPen(header_.pens.heavy);
    dc_.Rectangle({L_ + 2, top, header_.rightX, bottom_ + 12});
    Upright(L_, below, bottom_);
    Upright(e_.rateLeft, below, bottom_);
    Upright(e_.lith, below, bottom_);
    // A track that is absent has a zero position, so the position is tested before a line is
    // drawn; otherwise a stray upright would appear at the page's left edge.
    if (ShowsOn()) {
        if (e_.flu > 0 && e_.fluCount > 0 && w_.siteProfile != kNoFluLineProfile)
            Upright(e_.flu, below, bottom_);
        if (e_.cut > 0)
            Upright(e_.cut, below, bottom_);
        if (e_.hdca > 0 && e_.hdcaCount > 0)
            Upright(e_.hdca, below, bottom_);
    }

    const int32_t y0 = Trunc(top + 0.6 * S_);
    const uint16_t profile = w_.siteProfile;
    // The tests run in this order and the first match wins. A profile that matches none of them
    // keeps just the frame and the separators drawn above.
    if (kCommonHeadingProfiles.Contains(profile))
        DrawCommon(y0);
    else if (kCaptionsFirstProfiles.Contains(profile))
        DrawCaptionsFirst(y0);
    else if (profile == kProfileTwo)
        DrawProfileTwo(y0);
}

void TrackArea::DrawCommon(int32_t y0)
{
    const uint16_t profile = w_.siteProfile;
    const bool custom = w_.Options().customTracksOn;
    const bool percent = PercentShows();
    const bool notFluOnly = profile != kFluOnlyProfile;
    const bool fullShows = !OneOf(profile, {kNoFluLineProfile, kFluOnlyProfile});
    const gfx::Font& label = header_.fonts.label;
    const gfx::Font& heading = header_.fonts.heading;
    const gfx::Font& unitFont = header_.fonts.unit;
    Centre();
    // This shift comes before the q rows are derived, so the whole stack of headings moves down
    // with it.
    if (custom)
        y0 = Trunc(y0 + 2.1 * S_);

    const bool shows = ShowsOn();
    if (shows && e_.hdca > 0 && e_.hdcaCount > 0) {
        // DrawLetters picks no font itself, so the label font has to be selected first.
        dc_.SetFont(label);
        const int32_t x = e_.hdca + e_.hdcaCount * e_.showCell / 2;
        if (w_.wellSettings.hardnessLabel != 0)
            DrawLetters("HARDNESS", x, Trunc(y0 + 0.1 * S_));
        else
            DrawLetters("%CACO3", x, y0);
    }

    const int32_t q1 = y0;
    // Rows are truncated one after another, so the fractions are dropped at each step. With S_ 24
    // and q1 100 the rows are 114, 128 and 142, while a direct 1.8 steps would give 143. Keep the
    // chain if the rows are to stay where they are.
    const int32_t q2 = Trunc(q1 + 0.6 * S_);
    const int32_t q3 = Trunc(q2 + 0.6 * S_);
    const int32_t q4 = Trunc(q3 + 0.6 * S_);
    if (shows) {
        const bool por = e_.por > 0 && e_.porCount > 0;
        const bool flu = e_.flu > 0 && e_.fluCount > 0;
        const bool cut = e_.cut > 0 && e_.cutCount > 0;
        // Track centres are the left edge plus half the cells' total width: an edge of 300 with 3
        // cells of 20 gives 330. The porosity captions then move half a width unit left and the
        // cut captions 10 right.
        const int32_t cP = Trunc(e_.por + e_.porCount * e_.showCell / 2 - 0.5 * W_);
        const int32_t cF = e_.flu + e_.fluCount * e_.showCell / 2;
        const int32_t cC = e_.cut + e_.cutCount * e_.showCell / 2 + 10;
        if (por) {
            // In percent mode "Vis" and its "Tr /" remain but "Por" goes, and the flu column shows
            // "0 - 100" in place of "Tr /".
            Text(cP, q1, "Vis", label);
            if (!percent)
                Text(cP, q2, "Por", label);
            Text(cP, q4, "Tr /", label);
        }
        if (flu) {
            if (!percent && fullShows)
                Text(cF, q1, "%", label);
            if (!percent && notFluOnly)
                Text(cF, q2, "Oil", label);
            if (notFluOnly) {
                Text(cF, q3, "Flu", label);
                Text(cF, q4, percent ? "0 - 100" : "Tr /", label);
            }
        }
        if (cut && !percent && fullShows) {
            Text(cC, q2, "Cut", label);
            Text(cC, q4, "Tr /", label);
        }
    }

    if (RateOn() && profile != kTwoFootAverageProfile)
        DrawDrillingInfo(q4);
    // The caption rows hang off q4, the row of the track names, so the samples follow when that
    // row moves.
    if (RateOn())
        DrawCurveCaptions({q4 - 3 * U_, q4 - U_, q4 - 3 * U_, q4 + 5 * U_, e_.rateLeft + 10,
                           e_.rateLeft + 10, e_.rateLeft, "WOB klb", true});
    if (custom) {
        dc_.SetPen(header_.pens.heavy);
        // With custom tracks the rate track's right edge gets this short line around q4; the
        // full-height one further down is skipped.
        Upright(e_.rateRight, q4 - 10 * U_, q4 + 10 * U_);
    }

    // The track names on q4.
    if (RateOn()) {
        // SetTextColor hands back the colour it replaces, which is put back after the name so that
        // the rate colour does not spread to the other headings.
        const gfx::Color entry = dc_.SetTextColor(RateColour());
        if (profile == kNarrowRateNameProfile && w_.Options().alternateFormat)
            Text((e_.rateLeft + e_.lith) / 2, q4, "Drilling Rate", header_.fonts.caption);
        else
            Text(RateCentre(), q4, "Drilling Rate", heading);
        dc_.SetTextColor(entry);
    }
    // A double-size header prints the lithology name without asking the track switch, one width
    // unit left of centre.
    if (header_.doubleSize)
        Text(e_.lith + e_.lithCount * D_ / 2 - W_, q4, "Lithology", heading);
    else if (On(LogPainter::kSwitchLithology))
        Text(e_.lith + e_.lithCount * D_ / 2, q4, "Lithology", heading);
    if (On(LogPainter::kSwitchDescriptions))
        Text(e_.desc + e_.descCount * D_ / 2 - (header_.doubleSize ? 3 * W_ : 0), q4,
             "Descriptions/Remarks", heading);

    const bool redGas = profile == kRedGasHeadingProfile && w_.PrintInColour();
    if (redGas)
        dc_.SetTextColor(gfx::kRed);
    if (header_.doubleSize) {
        // One heading is centred over both gas parts here, so the chromatograph cells count
        // towards the width. The percent branch below centres a separate heading over each part.
        Text(e_.gas + (e_.gasCount + e_.chromCount) * e_.gasCell / 2, q4, "Total Gas", heading);
    } else if (On(LogPainter::kSwitchGas)) {
        if (percent) {
            const int32_t x = e_.gas + e_.gasCount * e_.gasCell / 2;
            Text(x, q4 - 2 * U_, "Total Gas", heading);
            Text(x, q4, " Units ", heading);
            Text(x, q4 + 2 * U_, "50 Units = 1.0 %", heading);
            const int32_t xk = e_.chrom + e_.chromCount * e_.gasCell / 2;
            Text(xk, q4 - 2 * U_, "Gas Chromatography", heading);
            Text(xk, q4, "%Gas in extracted Sample", label);
        } else {
            DrawGasLegend(label, e_.gas + 10 * D_, Trunc(q4 - 2.9 * U_));
        }
    }
    if (redGas)
        dc_.SetTextColor(gfx::kBlack);
    DrawH2s(q4);

    // The rate unit on q5.
    const int32_t q5 = q4 + S_;
    if (RateOn()) {
        // Feet per hour takes precedence over the averages. The average wording needs scale mode 3
        // without one-foot rates on the one-inch log: rows that are not five-foot ones read 10 FT,
        // and otherwise profile 136 reads 2 FT and the rest 5 FT.
        const char* rateUnit = "MIN/FT";
        if (w_.Request().rateFeetPerHour)
            rateUnit = "FT/HR";
        else if (w_.Request().scaleMode == 3 && !w_.printOneFootRatesOnOneInch)
            rateUnit = !w_.FiveFootRateRows()                 ? "AVG MIN/10 FT"
                       : profile == kTwoFootAverageProfile ? "AVG MIN/2 FT"
                                                           : "AVG MIN/5 FT";
        const gfx::Color entry = dc_.SetTextColor(RateColour());
        Text(RateCentre(), q5, rateUnit, unitFont);
        dc_.SetTextColor(entry);
    }

    // The show intensity key.
    const int32_t q6 = q5 + (custom ? Trunc(1.2 * S_) : S_);
    // The three key rows p, f and g start at q6, e1 and e2. They are worked out even when no key
    // is drawn, because the survey caption is placed from e2.
    const int32_t e1 = Trunc(q6 + 0.4 * S_);
    const int32_t e2 = Trunc(e1 + 0.4 * S_);
    if (profile == kPfgProfile) {
        Left();
        if (shows && e_.cut > 0)
            Text(Trunc(e_.cut + 0.2 * D_), q5, "pfg", label);
        if (e_.por > 0 && e_.porCount > 0)
            Text(e_.por, Trunc(q5 + 0.4 * S_), "pfg", label);
    } else if (shows) {
        // Rectangle fills with the current brush, so black makes the key's boxes solid; white is
        // put back afterwards. The boxes end at the lithology edge and widen row by row: with D_
        // 20 they are 15, 30 and 45 wide.
        dc_.SetBrush(gfx::Brush::Solid(gfx::kBlack));
        const int32_t xl = e_.lith;
        if (e_.por > 0 && e_.porCount > 0 && notFluOnly) {
            Text(Trunc(xl - 0.7 * D_), Trunc(q6 - 1.3 * U_), "p", unitFont);
            dc_.Rectangle({Trunc(xl - 0.75 * D_), q6, xl, Trunc(q6 + 0.4 * S_)});
            Text(Trunc(xl - 1.4 * D_), Trunc(e1 - 1.1 * U_), "f", unitFont);
            dc_.Rectangle({Trunc(xl - 1.5 * D_), e1, xl, Trunc(e1 + 0.4 * S_)});
            Text(Trunc(xl - 2.1 * D_), Trunc(e2 - 1.2 * U_), "g", unitFont);
            dc_.Rectangle({Trunc(xl - 2.25 * D_), e2, xl, Trunc(e2 + 0.3 * S_)});
        }
        if (e_.flu > 0 && e_.fluCount > 0 && !percent && fullShows) {
            Text(Trunc(e_.flu + 0.4 * D_ * e_.fluCount), q6, "p f g", label);
            Text(e_.cut + e_.cutCount * D_ / 2, q6, "pfg", label);
            Left();
            DrawFluMark(e2, D_, Trunc(0.7 * U_), Trunc(0.8 * U_), e_.flu + 3 * D_,
                        Trunc(e2 + 0.3 * S_));
        }
        dc_.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    }

    // DrawGasLegend may have left the fine pen selected, so the heavy one is chosen again before
    // the separators.
    dc_.SetPen(header_.pens.heavy);
    const int32_t below = top_ + 1;
    if (!custom)
        Upright(e_.rateRight, below, bottom_);
    if (On(LogPainter::kSwitchGas))
        Upright(e_.gas, below, bottom_);
    if (On(LogPainter::kSwitchDescriptions)) {
        // The line normally stands a tenth of a unit inside the track. In the alternate format it
        // sits on the edge itself for custom tracks or profile 136, and otherwise moves left: with
        // W_ 10, by 9.
        int32_t x = Trunc(e_.desc + 0.1 * U_);
        if (w_.Options().alternateFormat)
            x = custom || profile == kTwoFootAverageProfile ? e_.desc : e_.desc - Trunc(0.9 * W_);
        Upright(x, below, bottom_);
    }
    if (profile == kSurveyCaptionProfile)
        DrawSurveyCaption(e2);
}

// Runs last in DrawCommon because it switches the canvas to left alignment and does not switch
// back.
void TrackArea::DrawSurveyCaption(int32_t gKeyRow)
{
    // The settings byte the setup clears to keep the caption is the alternate survey position.
    if (!w_.surveyTextOn || w_.wellSettings.alternateSurveyPosition != 0)
        return;
    Left();
    Text(e_.desc + W_, gKeyRow - kSurveyCaptionRise, "TVD         AZM     INCL     VS",
         header_.fonts.unit);
}

void TrackArea::DrawCurveCaptions(const CaptionRows& rows)
{
    const ColourTable& table = w_.colourTable;
    const auto& pens = w_.printPens;
    // Gamma and XRF gamma share this full scale. The string has to outlive the DrawCaption calls,
    // which receive a pointer into it.
    const std::string gammaMaximum = FormatText("%d", GammaFullScale(w_.rtGammaScaleCode));
    const bool gamma = On(LogPainter::kSwitchRealTimeGamma);
    if (On(LogPainter::kSwitchWob))
        DrawCaption({rows.wob, rows.wobX, "0", rows.wobName, "100", pens[LogPainter::kPrintWobPen],
                     table[colour_item::kWob].colour, colour_item::kWob});
    if (gamma)
        DrawCaption({rows.gamma, rows.gammaX, "0", "GAMMA API", gammaMaximum.c_str(),
                     pens[8], table[colour_item::kGamma].colour, colour_item::kGamma});
    // The XRF caption also depends on the gamma switch. Its pen comes from the notes entry of the
    // colour table, while the gamma entry still decides the sample's shape and thickness.
    if (rows.withXrf && gamma && On(curve_value::kSpare)) {
        const COLORITEM& notes = table[colour_item::kNotes];
        const gfx::Pen xrfPen{PenStyleOf(notes.style), w_.printItemWidths[1], notes.colour};
        DrawCaption({rows.xrf, rows.xrfX, "0", "XRF GAMMA API", gammaMaximum.c_str(), xrfPen,
                     gfx::kRed, colour_item::kGamma});
    }
    // A null name leaves the middle empty, so this caption shows just the scale, running from 450
    // at the left to 0 at the right.
    if (w_.prefixedNamesPreset)
        DrawCaption({rows.rateScale, e_.rateLeft + 10, "450", nullptr, "0",
                     pens[LogPainter::kPrintRatePen], table[colour_item::kRates].colour,
                     colour_item::kRates});
}

// Draws a line sample with the scale's ends and the curve's name above it, then restores the
// alignment, pen and colour it found. The font is not chosen here: the text and its measured width
// use the one the caller left selected.
void TrackArea::DrawCaption(const CurveCaption& caption)
{
    const gfx::TextAlign entryAlign = dc_.SetTextAlign(kBandLeft);
    const gfx::Pen entryPen = dc_.SetPen(caption.pen);
    const gfx::Color entryColour = dc_.SetTextColor(caption.textColour);
    const COLORITEM& item = w_.colourTable[caption.lineItem];
    const int32_t x2 = e_.rateRight;
    if (item.style != 0) {
        // The width comes from the colour file: a damaged one draws a bounded sample.
        const int32_t lines = std::clamp(item.width, 0, kWidestCaptionLine) + 2;
        for (int32_t k = 0; k < lines; ++k) {
            dc_.MoveTo(caption.x1, caption.y + k);
            dc_.LineTo(x2, caption.y + k);
        }
    } else {
        // Style 0 gets a single line, half a unit higher and stopping 10 short of the track's
        // right edge.
        const int32_t y = Trunc(caption.y - 0.5 * U_);
        dc_.MoveTo(caption.x1, y);
        dc_.LineTo(x2 - 10, y);
    }
    const int32_t textY = caption.y - 2 * U_;
    dc_.TextOut(caption.x1, textY, caption.minimum);
    if (caption.name != nullptr) {
        dc_.SetTextAlign(kBandCentre);
        dc_.TextOut(RateCentre(), textY, caption.name);
        dc_.SetTextAlign(kBandLeft);
    }
    // The maximum starts two units left of the track's right edge; one wider than that moves
    // left so that it ends half a unit inside, clear of the edge's line.
    const int32_t maximumWidth = dc_.TextExtent(caption.maximum).cx;
    dc_.TextOut(StartInside(x2 - 2 * W_, maximumWidth + W_ / 2, caption.x1, x2), textY,
                caption.maximum);
    dc_.SetTextColor(entryColour);
    dc_.SetPen(entryPen);
    dc_.SetTextAlign(entryAlign);
}

// Stacks the letters downwards in the current font and alignment. The row is truncated after each
// letter, so with S_ 24 the letters are 14 apart, not 14.4.
void TrackArea::DrawLetters(std::string_view letters, int32_t x, int32_t y)
{
    for (const char letter : letters) {
        dc_.TextOut(x, y, std::string_view(&letter, 1));
        y = Trunc(y + 0.6 * S_);
    }
}

void TrackArea::DrawDrillingInfo(int32_t y)
{
    // The words stand left of the rate track, so they are dropped when that strip is no wider than
    // two width units.
    if (2 * W_ >= e_.rateLeft)
        return;
    // The middle of the strip, moved one width unit right if the band has a left margin: a rate
    // edge of 100 with W_ 10 gives 60, or 50 without the margin. The caller must have centred
    // alignment on.
    const int32_t x = e_.rateLeft / 2 + (L_ > 0 ? W_ : 0);
    Text(x, y, "Drilling ", header_.fonts.heading);
    Text(x, y + S_, "Info ", header_.fonts.heading);
}

// Draws three cells under one rule: an upright stroke, a slope and a box. With the flu edge at 100
// and a unit of 20 the rule runs from 100 to 160, the stroke is at 120, the slope rises from 120
// to 140 and the box starts at 140. The caller selects the brush that fills the box.
void TrackArea::DrawFluMark(int32_t m, int32_t unit, int32_t strokeDrop, int32_t slopeDrop,
                            int32_t boxRight, int32_t boxBottom)
{
    const int32_t xf = e_.flu;
    dc_.MoveTo(xf, m - 1);
    dc_.LineTo(xf + 3 * unit, m - 1);
    dc_.MoveTo(xf + unit, m + strokeDrop);
    dc_.LineTo(xf + unit, m);
    dc_.MoveTo(xf + unit, m + slopeDrop);
    dc_.LineTo(xf + 2 * unit, m);
    dc_.Rectangle({xf + 2 * unit, m, boxRight, boxBottom});
}

void TrackArea::DrawGasLegend(const gfx::Font& font, int32_t x, int32_t y)
{
    const gfx::Font entryFont = dc_.SetFont(font);
    w_.DrawGasCurveLegend(dc_, x, y, D_, Trunc(0.75 * S_));
    dc_.SetFont(entryFont);
    // The fine pen stays selected on return, so a caller that draws separators next has to choose
    // its own pen.
    dc_.SetPen(header_.pens.fine);
}

void TrackArea::DrawH2s(int32_t y)
{
    if (!w_.screenCustomData || !header_.h2s)
        return;
    // Centred between the gas track's right edge and the log's: edges of 900 and 1000 give 950.
    Text(e_.gasRight + (e_.logRight - e_.gasRight) / 2, y, " H2S ", header_.fonts.heading);
}

// The font stays selected after the call, and later direct TextOut calls depend on that.
void TrackArea::Text(int32_t x, int32_t y, std::string_view text, const gfx::Font& font)
{
    dc_.SetFont(font);
    dc_.TextOut(x, y, text);
}

void TrackArea::Upright(int32_t x, int32_t y0, int32_t y1)
{
    dc_.MoveTo(x, y0);
    dc_.LineTo(x, y1);
}

void TrackArea::Centre()
{
    dc_.SetTextAlign(kBandCentre);
}

void TrackArea::Left()
{
    dc_.SetTextAlign(kBandLeft);
}

gfx::Color TrackArea::RateColour() const
{
    return w_.colourTable[colour_item::kRates].colour;
}

bool TrackArea::On(int trackSwitch) const
{
    return w_.SwitchOn(trackSwitch);
}

bool TrackArea::ShowsOn() const
{
    return On(LogPainter::kSwitchShows);
}

bool TrackArea::RateOn() const
{
    return On(LogPainter::kSwitchRop);
}

// Shows in percent go with the chromatograph gases in percent of the sample.
bool TrackArea::PercentShows() const
{
    return w_.wellSettings.chromatographPercent == kChromatographPercent;
}

} // namespace track_area

void PrintHost::DrawHeaderTrackArea(gfx::Canvas& dc, PrintedHeader& header, int32_t top)
{
    // A fresh object for each call reads the track edges as they are at that moment.
    track_area::TrackArea(win(), dc, header).Draw(top);
}
