#pragma once

#include <cstdint>

// The geometry of the printed log in printer pixels, computed for one print job from the print
// unit beside the screen geometry, whose column counts it reuses.
struct PRINTLAYOUT {
    int32_t printLeftMargin = 0;
    int32_t printUnitWidth = 0;           // the print unit: printer pixels per column unit

    // Unit widths and the counts the print may change.
    int32_t printRateUnitWidth = 0;
    int32_t printLithCellWidth = 0;
    int32_t printShowCellWidth = 0;
    int32_t printGasUnitWidth = 0;
    int32_t printSecondGasUnitWidth = 0;
    int32_t printDescriptionUnits = 0;    // in print units f
    int32_t printFullUnit = 0;            // trunc(f), kept for one layout's painters
    int32_t printGasCellCount = 0;
    int32_t printGasExtraCellCount = 0;

    // Left edges and ends.
    int32_t printRateTrackX = 0;
    int32_t printDepthTrackX = 0;
    int32_t printPorTrackX = 0;
    int32_t printLithologyTrackX = 0;
    int32_t printHdcaTrackX = 0;
    int32_t printFluTrackX = 0;
    int32_t printCutTrackX = 0;
    int32_t printMudTrackX = 0;
    int32_t printMudCellWidth = 0;
    int32_t printDescriptionX = 0;
    int32_t printGasTrackX = 0;
    int32_t printGasTrackAltX = 0;
    int32_t printGasTrackRight = 0;
    int32_t printCustomAreaX = 0;
    int32_t printCustomTrackWidth = 0;
    int32_t printLogWidth = 0;
    int32_t printSurveyTextX = 0;
};
