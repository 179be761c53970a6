#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "support/PackedValue.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

// A window with the well "well" from 4000 ft to 6000 ft in a temporary folder, its records
// blank; dialogs, message boxes and common dialogs scripted, and documents opened by an opener
// that does nothing.
class TopsAndBitsTest : public ::testing::Test {
protected:
    static constexpr int32_t kStart = 4000;
    static constexpr int32_t kEnd = 6000;

    TopsAndBitsTest()
    {
        sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
        (void)sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                  "true");
        window.wellFolder = folder.Path();
        window.wellBaseName = "well";
        window.dvwPath = folder.File("well.dvw");
        window.dataFolder = data.Path();
        window.startDepth = kStart;
        window.currentDepth = kEnd;
        std::vector<RECORD> records;
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        folder.WriteRecords<RECORD>("well.dvw", records);
    }
    ~TopsAndBitsTest() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    // Changes the record of each depth from `from` to `to`.
    void EditRecords(int32_t from, int32_t to, const std::function<void(RECORD&)>& change)
    {
        std::vector<RECORD> records = folder.ReadRecords<RECORD>("well.dvw");
        for (RECORD& record : records) {
            if (record.depth >= from && record.depth <= to)
                change(record);
        }
        folder.WriteRecords<RECORD>("well.dvw", records);
    }

    TempWellFolder folder;
    TempWellFolder data;
    TempWellFolder config;
    ui::ScriptedMessageHost messages;
    ui::ScriptedDialogHost dialogs;
    ui::ScriptedCommonDialogs common;
    LogWindow window;
};

