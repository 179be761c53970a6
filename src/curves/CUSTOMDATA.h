#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "wellfile/records/XRFRECORD.h"

class LogWindow;
struct LAGTABLE;
struct RECORD;
struct extRecord;
namespace gfx {
class Canvas;
struct Point;
}

// The drawing state of the custom tracks of a main window, on screen or for a printer.
class CUSTOMDATA {
public:
    // printing: 1 for the state a printout draws with, 0 for the screen's.
    CUSTOMDATA(LogWindow& window, int printing);

    // Reloads what the custom tracks draw from (XRF data, the track layout, the lag settings).
    void Refresh();
    // Reads the XRF records of the well's span into xrfBuffer; the number loaded, 0 when the
    // well has no XRF data to draw.
    int32_t LoadXrf();
    // Takes the lag calculator's data (hole, string and pumps) for the tracks drawn from it.
    void TakeLagData(const LAGTABLE& lag);
    // The downhole motor speed, RPM, from its revolutions per gallon and the pumps' output.
    float MotorRpm(float revsPerGallon, int32_t strokesPerMinute, float barrelsPerStroke,
                   int unused);
    // Draws every custom track over the page (mode 0) or over newly arrived rows (mode 2).
    void Draw(gfx::Canvas& dc, const RECORD* records, const extRecord* top, int32_t y0,
              int32_t count, int32_t h, int32_t lastDepth, int mode);

    // One custom track as the screen shows it.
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
    // Opens the layout of the custom track under the point (window pixels) for editing.
    void EditTrackAtPoint(const gfx::Point& point);
    // Moves track `track` one place left (direction 1) or right (2), writes the layout, repaints.
    void MoveTrack(int32_t track, int direction);
    // The values of one curve slot of a track for `rows` rows from the first record; the number
    // of values computed.
    int ComputeCurvePoints(float* values, int32_t track, int32_t slot, const RECORD* first,
                           const extRecord* before, int a, int b, int32_t rows);

    // The XRF records the tracks draw from, record i of depth file start + i, with a record of
    // depth 0 after the last one loaded.
    std::vector<XRFRECORD> xrfBuffer;
    int32_t xrfCount = 0;                 // records loaded
    int32_t xrfLastDepth = 0;             // depth of the last record loaded

private:
    LogWindow& owner_;
};
