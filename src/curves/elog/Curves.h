// curves/elog: the e-log curve store of the well's .dvc file and the curve tracks drawn from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "curves/elog/CurveSamples.h"
#include "curvedata/ElogCurveData.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

namespace gfx {
class Canvas;
}
namespace paint {
class LogGeometry;
struct PageRequest;
}
class LogWindow;
struct COLORITEM;

// One scale of the curve tracks: from a curve's values to x pixels.
struct CURVESCALE {
    float factor = 0;                     // pixels per unit, signed by the direction
    float minimum = 0;
    float maximum = 0;
    int32_t originX = 0;                  // pixel of value 0
    int32_t rightX = 0;                   // right clamp edge
    int32_t leftX = 0;                    // left clamp edge
    float blockWidth = 0;                 // pixels per grid block
    int32_t blockCount = 0;
    int32_t direction = 0;                // +1 values grow to the right, -1 to the left
    uint8_t linear = 0;                   // 1 linear, 0 logarithmic
};

// The e-log curve store that the main window holds while curves are loaded: its data (the curve
// file's records and which curves carry data from which depth) and the pens and scales the curve
// tracks draw with on the screen and on the printer. Pen 0 belongs to no curve.
class Curves : public ElogCurveData {
public:
    // The gamma scale index picks one of nine full scales (25 .. 1500 API); 4 is 150 API.
    static constexpr int32_t kGammaScaleCount = 9;
    static constexpr int32_t kDefaultGammaScaleIndex = 4;

    Curves(LogWindow& window, const paint::LogGeometry& geometry);

    // The pens and scales the curve tracks draw with on one device: the screen's follow its
    // track layout, the printer's are made for each print run from the printed layout, so a
    // print leaves the screen's as they are.
    struct TrackSet {
        std::array<gfx::Pen, kCurveCount> pens{};
        // The neutron scale serves the crossplot porosity too.
        CURVESCALE neutronScale;
        CURVESCALE densityScale;
        CURVESCALE resistivityScale;
        CURVESCALE photoElectricScale;
        CURVESCALE offsetGammaScale;
        CURVESCALE sonicScale;
        CURVESCALE lowRateScale;          // 0 to 25
        CURVESCALE gammaScale;            // gamma ray and XRF gamma, in the rate track
    };
    TrackSet screenTracks;
    TrackSet printerTracks;

    // Reads and checks the curve file; 1 when the store holds valid data. A file found corrupt
    // is set aside as "<name>.bad" and the window's curve-file path cleared.
    int Load(const std::string& path);
    // Reads the whole file into records with 100 zero records after it; count is the number of
    // the file's own records. 0 when it cannot be read or is no whole number of records.
    int ReadFile(const std::string& path, int32_t& count);
    // Sets the has-data flags and first data depths of curves 1 to 17 between the first and the
    // last depth; the smallest first data depth, 0 when no curve has data or the depths are out
    // of order (the file is then set aside).
    int32_t ScanCurveData();

    // Rebuilds the screen's or the printer's curve pens from the window's colour table for the
    // row height, and their scales; 1.
    int SetupPens(int32_t rowHeight, int printing);
    // Takes the colour, width and style of the gamma colour item into the gamma curve's screen
    // pen.
    void UseGammaColourItem(const COLORITEM& item);

    // Cuts the curve file at path to its records above the depth (one record per foot from
    // depth 0); 1 done, 0 when it cannot be opened or written.
    static int TruncateFile(const std::string& path, int32_t depth);

    // Draws the e-log curves of the page the request asks for (its target, scale, switches and
    // top) over `feet` feet from the top depth at y0 (row height h: one row is two feet),
    // shifted by the window's curve shift, and their headings: below the drawn rows when
    // printing with the heading flag, below the log area on screen. The force flag (the images)
    // draws curves whose data begins below the view and does not stop at the bottom of the log
    // area. A screen drawing keeps the gamma's points for the drag hit test. 1 when the curves
    // were drawn (or a printed page got its headings), 0 when the store holds nothing from the
    // shifted top down.
    int DrawTracks(gfx::Canvas& dc, const paint::PageRequest& request, int32_t feet,
                   int32_t topDepth, int32_t unused, int32_t h, int32_t y0, int headingFlag,
                   int forceFlag);
    // The heading blocks of the shown curves: name, scale end values and a sample of the line,
    // from one row below the log area on screen, from y + h on paper.
    void DrawHeadings(gfx::Canvas& dc, const paint::PageRequest& request, int32_t y, int32_t h);
    // Draws curve `curve` over `feet` feet from the top depth, shifted by the window's curve
    // shift, on the gamma scale with the canvas's pen and mix mode (the drag surface's
    // exclusive-or: a second drawing takes it away); 0 when the shifted top lies below the
    // curve data, 1 otherwise.
    int DrawDragPreview(gfx::Canvas& dc, int32_t feet, int32_t topDepth, int curve);
    // Fills the scale of track kind `trackKind` of the screen's set from the screen's track
    // layout, or of the printer's from the printed log's when printing: 1 gamma, 2 density
    // porosity, 3 neutron porosity, 5 sonic, 6 offset gamma, 7 PE, 8 resistivity, 32 the low
    // rate scale; other kinds change nothing. Under the alternative layout SetupAltTrackScale
    // fills it.
    void SetupTrackScale(int trackKind, int32_t rowHeight, int printing);
    void SetupAltTrackScale(int trackKind, int32_t rowHeight, int printing);

    // ---- Walks: the points of one curve down the log, one a foot on the five-inch logs and one
    // a group of 5 (one-inch) or 2 and 3 (two-inch) records on the compressed logs.
    struct Walk {
        CurveSamples samples;
        int64_t baseIndex = 0;            // record index of the point at y0
        int32_t firstPoint = 0;           // -1: the walk starts one record above y0
        int32_t lastPoint = 0;            // the last point it may make, counted from y0's
        int32_t y0 = 0;
        int32_t h = 0;                    // row height: two points a row
        float endDepth = 0;               // records deeper than this are not read
        std::optional<int32_t> bottomY;   // a point below it ends the walk (the screen's log)
        // The page's scale mode, which sizes a coarse point's group, and whether it is printed.
        int scaleMode = 1;
        bool printed = false;
    };
    // How a five-inch point's x follows from its value.
    enum class FineRule {
        Gamma,                            // shallower than file start + 50 ft at the origin
        PrintedGamma,                     // as Gamma, also on a TVD well
        Porosity,                         // held at the right edge; at the left unless let past
        Sonic,                            // held at both edges
        PhotoElectric,                    // held at the right edge
        Resistivity,                      // logarithmic, held at the right edge
        Plain,                            // as the value says
    };
    std::vector<gfx::Point> WalkFine(const Walk& walk, const CURVESCALE& scale,
                                     FineRule rule) const;
    // Coarse points: the mean of each group (its sum divided by the group size, also when the
    // walk ends inside the group), not held at the edges.
    // Gamma, sonic and PE: records shallower than file start + 50 ft add nothing.
    std::vector<gfx::Point> AverageLinear(const Walk& walk, const CURVESCALE& scale) const;
    std::vector<gfx::Point> AverageXrfGamma(const Walk& walk, const CURVESCALE& scale) const;
    // Porosities: every value counts; a printed walk leaves out its last point.
    std::vector<gfx::Point> AverageLinearAll(const Walk& walk, const CURVESCALE& scale) const;
    // Resistivities: only values above 0 count; a group without one keeps the previous x.
    std::vector<gfx::Point> AverageLog(const Walk& walk, const CURVESCALE& scale) const;

    // Picks the gamma curve's full scale among 25, 50, 100, 150, 200, 300, 500, 800 and 1500 API.
    int32_t gammaScaleIndex = 0;
    bool sonicFraction = false;           // the first sonic value lies between 0 and 1
    // Set from the display scheme (or the layout option): the density-porosity curve may run past
    // its track's left edge instead of being held at the edge.
    bool densityPorosityPastEdge = false;
    bool porosityPercent = false;         // porosities are stored in percent, not as fractions

private:
    // The gamma (and the XRF gamma) on paper: the gamma pen whole, from one record above the
    // page's top, not stopped by the screen's log area.
    void PrintGamma(gfx::Canvas& dc, int scaleMode, int32_t feet, int32_t topDepth, int32_t h,
                    int32_t y0);
    void PrintXrfGamma(gfx::Canvas& dc, int scaleMode, int32_t feet, int32_t topDepth, int32_t h,
                       int32_t y0);

    // Renames the corrupt file Load read to "<name>.bad" beside it and clears the window's
    // curve-file path; the new file's name, or nothing when the file could not be renamed (it
    // then stays as it is, not loaded).
    std::optional<std::string> SetFileAside();

    LogWindow& window_;
    const paint::LogGeometry& geometry_;
    std::string path_;                    // the file Load read
};
