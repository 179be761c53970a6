#pragma once

#include <cstdint>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

// The chart printouts are laid out in 300ths of an inch. A device of any resolution gets the same
// chart on the same part of the sheet; a page too small for the layout shrinks it to fit.
class PrintedChartScale {
public:
    static constexpr int kLayoutDotsPerInch = 300;

    // The scale for a layout of layoutUnits on a page of page device pixels at dotsPerInch.
    PrintedChartScale(gfx::Size page, int dotsPerInch, gfx::Size layoutUnits);

    double Factor() const { return factor_; }
    // Layout units as device pixels.
    int32_t operator()(double units) const;
    // The page's size in layout units.
    gfx::Size PageUnits() const { return pageUnits_; }
    // A pen as wide on paper as it was drawn in layout units; never thinner than a device pixel.
    gfx::Pen Pen(gfx::Pen pen) const;
    // A font whose height was given in layout units.
    gfx::Font Font(gfx::Font font) const;

private:
    double factor_ = 1;
    gfx::Size pageUnits_;
};
