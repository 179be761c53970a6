// What a composed log image adds to the heading: the well header in three columns, the track
// titles under it and the gamma scale.
#include <array>
#include <string>
#include <string_view>

#include "litho/HeadingImageBlock.h"
#include "paint/LogRenderer.h"
#include "paint/view/ElogCurveStore.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "platform/gfx/Trunc.h"
#include "paint/tracks/GammaFullScales.h"

namespace {

// Profiles whose image titles leave out the show columns.
constexpr ProfileSet kUntitledImageShowProfiles{{4}, {17}, {20}, {64}, {78}, {88}, {136}};
// Header texts this short are taken for no name at all.
constexpr std::size_t kShortestName = 3;

// One column of header lines, each two rows below the one before.
class HeaderColumn {
public:
    HeaderColumn(gfx::Canvas& dc, int32_t labelX, int32_t valueX, int32_t y, int32_t R)
        : dc_(dc), labelX_(labelX), valueX_(valueX), y_(y), R_(R)
    {
    }

    // The row is used up even when both texts are empty, so a blank field keeps its place and the
    // lines after it stay level with the other columns.
    void Line(std::string_view label, std::string_view value)
    {
        if (!label.empty())
            dc_.TextOut(labelX_, y_, label);
        if (!value.empty())
            dc_.TextOut(valueX_, y_, value);
        y_ += 2 * R_;
    }
    int32_t NextY() const { return y_; }
    void MoveTo(int32_t y) { y_ = y; }

private:
    gfx::Canvas& dc_;
    int32_t labelX_, valueX_, y_, R_;
};

void DrawHeaderFields(gfx::Canvas& dc, const WELLHEADER& header, int32_t U, int32_t R,
                      int32_t y0)
{
    // The columns are set in character widths: labels at 1, 40 and 80, values at 10, 52 and 94.
    // All three start on the same baseline y0.
    HeaderColumn left(dc, U, 10 * U, y0, R);
    left.Line(" COMPANY : ", FixedText(header.company));
    left.Line(" WELL : ", FixedText(header.wellName));
    left.Line(" LOCATION : ", FixedText(header.location));
    // The second location line takes a row only when it is filled; otherwise the county and state
    // move up into it.
    if (!FixedText(header.location2).empty())
        left.Line({}, FixedText(header.location2));
    // The views are copied into strings because %s needs a terminated text; the copies live until
    // the FormatText call is done.
    left.Line({}, FormatText("%s Co.,  %s", std::string(FixedText(header.county)).c_str(),
                             std::string(FixedText(header.state)).c_str()));
    left.Line(" API NO. : ", FixedText(header.apiNumber));

    const auto span = [](std::string_view from, std::string_view to) {
        return FormatText("%s to %s", std::string(from).c_str(), std::string(to).c_str());
    };
    HeaderColumn middle(dc, 40 * U, 52 * U, y0, R);
    middle.Line(" DATES LOGGED : ", span(FixedText(header.startDate), FixedText(header.endDate)));
    middle.Line(" DEPTHS LOGGED : ",
                span(FixedText(header.startDepth), FixedText(header.endDepth)));
    middle.Line(" GL : ", FixedText(header.groundLevel));
    middle.Line(" KB : ", FixedText(header.kellyBushing));
    middle.Line(" UNIT No : ", FixedText(header.unitNumber));
    // Both logger fields share one line, parted by two spaces, so the middle column is six lines
    // long whatever is filled in.
    std::string loggers(FixedText(header.loggers));
    if (!FixedText(header.loggers2).empty())
        loggers += "  " + std::string(FixedText(header.loggers2));
    middle.Line(" LOGGERS : ", loggers);

    // Without a geologist the engineer lines up with the row below the loggers.
    HeaderColumn right(dc, 80 * U, 94 * U, y0, R);
    const std::string_view geologist = FixedText(header.geologist);
    const std::string_view engineer = FixedText(header.engineer);
    // Two characters or fewer print nothing, while a name of three still prints. With a geologist
    // the engineer follows at y0 + 2R; without one the middle column's six lines put the engineer
    // at y0 + 12R.
    if (geologist.size() >= kShortestName)
        right.Line(" GEOLOGIST: ", geologist);
    else
        right.MoveTo(middle.NextY());
    if (engineer.size() >= kShortestName)
        right.Line(" ENGINEER: ", engineer);
}

// Expects centred, baseline text alignment from the caller, since the x of each title is a middle
// and not a left edge. It leaves its own font selected, and the caller puts the old one back.
void DrawImageTitles(const LogRenderer& w, gfx::Canvas& dc, std::string_view rateTitle, int32_t T)
{
    const int32_t U = w.charWidth;
    const int32_t R = w.rowHeight;
    const int32_t y = T - R;
    dc.SetFont(w.altLayout ? w.dataFont : w.labelFont);
    // The rate title sits half a row lower than the other titles, which stand at T - R.
    dc.TextOut(RateTitleCentre(w), Trunc(T - 0.5 * R), rateTitle);
    dc.TextOut(w.lithologyTrackX + 5 * U, y, " Lithology ");
    if (!kUntitledImageShowProfiles.Contains(w.View().SiteProfile())) {
        // A track position of zero or less counts as no such track, and its title is left out.
        if (w.porTrackX > 0)
            dc.TextOut(w.porTrackX + U, y, " Por ");
        if (w.fluTrackX > 0)
            dc.TextOut(Trunc(w.fluTrackX + 1.5 * U), y, " Flu ");
        if (w.cutTrackX > 0)
            dc.TextOut(Trunc(w.cutTrackX + 1.5 * U), y, " Cut ");
    }
    // The gas title is centred between the two edges of the gas track, the percent title below
    // between the description track and the gas track.
    if (w.SwitchOn(LogPainter::kSwitchGas))
        dc.TextOut(w.gasTrackX + (w.gasTrackRight - w.gasTrackX) / 2, y, " Gas Units ");
    if (w.gasAsPercent)
        dc.TextOut(w.descriptionTrackX + (w.gasTrackX - w.descriptionTrackX) / 2, y,
                   " Gas % of Total ");
}

} // namespace

// Works upwards from the title baseline: the figures and the caption stand three rows above it and
// the scale line two and a half. With R = 16 and T = 416 that is 368 and 376. It sets its own
// alignment and puts back only the pen.
void DrawHeadingGammaScale(const LogRenderer& w, gfx::Canvas& dc, int32_t titleBaseline)
{
    const int32_t U = w.charWidth;
    const int32_t R = w.rowHeight;
    const int32_t T = titleBaseline;
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
    dc.SetTextColor(w.colourTable[colour_item::kGamma].colour);
    dc.TextOut(w.rateTrackX + U, T - 3 * R, " 0 ");
    // The right-hand figure is the full scale belonging to the current scale code, so it changes
    // with the curve's scaling.
    dc.TextOut(w.depthTrackX - U, T - 3 * R, FormatText("%d", GammaFullScale(w.rtGammaScaleCode)));
    dc.TextOut(RateTitleCentre(w), T - 3 * R, "GAMMA API");
    const gfx::Pen before = dc.SetPen(w.colourPens[colour_item::kGamma]);
    const int32_t lineY = Trunc(T - 2.5 * R);
    dc.MoveTo(w.rateTrackX, lineY);
    dc.LineTo(w.depthTrackX, lineY);
    dc.SetPen(before);
}

void DrawHeadingImageBlock(LogRenderer& w, gfx::Canvas& dc, std::string_view rateTitle)
{
    const int32_t U = w.charWidth;
    const int32_t R = w.rowHeight;
    const int32_t H = w.logTopY;
    // Font and alignment are saved here because the helpers change both; they go back at the end
    // of the block.
    const gfx::Font entryFont = dc.CurrentFont();
    const gfx::TextAlign entryAlign =
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Baseline});
    if (w.Request().image300Dpi)
        dc.SetFont({"Arial Bold", R, 0, 0, 400});
    else
        dc.SetFont(w.altLayout ? w.dataFont : w.labelFont);

    WELLHEADER header;
    (void)w.View().ReadHeader(header);
    const gfx::Brush before = dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    // The white box must come before the fields, as it paints over whatever lies between rows 3
    // and 25 under the log top. The lowest possible header line, an engineer without a geologist,
    // stands at row 20 and so stays inside.
    dc.Rectangle({1, H + 3 * R, w.logWidth + 20, H + 25 * R});
    dc.SetBrush(before);
    DrawHeaderFields(dc, header, U, R, H + 8 * R);

    // The 300 dpi image has its titles one row lower: with H = 16 and R = 16 the baseline is 432
    // instead of 416.
    const int32_t T = H + (w.Request().image300Dpi ? 26 : 25) * R;
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
    DrawImageTitles(w, dc, rateTitle, T);
    // The caller's font returns before the gamma scale, so the scale is lettered in that font and
    // not in the title font.
    dc.SetFont(entryFont);
    // The scale needs a curve store, data in it and the gamma switch on; the pointer is tested
    // first because it may be null.
    const ElogCurveFile* curves = w.View().ElogCurves();
    if (curves && curves->HasData() && w.SwitchOn(LogPainter::kSwitchGammaRay))
        DrawHeadingGammaScale(w, dc, T);
    dc.SetTextAlign(entryAlign);
}
