#pragma once

#include <span>
#include <string>
#include <vector>

#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/settings/WELLSETTINGS.h"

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
        window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
        window.screenCustomData->Refresh();
        return *window.screenCustomData;
    }
};
