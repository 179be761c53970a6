// The log's alarms handed to the mail program through transfer's mail hand-off, when the alarms
// are set up to be mailed.
#include "WindowTransferFixture.h"
#include "drilling/alarms/LogAlarm.h"
#include "support/hosts/ui/RecordingSound.h"
#include "support/programs/MailProgramFixture.h"

namespace {

class AlarmMail : public WindowTransferFixture, protected MailProgramFixture {
protected:
    // The temporary folder belongs to the first base, which is constructed before
    // MailProgramFixture, so it can be handed over here.
    AlarmMail() : MailProgramFixture(temp) { window.wellBaseName = "W"; }

    ui::RecordingSound sounds;
};

TEST_F(AlarmMail, AnAlarmIsHandedToTheMailProgramOnlyWhenEmailAlarmsAreSetUp)
{
    // The mail program is set up before the first alarm, so the missing message can only be due to
    // the emailAlarms setting.
    ConfigureMailProgram();
    LogAlarm alarms(window.acquisition);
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
    // The second text replaces the first in the message file, and the unchanged process id shows
    // that the running program is left to pick it up.
    EXPECT_EQ(Message(), "DEPTH ALARM\r\n\r");
    EXPECT_EQ(window.transfer.mailProgramId, first) << "the running program is not started again";
}

} // namespace
