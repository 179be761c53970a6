#pragma once

class LogWindow;
namespace paint {
class LogGeometry;
}
struct RECORD;

// Draws the gas row of a stored lagged WITS foot at once when it lies on the page and nothing
// else draws; before: the record of the row above it (blank at the file's start).
void DrawLaggedGasRow(LogWindow& w, const paint::LogGeometry& geometry, const RECORD& before,
                      const RECORD& record);
