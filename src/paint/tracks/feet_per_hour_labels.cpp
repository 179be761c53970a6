// The numbers of the feet-per-hour scales written across the rate track above a row.
#include <algorithm>
#include <array>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/view/ElogCurveStore.h"
#include "paint/tracks/RateTrackSpan.h"
#include "paint/layout/PrintChains.h"
#include "paint/tracks/GammaFullScales.h"

namespace {

using ScaleRow = std::array<const char*, 4>;

// By scale type 1 to 8, the values at 5, 10, 15 and 20 units from the track's left edge.
constexpr std::array<ScaleRow, 8> kDescending = {{
    {"100", "75", "50", "25"},
    {"200", "100", "50", "25"},
    {"300", "150", "100", "50"},
    {"400", "200", "100", "50"},
    {"40", "30", "20", "10"},
    {"600", "400", "200", "100"},
    {"1200", "800", "400", "200"},
    {"1600", "1200", "800", "400"},
}};
// Each row is the same row of kDescending read backwards, so a changed value has to be changed in
// both tables.
constexpr std::array<ScaleRow, 8> kAscending = {{
    {"25", "50", "75", "100"},
    {"25", "50", "100", "200"},
    {"50", "100", "150", "300"},
    {"50", "100", "200", "400"},
    {"10", "20", "30", "40"},
    {"100", "200", "400", "600"},
    {"200", "400", "800", "1200"},
    {"400", "800", "1200", "1600"},
}};
// Three labels a factor of ten apart, which the logarithmic scale places at equal steps.
constexpr std::array<const char*, 3> kLogType1 = {"300", "30", "3"};
constexpr std::array<const char*, 3> kLogOtherTypes = {"600", "60", "6"};
constexpr uint16_t kLogRateLabelProfile = 74;

struct Label {
    const char* text;
    int32_t centreX;
};

// The labels of a scale type and where they are centred.
struct LabelRow {
    // Room for the longest row; the logarithmic rows fill three places, and count keeps the fourth
    // from being drawn.
    std::array<Label, 4> labels{};
    std::size_t count = 0;
    // The span points into this object, so the row must outlive it. That is why the caller keeps
    // its LabelRow in a named variable.
    std::span<const Label> Shown() const { return std::span(labels).first(count); }
};

template <std::size_t N>
LabelRow PlaceLabels(const std::array<const char*, N>& texts, int32_t firstX, int32_t step)
{
    LabelRow row;
    // N must not exceed the four places in labels. With the left edge at 100 and a unit of 4, the
    // linear scale passes 120 and 20, and the labels are centred at 120, 140, 160 and 180.
    for (std::size_t i = 0; i < N; ++i)
        row.labels[i] = {texts[i], firstX + static_cast<int32_t>(i) * step};
    row.count = N;
    return row;
}

} // namespace

void LogPainter::DrawFeetPerHourScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                            int32_t cw)
{
    // The type indexes the linear tables as type - 1 with no range test here, so it has to lie
    // between 1 and 8.
    const int type = FeetPerHourScaleType(record);
    const RateTrackSpan track = RateTrackOf(*this);
    const int32_t u = track.unit;

    LabelRow row;
    // Both the profile and the logarithmic option are needed; a logarithmic track under another
    // profile still gets the linear labels.
    if (View().SiteProfile() == kLogRateLabelProfile && options_.rateLogScale) {
        const int32_t firstX = track.left + (Printing() ? cw : 0);
        row = PlaceLabels(type == 1 ? kLogType1 : kLogOtherTypes, firstX, 12 * u);
    } else {
        const auto& table = View().Settings().reverseRop ? kAscending : kDescending;
        row = PlaceLabels(table[static_cast<std::size_t>(type - 1)], track.left + 5 * u, 5 * u);
    }
    const std::span<const Label> shown = row.Shown();

    // Text is aligned by its top, so this is the upper edge of the labels and not the line the
    // letters stand on. A cw of 10 puts it 13 above y in print and 10 on screen.
    const int32_t baseline = Printing() ? y - Trunc(1.3 * cw) : y - cw;
    // A box is about three units wide; linear labels stand five units apart, so neighbouring boxes
    // do not touch.
    const int32_t halfBox = Trunc(1.5 * u);
    dc.Save();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    // The compressed form writes bare numbers in the small font with a title above them. It
    // restores the canvas and returns by itself, so neither the boxes nor the gamma heading
    // follow.
    if (perFootCompressedRates) {
        dc.SetFont(smallLabelFont);
        for (const Label& label : shown) {
            dc.TextOut(label.centreX, baseline - 2, label.text);
            columnTexts.push_back(dc.TextCell(label.centreX, baseline - 2, label.text));
        }
        // The labels were centred; the title starts at its x instead, and TextCell is called under
        // the same alignment as the text it measures.
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
        const int32_t titleX = track.left + Trunc(1.5 * (Printing() ? u : cw));
        const int32_t titleY = baseline - Trunc(1.5 * u);
        dc.TextOut(titleX, titleY, "FPH");
        columnTexts.push_back(dc.TextCell(titleX, titleY, "FPH"));
        dc.Restore();
        return;
    }
    dc.SetFont(Printing() ? printLabelFont : labelFont);
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    for (const Label& label : shown) {
        const int32_t textHeight = dc.TextExtent(label.text).cy;
        const gfx::Rect box{label.centreX - halfBox, baseline - 2, label.centreX + halfBox,
                            baseline + textHeight - 1};
        // The white box has to be drawn before the number, or its fill would cover the text.
        dc.Rectangle(box);
        dc.TextOut(label.centreX, baseline, label.text);
        columnTexts.push_back(box);
    }
    const ElogCurveFile* curves = View().ElogCurves();
    // The null test also protects the heading, which reads ElogCurves() again without testing it.
    if (Printing() && curves && SwitchOn(kSwitchGammaRay) && curves->CurvePenOn(kSwitchGammaRay))
        DrawPrintedGammaHeading(dc, track, baseline - 3 * u, "GAMMA");
    dc.Restore();
}

// The gamma curve shares the printed rate track: its scale is written above the rate labels.
void LogPainter::DrawPrintedGammaHeading(gfx::Canvas& dc, const RateTrackSpan& track, int32_t y,
                                         std::string_view title)
{
    // Font, text colour and the white brush are those set by the caller, and the caller's Restore
    // undoes the pen and alignment changed here.
    const int32_t u = track.unit;
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    dc.TextOut(track.left, y, "0");
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.TextOut((track.left + track.right) / 2, y, title);
    // Without a pen the rectangle leaves no frame; it only blanks a strip one unit to either side
    // of the right edge, so that the full-scale number written next stays readable over the lines
    // beneath.
    dc.SetPen(gfx::Pen::Null());
    dc.Rectangle({track.right - u, y, track.right + u, y + dc.TextExtent("0").cy});
    dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
    dc.TextOut(track.right, y,
               std::to_string(GammaFullScale(View().ElogCurves()->GammaScaleIndex())));
}
