#pragma once

#include "app/LogWindow.h"

// The window's painters drawing for a printer or an image while it lives, as they draw inside a
// print run or a log image: for the request the window makes from its state when this is made
// (Refresh takes the window's state again), whatever the screen asks meanwhile.
class TargetDrawing {
public:
    TargetDrawing(const TargetDrawing&) = delete;
    TargetDrawing& operator=(const TargetDrawing&) = delete;

    // The window's scale, switches, line styles, rate unit and colour choice as they stand now;
    // the rows printed so far stay counted.
    void Refresh()
    {
        const int32_t printRow = request.printRow;
        request = RequestOf(window_, request.target, request.monochrome);
        request.printRow = printRow;
    }

protected:
    TargetDrawing(LogWindow& window, paint::PageTarget target, bool monochrome)
        : window_(window), request(RequestOf(window, target, monochrome)),
          inputs_{.request = request, .overlay = nullptr, .layers = window.CurrentLayers()},
          scope_(window, inputs_)
    {
    }

private:
    // A print request as the print command makes it; an image's as the image export makes it.
    static paint::PageRequest RequestOf(const LogWindow& window, paint::PageTarget target,
                                        bool monochrome)
    {
        if (target == paint::PageTarget::Printer)
            return window.PrintRequest();
        paint::PageRequest image = window.CurrentRequest();
        image.target = target;
        image.monochrome = monochrome;
        return image;
    }

    LogWindow& window_;

public:
    // What the painters draw for; a test may count printed rows on it as the printed pages do.
    paint::PageRequest request;

private:
    LogPainter::PageInputs inputs_;
    LogPainter::PageScope scope_;
};

// For the printer, in the colour the window's print set-up chose.
class PrinterDrawing final : public TargetDrawing {
public:
    explicit PrinterDrawing(LogWindow& window)
        : TargetDrawing(window, paint::PageTarget::Printer, false)
    {
    }
};

// For a log image, in colour or in black and white.
class ImageDrawing final : public TargetDrawing {
public:
    explicit ImageDrawing(LogWindow& window, bool monochrome = false)
        : TargetDrawing(window, paint::PageTarget::Image, monochrome)
    {
    }
};

// The screen's own request in black and white: the swatches and kinds drawn as a black-and-white
// image draws them, at the screen's places.
class BlackAndWhiteDrawing final : public TargetDrawing {
public:
    explicit BlackAndWhiteDrawing(LogWindow& window)
        : TargetDrawing(window, paint::PageTarget::Screen, true)
    {
    }
};
