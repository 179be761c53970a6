#pragma once

#include <string>

#include "DrillingFixture.h"
#include "drilling/alarms/LogAlarm.h"
#include "support/hosts/ui/RecordingSound.h"

// Drilling mode switched on over a well in the data folder, with every sound recorded.
class AlarmFixture : public DrillingFixture {
protected:
    void StartDrilling()
    {
        Open(MakeWell("well", WELLSETTINGS{}));
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
    }

    LogAlarm& Alarms() { return *window_->acquisition.driller->alarms; }

    ui::RecordingSound sounds_;
};
