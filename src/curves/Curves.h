#pragma once

#include <cstdint>
#include <string>

namespace gfx {
class Canvas;
}
class LogWindow;
struct COLORITEM;

// The e-log curve store that the main window holds while curves are loaded.
class Curves {
public:
    explicit Curves(LogWindow& window);

    // Rebuilds the curve pens from the window's colour table for the row height; 1.
    int SetupPens(int32_t rowHeight, int printing);
    // Takes the colour, width and style of the gamma colour item into the gamma curve's pen.
    void UseGammaColourItem(const COLORITEM& item);

    // Cuts the curve file at path (96-byte curve rows) at depth; 1 done, 0 when it cannot be
    // opened.
    static int TruncateFile(const std::string& path, int32_t depth);

    // True when curve records are loaded.
    bool HasData() const;
    // Draws the e-log curve tracks of count points from the top depth and keeps the first
    // curve's screen points for the drag hit test.
    void DrawTracks(gfx::Canvas& dc, int32_t count, int32_t topDepth, int32_t unused, int32_t h,
                    int32_t y0, int a, int b);
    // The 96-byte curve records from the depth on, for the curve text window; null when none.
    const void* RecordsFromDepth(int32_t depth) const;
    // Depths of the first and the last loaded curve record.
    int32_t FirstDepth() const;
    int32_t LastDepth() const;
    // Draws curve `curve` of the tracks over rows `feet` deep from the top depth, shifted by the
    // window's curve shift, in exclusive-or; 0 when the shifted range runs past the curve data.
    int DrawDragPreview(gfx::Canvas& dc, int32_t feet, int32_t topDepth, int curve);
    // Whether curve `curve` (1..17) is switched on in its pen descriptor.
    bool CurvePenOn(int curve) const;
    // Recomputes the scale of track kind `trackKind` (1: the gamma track) for the row height,
    // after its scale index changed.
    void SetupTrackScale(int trackKind, int32_t rowHeight, int printing);

    // Set from the display scheme: the density-porosity curve may run past its track's left
    // edge instead of being held at the edge.
    bool densityPorosityPastEdge = false;
    // Picks the gamma curve's full scale among 25, 50, 100, 150, 200, 300, 500, 800 and 1500 API.
    int32_t gammaScaleIndex = 0;
};
