#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "support/files/FolderRegistry.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

// A window object alone, its open well "test" in "well/" and its data folder "data/" (with the
// "backup" folder the start-up makes) in a temporary folder; message boxes are recorded. The
// user's registry file is the folder's own, so settings a case writes (such as the document
// opener) reach neither the user's nor another suite's running at the same time.
class WindowFoldersFixture : public ::testing::Test {
protected:
    WindowFoldersFixture() : window(ui::MessageQueue::Delivery::Manual)
    {
        (void)sys::CreateFolders(temp.File("well"));
        (void)sys::CreateFolders(temp.File("data/backup"));
        window.wellFolder = temp.File("well/");
        window.dataFolder = temp.File("data/");
        window.wellBaseName = "test";
    }

    // The bytes of a record, as the file holds them.
    template <class R>
    static std::string BytesOf(const R& record)
    {
        std::string bytes(sizeof(R), '\0');
        std::memcpy(bytes.data(), &record, sizeof(R));
        return bytes;
    }

    TempWellFolder temp;
    FolderRegistry registry{temp};
    ui::ScriptedMessageHost boxes;
    LogWindow window;
};
