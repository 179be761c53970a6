// The weight-on-bit curve over the rate track, one point per foot from the extended records, each
// on the row of its depth.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/page/CoarseRows.h"
#include "paint/tracks/RateTrackSpan.h"
#include "wellfile/records/extRecord.h"

namespace {

// A reading above this is a spike of the rig's sensor: the foot keeps the WOB of the foot before.
constexpr float kWobSpike = 150;

struct WobRun {
    int32_t firstFoot = 1;                // places after the window top's extended record
    int32_t feetLess = 0;                 // feet of the count not drawn
};

WobRun WobRunOf(int scaleMode)
{
    switch (scaleMode) {
    case 3:
        return {12, 10};
    case 4:
        return {4, 4};
    default:
        return {1, 0};
    }
}

} // namespace

void LogPainter::DrawWobCurve(gfx::Canvas& dc, const extRecord* top, int32_t count, int32_t h,
                              int32_t y0, int form)
{
    const RateTrackSpan track = RateTrackOf(*this);
    const double pixelsPerKlb =
        static_cast<double>(track.right - track.left) / options_.wobFullScale;
    const int scaleMode = Request().scaleMode;
    const WobRun run = WobRunOf(scaleMode);
    const extRecord* foot = top + run.firstFoot;
    int32_t feet = count - run.feetLess;
    // The page's extended records end with the file: no foot is read past the last one.
    const extRecord* bufferBegin = extRecordBuffer.data();
    const extRecord* bufferEnd = bufferBegin + extRecordBuffer.size();
    if (top >= bufferBegin && top < bufferEnd)
        feet = std::min<int32_t>(feet, static_cast<int32_t>(bufferEnd - foot));

    dc.Save();
    dc.SetPen(Printing() ? printPens[kPrintWobPen] : colourPens[colour_item::kWob]);
    float previous = foot[-1].wob;
    if (form)
        dc.MoveTo(PixelFromPosition(track.left + pixelsPerKlb * previous), y0);
    // Each foot's reading stands on the log's row of its depth, the first one's from the top.
    const auto topDepth = static_cast<int32_t>(top->depth);
    for (int32_t i = 0; i < feet; ++i, ++foot) {
        // The feet past TD hold no reading: the curve ends at the last drilled foot.
        if (foot->depth > static_cast<float>(View().CurrentDepth()))
            break;
        float wob = foot->wob;
        if (wob > kWobSpike)
            wob = previous;
        const int32_t x = std::clamp(track.left + PixelFromPosition(pixelsPerKlb * wob),
                                     track.left, track.right);
        if (i == 0 && !form)
            dc.MoveTo(x, y0);
        const float depth = foot->depth;
        dc.LineTo(x, FootY(scaleMode, y0, topDepth, topDepth + run.firstFoot + i, h));
        previous = wob;
        if (depth == static_cast<float>(View().CurrentDepth()))
            break;
    }
    dc.Restore();
}
