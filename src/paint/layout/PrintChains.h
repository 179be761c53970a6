#pragma once

#include <cstdint>

#include "paint/layout/LOGLAYOUT.h"
#include "paint/layout/PRINTLAYOUT.h"
#include "platform/gfx/Trunc.h"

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
};

// Printed positions become pixels by truncation toward zero.

void PlacePrintTracks(PrintChain chain, PRINTLAYOUT& p, const PrintChainInput& in);
