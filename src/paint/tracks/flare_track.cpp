// The flare track: the flare length as an area over the last ten gas units of the gas track,
// darkening the grid beneath it.
#include <algorithm>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/tracks/FlareScale.h"

namespace {

// Walks the records downward, turns each flare length into an x and gathers the points in a
// FlareArea, which is filled in one go after the walk. Modes 3 and 4 go to the coarse walk, which
// plots several records to a row; the other modes plot one record per row. Both walks store the
// track's x in flareTrackX, which the flare and air-pressure track reads as its left edge on
// screen. The Restore that ends each walk undoes the fonts, colours and mask operation.
constexpr const char* kScreenLabel = "<0    FLARE    50>";
constexpr const char* kPrintLabel = "<0  FLARE  50>";

// The walk's points, closed along the track's left edge into one area.
class FlareArea {
public:
    FlareArea(int32_t left, int32_t topY) : left_(left), topY_(topY) {}

    void Add(int32_t x, int32_t y, uint16_t flare)
    {
        points_.push_back({x, y});
        present_ = present_ || flare != 0;
    }

    // Fills the area in the flare colour with the mask operation; nothing when every flare was 0.
    void Fill(gfx::Canvas& dc, gfx::Color colour)
    {
        if (!present_ || points_.empty())
            return;
        const int32_t firstX = points_.front().x;
        const int32_t lastY = points_.back().y;
        points_.push_back({left_, lastY});
        points_.push_back({left_, topY_});
        // Needed when the first point lies below topY, as in the coarse walk, which starts a row
        // down: the area then begins with a straight side at firstX.
        points_.push_back({firstX, topY_});
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, colour});
        dc.SetBrush(gfx::Brush::Solid(colour));
        dc.SetRop2(gfx::Rop2::Mask);
        dc.Polygon(points_);
    }

private:
    int32_t left_;
    int32_t topY_;
    std::vector<gfx::Point> points_;
    bool present_ = false;
};

} // namespace

void LogPainter::WriteFlareScaleLabel(gfx::Canvas& dc, int32_t x, int32_t y)
{
    dc.SetFont(Printing() ? printLabelFont : labelFont);
    dc.SetTextColor(kFlareRed);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.TextOut(x, y, Printing() ? kPrintLabel : kScreenLabel);
}

void LogPainter::DrawFlareTrack(gfx::Canvas& dc, const RECORD* window, int32_t count, int32_t h,
                                int32_t y0, int32_t x, int32_t width, float unit, int form)
{
    if (Request().scaleMode == 3 || Request().scaleMode == 4) {
        DrawFlareTrackCoarse(dc, window, count, h, y0, x, width, unit);
        return;
    }
    if (x == 0)
        return;
    flareTrackX = x;
    const int32_t right = x + width;
    const auto flareX = [&](uint16_t flare) {
        return std::clamp(x + FlareOffset(unit, flare), x, right);
    };
    int32_t firstX = flareX(window[0].flareLength);
    // On paper with form 0 the first point takes the flare of the record above, so window[-1] must
    // exist; any other form starts at the left edge.
    if (Printing())
        firstX = form != 0 ? x : flareX(window[-1].flareLength);
    const int32_t labelEvery = Printing() ? 200 : 100;
    // The extra h cancels the one in the loop's test: with the log ending at 500 and h = 10, the
    // row at 500 is still drawn and the one at 510 is not.
    const int32_t bottom = logRect.bottom + h;

    dc.Save();
    FlareArea area(x, y0);
    for (int32_t i = 0; i <= count; ++i) {
        const RECORD& record = window[i];
        const int32_t y = y0 + i * h;
        if (record.depth == View().CurrentDepth() || PastWellDepth(record.depth) ||
            (!Printing() && y + h > bottom))
            break;
        area.Add(i == 0 ? firstX : flareX(record.flareLength), y, record.flareLength);
        if (record.depth % labelEvery == 10)
            WriteFlareScaleLabel(dc, x, y + h);
    }
    area.Fill(dc, colourTable[colour_item::kFlare].colour);
    dc.Restore();
}

void LogPainter::DrawFlareTrackCoarse(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                      int32_t h, int32_t y0, int32_t x, int32_t width, float unit)
{
    if (x == 0)
        return;
    flareTrackX = x;
    const int32_t right = x + width;
    // One point per record: five records share a row at mode 3, two or three at mode 4.
    const double step = (Request().scaleMode == 3 ? 0.2 : 0.4) * h;
    const int32_t labelEvery = Printing() ? 1000 : 500;
    const RECORD* record = Printing() ? first - 1 : first;

    dc.Save();
    FlareArea area(x, y0);
    // Kept as a double so the fractions add up: at mode 3 with h = 12 the step is 2.4, and five
    // records fill the row's 12 pixels. Whole steps of 2 would fall 2 pixels short per row.
    double y = y0 + h;
    for (int32_t i = 0; i < count; ++i, ++record, y += step) {
        const int32_t rowY = PixelFromPosition(y);
        // On screen, a step that would end below the log stops the walk. So does a record less
        // than 10 ft above the current depth: at 5000, 4990 can still be plotted.
        if ((!Printing() && PixelFromPosition(y + step) > logRect.bottom) ||
            record->depth > View().CurrentDepth() - 10 || PastWellDepth(record->depth))
            break;
        area.Add(std::min(x + FlareOffset(unit, record->flareLength), right), rowY,
                 record->flareLength);
        if (record->depth % labelEvery == 10)
            WriteFlareScaleLabel(dc, x, rowY + h);
    }
    area.Fill(dc, colourTable[colour_item::kFlare].colour);
    dc.Restore();
}
