#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QListWidget>

#include "support/window/WellOpeningFixture.h"
#include "common/CommandIds.h"
#include "drilling/Driller.h"
#include "settings/SetupDlg.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wits/Wits.h"

// A window on the well "w" opened for real in a temporary folder, its settings record and
// depth records laid down first, and the Lines and Scales command run by scripted steps.
class SetupFixture : public WellOpeningFixture {
protected:
    // Depth records from start to end, every scale code 5, so a rewritten code shows.
    void Open(uint16_t siteProfile, const WELLSETTINGS& settings, int32_t start = 1000,
              int32_t end = 1100)
    {
        std::vector<RECORD> records;
        for (int32_t depth = start; depth <= end; depth += 2) {
            RECORD record{};
            record.depth = depth;
            record.rateScaleCode = 5;
            record.rateScaleSelector = 5;
            record.gasScaleCode = 5;
            record.gasCurveScaleType = 5;
            records.push_back(record);
        }
        temp_.WriteRecords<RECORD>("wells/w.dvw", records);
        WriteSettings("w", settings);
        if (siteProfile != 0)
            SetInstallation("SITE PROFILE", siteProfile);
        window = OpenWindow();
        ASSERT_EQ(window->OpenWell(WellPath("w.dvw")), 1);
    }

    // Drilling mode as the setup sees it: the drilling state, and a WITS link when asked.
    void StartDrilling(bool witsLink)
    {
        window->drillingMode = true;
        window->acquisition.driller = std::make_unique<Driller>(window->acquisition);
        if (witsLink)
            window->acquisition.witsLink = std::make_unique<Wits>(*window);
    }

    // The command, the user doing the steps (the setup's first, then any dialog it opens).
    void RunSetup(std::vector<ui::ScriptedDialogHost::Step> steps)
    {
        for (auto& step : steps)
            dialogs_.Script(std::move(step));
        window->EvCommand(kCmLinesAndScales);
        EXPECT_EQ(dialogs_.StepsLeft(), 0u);
    }

    // The range dialog answered with From and To.
    static ui::ScriptedDialogHost::Step Interval(std::string from, std::string to)
    {
        return [from, to](ui::Dialog& d) {
            d.SetText(101, from);
            d.SetText(102, to);
            d.Press(ui::IDOK);
        };
    }

    // As the user clicks entry `index` of the list.
    static void ChooseListEntry(ui::Dialog& d, int id, int index)
    {
        auto* list = qobject_cast<QListWidget*>(d.Control(id));
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(index);
    }

    std::string SettingsBytes() const { return temp_.ReadBytes("wells/w.cfg"); }
    WELLSETTINGS StoredSettings() const
    {
        return temp_.ReadRecords<WELLSETTINGS>("wells/w.cfg").at(0);
    }
    std::vector<RECORD> StoredRecords() const { return temp_.ReadRecords<RECORD>("wells/w.dvw"); }

    ui::ScriptedDialogHost dialogs_;
    std::unique_ptr<LogWindow> window;
};
