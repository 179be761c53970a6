#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "support/files/TempWellFolder.h"

// The mail program the alarms and transfer hand their texts to, set up in the registry of a
// temporary folder of its own; the programs a test started end with it.
class MailProgramFixture {
protected:
    explicit MailProgramFixture(const TempWellFolder& folder) : folder_(folder)
    {
        (void)sys::CreateFolders(folder_.File("config"));
        sys::OverrideFolder(sys::Folder::UserConfig, folder_.File("config"));
    }
    ~MailProgramFixture()
    {
        // Only the programs this test started end here, each by its own id.
        for (const pid_t pid : started_)
            ::kill(pid, SIGKILL);
        sys::OverrideFolder(sys::Folder::UserConfig, "");
    }
    MailProgramFixture(const MailProgramFixture&) = delete;
    MailProgramFixture& operator=(const MailProgramFixture&) = delete;

    // A mail program that runs until it is ended: a shell that becomes "sleep".
    void ConfigureMailProgram()
    {
        ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, "MAIL PROGRAM",
                                                        "/bin/sh -c \"exec sleep 30\""));
    }
    void Started(pid_t pid) { started_.push_back(pid); }

    std::string Message() const { return folder_.ReadBytes("data/mailmsg.txt"); }

private:
    const TempWellFolder& folder_;
    std::vector<pid_t> started_;
};
