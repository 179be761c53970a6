#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "platform/sys/Folders.h"
#include "support/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

// A LAS file written into a temporary folder, read by the window's readers; message boxes are
// recorded.
class LasFileTest : public ::testing::Test {
protected:
    LasFileTest() { sys::OverrideFolder(sys::Folder::UserConfig, config.Path()); }
    ~LasFileTest() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    // Writes the text as "import.las" and answers its path.
    std::string WriteLas(std::string_view text) const
    {
        folder.WriteBytes("import.las", text);
        return folder.File("import.las");
    }

    TempWellFolder folder;
    TempWellFolder config;
    ui::ScriptedMessageHost messages;
};
