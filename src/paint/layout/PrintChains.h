#pragma once

#include <cstdint>

#include "paint/layout/LOGLAYOUT.h"
#include "paint/layout/PRINTLAYOUT.h"
#include "platform/gfx/Trunc.h"

// A printed width or position cut toward zero to whole steps of the grain.
inline int32_t PrintPixels(double value, int32_t grain)
{
    return Trunc(value / grain) * grain;
}

// The printed position chains, one per profile group. Internal to the print layout.

enum class PrintChain { Default, LeadingRate, NoPorNoCut, Profile21, PlateFont, Profile88, Profile136 };

struct PrintChainInput {
    const LOGLAYOUT& screen;              // the counts of every track
    double z;                             // the print unit
    double f;                             // the print unit, narrowed by the narrow format
    double k;                             // the custom tracks' printed width
    double rateStart;                     // left margin plus the rate lead in units of f
    uint16_t profile;
    bool alternateFormat;
    bool altSurveyPosition;
    bool customTracksOn;
    bool customDepthFlag;
    bool pdfPrinter;
    int32_t grain;                        // device pixels to a pixel of the 300-dpi page

    // A printed position in pixels: cut toward zero, to whole pixels of the 300-dpi page, so a
    // finer printer prints the same page scaled.
    int32_t Px(double position) const { return PrintPixels(position, grain); }
};

void PlacePrintTracks(PrintChain chain, PRINTLAYOUT& p, const PrintChainInput& in);
