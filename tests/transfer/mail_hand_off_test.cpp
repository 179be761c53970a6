// The mail hand-off: the two files an outside mail program reads, started and closed as a real
// process.
#include "TransferFixture.h"
#include "platform/sys/Process.h"
#include "support/files/RefusedWrites.h"
#include "support/programs/MailProgramFixture.h"

namespace {

class MailHandOff : public TransferFixture, protected MailProgramFixture {
protected:
    // Bases are built in the order they are listed, so temp exists by the time it is passed to
    // MailProgramFixture. Swapping the two bases would hand over an object that is not built yet.
    // The well is named W to make it easy to spot in the texts.
    MailHandOff() : MailProgramFixture(temp) { store.wellBaseName = "W"; }

    std::string Command() const { return temp.ReadBytes("data/mailcmd.txt"); }
};

TEST_F(MailHandOff, TheFilesHoldTheTextsWithTheirLineEndsAsTheMailProgramReadsThem)
{
    EXPECT_EQ(transfer.WriteMailCommand("DREVANO CLOSE", false), 1);
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\n");
    // True adds the well name after the text. The line ends are compared byte by byte, single
    // carriage returns included, because another program reads these files.
    EXPECT_EQ(transfer.WriteMailCommand("DREVANO CLOSE", true), 1);
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\nW\r\n\r\n\r");

    EXPECT_EQ(transfer.WriteMailMessage("GAS ALARM", true), 1);
    EXPECT_EQ(Message(), "GAS ALARM\r\n\rW\r\n\r\r\n\r");
    EXPECT_EQ(transfer.WriteMailMessage("GAS ALARM", false), 1);
    EXPECT_EQ(Message(), "GAS ALARM\r\n\r");
    EXPECT_EQ(transfer.WriteMailMessage("FLOW ALARM", false), 1);
    EXPECT_EQ(Message(), "FLOW ALARM\r\n\r") << "a second hand-off replaces the first";
}

TEST_F(MailHandOff, AFolderThatRefusesWritesMakesBothWritersAnswer0)
{
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("data"), 4, [&] {
        // One digit from each writer, the message first and the command second, so "00" means that
        // both failed. Neither may leave a file behind.
        return std::to_string(transfer.WriteMailMessage("GAS ALARM", false)) +
               std::to_string(transfer.WriteMailCommand("DREVANO CLOSE", false));
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "00");
    EXPECT_FALSE(temp.Exists("data/mailmsg.txt"));
    EXPECT_FALSE(temp.Exists("data/mailcmd.txt"));
}

TEST_F(MailHandOff, TheCloseReachesAProgramFoundRunning)
{
    pid_t pid = 0;
    // A real process that lives for 30 seconds, long enough to be found running throughout the
    // test.
    ASSERT_TRUE(sys::StartProgram({"/bin/sleep", "30"}, &pid));
    Started(pid);
    // Only the process id is set here and StartMailProgram is not called, so the close has to work
    // for a program that was merely found running.
    transfer.mailProgramId = pid;
    ASSERT_TRUE(transfer.MailProgramRunning());
    ASSERT_EQ(transfer.WriteMailMessage("GAS ALARM", false), 1);

    transfer.CloseMailHelper();
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\n");
    // The message still waiting is withdrawn as the close is handed over.
    EXPECT_FALSE(temp.Exists("data/mailmsg.txt"));
    EXPECT_FALSE(transfer.mailHelperRunning);
    EXPECT_NE(Journal().find(store.dvwPath + " Close Mail "), std::string::npos) << Journal();

    transfer.CloseMailHelper();
    // The first and the last place of the entry are the same, so the second close wrote no further
    // line.
    EXPECT_EQ(Journal().find(" Close Mail "), Journal().rfind(" Close Mail ")) << "once";
}

TEST_F(MailHandOff, AStartedProgramSetsTheMarkSoTheCloseIsHandedOver)
{
    EXPECT_EQ(transfer.StartMailProgram(), 0) << "none configured";
    EXPECT_FALSE(transfer.mailHelperRunning);

    // Has to come before the start, which answers 0 while no program is configured.
    ConfigureMailProgram();
    ASSERT_EQ(transfer.StartMailProgram(), 1);
    Started(transfer.mailProgramId);
    EXPECT_TRUE(transfer.mailHelperRunning);
    EXPECT_TRUE(transfer.MailProgramRunning());

    transfer.CloseMailHelper();
    EXPECT_EQ(Command(), "DREVANO CLOSE\r\n");
    EXPECT_FALSE(transfer.mailHelperRunning);
}

TEST_F(MailHandOff, ACommandThatCannotBeWrittenKeepsTheMark)
{
    pid_t pid = 0;
    ASSERT_TRUE(sys::StartProgram({"/bin/sleep", "30"}, &pid));
    Started(pid);
    transfer.mailProgramId = pid;
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("data"), 4, [&] {
        transfer.CloseMailHelper();
        // The mark may be cleared only once the command is on disk. Were it dropped after a failed
        // write, a later close would not know that a program is still waiting to be told.
        return std::string(transfer.mailHelperRunning ? "marked" : "clear");
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "marked");
}

} // namespace
