#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/las/LasExportWell.h"

// A window alone on the LAS export's well "w1" in "well/", its data folder "data/" with
// "mudloglas/" and "sendfile/"; dialogs and message boxes are scripted, and documents open with
// an opener that does nothing.
class LasExportWindowFixture : public ::testing::Test {
protected:
    static constexpr int32_t kStart = LasExportWell::kStart;
    static constexpr int32_t kCurrent = LasExportWell::kCurrent;

    LasExportWindowFixture() : window(ui::MessageQueue::Delivery::Manual)
    {
        sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
        // The viewer of the menu export does nothing unless a test asks for it.
        (void)sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                  "true");
        LasExportWell::Open(window, temp);
        window.siteProfile = 1;
        window.installationCompanyName = "Drevano Logging";
    }
    ~LasExportWindowFixture() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    RECORD& At(int32_t depth) { return well.At(depth); }
    extRecord& Foot(int32_t depth) { return well.Foot(depth); }
    void WriteWell(bool withHeader = true) { well.Write(temp, withHeader); }
    void FillWell()
    {
        well.Fill();
        WriteWell();
    }

    // Runs the menu command with the interval typed into the range dialog.
    std::string ExportMenu(const std::string& from, const std::string& to, bool ppm = false)
    {
        return ExportLasFromMenu(dialogs, window.las, temp, from, to, ppm);
    }

    TempWellFolder temp;
    TempWellFolder config;
    ui::ScriptedMessageHost boxes;
    ui::ScriptedDialogHost dialogs;
    LogWindow window;
    LasExportWell well;
    std::vector<RECORD>& records = well.records;
    std::vector<extRecord>& ext = well.ext;
    WELLHEADER& header = well.header;
};
