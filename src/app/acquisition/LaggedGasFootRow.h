#pragma once

class LogWindow;
namespace paint {
class LogGeometry;
}
struct RECORD;

// The row of the foot whose lagged gas the gas monitor has just stored, drawn at once over the
// log between paints: its gas grid band, gas curves, temperature, CO2 and custom tracks. Nothing
// is drawn at the compressed scales, while the window is minimised or busy, or off the page;
// before is the record one row above, where the custom tracks' lines come from.
void DrawLaggedGasFootRow(LogWindow& w, const paint::LogGeometry& geometry, const RECORD& before,
                          const RECORD& record);
