// curves/elog: the e-log curve store of the well's .dvc file and the curve tracks drawn from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "curves/elog/CURVERECORD.h"
#include "platform/gfx/Pen.h"

namespace gfx {
class Canvas;
}
class LogWindow;
struct COLORITEM;

// How one e-log curve is drawn, and whether the curve file holds data for it.
struct CURVEPEN {
    int32_t hasData = 0;                  // 1 when a value above 0 lies in the scanned range
    int32_t firstDataDepth = 0;           // depth of that value; the last depth when none
    uint32_t colour = 0;                  // 0x00BBGGRR
    int32_t style = 0;                    // pen style number (gfx::PenStyle), 0 solid
    int32_t width = 0;                    // pixels
};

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

// The e-log curve store that the main window holds while curves are loaded: the curve file's
// records, which curves carry data from which depth, and the pens and scales the curve tracks
// draw with. Curve numbers are the float index in the curve record (1 gamma .. 13 RES120;
// 14 to 17 are data flags only); pen and descriptor 0 belong to no curve.
class Curves {
public:
    static constexpr int kCurveCount = 18;
    // The gamma scale index picks one of nine full scales (25 .. 1500 API); 4 is 150 API.
    static constexpr int32_t kGammaScaleCount = 9;
    static constexpr int32_t kDefaultGammaScaleIndex = 4;
    // Zero records after the file's own, so that a reader always meets depth 0 after the last.
    static constexpr std::size_t kSpareRecords = 100;

    explicit Curves(LogWindow& window);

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

    // Rebuilds the curve pens from the window's colour table for the row height, and the
    // scales; 1.
    int SetupPens(int32_t rowHeight, int printing);
    // Takes the colour, width and style of the gamma colour item into the gamma curve's pen.
    void UseGammaColourItem(const COLORITEM& item);

    // Cuts the curve file at path to its records above the depth (one record per foot from
    // depth 0); 1 done, 0 when it cannot be opened or written.
    static int TruncateFile(const std::string& path, int32_t depth);

    // True when curve records are loaded.
    bool HasData() const;
    // Draws the e-log curve tracks of count points from the top depth and keeps the first
    // curve's screen points for the drag hit test.
    void DrawTracks(gfx::Canvas& dc, int32_t count, int32_t topDepth, int32_t unused, int32_t h,
                    int32_t y0, int a, int b);
    // The 96-byte curve record of the depth, followed by the later ones (and at least 100 zero
    // records after the file's last); null when the file holds no record of that depth.
    const void* RecordsFromDepth(int32_t depth) const;
    // Depths of the first and the last loaded curve record.
    int32_t FirstDepth() const;
    int32_t LastDepth() const;
    // Draws curve `curve` of the tracks over rows `feet` deep from the top depth, shifted by the
    // window's curve shift, in exclusive-or; 0 when the shifted range runs past the curve data.
    int DrawDragPreview(gfx::Canvas& dc, int32_t feet, int32_t topDepth, int curve);
    // Whether curve `curve` (1..17) has data: the has-data flag of its pen descriptor.
    bool CurvePenOn(int curve) const;
    // Recomputes the scale of track kind `trackKind` (1: the gamma track) for the row height,
    // after its scale index changed.
    void SetupTrackScale(int trackKind, int32_t rowHeight, int printing);

    // The scales of the curve tracks; the neutron scale serves the crossplot porosity too.
    CURVESCALE neutronScale;
    CURVESCALE densityScale;
    CURVESCALE resistivityScale;
    CURVESCALE photoElectricScale;
    CURVESCALE offsetGammaScale;
    CURVESCALE sonicScale;
    CURVESCALE lowRateScale;              // 0 to 25
    CURVESCALE gammaScale;                // gamma ray and XRF gamma, in the rate track

    // The curve file, record index = depth in feet, with kSpareRecords after the file's own.
    std::vector<CURVERECORD> records;
    // Picks the gamma curve's full scale among 25, 50, 100, 150, 200, 300, 500, 800 and 1500 API.
    int32_t gammaScaleIndex = 0;
    bool sonicFraction = false;           // the first sonic value lies between 0 and 1
    // Set from the display scheme (or the layout option): the density-porosity curve may run past
    // its track's left edge instead of being held at the edge.
    bool densityPorosityPastEdge = false;
    bool porosityPercent = false;         // porosities are stored in percent, not as fractions
    int32_t lastDepth = 0;                // depth of the last record the checks accepted
    int32_t firstDepth = 0;               // file start depth + 50, or record 0's when deeper
    std::array<gfx::Pen, kCurveCount> pens{};
    std::array<CURVEPEN, kCurveCount> descriptors{};
    // The curve section of the LAS file read last for an import (ReadLasCurveSection); its
    // import dialog lists the curves from it. The next read replaces it.
    std::string lasCurveSection;

private:
    // Renames the corrupt file Load read to "<name>.bad" beside it and clears the window's
    // curve-file path; the new file's name, or nothing when the file could not be renamed (it
    // then stays as it is, not loaded).
    std::optional<std::string> SetFileAside();

    LogWindow& window_;
    std::string path_;                    // the file Load read
};
