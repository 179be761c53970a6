#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/CommandLine.h"
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/files/TempWellFolder.h"

// A machine of its own for each test: the registry file, the running-copies lock, the documents
// and the program folders in a temporary folder, its user one who ran the program before, the
// program started in "start/" beneath it, message boxes recorded and file dialogs answered by
// script (Cancel unless a test queues a file).
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() : startFolder_(sys::CurrentFolder())
    {
        for (const char* folder : {"config", "data", "docs", "root", "program", "start"})
            (void)sys::CreateFolders(temp_.File(folder));
        sys::OverrideFolder(sys::Folder::UserConfig, temp_.File("config"));
        sys::OverrideFolder(sys::Folder::UserData, temp_.File("data"));
        sys::OverrideFolder(sys::Folder::Documents, temp_.File("docs"));
        sys::OverrideFolder(sys::Folder::Root, temp_.File("root"));
        sys::OverrideFolder(sys::Folder::Program, temp_.File("program"));
        // The user has run the program here before: a start without an exit marker follows a
        // crash.
        temp_.WriteBytes("config/running.lock", "");
        (void)sys::ChangeCurrentFolder(temp_.File("start"));
        ProcessCommandLine() = {};
    }

    ~ShellFixture() override
    {
        (void)sys::ChangeCurrentFolder(startFolder_);
        for (auto folder : {sys::Folder::UserConfig, sys::Folder::UserData, sys::Folder::Documents,
                            sys::Folder::Root, sys::Folder::Program})
            sys::OverrideFolder(folder, "");
        ProcessCommandLine() = {};
    }

    // The data folder of this machine: the program folder, as no other installation folder is
    // registered.
    std::string DataFile(const std::string& name) const { return temp_.File("program/" + name); }
    std::string StartFile(const std::string& name) const { return temp_.File("start/" + name); }
    // A file of this user's configuration folder, where the exit marker is kept.
    std::string ConfigFile(const std::string& name) const { return temp_.File("config/" + name); }

    // A window set up on this machine, its first well not yet opened.
    std::unique_ptr<LogWindow> SetUpWindow()
    {
        auto window = std::make_unique<LogWindow>(ui::MessageQueue::Delivery::Manual);
        window->SetupState();
        return window;
    }

    TempWellFolder temp_;
    ui::ScriptedMessageHost boxes_;
    ui::ScriptedCommonDialogs fileDialogs_;

private:
    std::string startFolder_;
};
