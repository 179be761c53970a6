#pragma once

#include "app/LogWindow.h"

// The window's painters drawing for the printer while it lives, as they draw inside a print run:
// for the print request the window makes from its state when this is made (Refresh takes the
// window's state again), whatever the screen asks meanwhile.
class PrinterDrawing {
public:
    explicit PrinterDrawing(LogWindow& window)
        : window_(window), request(window.PrintRequest()),
          inputs_{.request = request, .overlay = nullptr, .layers = window.CurrentLayers()},
          scope_(window, inputs_)
    {
    }
    PrinterDrawing(const PrinterDrawing&) = delete;
    PrinterDrawing& operator=(const PrinterDrawing&) = delete;

    // The window's scale, switches, line styles, rate unit and colour choice as they stand now;
    // the rows printed so far stay counted.
    void Refresh()
    {
        const int32_t printRow = request.printRow;
        request = window_.PrintRequest();
        request.printRow = printRow;
    }

private:
    LogWindow& window_;

public:
    // What the painters draw for; a test may count rows on it as the printed pages do.
    paint::PageRequest request;

private:
    LogPainter::PageInputs inputs_;
    LogPainter::PageScope scope_;
};
