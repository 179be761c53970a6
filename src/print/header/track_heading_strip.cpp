// The short printed header: a framed strip with the print date, the logging company, the well's
// titles, the track separators and, for most layouts, the track names.
#include <string_view>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/Clock.h"
#include "print/header/PrintedHeader.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

// Draws the short header in one pass: frame, titles and track separators come first, then the site
// profile selects the track names alone, one of two legends that also draw the names, or nothing
// more. Positions come from the window's print layout, which therefore has to be set before the
// drawing object is built; the object works out its rows once and its drawing steps share them.
// Pen, brush, text colour and alignment are state on the canvas, so the order of steps matters and
// each step hands left alignment on to the next.
constexpr ProfileSet kStripTrackNameProfiles{
    {1},        {3, 5},     {9, 13},   {15, 31}, {33},     {34},      {36},  {38, 51},
    {53, 56},   {58, 62},   {64},      {65},     {69, 85}, {87},      {88},  {90},
    {93, 113},  {115, 154}};
constexpr ProfileSet kStripShowLegendProfiles{{2}, {91}, {92}};
constexpr uint16_t kStripScaleLegendProfile = 8;

constexpr gfx::TextAlign kStripLeft{gfx::HAlign::Left, gfx::VAlign::Top};
constexpr gfx::TextAlign kStripCentre{gfx::HAlign::Center, gfx::VAlign::Top};

// The strip's drawing: the window's print layout, the header's objects and the strip's rows.
class TrackHeadingStrip {
public:
    // Members are initialised in declaration order, so the row height must stay declared ahead of
    // top_, and top_ and line_ ahead of firstRow_. With a row height of 10 and topY 100, top_ is
    // 122, line_ is 22 and firstRow_ is 122 + 33 = 155.
    TrackHeadingStrip(LogWindow& w, gfx::Canvas& dc, const PrintedHeader& header, int32_t topY)
        : w_(w), dc_(dc), header_(header), U_(w.printRowHeight), W_(w.printWidthUnit),
          top_(topY + Trunc(2.2 * U_)), line_(Trunc(2.2 * U_)), firstRow_(Trunc(top_ + 1.5 * line_)),
          rateRight_(w.printRateTrackX + w.rateColumnCount * w.printRateUnitWidth)
    {
    }

    void Draw()
    {
        dc_.SetTextAlign(kStripLeft);
        dc_.SetPen(header_.pens.heavy);
        // The frame is ten row heights tall, from the same two edges that Upright uses; change one
        // without the other and the separators no longer meet the frame.
        dc_.Rectangle({w_.printLeftMargin + 2, top_ + 2 * U_, w_.printLogWidth + W_, top_ + 12 * U_});
        dc_.SetPen(header_.pens.medium);
        DrawTitles();
        DrawSeparators();
        const uint16_t profile = w_.siteProfile;
        if (kStripTrackNameProfiles.Contains(profile)) {
            DrawTrackNames(firstRow_, rateRight_);
        } else if (kStripShowLegendProfiles.Contains(profile)) {
            DrawShowColumnLegend();
        } else if (profile == kStripScaleLegendProfile) {
            DrawScaleLegend();
        }
    }

private:
    // Rows 1 to 3 each go 0.6 of a line further down and are truncated at each step; row 4 is a
    // full line below row 3 because the loop stops at three. With firstRow_ 155 and line_ 22 the
    // rows are 155, 168, 181, 194 and 216.
    int32_t Row(int index) const
    {
        int32_t row = firstRow_;
        for (int i = 0; i < index && i < 3; ++i)
            row = Trunc(row + 0.6 * line_);
        return index == 4 ? row + line_ : row;
    }
    int32_t LithologyLeft() const { return w_.printLithologyTrackX; }
    // Every print chain starts the HD/CA column where the lithology track ends.
    int32_t LithologyRight() const { return w_.printHdcaTrackX; }
    // Scale modes 1 and 2 need only the switch, other modes also need the coarse descriptions. The
    // separator and the heading both ask here, so they appear or vanish together.
    bool DescriptionsShown() const
    {
        return w_.SwitchOn(LogPainter::kSwitchDescriptions) &&
               (w_.Request().scaleMode == 1 || w_.Request().scaleMode == 2 || w_.printCoarseDescriptions);
    }

    void Text(int32_t x, int32_t y, std::string_view text, const gfx::Font& font)
    {
        dc_.SetFont(font);
        dc_.TextOut(x, y, text);
    }
    // Draws with the pen that is current, so Draw selects the medium pen before the separators.
    void Upright(int32_t x)
    {
        dc_.MoveTo(x, top_ + 2 * U_);
        dc_.LineTo(x, top_ + 12 * U_);
    }
    void Box(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        dc_.Rectangle({left, top, right, bottom});
    }

    void DrawTitles()
    {
        const sys::SystemTime now = sys::LocalTime();
        const gfx::Font& font = header_.fonts.heading;
        // The date goes two row heights above the strip's text line, just under topY. The month is
        // not padded; the day and the year less 2000 take two digits.
        Text(2 * W_, top_ - 2 * U_,
             FormatText("%d-%02d-%02d", now.month, now.day, static_cast<int>(now.year) - 2000), font);
        Text(2 * W_, top_, w_.installationCompanyName, font);
        // Centred for the company name only; the well name after it is placed by its left edge.
        dc_.SetTextAlign(kStripCentre);
        Text((w_.printLogWidth + W_) / 2, top_, FixedText(header_.well.company), font);
        dc_.SetTextAlign(kStripLeft);
        Text(80 * W_, top_, FixedText(header_.well.wellName), font);
    }

    void DrawSeparators()
    {
        Upright(rateRight_);
        if (w_.SwitchOn(LogPainter::kSwitchLithology))
            Upright(LithologyLeft());
        if (w_.SwitchOn(LogPainter::kSwitchShows)) {
            // The shows switch brings two separators, one at each edge of the column between the
            // lithology and cut tracks.
            Upright(LithologyRight());
            Upright(w_.printCutTrackX);
        }
        // The alternate format moves this separator one width unit to the left of the description
        // track's x; the heading keeps its place.
        if (DescriptionsShown())
            Upright(w_.Options().alternateFormat ? w_.printDescriptionX - W_
                                                 : w_.printDescriptionX);
        if (w_.SwitchOn(LogPainter::kSwitchGas))
            Upright(w_.printGasTrackX);
    }

    // The track names on row y and the rate unit a line below, the rate's centred on rateX.
    void DrawTrackNames(int32_t y, int32_t rateX)
    {
        const gfx::Font& font = header_.fonts.heading;
        const gfx::Color rateColour = w_.colourTable[colour_item::kRates].colour;
        dc_.SetTextAlign(kStripCentre);
        // SetTextColor hands back the colour it replaces, which is kept so that the names after
        // the rate's are drawn in the caller's colour.
        gfx::Color entryColour = dc_.SetTextColor(rateColour);
        Text(rateX, y, "Drilling Rate", font);
        dc_.SetTextColor(entryColour);
        if (w_.SwitchOn(LogPainter::kSwitchLithology))
            Text((LithologyLeft() + LithologyRight()) / 2, y, "Lithology", font);
        if (DescriptionsShown())
            Text(w_.printDescriptionX + w_.printDescriptionUnits * W_ / 2, y,
                 "Descriptions/Remarks", font);
        if (w_.SwitchOn(LogPainter::kSwitchGas))
            Text(w_.printGasTrackX + w_.printGasCellCount * w_.printGasUnitWidth / 2, y,
                 "Total Gas/Chromatograph", font);
        entryColour = dc_.SetTextColor(rateColour);
        // The unit follows the request's rate setting and takes the rate colour again, in the
        // smaller role's own unit font.
        Text(rateX, y + line_, w_.Request().rateFeetPerHour ? "FT/HR" : "MIN/FT", header_.fonts.unit);
        dc_.SetTextColor(entryColour);
        // Both legends go on drawing after this call with x positions meant as left edges, so the
        // alignment has to be left again here.
        dc_.SetTextAlign(kStripLeft);
    }

    // Site profiles 2, 91 and 92: the show columns' letters and the intensity key left of the
    // lithology track, the track names over the rate track's middle.
    void DrawShowColumnLegend()
    {
        const gfx::Font& label = header_.fonts.label;
        const gfx::Font& unit = header_.fonts.unit;
        const int32_t xr = rateRight_;
        const int32_t xll = LithologyLeft();
        const int32_t xlr = LithologyRight();
        const int32_t xc = w_.printCutTrackX;
        const int32_t d = Row(0), d1 = Row(1), d2 = Row(2), d3 = Row(3), d4 = Row(4);
        // Offsets are fractions of a width unit from a track edge, and the sum is truncated: base
        // 300 with -0.75 units of 10 gives 292.
        const auto at = [&](int32_t base, double units) { return Trunc(base + units * W_); };
        Text(at(xr, 1.9), d, "Vis", label);
        Text(at(xlr, 0.8), d, "%", label);
        Text(at(xr, 1.9), d1, "Por", label);
        Text(at(xlr, 0.8), d1, "Oil", label);
        Text(at(xc, 0.2), d1, "Cut", label);
        Text(at(xlr, 0.8), d2, "Flu", label);
        Text(at(xlr, 0.8), d3, "Tr/", label);
        Text(at(xc, 0.25), d3, "Tr/", label);
        // Row 4 lies one line below row 3, so the rate unit that DrawTrackNames adds lands on row
        // 4, level with the legend's letters.
        DrawTrackNames(d3, (w_.printLeftMargin + xr) / 2);

        // Box fills with the current brush, so black makes the intensity boxes solid; it goes back
        // to white at the end.
        dc_.SetBrush(gfx::Brush::Solid(gfx::kBlack));
        // Each box starts where the one above ends, 0.4 of a line lower. With row 4 at 216 and
        // line_ 22, the edges are 224, 232 and 240. The boxes share their right edge at the
        // lithology track and grow leftwards by 0.75 of a width unit each.
        const int32_t e1 = Trunc(d4 + 0.4 * line_);
        Text(at(xll, -1.9), Trunc(d4 - 0.5 * U_), "p", unit);
        Box(at(xll, -0.75), d4, xll, e1);
        Text(at(xlr, 0.1), d4, "p  f  g", label);
        Text(at(xc, 0.1), d4, "p f g", label);
        const int32_t e2 = Trunc(e1 + 0.4 * line_);
        Text(at(xll, -2.5), Trunc(e1 - 0.4 * U_), "f", unit);
        Box(at(xll, -1.5), e1, xll, e2);
        const int32_t e3 = Trunc(e2 + 0.4 * line_);
        Text(at(xll, -3.1), Trunc(e2 - 0.5 * U_), "g", unit);
        Box(at(xll, -2.25), e2, xll, e3);
        Line(xlr, e2 - 1, xlr + 3 * W_, e2 - 1);
        // The upright and the slanted stroke start from the same point; the 5 is a fixed offset
        // that does not scale with the row height.
        Line(xlr + W_, e2 + U_ - 5, xlr + W_, e2);
        Line(xlr + W_, e2 + U_ - 5, xlr + 2 * W_, e2);
        Box(xlr + 2 * W_, e2, xc, e3);
        dc_.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    }

    // Site profile 8: the show columns' letters and the scale marks beside the lithology track.
    void DrawScaleLegend()
    {
        const gfx::Font& label = header_.fonts.label;
        const gfx::Font& unit = header_.fonts.unit;
        const int32_t xll = LithologyLeft();
        const int32_t xlr = LithologyRight();
        const int32_t xc = w_.printCutTrackX;
        const int32_t d = Row(0), d1 = Row(1), d2 = Row(2), d3 = Row(3), d4 = Row(4);
        const auto at = [&](int32_t base, double units) { return Trunc(base + units * W_); };
        // "Vis" and "Por" stand at a fixed 29 width units from the canvas origin, so they do not
        // follow a track that moves.
        Text(29 * W_, d, "Vis", label);
        Text(at(xlr, 1.5), d, "%", label);
        Text(29 * W_, d1, "Por", label);
        Text(at(xlr, 1.4), d1, "Oil", label);
        Text(at(xc, 0.6), d1, "Cut", label);
        Text(at(xlr, 1.4), d2, "Flu", label);
        DrawTrackNames(d3, rateRight_);
        Text(xll - 2 * W_, Trunc(d4 - 0.5 * U_), "1", unit);
        Text(at(xlr, 0.2), d4, "0-100%", label);
        Text(at(xc, 0.6), d4, "to", label);
        // The same height as the "f" mark in the other legend: with row 4 at 216, line_ 22 and row
        // height 10, it is 224 - 4 = 220.
        Text(xll - 3 * W_, Trunc(Trunc(d4 + 0.4 * line_) - 0.4 * U_), "10", unit);
    }

    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        dc_.MoveTo(x0, y0);
        dc_.LineTo(x1, y1);
    }

    LogWindow& w_;
    gfx::Canvas& dc_;
    const PrintedHeader& header_;
    // Row height and width unit, copied from the window at construction; a later change of its
    // print layout does not reach this object.
    int32_t U_, W_;
    int32_t top_;                         // A: the strip's text line; the frame starts 2U lower
    int32_t line_;                        // one line step
    int32_t firstRow_;                    // d: the first row of headings
    // Right edge of the rate track: its left x plus the width of its rate columns.
    int32_t rateRight_;
};

} // namespace

// Takes over the header and frees it on return. The result is 1 whether or not there was a header
// to draw.
int PrintHost::DrawTrackHeadings(gfx::Canvas& dc, int32_t topY,
                                 std::unique_ptr<PrintedHeader> header)
{
    if (!header)
        return 1;
    // The strip changes pen, font, brush and alignment; Save and Restore keep those changes from
    // the caller's later drawing.
    dc.Save();
    TrackHeadingStrip(win(), dc, *header, topY).Draw();
    dc.Restore();
    return 1;
}
