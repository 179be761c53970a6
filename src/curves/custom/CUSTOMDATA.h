// curves/custom: the custom tracks, their layout file, state, views, curve values and drawing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "curves/custom/CUSTCHARTCFGEX.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Pen.h"
#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/records/XRFRECORD.h"

class LogWindow;
struct FITRECORD;
struct RECORD;
struct extRecord;
namespace gfx {
class Canvas;
struct Point;
}

// The drawing state of the custom tracks of a main window, on screen or for a printer: the
// well's layout file laid out in the pixels of that target, with its pens and fonts.
class CUSTOMDATA {
public:
    // printing: 1 for the state a printout draws with, 0 for the screen's.
    CUSTOMDATA(LogWindow& window, int printing);

    // ---- The layout file (<well folder><well>.grdx), the single source of the layout.
    // Fills the block from the file, as far as it goes; 0, the block all zero, when it cannot
    // be read. A layout whose mud-log switches are all off gets the standard ones and is
    // written back.
    int ReadLayout(CUSTCHARTCFGEX& block);
    // Replaces the file with the block, then copies it to the live-update and second copy
    // folders while drilling; 0 when it could not be written (reported; the old file stays).
    int WriteLayout(const CUSTCHARTCFGEX& block);
    // Builds the one-track drilling layout into the block, makes it the screen copy with its
    // pens, and writes it.
    void MakeDefaultLayout(CUSTCHARTCFGEX& block);
    std::string LayoutPath() const;

    // Reloads what the custom tracks draw from (XRF data, the track layout, the lag settings).
    void Refresh();
    // Lays the file's tracks out side by side in screen pixels (with their heading rectangles
    // and pens) or, for a printer state, in printer pixels.
    void LayOutTracks();
    // Tracks a draw call draws: the track count, at most 10 while drilling (except on a live
    // well), at least 1.
    int32_t DrawnTrackCount() const;
    // Reads the XRF records of the well's span into xrfBuffer; the number loaded, 0 when the
    // well has no XRF data to draw.
    int32_t LoadXrf();
    // Takes the lag calculator's table (hole, string and pumps) for the tracks drawn from it.
    void TakeLagData(const LAGTABLE& lag);
    // The downhole motor's revolutions per minute from its revolutions per gallon (0: 0.33),
    // the pumps' strokes per minute and barrels per stroke (0: the mean output of the pumps on
    // the hole in the lag table, each at its efficiency).
    float MotorRpm(float revsPerGallon, int32_t strokesPerMinute, float barrelsPerStroke);
    // Draws every custom track over the page (mode 0) or over newly arrived rows (mode 2).
    void Draw(gfx::Canvas& dc, const RECORD* records, const extRecord* top, int32_t y0,
              int32_t count, int32_t h, int32_t lastDepth, int mode);

    // One custom track as the screen shows it, taken from the screen copy by every layout.
    struct TrackEntry {
        int32_t left = 0;                 // stored x extent on screen
        int32_t right = 0;
        int32_t type = 0;                 // 29: the ratios come from the mass-spectrometer file
        std::array<int32_t, 6> curveIds{}; // catalogue positions; 0 empty
        std::array<std::array<char, 20>, 6> labels{};
    };
    static constexpr int kTrackEntries = 15;
    std::array<TrackEntry, kTrackEntries> tracks{};
    bool layoutBeingEdited = false;       // a track's layout dialog is open
    // Opens the setup dialog on the custom track under the point (window pixels); after DONE
    // writes the layout and lays the log out again.
    void EditTrackAtPoint(const gfx::Point& point);
    // Moves track `track` one place left (direction 1) or right (2) among the drawn tracks,
    // the first and the last going round; writes the layout, lays it out again, repaints.
    void MoveTrack(int32_t track, int direction);
    // The values of curve `slot` of track `track` for n feet, one per foot, as the custom curve
    // catalogue gives them for the curve's id. records: the depth record of feet 0 and 1, the
    // next ones following (with the record after the last pair, depth 0 at the file's end);
    // extRecords, fitRecords, xrfRecords: the per-foot records of foot 0 on (null when there are
    // none). values needs room for n + 1: a depth-record source writes whole pairs. A point a
    // source skips keeps what the list held. 0 when nothing was evaluated (a 1-inch or 2-inch
    // printout of fewer than two feet, or no depth record), else 1.
    int ComputeCurvePoints(float* values, int32_t track, int32_t slot, const RECORD* records,
                           const extRecord* extRecords, const FITRECORD* fitRecords,
                           const XRFRECORD* xrfRecords, int32_t n);

    // The XRF records the tracks draw from, record i of depth file start + i, with a record of
    // depth 0 after the last one loaded.
    std::vector<XRFRECORD> xrfBuffer;
    int32_t xrfCount = 0;                 // records loaded
    int32_t xrfLastDepth = 0;             // depth of the last record loaded
    int32_t fitLastDepth = 0;             // depth of the last mass-spectrometer record drawn

    // The Pixler class of each point of the colour-band curves (selectors 1 to 4), which the
    // curve values fill for the painter that made the lists; an empty list takes nothing.
    std::array<std::span<int32_t>, 4> pixlerClasses{};

    uint8_t printing = 0;                 // 0 the screen's state, 1 a printer's
    // The last accepted mud weights out and in, carried from pair to pair and from curve to
    // curve by the curve values; the painter sets them at the start of every band.
    float mudWtOut = 0;
    float mudWtIn = 0;
    gfx::Font screenFont;
    gfx::Font printFont;
    int32_t drawCount = 0;                // tracks the current draw call draws
    int32_t trackCount = 0;               // tracks of the layout, set by the layout
    // Fill colours of the Pixler classes 0 to 4 of the colour-band curves.
    std::array<gfx::Color, 5> bandColor{};

    using TrackArray = std::array<CUSTOMTRACKENTRY, CUSTCHARTCFGEX::kTracks>;
    TrackArray screenTrack{};             // laid out in screen pixels; mouse hits test it
    TrackArray printTrack{};              // laid out in printer pixels
    TrackArray drawTrack{};               // what each draw call works on
    // One pen per track and curve; a null pen until a layout makes it.
    using PenTable = std::array<std::array<gfx::Pen, CUSTOMTRACKENTRY::kCurves>,
                                CUSTCHARTCFGEX::kTracks>;
    PenTable drawPen{};
    PenTable screenPen{};
    PenTable printPen{};
    PenTable horzPen{};
    LAGTABLE lagTable{};                  // copy of the well's lag table

private:
    // The screen copy as the value pop-up and the gas-ratio plot read it.
    void FillTrackEntries();

    LogWindow& owner_;
};
