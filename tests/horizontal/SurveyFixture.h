#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/Folders.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/files/TempWellFolder.h"
#include "support/wells/WellBuilder.h"

// A window whose open well is the one a WellBuilder made, in a temporary folder, its stations
// scanned; dialogs and message boxes scripted.
class SurveyTest : public ::testing::Test {
protected:
    SurveyTest() { sys::OverrideFolder(sys::Folder::UserConfig, config.Path()); }
    ~SurveyTest() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    // The well of the checks: file start 1000, current depth 9000, four stations (MD, TVD)
    // each 10 degrees steeper than the one above.
    static WellBuilder FourStations()
    {
        WellBuilder well(1000, 9000);
        well.Station(5000, 4900, 10).Station(5100, 4980, 20).Station(6000, 5600, 30);
        well.Station(6400, 5800, 40);
        return well;
    }

    // Makes the built well the window's open well ("well.dvw") and scans its stations, as an
    // opening does.
    void Open(const WellBuilder& well)
    {
        window.ClearSurveySummary();
        well.Write(folder, "well");
        window.wellFolder = folder.Path();
        window.wellBaseName = "well";
        window.dvwPath = folder.File("well.dvw");
        window.dataFolder = data.Path();
        window.startDepth = well.StartDepth();
        window.currentDepth = well.CurrentDepth();
        window.wellFileOpen = true;
        window.ScanSurveys();
    }

    std::vector<RECORD> FileRecords() const { return folder.ReadRecords<RECORD>("well.dvw"); }
    RECORD FileRecord(int32_t depth) const
    {
        return FileRecords().at(static_cast<std::size_t>((depth - window.startDepth) / 2));
    }

    TempWellFolder folder;
    TempWellFolder data;
    TempWellFolder config;
    ui::ScriptedMessageHost messages;
    ui::ScriptedDialogHost dialogs;
    LogWindow window;
};
