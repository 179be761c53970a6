// Track painters of later work that the page loop already calls in their place and order.
#include "paint/LogPainter.h"

void LogPainter::DrawMudWeightBars(gfx::Canvas&, const RECORD&, int32_t, int32_t, int32_t, int)
{
    // Not yet built: draws the mud weight in and out bars at a change of weight.
}

void LogPainter::DrawCo2Curve(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t, int)
{
    // Not yet built: draws the CO2 curve.
}

void LogPainter::DrawRealTimeGammaCurve(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t,
                                        int)
{
    // Not yet built: draws the real-time gamma curve.
}

void LogPainter::DrawPorosityTrack(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t)
{
    // Not yet built: draws the porosity column of the show tracks.
}

void LogPainter::DrawFluorescenceTrack(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t,
                                       int, int)
{
    // Not yet built: draws the fluorescence column of the show tracks.
}

void LogPainter::DrawFluorescenceTrackCoarse(gfx::Canvas&, const RECORD*, int32_t, int32_t,
                                             int32_t, int, int)
{
    // Not yet built: draws the fluorescence column of the compressed logs from each row's records.
}

void LogPainter::DrawCutTrack(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t, int, int)
{
    // Not yet built: draws the cut column of the show tracks.
}

void LogPainter::DrawHdCaTrack(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t)
{
    // Not yet built: draws the hardness and calcimetry column.
}

void LogPainter::DrawWobCurve(gfx::Canvas&, const extRecord*, int32_t, int32_t, int32_t, int)
{
    // Not yet built: draws the weight-on-bit curve from the extended records.
}

void LogPainter::DrawAccessoryColumn(gfx::Canvas&, int32_t, int32_t, const RECORD*)
{
    // Not yet built: draws the lithology accessory symbols of the page.
}

void LogPainter::DrawPictureMarkers(gfx::Canvas&)
{
    // Not yet built: marks the depths of the well's cuttings pictures.
}

void LogPainter::PaintLogHeading(gfx::Canvas&)
{
    // Not yet built: draws the track headings above the log.
}

int LogPainter::FindPictureAtDepth(int32_t, int32_t)
{
    // Not yet built: the index of the well's picture at a row depth; -1 when none.
    return -1;
}

void LogPainter::DrawPicture(gfx::Canvas&, int32_t, int32_t, int32_t, int32_t, int)
{
    // Not yet built: draws one cuttings picture rising from its row.
}
