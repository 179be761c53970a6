// The curve drawn where the pointer drags it, before the new depth shift is stored.
#include "app/LogWindow.h"
#include "curves/elog/CurveStrokes.h"
#include "curves/elog/Curves.h"
#include "curves/elog/TrackEdges.h"
#include "platform/gfx/Canvas.h"

int Curves::DrawDragPreview(gfx::Canvas& dc, int32_t feet, int32_t topDepth, int curve)
{
    const LogWindow& w = window_;
    const int64_t base = int64_t{topDepth} + w.curveOption;
    if (base > lastDepth)
        return 0;
    if (curve < 0 || curve >= kCurveCount ||
        descriptors[static_cast<std::size_t>(curve)].hasData == 0)
        return 1;
    // Record by record from the foot above the view, on the gamma scale as it stands, drawn
    // with the drag surface's pen in its exclusive-or: the band of a wrap stays unshaded, as a
    // mask could not be taken back by the second drawing.
    const bool coarse = w.scaleMode == 3 || w.scaleMode == 4;
    const Walk walk{CurveSamples::Curve(records, curve),
                    base,
                    coarse ? 0 : -1,
                    feet - 1,
                    geometry_.LogTopY(),
                    geometry_.RowHeight(),
                    static_cast<float>(lastDepth),
                    w.ScreenLogFoot(),
                    w.scaleMode};
    const std::vector<gfx::Point> points =
        coarse ? AverageLinear(walk, screenTracks.gammaScale)
               : WalkFine(walk, screenTracks.gammaScale, FineRule::Plain);
    StrokeCurve(dc, points,
                CurveStroke{dc.CurrentPen(), GammaWrapOf(w, geometry_, false, false), false, 0,
                            geometry_.RowHeight()});
    return 1;
}
