// The zoom view's miniature of the whole well: the compressed log from 50 ft below the file
// start to the current depth, drawn once into an image the zoom box stretches.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "paint/LogRenderer.h"

namespace {

// Longer wells would squeeze too many rows into the box to be of use.
constexpr int32_t kZoomSpanLimit = 30000;
// The first feet of a well hold no drilled rows worth showing.
constexpr int32_t kZoomSkipFeet = 50;
constexpr int32_t kRowFeet = 10;
constexpr std::size_t kRecordsPerRow = 5;
constexpr std::size_t kFirstRowSlot = 6;
constexpr gfx::Color kZoomBackground = gfx::Rgb(223, 239, 255);

// The miniature's gas track starts right of the lithology; the screen's comes back after it.
class MiniatureGasTrack {
public:
    MiniatureGasTrack(int32_t& gasTrackX, int32_t x) : gasTrackX_(gasTrackX), screen_(gasTrackX)
    {
        gasTrackX_ = x;
    }
    ~MiniatureGasTrack() { gasTrackX_ = screen_; }
    MiniatureGasTrack(const MiniatureGasTrack&) = delete;
    MiniatureGasTrack& operator=(const MiniatureGasTrack&) = delete;

private:
    int32_t& gasTrackX_;
    int32_t screen_;
};

} // namespace

std::optional<gfx::Rect> LogPainter::WholeWellZoomBox() const
{
    if (View().CurrentDepth() - View().StartDepth() > kZoomSpanLimit)
        return std::nullopt;
    return ZoomBoxRect();
}

paint::PaintResult LogPainter::MakeZoomImage(const paint::PageRequest& screen,
                                             std::span<paint::LogLayer* const> layers)
{
    const paint::WellView& well = View();
    paint::PaintResult result;
    const std::optional<gfx::Rect> box = WholeWellZoomBox();
    if (!box)
        return result;
    zoomRender = true;
    zoomBox = *box;

    // The miniature is an image of the well at the one-inch scale, with its own rows.
    paint::PageRequest miniature = screen;
    miniature.target = paint::PageTarget::Image;
    miniature.ScaleTo(3);
    miniature.topDepth = well.StartDepth() + kZoomSkipFeet;
    const PageInputs inputs{
        .request = miniature, .overlay = nullptr, .layers = layers, .result = &result};
    const PageScope scope(*this, inputs);
    const MiniatureGasTrack gasTrack(gasTrackX, lithologyTrackX + 15 * charWidth);
    // The miniature's rates go per foot, and the option stays on for the log after it.
    perFootCompressedRates = true;
    const int32_t span = well.CurrentDepth() - well.StartDepth();
    // A well shorter than the skipped feet still gets an (empty) image rather than a negative size.
    const int32_t skipped = std::max(span - kZoomSkipFeet, 0);
    const int32_t rows = skipped / kRowFeet;
    const int32_t endLimit = well.CurrentDepth() / kRowFeet * kRowFeet;
    gasLineEndX = gasTrackRight;

    // After a failure the busy flag stays up, so the pages do not retry and repeat the message;
    // the zoom command builds afresh.
    if (!RenderZoomImage(rows, endLimit, skipped, result))
        return result;

    // A well of no depth yet is drawn as if one foot long.
    zoomPixelsPerFoot = static_cast<float>(zoomBox.bottom) / static_cast<float>(std::max(span, 1));
    zoomBoxY =
        static_cast<int32_t>(std::lround((screen.topDepth - well.StartDepth()) * zoomPixelsPerFoot));
    zoomRender = false;
    rowsDrawn = 0;
    result.drawn = true;
    return result;
}

bool LogPainter::RenderZoomImage(int32_t rows, int32_t endLimit, int32_t skipped,
                                 paint::PaintResult& result)
{
    const paint::WellView& well = View();
    const int32_t u = charWidth;
    const int32_t h = rowHeight;
    std::vector<RECORD> records;
    try {
        records.assign(static_cast<std::size_t>(skipped / well.DepthStep() + 100), RECORD{});
    } catch (const std::bad_alloc&) {
        result.notices.push_back({"Not enough memory to create image", "ERROR"});
        return false;
    }
    auto image = std::make_unique<gfx::Bitmap>(2 * u + gasTrackRight, (rows + 4) * h + 100);
    if (image->IsNull()) {
        result.notices.push_back({"Memory allocation failed", ""});
        return false;
    }
    zoomImage = std::move(image);
    gfx::Canvas dc(*zoomImage);
    dc.FillRect(gfx::Rect{0, 0, zoomImage->Width(), zoomImage->Height()},
                gfx::Brush::Solid(kZoomBackground));

    const auto readCount = static_cast<int32_t>(records.size()) - 1;
    (void)well.ReadDepthRecords(records, kZoomSkipFeet / well.DepthStep(), readCount);
    rowsDrawn = 0;
    renderer().StartCurves();
    // A row reads its whole group, and the curves drawn after the rows end on the group below
    // the last row: both must lie inside the buffer.
    for (std::size_t at = kFirstRowSlot;
         at + 2 * kRecordsPerRow <= records.size() && rowsDrawn < rows; at += kRecordsPerRow) {
        const RECORD& record = records[at];
        if (record.depth == 0 || record.depth > endLimit)
            break;
        const int32_t y = rowsDrawn * h;
        renderer().PaintLithologyRow(dc, record, h, y, false, false);
        if (SwitchOn(kSwitchGas) && !alternativeGasLayout)
            DrawGasCurvesRow(dc, record, y, 0, 0, 0);
        if (SwitchOn(kSwitchRop) && rowsDrawn >= 1)
            DrawSlideBarsCoarse(dc, &record, rowsDrawn, h, u, y);
        ++rowsDrawn;
    }

    const RECORD* first = &records[kFirstRowSlot];
    DrawRateCurve(dc, first, CoarseRatePoints(rowsDrawn), h, 0, 0);
    if (SwitchOn(kSwitchGas) && alternativeGasLayout)
        DrawGasCurves(dc, &records[1], h, 0, rowsDrawn + 1, 0);
    if (fluTrackX >= 1)
        DrawFluorescenceTrackCoarse(dc, first, h, rowsDrawn, 0, 0, 0);
    if (cutTrackX >= 1)
        DrawCutTrack(dc, first, h, rowsDrawn, 0, 0, 0);
    if (porTrackX >= 1)
        DrawPorosityTrack(dc, first, h, rowsDrawn, 0);
    if (SwitchOn(kSwitchRop))
        DrawLayers(dc, paint::LayerSlot::ElogCurves,
                   {.request = Request(),
                    .records = first,
                    .topDepth = Request().topDepth,
                    .rowHeight = h,
                    .count = 2 * rowsDrawn});
    return true;
}
