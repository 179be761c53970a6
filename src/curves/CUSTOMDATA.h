#pragma once

#include <cstdint>

class LogWindow;
struct LAGTABLE;
struct RECORD;
struct extRecord;
namespace gfx {
class Canvas;
}

// The drawing state of the custom tracks of a main window, on screen or for a printer.
class CUSTOMDATA {
public:
    // printing: 1 for the state a printout draws with, 0 for the screen's.
    CUSTOMDATA(LogWindow& window, int printing);

    // Reloads what the custom tracks draw from (XRF data, the track layout, the lag settings).
    void Refresh();
    // Takes the lag calculator's data (hole, string and pumps) for the tracks drawn from it.
    void TakeLagData(const LAGTABLE& lag);
    // The downhole motor speed, RPM, from its revolutions per gallon and the pumps' output.
    float MotorRpm(float revsPerGallon, int32_t strokesPerMinute, float barrelsPerStroke,
                   int unused);
    // Draws every custom track over the page (mode 0) or over newly arrived rows (mode 2).
    void Draw(gfx::Canvas& dc, const RECORD* records, const extRecord* top, int32_t y0,
              int32_t count, int32_t h, int32_t lastDepth, int mode);
};
