#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/LogWindow.h"
#include "horizontal/HorzSetupDlg.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/wells/WellBuilder.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/companions/HORZSTATE.h"

// The installation the well opens on.
struct SetupMachine {
    uint16_t siteProfile = 10;
    bool developer = false;
    int32_t screenWidth = 1920;
};

// The horizontal setup dialog run from the main menu on well "well" in "wells/" (file start
// 1000, current depth 9000, steep stations from 6000 ft), on a machine whose site profile,
// developer switch and screen width the test chooses before the well opens.
class HorizontalSetupTest : public WellOpeningFixture {
protected:
    HorizontalSetupTest() : window(OpenWindow()) {}

    static WellBuilder SetupWell()
    {
        WellBuilder well(1000, 9000);
        for (int32_t md = 6000; md <= 8000; md += 500)
            well.Station(static_cast<float>(md), 6000, 45);
        return well;
    }

    void Open(const SetupMachine& machine = {}, const WellBuilder& well = SetupWell())
    {
        well.Write(temp_, "wells/well");
        window->siteProfile = machine.siteProfile;
        window->developerSwitch = machine.developer;
        window->screenWidth = machine.screenWidth;
        window->OpenWell(WellPath("well.dvw"));
    }

    // Runs menu 51924 with the steps; the last one must end the dialog.
    void RunSetup(std::initializer_list<ui::ScriptedDialogHost::Step> steps)
    {
        for (const auto& step : steps)
            dialogs_.Script(step);
        window->CmHorizontalOptions();
    }
    // One run that sets what the step sets, presses SAVE and closes.
    void SaveWith(const ui::ScriptedDialogHost::Step& set)
    {
        RunSetup({[&](ui::Dialog& d) {
            set(d);
            d.Press(HorzSetupDlg::kSave);
            d.Press(ui::IDOK);
        }});
    }

    HORZSTATE ReadStateFile() const
    {
        HORZSTATE record{};
        const std::string bytes = temp_.ReadBytes("wells/well.hor");
        EXPECT_EQ(bytes.size(), sizeof(HORZSTATE));
        if (bytes.size() == sizeof(HORZSTATE))
            std::memcpy(&record, bytes.data(), sizeof record);
        return record;
    }
    void WriteStateFile(const HORZSTATE& record) const
    {
        temp_.WriteRecords<HORZSTATE>("wells/well.hor", std::span<const HORZSTATE>(&record, 1));
    }
    // A little-endian int32 or float of the state file at a byte offset.
    template <class T> T StateAt(std::size_t offset) const
    {
        const std::string bytes = temp_.ReadBytes("wells/well.hor");
        T value{};
        if (offset + sizeof value <= bytes.size())
            std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    std::unique_ptr<LogWindow> window;
    ui::ScriptedDialogHost dialogs_;
};
