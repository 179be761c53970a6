#pragma once

class LogWindow;

// A mouse drag on the log is under way: a note, memo, report, memo box, accessory or rubber band.
bool MouseDragOnLog(const LogWindow& w);

// Something already holds the log, so an in-place editor may not open over it: an in-place or
// record editor, a mouse drag on the log, or the gas-as-percent-of-total display.
bool LogHeldAgainstInPlaceEditor(const LogWindow& w);

// In drag-gas mode the entry commands wait for the drag to end: says so and answers true.
bool RefusedWhileDraggingGas(const LogWindow& w);
