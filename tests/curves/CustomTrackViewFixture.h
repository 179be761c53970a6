#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/dialogs/QBTNDLG.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/WellBuilder.h"
#include "wellfile/records/extRecord.h"

// A real log view 1600 x 900 over a well of 1000 to 3000 ft with its extended records and custom
// track layout, the custom tracks shown from the quick-view bar as the logger shows them.
class CustomTrackViewFixture : public LogViewFixture {
protected:
    CustomTrackViewFixture() : LogViewFixture(900) {}

    // Opens the well with its top at `top` in rows of 10 px; without custom tracks the window
    // shows the gas track where they would stand.
    LogWindow& ShowWell(const WellBuilder& well, const std::vector<extRecord>& feet,
                        const CUSTCHARTCFGEX& layout, int32_t top, bool customTracks = true)
    {
        const std::string path = well.Write(temp_, "wells/well");
        temp_.WriteRecords<extRecord>("wells/well.dvx", feet);
        temp_.WriteRecords<CUSTCHARTCFGEX>("wells/well.grdx",
                                           std::span<const CUSTCHARTCFGEX>(&layout, 1));
        LogWindow& w = WindowOn(path, {1600, 900}, top, 1280);
        if (customTracks) {
            w.quickViewBar = std::make_unique<QBTNDLG>(w, 62, 1);
            w.quickViewBar->Create();
            w.quickViewBar->Press(QBTNDLG::kCustomTracks);
            (void)Render();
            EXPECT_TRUE(w.Options().customTracksOn && w.screenCustomData);
        }
        EXPECT_EQ(w.rowHeight, 10);
        return w;
    }
};
