#pragma once

// The tracks of a page at the compressed scales (3 and 4), listed in the one order the screen, the
// page image, the log image and the printer draw them; each draws those it shows and skips the
// rest, so what covers what is the same on every page. The depth column comes first: every curve
// after it is clipped around its numbers. The formation tops come before the descriptions, so a top's label never
// covers a description, and before the heading, which covers the row above the first.
enum class CoarseTrack {
    DepthColumn,
    RateCurve,
    RealTimeGamma,
    Co2Curve,
    GasCurves,        // the gas drawn as whole curves
    TemperatureCurve,
    FormationTops,
    Descriptions,
    SandShale,
    ShowTracks,
    HdCaTrack,
    FlareTrack,
    AccessoryColumn,
    OffsetRate,
    ReportMarkers,
    ElogCurves,
    Heading,
    CustomTracks,
    WobCurve,
    Notes,            // memos and short reports
    ZoomView,
};

// Calls draw with each track in the drawing order.
template <class Draw>
void ForEachCoarseTrack(Draw&& draw)
{
    for (int track = 0; track <= static_cast<int>(CoarseTrack::ZoomView); ++track)
        draw(static_cast<CoarseTrack>(track));
}
