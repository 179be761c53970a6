#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Pen.h"

// Depth phases of the depth column: the row depth taken modulo these.
struct DepthCadence {
    int32_t labelModulus;                 // scale labels at the label offset of this modulus
    int32_t labelOffset;
    int32_t numberStep;
    int32_t lineStep;
    int32_t heavyStep;
    int32_t wobOffset;                    // the WOB scale row, taken modulo the label modulus
};

// The screen's phases by scale mode; the paper repeats the scale labels less often.
DepthCadence ColumnCadence(int scaleMode, bool paper);

// Where and with what the depth column draws, chosen once per call from the screen or the printed
// layout, so that one row loop serves both.
struct DepthColumnGeometry {
    struct Span {
        int32_t from;
        int32_t to;
    };

    DepthCadence cadence{};
    int32_t numberEdge = 0;               // numbers end a quarter unit left of it; boxes close on it
    int32_t boxLeft = 0;
    bool boxHundreds = false;             // the box round every 100-ft number
    bool boxEveryNumber = false;
    bool boxBetweenHundreds = false;      // a narrower box round the numbers between the hundreds
    int32_t betweenBoxLeft = 0;
    double numberRise = 0;                // the number's top lies this far above the row y
    int32_t tvdX = 0;                     // "TVD" beside the 100-ft numbers of a derived well
    double tvdDrop = 0;                   // ... this far below the row y
    int32_t lagX = 0;
    std::vector<Span> lineSpans;          // the depth line, rate track first
    gfx::Pen normalPen;
    gfx::Pen heavyPen;
    gfx::Color numberColour = 0;
    gfx::Color eventColour = 0;
    bool sideBox = false;                 // profile 25's side track repeats the depth box
    int32_t sideBoxLeft = 0;
    int32_t sideBoxRight = 0;
    int32_t sideNumberX = 0;              // where the number is repeated; 0 not at all
};
