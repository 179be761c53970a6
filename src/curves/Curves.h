#pragma once

#include <cstdint>

class LogWindow;
struct COLORITEM;

// The e-log curve store that the main window holds while curves are loaded.
class Curves {
public:
    explicit Curves(LogWindow& window);

    // Rebuilds the curve pens from the window's colour table for the row height; 1.
    int SetupPens(int32_t rowHeight, int printing);
    // Takes the colour, width and style of the gamma colour item into the gamma curve's pen.
    void UseGammaColourItem(const COLORITEM& item);
};
