// The zoom view's miniature of the whole well: the compressed log from 50 ft below the file
// start to the current depth, drawn once into an image the zoom box stretches.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "paint/LogPainter.h"
#include "platform/ui/MessageHost.h"

namespace {

// Longer wells would squeeze too many rows into the box to be of use.
constexpr int32_t kZoomSpanLimit = 30000;
// The first feet of a well hold no drilled rows worth showing.
constexpr int32_t kZoomSkipFeet = 50;
constexpr int32_t kRowFeet = 10;
constexpr std::size_t kRecordsPerRow = 5;
constexpr std::size_t kFirstRowSlot = 6;
constexpr gfx::Color kZoomBackground = gfx::Rgb(223, 239, 255);

// Puts back the layout the image borrowed, on every way out of the build.
struct BorrowedLayout {
    int& scaleMode;
    int32_t& gasTrackX;
    int savedMode;
    int32_t savedGasX;
    ~BorrowedLayout()
    {
        scaleMode = savedMode;
        gasTrackX = savedGasX;
    }
};

} // namespace

int LogPainter::BuildZoomImage()
{
    LogWindow& w = win();
    const int32_t span = w.currentDepth - w.startDepth;
    if (span > kZoomSpanLimit)
        return 0;
    zoomRender = true;
    const int32_t u = charWidth;
    zoomBox = ZoomBoxRect();
    w.DrawOnClient([this](gfx::Canvas& dc) { dc.Rectangle(zoomBox); });

    const BorrowedLayout borrowed{w.scaleMode, gasTrackX, w.scaleMode, gasTrackX};
    w.scaleMode = 3;
    gasTrackX = lithologyTrackX + 15 * u;
    perFootCompressedRates = true;
    // A well shorter than the skipped feet still gets an (empty) image rather than a negative size.
    const int32_t skipped = std::max(span - kZoomSkipFeet, 0);
    const int32_t rows = skipped / kRowFeet;
    const int32_t endLimit = w.currentDepth / kRowFeet * kRowFeet;
    gasLineEndX = gasTrackRight;

    // After a failure the busy flag stays up, so the pages do not retry and repeat the message;
    // the zoom command builds afresh.
    if (!RenderZoomImage(rows, endLimit, skipped))
        return 0;

    // A well of no depth yet is drawn as if one foot long.
    zoomPixelsPerFoot = static_cast<float>(zoomBox.bottom) / static_cast<float>(std::max(span, 1));
    zoomBoxY = static_cast<int32_t>(std::lround((w.windowTopDepth - w.startDepth) * zoomPixelsPerFoot));
    zoomRender = false;
    rowsDrawn = 0;
    return 0;
}

bool LogPainter::RenderZoomImage(int32_t rows, int32_t endLimit, int32_t skipped)
{
    LogWindow& w = win();
    const int32_t u = charWidth;
    const int32_t h = rowHeight;
    std::vector<RECORD> records;
    try {
        records.assign(static_cast<std::size_t>(skipped / w.depthStep + 100), RECORD{});
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Not enough memory to create image", "ERROR");
        return false;
    }
    auto image = std::make_unique<gfx::Bitmap>(2 * u + gasTrackRight, (rows + 4) * h + 100);
    if (image->IsNull()) {
        ui::MessageBox("Memory allocation failed", "");
        return false;
    }
    zoomImage = std::move(image);
    gfx::Canvas dc(*zoomImage);
    dc.FillRect(gfx::Rect{0, 0, zoomImage->Width(), zoomImage->Height()},
                gfx::Brush::Solid(kZoomBackground));

    const auto readCount = static_cast<int32_t>(records.size()) - 1;
    w.ReadDepthRecords(records, w.dvwPath, kZoomSkipFeet / w.depthStep, readCount);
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
        w.PaintLithologyRow(dc, record, h, y, false, false);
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
    if (SwitchOn(kSwitchRop) && w.curves && w.curves->HasData())
        w.curves->DrawTracks(dc, 2 * rowsDrawn, w.startDepth + kZoomSkipFeet, 0, h, 0, 0, 1);
    return true;
}
