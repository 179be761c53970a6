#pragma once

#include <string>
#include <vector>

#include "WindowTransferFixture.h"
#include "platform/sys/Folders.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/readback/ZipReaders.h"
#include "support/wells/WellBuilder.h"

// The transfer window drilling well "W" in its data folder, with a registry and drive folders
// of its own, and the independent zip readers to check what it packs.
class WindowPackageFixture : public WindowTransferFixture {
protected:
    WindowPackageFixture()
    {
        for (const char* folder : {"config", "userdata", "data/chart", "data/backup"})
            (void)sys::CreateFolders(temp.File(folder));
        sys::OverrideFolder(sys::Folder::UserConfig, temp.File("config"));
        sys::OverrideFolder(sys::Folder::UserData, temp.File("userdata"));
        sys::OverrideFolder(sys::Folder::Root, temp.File("userdata/C"));
        window.wellBaseName = "W";
        window.wellFolder = window.dataFolder;
        window.dvwPath = window.dataFolder + "W.dvw";
        window.dvxPath = window.dataFolder + "W.dvx";
        window.drillingMode = true;
        window.transfer.secondCopyFolder = "C:\\";
    }
    ~WindowPackageFixture() override
    {
        window.acquisition.EndFileCopyThread(0);
        for (auto folder : {sys::Folder::UserConfig, sys::Folder::UserData, sys::Folder::Root})
            sys::OverrideFolder(folder, "");
    }

    // "W.dvw" in the data folder from start to current depth, each record's depth in it.
    std::string MakeWell(int32_t start, int32_t current)
    {
        window.startDepth = start;
        window.currentDepth = current;
        return WellBuilder(start, current).Write(temp, "data/W");
    }

    // The bytes of the records from one depth to another of the data folder's "W.dvw".
    std::string RecordBytes(int32_t from, int32_t to) const
    {
        return WellBuilder::RecordBytes(temp.ReadBytes("data/W.dvw"), window.startDepth, from, to);
    }

    ui::ScriptedDialogHost dialogs;
    ui::ScriptedCommonDialogs fileDialogs;
};
