#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "TransferParts.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "support/files/FolderRegistry.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

// Transfer with its open well "test" in "well/" and its data folder "data/" in a temporary
// folder, with the working folders the start-up makes beneath it ("sendfile", "wits", "chart",
// "archives", "backup"); message boxes are recorded. The user's registry file is the folder's
// own, so settings a case writes reach neither the user's nor another suite's.
class TransferFixture : public ::testing::Test, protected TransferParts {
protected:
    TransferFixture()
    {
        for (const char* folder :
             {"well", "data/backup", "data/sendfile", "data/wits", "data/chart", "data/archives"})
            (void)sys::CreateFolders(temp.File(folder));
        store.wellFolder = temp.File("well/");
        store.dataFolder = temp.File("data/");
        store.wellBaseName = "test";
        session.witsFolder = temp.File("data/wits/");
        store.dvwPath = temp.File("well/test.dvw");
        store.wellFileOpen = true; // the journal takes lines of an open well
    }

    // The bytes of a record, as the file holds them.
    template <class R>
    static std::string BytesOf(const R& record)
    {
        std::string bytes(sizeof(R), '\0');
        std::memcpy(bytes.data(), &record, sizeof(R));
        return bytes;
    }

    std::string Journal() const { return temp.ReadBytes("data/dvdata.txt"); }

    TempWellFolder temp;
    FolderRegistry registry{temp};
    ui::ScriptedMessageHost boxes;
};
