// The log's alarms handed to the mail program through transfer's mail hand-off, when the alarms
// are set up to be mailed.
#include <csignal>
#include <vector>

#include "WindowTransferFixture.h"
#include "drilling/alarms/LogAlarm.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "support/hosts/ui/RecordingSound.h"

namespace {

class AlarmMail : public WindowTransferFixture {
protected:
    AlarmMail()
    {
        (void)sys::CreateFolders(temp.File("config"));
        sys::OverrideFolder(sys::Folder::UserConfig, temp.File("config"));
        window.wellBaseName = "W";
    }
    ~AlarmMail() override
    {
        // Only the programs this test started end here, each by its own id.
        for (const pid_t pid : started_)
            ::kill(pid, SIGKILL);
        sys::OverrideFolder(sys::Folder::UserConfig, "");
    }

    // A mail program that runs until it is ended: a shell that becomes "sleep".
    void ConfigureMailProgram()
    {
        ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, "MAIL PROGRAM",
                                                        "/bin/sh -c \"exec sleep 30\""));
    }
    void Started(pid_t pid) { started_.push_back(pid); }
    std::string Message() const { return temp.ReadBytes("data/mailmsg.txt"); }

    ui::RecordingSound sounds;

private:
    std::vector<pid_t> started_;
};

TEST_F(AlarmMail, AnAlarmIsHandedToTheMailProgramOnlyWhenEmailAlarmsAreSetUp)
{
    ConfigureMailProgram();
    LogAlarm alarms(window);
    alarms.Raise(LogAlarm::kHighGas, 0, "GAS ALARM");
    EXPECT_FALSE(temp.Exists("data/mailmsg.txt"));
    EXPECT_FALSE(window.transfer.mailHelperRunning);

    alarms.settings.emailAlarms = 1;
    alarms.Raise(LogAlarm::kHighGas, 0, "GAS ALARM");
    Started(window.transfer.mailProgramId);
    EXPECT_EQ(Message(), "GAS ALARM\r\n\r");
    EXPECT_TRUE(window.transfer.mailHelperRunning);
    const pid_t first = window.transfer.mailProgramId;

    alarms.Raise(LogAlarm::kDepth, 0, "DEPTH ALARM");
    EXPECT_EQ(Message(), "DEPTH ALARM\r\n\r");
    EXPECT_EQ(window.transfer.mailProgramId, first) << "the running program is not started again";
}

} // namespace
