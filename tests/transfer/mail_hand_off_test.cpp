// The mail hand-off: the two files an outside mail program reads, started and closed as a real
// process.
#include <csignal>

#include "TransferFixture.h"
#include "drilling/alarms/LogAlarm.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "support/RefusedWrites.h"
#include "support/hosts/ui/RecordingSound.h"

namespace {

class MailHandOff : public TransferFixture {
protected:
    MailHandOff()
    {
        (void)sys::CreateFolders(temp.File("config"));
        sys::OverrideFolder(sys::Folder::UserConfig, temp.File("config"));
        window.wellBaseName = "W";
    }
    ~MailHandOff() override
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
    std::string Command() const { return temp.ReadBytes("data/mailcmd.txt"); }

private:
    std::vector<pid_t> started_;
};

TEST_F(MailHandOff, TheFilesHoldTheTextsWithTheirLineEndsAsTheMailProgramReadsThem)
{
    EXPECT_EQ(window.transfer.WriteMailCommand("DREVANO CLOSE", false), 1);
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\n");
    EXPECT_EQ(window.transfer.WriteMailCommand("DREVANO CLOSE", true), 1);
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\nW\r\n\r\n\r");

    EXPECT_EQ(window.transfer.WriteMailMessage("GAS ALARM", true), 1);
    EXPECT_EQ(Message(), "GAS ALARM\r\n\rW\r\n\r\r\n\r");
    EXPECT_EQ(window.transfer.WriteMailMessage("GAS ALARM", false), 1);
    EXPECT_EQ(Message(), "GAS ALARM\r\n\r");
    EXPECT_EQ(window.transfer.WriteMailMessage("FLOW ALARM", false), 1);
    EXPECT_EQ(Message(), "FLOW ALARM\r\n\r") << "a second hand-off replaces the first";
}

TEST_F(MailHandOff, AFolderThatRefusesWritesMakesBothWritersAnswer0)
{
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("data"), 4, [&] {
        return std::to_string(window.transfer.WriteMailMessage("GAS ALARM", false)) +
               std::to_string(window.transfer.WriteMailCommand("DREVANO CLOSE", false));
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "00");
    EXPECT_FALSE(temp.Exists("data/mailmsg.txt"));
    EXPECT_FALSE(temp.Exists("data/mailcmd.txt"));
}

TEST_F(MailHandOff, TheCloseReachesAProgramFoundRunning)
{
    pid_t pid = 0;
    ASSERT_TRUE(sys::StartProgram({"/bin/sleep", "30"}, &pid));
    Started(pid);
    window.transfer.mailProgramId = pid;
    ASSERT_TRUE(window.transfer.MailProgramRunning());
    ASSERT_EQ(window.transfer.WriteMailMessage("GAS ALARM", false), 1);

    window.transfer.CloseMailHelper();
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\n");
    EXPECT_FALSE(temp.Exists("data/mailmsg.txt"));
    EXPECT_FALSE(window.transfer.mailHelperRunning);
    EXPECT_NE(Journal().find(window.dvwPath + " Close Mail "), std::string::npos) << Journal();

    window.transfer.CloseMailHelper();
    EXPECT_EQ(Journal().find(" Close Mail "), Journal().rfind(" Close Mail ")) << "once";
}

TEST_F(MailHandOff, AStartedProgramSetsTheMarkSoTheCloseIsHandedOver)
{
    EXPECT_EQ(window.transfer.StartMailProgram(), 0) << "none configured";
    EXPECT_FALSE(window.transfer.mailHelperRunning);

    ConfigureMailProgram();
    ASSERT_EQ(window.transfer.StartMailProgram(), 1);
    Started(window.transfer.mailProgramId);
    EXPECT_TRUE(window.transfer.mailHelperRunning);
    EXPECT_TRUE(window.transfer.MailProgramRunning());

    window.transfer.CloseMailHelper();
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\n");
    EXPECT_FALSE(window.transfer.mailHelperRunning);
}

TEST_F(MailHandOff, ACommandThatCannotBeWrittenKeepsTheMark)
{
    pid_t pid = 0;
    ASSERT_TRUE(sys::StartProgram({"/bin/sleep", "30"}, &pid));
    Started(pid);
    window.transfer.mailProgramId = pid;
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("data"), 4, [&] {
        window.transfer.CloseMailHelper();
        return std::string(window.transfer.mailHelperRunning ? "marked" : "clear");
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "marked");
}

class AlarmMail : public MailHandOff {
protected:
    ui::RecordingSound sounds;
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
