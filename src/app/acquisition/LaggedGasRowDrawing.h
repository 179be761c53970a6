#pragma once

class LogWindow;
namespace paint {
class LogGeometry;
}
struct RECORD;

// The row of a foot whose lagged gas was just stored, by the gas monitor or a WITS link, drawn
// at once over the log between paints as the next paint draws it: its gas grid band, gas
// curves, temperature, CO2 and shown custom tracks. Nothing is drawn at the compressed scales,
// while the window is minimised or busy, or off the page; before is the record one row above,
// where the custom tracks' lines come from (blank at the file's start).
void DrawLaggedGasRow(LogWindow& w, const paint::LogGeometry& geometry, const RECORD& before,
                      const RECORD& record);
