#pragma once

// Custom track layouts built in a few words, for tests that draw or store custom tracks.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "app/LogWindow.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Bitmap.h"

// A track of blocks x width pixels with the curves' ids from the first slot on; its scales
// run 0 to 100.
inline CUSTOMTRACKENTRY CustomTrack(int32_t blocks, int32_t width,
                                    std::initializer_list<uint16_t> ids = {})
{
    CUSTOMTRACKENTRY entry{};
    entry.blks = blocks;
    entry.wd = width;
    int c = 0;
    for (const uint16_t id : ids)
        entry.Id[c++] = id;
    for (int k = 0; k < CUSTOMTRACKENTRY::kCurves; ++k) {
        entry.Max[k] = 100;
        entry.dir[k] = 1;
        entry.penWidth[k] = 2;
    }
    return entry;
}

// A layout of the tracks, left to right, with the rate-of-penetration switch on (so that
// no read repairs it).
inline CUSTCHARTCFGEX CustomLayout(std::initializer_list<CUSTOMTRACKENTRY> tracks)
{
    CUSTCHARTCFGEX block{};
    int i = 0;
    for (const CUSTOMTRACKENTRY& entry : tracks)
        block.track[i++] = entry;
    block.mudlogTrack[mudlog_switch::kRop] = 1;
    return block;
}

// Gives the window's well the layout through the layout file and makes the screen state from it,
// as the page painters do.
inline CUSTOMDATA& ShowCustomTracks(LogWindow& window, const CUSTCHARTCFGEX& block)
{
    window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
    (void)window.screenCustomData->WriteLayout(block);
    window.screenCustomData->Refresh();
    return *window.screenCustomData;
}

// Where a red curve's pixels lie across the box [x0, x1) x [y0, y1]: red, or red darkened by a
// grid line it crosses.
struct RedCurveSpan {
    int32_t least = INT32_MAX;
    int32_t most = INT32_MIN;

    RedCurveSpan(const gfx::Bitmap& image, int32_t x0, int32_t x1, int32_t y0, int32_t y1)
    {
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x < x1; ++x) {
                const gfx::Color c = image.Pixel(x, y);
                if (gfx::RedOf(c) > 0 && gfx::GreenOf(c) == 0 && gfx::BlueOf(c) == 0) {
                    least = std::min(least, x);
                    most = std::max(most, x);
                }
            }
    }
    bool Empty() const { return most < least; }
};
