#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "curves/custom/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "support/WindowFoldersFixture.h"
#include "wellfile/settings/WELLSETTINGS.h"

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

// A window alone on the well "test" of 5000 to 5100 ft with its settings and extended record
// files, laid out with the custom tracks from x 600 and the log's first row at y 200.
class CustomTrackFixture : public WindowFoldersFixture {
protected:
    static constexpr int32_t kStart = 5000;
    static constexpr int32_t kCurrent = 5100;
    static constexpr int32_t kCustomX = 600;
    static constexpr int32_t kLogTop = 200;
    static constexpr const char* kLayoutFile = "well/test.grdx";

    CustomTrackFixture()
    {
        window.startDepth = kStart;
        window.currentDepth = kCurrent;
        window.dvwPath = temp.File("well/test.dvw");
        window.dvxPath = temp.File("well/test.dvx");
        window.wellFileOpen = true;
        window.customAreaX = kCustomX;
        window.logTopY = kLogTop;
        window.rowHeight = 10;
        const WELLSETTINGS settings{};
        temp.WriteRecords<WELLSETTINGS>("well/test.cfg",
                                        std::span<const WELLSETTINGS>(&settings, 1));
        temp.WriteBytes("well/test.dvx", std::string(222, '\0'));
    }

    void WriteLayout(const CUSTCHARTCFGEX& block) const
    {
        temp.WriteRecords<CUSTCHARTCFGEX>(kLayoutFile,
                                          std::span<const CUSTCHARTCFGEX>(&block, 1));
    }

    // The layout file as it is now; all zero when it is missing or short.
    CUSTCHARTCFGEX FileLayout() const
    {
        const std::vector<CUSTCHARTCFGEX> blocks = temp.ReadRecords<CUSTCHARTCFGEX>(kLayoutFile);
        return blocks.empty() ? CUSTCHARTCFGEX{} : blocks.front();
    }

    // The screen state made and laid out as the page painters make it.
    CUSTOMDATA& ScreenState()
    {
        window.screenCustomData = std::make_unique<CUSTOMDATA>(window, 0);
        window.screenCustomData->Refresh();
        return *window.screenCustomData;
    }
};
