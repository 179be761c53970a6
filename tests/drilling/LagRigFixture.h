#pragma once

#include <vector>

#include "AlarmRigFixture.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/ExtChannels.h"

// Drilling mode on the rig over a well of its own depths, its odd feet drilled in 1 minute and
// its even feet in 2, with every sound, box and prompt recorded.
class LagRigFixture : public AlarmRigFixture {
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
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
    }

    LogTime& Clock() { return *Drilling().rigClock; }

    void Tick() { DrillingTick(); }
    void RunSeconds(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 5 + 0.5); ++i)
            Tick();
    }

    // Puts the search on one filled slot whose foot is depth: the next search lands on it.
    void LagSearchFinds(int32_t depth)
    {
        Driller& d = Drilling();
        d.ringIndex = 1;
        d.depthRing[0] = depth;
        d.cumulativeMinutesRing[0] = 0;
        d.lagMinutesRing[0] = 0;
    }

    ui::ScriptedDialogHost prompts_;
};
