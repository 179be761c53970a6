// The window's Alarms command: it runs only in drilling mode, not over an open editor, and
// journals the edit before the setup dialog opens.
#include <gtest/gtest.h>

#include "app/acquisition/drilling/AlarmFixture.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FormatText.h"

namespace {

class AlarmsCommand : public AlarmFixture {
protected:
    void SetUp() override { StartDrilling(); }

    std::string DataJournal() const
    {
        return sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    }
};

TEST_F(AlarmsCommand, TheCommandRunsOnlyInDrillingModeAndNotOverAnEditor)
{
    ui::ScriptedDialogHost host;
    window_->entryDialogOpen = true;
    window_->CmAlarms();
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_TRUE(host.Captions().empty());
    window_->entryDialogOpen = false;

    host.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    window_->CmAlarms();
    ASSERT_EQ(host.Captions(), std::vector<std::string>{"Alarm Setup"});
    EXPECT_NE(DataJournal().find(FormatText("EDIT ALARMS AT  %d  ", window_->currentDepth)),
              std::string::npos);

    window_->CmDrilling();
    ASSERT_FALSE(window_->drillingMode);
    window_->CmAlarms();
    EXPECT_EQ(host.Captions().size(), 1u);
}

} // namespace
