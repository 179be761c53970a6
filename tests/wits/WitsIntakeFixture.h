#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drilling/DrillingRigFixture.h"
#include "drilling/alarms/LogAlarm.h"
#include "gasmon/GasInstruments.h"
#include "wits/Wits.h"

// Drilling mode on the rig on a well drilled from 1000 to 5000 ft in the data folder, at noon,
// with a WITS link that takes its texts straight from the test: its intake is the real one, only
// the line in front of it is left out.
class WitsIntakeFixture : public DrillingRigFixture {
protected:
    void StartDrilling(const WELLSETTINGS& settings = {})
    {
        Open(MakeWell("well", settings));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
        rig_.acquisition.witsLink = std::make_unique<Wits>(rig_.acquisition);
        rig_.acquisition.witsLink->RefreshAlarmLink();
        rig_.acquisition.useWitsDepth = 1;
    }

    // Drilling mode with the gas of the WITS feed, seven gas values.
    void StartWitsGas()
    {
        StartDrilling();
        rig_.SetGasSystem(gasinstrument::kWitsGas);
        rig_.acquisition.useWitsGas = true;
        Link().gasValueCount = 7;
    }

    Wits& Link() { return *rig_.acquisition.witsLink; }

    // One received text holding the lines, each a code and its value ("01105001.0"), taken as
    // the link's data message takes it: as a step of the intake.
    void Receive(const std::vector<std::string>& lines)
    {
        std::string text = "&&\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        text += "!!\r\n";
        const IntakeStep step(rig_.store);
        Link().StartTextIntake();
        Link().ParseWitsText(text.data());
    }

    // A text with the bit on bottom at the depth.
    void ReceiveDepth(const std::string& depth)
    {
        Receive({"0108" + depth, "0110" + depth});
    }

    // The sample the last text completed.
    const WITSSAMPLE& LastSample()
    {
        const int32_t index = Link().sampleIndex;
        return Link().samples[static_cast<std::size_t>(index > 0 ? index - 1 : 4)];
    }

    std::string DataText(const std::string& stem)
    {
        FollowMachineClock();
        return sys::ReadWholeFile(DataFile(stem + rig_.clock.DateTag(false) + ".txt")).value_or("");
    }
};
