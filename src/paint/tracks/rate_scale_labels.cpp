// The numbers of the minutes-per-foot scales written above the rate track, with the printed
// gamma heading when the e-log gamma shares the track.
#include <algorithm>
#include <array>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/view/ElogCurveStore.h"
#include "paint/layout/PrintChains.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

using RateLabelRow = std::span<const char* const>;

// Writes a row of scale numbers across the rate track, chosen by the record's scale code or the
// logarithmic option and spaced by the track's unit width. Fonts, heights and spacing differ
// between screen and paper, and some site profiles change them. Each number's cell goes into
// columnTexts, which DrawRateCurveUnderLabels clips around, so the labels must be written before
// that curve is drawn. The gamma heading and the MPF title follow the numbers when their
// conditions hold.
constexpr std::array<const char*, 5> kCode1Labels = {"1", "2", "3", "4", "5"};
constexpr std::array<const char*, 7> kCode2Labels = {"1", "2", "3", "4", "5", "6", "7"};
constexpr std::array<const char*, 7> kCode3Labels = {"2", "4", "6", "8", "10", "12", "14"};
constexpr std::array<const char*, 5> kCode4Labels = {"5", "10", "15", "20", "25"};
constexpr std::array<const char*, 5> kCode5Labels = {"10", "20", "30", "40", "50"};
constexpr std::array<const char*, 5> kCode6Labels = {"2", "4", "6", "8", "10"};
constexpr std::array<const char*, 5> kCode7Labels = {"0.5", "1.0", "1.5", "2.0", "2.5"};
constexpr std::array<const char*, 5> kCode8Labels = {"0.25", "0.50", "0.75", "1.00", "1.25"};
constexpr std::array<const char*, 3> kLogCode = {"1", "10", "100"};
// Indexed by code - 1. Neighbouring numbers stand one step apart, so a row must agree with
// PixelsPerMinute in the point builder: code 7 draws 10 units a minute, and its labels 0.5 apart
// stand 5 units apart.
constexpr std::array<RateLabelRow, 8> kLinearRows = {kCode1Labels, kCode2Labels, kCode3Labels,
                                                     kCode4Labels, kCode5Labels, kCode6Labels,
                                                     kCode7Labels, kCode8Labels};
// One past the linear codes, chosen by the rateLogScale option in place of the row's own code.
constexpr int kLogScaleCode = 9;
constexpr uint16_t kBlackLabelProfile = 17;
constexpr uint16_t kPlainLabelProfile = 21;
constexpr uint16_t kNoGammaHeadingProfile = 23;
constexpr uint16_t kLogLabelProfile = 74;

// Where the labels go and how they look for one call.
struct LabelPlace {
    int32_t unit = 0;
    int32_t origin = 0;
    int32_t yT = 0;                       // the reference line of the labels
    // A label box ends h + 2.2 below this. With y = 200 and h = 20 it is 178 on paper and 180 on
    // screen, so the boxes end at 200 and 202.
    int32_t boxBottomRef = 0;
    bool altFont = false;
};

} // namespace

void LogPainter::DrawRateScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                     int32_t extra, int32_t h)
{
    // The early returns all come before dc.Save(), so none of them needs a matching Restore.
    if (rateColumnCount == 0)
        return;
    const ElogCurveFile* curves = View().ElogCurves();
    if (gasElogGrid && curves && curves->HasData())
        return;
    if (Request().rateFeetPerHour) {
        DrawFeetPerHourScaleLabels(dc, record, y, extra);
        return;
    }
    const uint16_t profile = View().SiteProfile();
    const int code = options_.rateLogScale ? kLogScaleCode : RowRateScaleCode(record);
    const bool narrowCode = code == 2 || code == 3;

    LabelPlace at;
    at.altFont = altLayout && profile != kPlainLabelProfile;
    at.unit = Printing() ? printRateUnitWidth : rateUnitWidth;
    at.origin = Printing() ? printRateTrackX : rateTrackX;
    if (Printing()) {
        at.yT = Trunc(y - 1.3 * h);
        at.boxBottomRef = Trunc(at.yT + 0.2 * h);
    } else {
        at.yT = y - h;
        at.boxBottomRef = at.yT;
    }
    const int32_t u = at.unit;
    // With u = 10 on screen, five labels 50 apart span 250 pixels and the seven of a narrow code,
    // 36 apart, span 252, so both kinds fill about the same width.
    int32_t step = 5 * u;
    if (Printing() && narrowCode)
        step = 4 * Trunc(0.85 * u);
    else if (narrowCode)
        step = 4 * (u - 1);
    // This equals a unit one pixel narrower: with u = 10 the step falls from 50 to 45, or from 36
    // to 32 for a narrow code.
    if (!Printing() && profile == 16)
        step -= narrowCode ? 4 : 5;
    const bool reversed = View().Settings().reverseRop != 0;
    const double lift = !at.altFont ? 0.5 : (Printing() ? 1.2 : 0.85);
    // The text's top lies above the reference line by a share of the unit: 5 pixels for the normal
    // font when u is 10.
    const int32_t labelY = Trunc(at.yT - u * lift);

    dc.Save();
    const gfx::Color colour =
        profile == kBlackLabelProfile ? gfx::kBlack : colourTable[colour_item::kRates].colour;
    dc.SetTextColor(Printing() ? PrintTextColour(colour) : colour);
    if (Printing())
        dc.SetFont(at.altFont ? printAltLabelFont : printLabelFont);
    else
        dc.SetFont(at.altFont ? altLabelFont : labelFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetPen(gfx::Pen::Null());
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    // The alternative font and the plain profile both go without white boxes, and so add nothing
    // to columnLabelBoxes.
    const bool boxed = !at.altFont && profile != kPlainLabelProfile;
    // The last label's box ends at the track's edge: the event marks written beside the edge on
    // the label row stay whole.
    const int32_t trackEdge = Printing() ? printDepthTrackX : depthTrackX;
    const auto write = [&](int32_t x, const char* text) {
        // Text is centred on x, so the box reaches out to both sides: with u = 10 and x = 100 it
        // runs from 85 to 111, or to the track edge if that comes first.
        const gfx::Rect box{x - u - 5, at.yT - 4, std::min(x + u + 1, trackEdge),
                            Trunc(h + 2.2 + at.boxBottomRef)};
        // Only the label's letters are kept clear: a rate spike on this row runs on over the
        // white box and passes behind the letters.
        if (boxed) {
            // The box has to be painted before the text, or its white fill would cover the number.
            dc.Rectangle(box);
            columnLabelBoxes.push_back(box);
        }
        dc.TextOut(x, labelY, text);
        columnTexts.push_back(dc.TextCell(x, labelY, text));
    };

    if (code == kLogScaleCode) {
        const bool wide = profile == kLogLabelProfile;
        // With u = 10 the numbers stand 85, 167 and 249 from the origin, or 100, 190 and 280 for
        // the wide profile.
        int32_t x = at.origin + (wide ? 10 * u : Trunc(8.5 * u));
        const int32_t logStep = wide ? 9 * u : Trunc(8.25 * u);
        for (const char* text : kLogCode) {
            write(x, text);
            x += logStep;
        }
    } else if (code >= 1 && code <= 8) {
        const RateLabelRow row = kLinearRows[static_cast<std::size_t>(code - 1)];
        // Reversed, the numbers run backwards from the origin edge: code 1 puts 5 at the edge and
        // 1 four steps in, leaving zero at the far side, where the reversed curve starts.
        int32_t x = at.origin + (reversed ? 0 : step);
        const bool thirdsWider = Printing() && printFullCompositionCells && printRowHeight % 15 == 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::size_t shown = reversed ? row.size() - 1 - i : i;
            int32_t shift = 0;
            // The nudge moves only the written position and is not carried into x, so it does not
            // add up along the row. Widths between 801 and 1023 get none.
            if (narrowCode && !Printing()) {
                if (Request().screenSize.cx == 800 && (i == 1 || i == 2))
                    shift = 2;
                else if (Request().screenSize.cx > 1023 && i > 0)
                    shift = 2;
            }
            write(x - shift, row[shown]);
            x += step;
            // The extra gap follows the third and sixth labels and does add up: with u = 10 the
            // seventh stands 8 pixels further out.
            if (narrowCode && thirdsWider && i % 3 == 2)
                x += Trunc(0.4 * u);
        }
    }

    const bool gammaInRateTrack =
        curves && SwitchOn(kSwitchGammaRay) && curves->CurvePenOn(kSwitchGammaRay);
    if (Printing() && profile != kNoGammaHeadingProfile && gammaInRateTrack) {
        // Without colour printing the heading keeps the text colour set for the numbers.
        if (PrintInColour())
            dc.SetTextColor(colourTable[colour_item::kGamma].colour);
        dc.SetFont(printLabelFont);
        dc.SetPen(gfx::Pen::Null());
        DrawPrintedGammaHeading(dc, RateTrackOf(*this), at.yT - 3 * u, "GAMMA API");
    }
    if (at.altFont) {
        // The title is placed by its left end, so the centring used for the numbers has to be
        // switched off first.
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
        const gfx::Point title =
            Printing() ? gfx::Point{Trunc(printRateTrackX + 2.0 * u), Trunc(at.yT - 2.75 * u)}
                     : gfx::Point{Trunc(rateTrackX + 1.5 * charWidth), Trunc(at.yT - 1.5 * u)};
        dc.TextOut(title.x, title.y, "MPF");
        // The title is kept clear of the curve just as the numbers are.
        columnTexts.push_back(dc.TextCell(title.x, title.y, "MPF"));
    }
    dc.Restore();
}
