#pragma once

class LogWindow;

// Something already holds the log, so an in-place editor may not open over it: an in-place or
// record editor, a mouse drag on the log, or the gas-as-percent-of-total display.
bool LogHeldAgainstInPlaceEditor(const LogWindow& w);
