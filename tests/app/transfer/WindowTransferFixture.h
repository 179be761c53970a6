#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "support/window/WindowFoldersFixture.h"

// The window of WindowFoldersFixture with the working folders the start-up makes beneath the data
// folder ("sendfile", "wits", "chart", "archives", "backup") and a journal that takes lines.
class WindowTransferFixture : public WindowFoldersFixture {
protected:
    WindowTransferFixture()
    {
        for (const char* folder : {"data/sendfile", "data/wits", "data/chart", "data/archives"})
            (void)sys::CreateFolders(temp.File(folder));
        window.witsFolder = temp.File("data/wits/");
        window.dvwPath = temp.File("well/test.dvw");
        window.wellFileOpen = true; // the journal takes lines of an open well
    }

    std::string Journal() const { return temp.ReadBytes("data/dvdata.txt"); }
};
