#pragma once

#include <gtest/gtest.h>

#include <QComboBox>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wellfile/settings/WELLSETTINGS.h"

// The setup command run by acquisition with a well and a data folder: a script steps through
// the open dialog, and the test reads back gasmon.cfg and the messages shown.
class GasSetupDialogFixture : public AcquisitionFoldersFixture {
protected:
    // Opens the setup command; `step` runs on the open dialog, which the test ends.
    void RunSetup(std::function<void(ui::Dialog&)> step)
    {
        host.Script(std::move(step));
        acq.CmGasMonitorSetup();
        EXPECT_EQ(host.StepsLeft(), 0u);
    }
    static void SaveAndClose(ui::Dialog& d)
    {
        d.Press(AutoGasId::Save);
        d.Press(AutoGasId::Close);
    }
    bool FileWritten() const { return temp.Exists("well/gasmon.cfg"); }
    GASMONCFG Saved() const
    {
        GASMONCFG record;
        const std::string bytes = temp.ReadBytes("well/gasmon.cfg");
        EXPECT_EQ(bytes.size(), sizeof record);
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }
    // A monitor object that is switched on in the well settings, never started.
    void Run(int32_t type)
    {
        acq.gasMonitor = std::make_unique<AutoGas>(acq, type);
        WELLSETTINGS settings;
        (void)store.LoadWellSettings(settings);
        settings.gasMonitorOn = 1;
        (void)store.SaveWellSettings(settings);
    }
    static void Choose(ui::Dialog& dialog, int id, int index)
    {
        auto* combo = qobject_cast<QComboBox*>(dialog.Control(id));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    ui::ScriptedDialogHost host;
};
