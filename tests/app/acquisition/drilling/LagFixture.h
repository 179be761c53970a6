#pragma once

#include <vector>

#include "common/TimerIds.h"
#include "AlarmFixture.h"
#include "PanelSurface.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/ExtChannels.h"

// Drilling mode over a well of its own depths, its odd feet drilled in 1 minute and its even
// feet in 2, with every sound, box and prompt recorded.
class LagFixture : public AlarmFixture {
protected:
    static constexpr float kOddFootMinutes = 1.0f;
    static constexpr float kEvenFootMinutes = 2.0f;

    // The well from start to end ft; its last record carries the lag time of drilling start.
    void StartDrillingWell(int32_t start, int32_t end, float lagTime)
    {
        const std::string base = DataFile("well");
        DrillingWellFiles well(start, end);
        for (RECORD& record : well.records) {
            record.drillRateShallowFoot = kOddFootMinutes; // offset 4: the record's odd foot
            record.drillRateDeepFoot = kEvenFootMinutes; // offset 8: its even foot
        }
        well.records.back().carriedDrillValue = lagTime;
        ASSERT_TRUE(well.Write(base, WELLSETTINGS{}));
        Open(base + ".dvw");
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
    }

    LogTime& Clock() { return *Drilling().rigClock; }

    // File > Exit and a new start of the program on the same well, drilling again.
    void Restart()
    {
        ASSERT_TRUE(window_->CanClose());
        StartAgain(DataFile("well.dvw"));
    }

    // One 200 ms tick of the drilling timer after the clock moved on.
    void Tick()
    {
        clock_.Advance(200);
        (void)window_->acquisition.Tick(kDrillingTimer);
    }
    void RunSeconds(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 5 + 0.5); ++i)
            Tick();
    }

    ui::ScriptedDialogHost prompts_;
};
