// The heading blocks of the e-log curves below the log: each shown curve's name, its scale's end
// values and a sample of its line. The rate track's curves stack in one column, the gas track's
// in another.
#include <array>
#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "curves/elog/TrackEdges.h"
#include "paint/layout/COLORITEM.h"
#include "paint/layout/ItemPenStyle.h"
#include "paint/tracks/GammaFullScales.h"
#include "paint/view/PageRequest.h"

namespace {

struct ResistivityHeading {
    int curve;
    const char* name;
};
constexpr std::array<ResistivityHeading, 5> kResistivityHeadings = {{
    {curve_value::kRes10, "RES 10"},
    {curve_value::kRes30, "RES 30"},
    {curve_value::kRes60, "RES 60"},
    {curve_value::kRes90, "RES 90"},
    {curve_value::kRes120, "RES 120"},
}};
// The rate track's full scale by the window's rate scale index.
constexpr std::array<const char*, 3> kRateFullScaleLabels = {"10", "25", "50"};

// Writes the parts of the heading blocks: centred texts in the label font of the target, and
// sample lines of a pen, one pixel apart, as many as the pen is wide.
class HeadingWriter {
public:
    HeadingWriter(gfx::Canvas& dc, const LogWindow& w, const paint::PageRequest& request)
        : dc_(dc), blackAndWhitePrint_(request.Printing() && request.monochrome)
    {
        dc_.Save();
        dc_.SetFont(request.Printing() ? w.printLabelFont : w.labelFont);
        dc_.SetBkMode(gfx::BkMode::Transparent);
        dc_.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    }
    ~HeadingWriter() { dc_.Restore(); }
    HeadingWriter(const HeadingWriter&) = delete;
    HeadingWriter& operator=(const HeadingWriter&) = delete;

    // A black-and-white print writes every label in black.
    void Text(std::string_view text, int32_t x, int32_t y, gfx::Color colour)
    {
        dc_.SetTextColor(blackAndWhitePrint_ ? gfx::kBlack : colour);
        dc_.TextOut(x, y, text);
    }
    void SampleLines(const gfx::Pen& pen, int32_t left, int32_t right, int32_t y)
    {
        dc_.SetPen(gfx::Pen{pen.style, 1, pen.color});
        for (int32_t i = 0; i < PatternedLineCount(pen.width); ++i) {
            dc_.MoveTo(left, y + i);
            dc_.LineTo(right, y + i);
        }
    }
    void Line(const gfx::Pen& pen, std::span<const gfx::Point> points)
    {
        dc_.SetPen(pen);
        dc_.Polyline(points);
    }

private:
    gfx::Canvas& dc_;
    bool blackAndWhitePrint_;
};

// The pen of a colour item, in the printed width while printing.
gfx::Pen ItemPen(const LogWindow& w, bool printing, int item)
{
    const COLORITEM& c = w.colourTable[static_cast<std::size_t>(item)];
    const int32_t width = printing ? w.printItemWidths[static_cast<std::size_t>(item)] : c.width;
    return gfx::Pen{PenStyleOf(c.style), width, c.colour};
}

int32_t Middle(int32_t left, int32_t right)
{
    return left + (right - left) / 2;
}

} // namespace

void Curves::DrawHeadings(gfx::Canvas& dc, const paint::PageRequest& request, int32_t y,
                          int32_t h)
{
    const LogWindow& w = window_;
    const bool printing = request.Printing();
    const TrackSet& tracks = printing ? printerTracks : screenTracks;
    const TrackEdges e = TrackEdgesOf(w, geometry_, printing);
    const int32_t start = printing ? y + h : w.ScreenLogFoot() + h;
    const auto shows = [&](int curve) {
        return request.SwitchOn(curve) && descriptors[static_cast<std::size_t>(curve)].hasData != 0;
    };
    const auto colourOf = [&](int curve) { return descriptors[static_cast<std::size_t>(curve)].colour; };
    HeadingWriter out(dc, w, request);
    // A block: the name half a row above y, the scale's end values and the sample lines a row
    // below it.
    const auto block = [&](int curve, const char* name, const CURVESCALE& scale,
                           std::string_view low, int32_t lowX, std::string_view high,
                           int32_t highX, int32_t at) {
        out.Text(name, Middle(scale.leftX, scale.rightX), at - h / 2, colourOf(curve));
        out.Text(low, lowX, at + h, colourOf(curve));
        out.Text(high, highX, at + h, colourOf(curve));
        out.SampleLines(tracks.pens[static_cast<std::size_t>(curve)], scale.leftX, scale.rightX,
                        at + h);
    };

    int32_t rateY = start;
    int32_t gasY = start;
    if (geometry_.AltLayout()) {
        // The alternative layout heads its rate and gas tracks too, the curves a row pair lower.
        const gfx::Pen rates = ItemPen(w, printing, colour_item::kRates);
        const std::size_t rateIndex = static_cast<std::size_t>(
            std::clamp<int32_t>(w.rateScaleIndex, 0, kRateFullScaleLabels.size() - 1));
        out.Text("RATES", Middle(e.rateLeft, e.rateRight), start + h - 5 * h / 2, rates.color);
        out.Text("0", e.rateLeft, start + h, rates.color);
        out.Text(kRateFullScaleLabels[rateIndex], e.rateRight - h, start + h, rates.color);
        out.SampleLines(rates, e.rateLeft, e.rateRight, start + h);
        const gfx::Pen gas = ItemPen(w, printing, colour_item::kTotalGas);
        out.Text("GAS", Middle(e.gasLeft, e.gasRight), start - h / 2, gas.color);
        out.Text("2", e.gasLeft + h, start + h, gas.color);
        out.Text("10k", e.gasRight - h, start + h, gas.color);
        out.SampleLines(gas, e.gasLeft, e.gasRight, start + h);
        rateY += 2 * h;
        gasY += 2 * h;
    }

    const bool gammaShown = shows(curve_value::kGamma);
    if (gammaShown) {
        const gfx::Color colour = colourOf(curve_value::kGamma);
        out.Text("GAMMA API ", Middle(e.rateLeft, e.rateRight), rateY - h / 2, colour);
        out.Text("0", e.rateLeft, rateY + h, colour);
        out.Text(std::to_string(GammaFullScale(gammaScaleIndex)), e.rateRight - h, rateY + h,
                 colour);
        const std::array line = {gfx::Point{e.rateLeft, rateY + h}, gfx::Point{e.rateRight, rateY + h}};
        out.Line(tracks.pens[curve_value::kGamma], line);
    }

    // A fractional sonic shares the porosities' place and is headed only without them.
    const bool porositiesOn = request.SwitchOn(curve_value::kDensityPorosity) ||
                              request.SwitchOn(curve_value::kNeutronPorosity);
    const bool sonicShown = shows(curve_value::kSonic) && !(sonicFraction && porositiesOn);
    if (sonicShown) {
        const gfx::Color colour = colourOf(curve_value::kSonic);
        const double gb = e.gasBlock;
        if (sonicFraction) {
            out.Text(".3", e.gasLeft, gasY + h, colour);
            out.Text("-.05", e.logRight, gasY + h, colour);
        } else {
            out.Text("0", RoundedPixel(e.gasLeft + 4.5 * gb), gasY + h, colour);
            out.Text("100", RoundedPixel(e.logRight - 5.5 * gb), gasY + h, colour);
        }
        const std::array bracket = {gfx::Point{e.gasLeft, gasY + h / 2}, gfx::Point{e.gasLeft, gasY + h},
                                    gfx::Point{e.logRight, gasY + h},
                                    gfx::Point{e.logRight, gasY + h / 2}};
        out.Line(tracks.pens[curve_value::kSonic], bracket);
    }

    if (shows(curve_value::kDensityPorosity)) {
        if (gammaShown)
            rateY += 2 * h;
        const CURVESCALE& s = tracks.densityScale;
        block(curve_value::kDensityPorosity, "DENSITY POR", s, ".4", s.leftX + h, "-.1",
              s.rightX - h + 2, rateY);
        rateY += 2 * h;
    }
    const CURVESCALE& n = tracks.neutronScale;
    if (shows(curve_value::kNeutronPorosity)) {
        block(curve_value::kNeutronPorosity, "NEUTRON POR", n, ".3", n.leftX + h, "-.05",
              n.rightX - h, gasY);
        gasY += 2 * h;
    }
    if (shows(curve_value::kCrossplotPorosity)) {
        block(curve_value::kCrossplotPorosity, "CROSSPLOT POR", n, ".3", n.leftX + h, "-.05",
              n.rightX - h, gasY);
        gasY += 2 * h;
    }
    if (shows(curve_value::kPhotoElectric)) {
        const CURVESCALE& s = tracks.photoElectricScale;
        const gfx::Color colour = colourOf(curve_value::kPhotoElectric);
        // The sonic's labels take the row the PE's would have.
        const int32_t labelY = gasY + RoundedPixel(1.4 * h) + (sonicShown ? h : 0);
        out.Text("PE", Middle(s.leftX, s.rightX), gasY - h / 2, colour);
        out.Text("0", s.leftX + h, labelY, colour);
        out.Text("10", s.rightX - h, labelY, colour);
        out.SampleLines(tracks.pens[curve_value::kPhotoElectric], s.leftX, s.rightX, gasY + h);
        gasY += 2 * h;
    }
    if (geometry_.AltLayout())
        gasY = start + 2 * h;
    for (const ResistivityHeading& r : kResistivityHeadings) {
        if (!shows(r.curve))
            continue;
        block(r.curve, r.name, tracks.resistivityScale, ".2", e.gasLeft + h, "2k", e.logRight - h,
              gasY);
        gasY += 2 * h;
    }
}
