#pragma once

#include <cstdint>

#include "platform/gfx/Bitmap.h"

// The track grids drawn once per layout into bitmaps one row high, which the painters tile down
// the log before they draw each row's data. A bitmap whose width comes out at 0 or less is null.
struct GRIDBITMAPS {
    gfx::Bitmap logRow;                   // every track's linear grid, log width wide
    gfx::Bitmap rateRow;                  // the 30-line rate grid, depth x + 2 wide
    gfx::Bitmap gasBlock;                 // one decade of 20 gas units
    gfx::Bitmap blankStrip;               // 500 white pixels
    gfx::Bitmap gasGridNineTenths;        // profile 16: 40 steps of 0.9 gas unit; else null
    gfx::Bitmap logGas02To2000;           // four decades over the gas tracks
    gfx::Bitmap logGas1To10000;           // four decades (five, from 0.1, for profile 74)
    gfx::Bitmap logRate01To100;           // three decades (3 to 300 right to left for profile 74)
    gfx::Bitmap wideRate;                 // 20 wide rate units

    int32_t logGas02To2000EndX = 0;       // where the 0.2-to-2000 grid ends
    int32_t logGas1To10000EndX = 0;       // just after the 1-to-10000 grid ends
    float logGas02To2000TopStep = 0;      // width of that grid's step from 1000 to 2000
};
