// The window's Drilling command: its timers, menus and checks around acquisition's start and
// stop of the mode, the move to the data folder's copy of the well and the settings it stores.
#include <gtest/gtest.h>

#include "app/acquisition/drilling/DrillingFixture.h"
#include "common/CommandIds.h"
#include "platform/ui/TimerHost.h"
#include "support/PackedValue.h"
#include "support/window/MenuOrder.h"
#include "wits/analyser/TGAWITS.h"

namespace {

// The tests open wells written to disk, send CmDrilling to the window and check what it leaves
// behind: flags, timers, link objects, message boxes and the files on disk. One command serves
// both ways, so a second CmDrilling in a test is the stop, and a loop has to leave the mode before
// its next round. Settings matter at both ends: the links saved as on are started with the mode,
// and the drilling values go back into the record when it stops, so ReadSettings comes after the
// second call. Boxes and recorded service calls are cleared after the opening where a test checks
// them for the command alone.
class DrillingCommand : public DrillingFixture {
protected:
    // Settings saved with the three links running when the mode was last left.
    static WELLSETTINGS LinksWereOn(int32_t gasSystem = 0)
    {
        WELLSETTINGS settings{};
        settings.gasSystem = gasSystem;
        settings.gasMonitorOn = 1;
        settings.witsLinkOn = 1;
        settings.customWitsOn = 1;
        return settings;
    }

    ui::TimerHost& Timers() { return *window_->timers; }
};

TEST_F(DrillingCommand, SwitchingOnRunsTheTimersTheDrillingMenuAndTheSavedLinks)
{
    Open(MakeWell("well", LinksWereOn()));
    // Timer 5 is set by hand so that the start has something to stop. The end of the test expects
    // it back with the same period of 10000.
    window_->timers->SetTimer(5, 10000);

    window_->CmDrilling();

    EXPECT_TRUE(window_->drillingMode);
    EXPECT_TRUE(window_->acquisition.fieldMode);
    ASSERT_NE(window_->acquisition.driller, nullptr);
    // At 200 ms this timer fires five times a second. Timers 2 and 9 run only inside the mode and
    // timer 5 only outside it, so the stop must reverse all three.
    EXPECT_EQ(Timers().Period(2), 200);
    EXPECT_EQ(Timers().Period(9), 10000);
    EXPECT_FALSE(Timers().IsRunning(5));
    EXPECT_EQ(window_->menuResource, 3);
    // Comparing whole vectors checks the order as well as the set: a link that is missing, started
    // twice or started out of turn fails here.
    EXPECT_EQ(services_->calls, (std::vector<std::string>{"gas monitor", "wits", "custom"}));
    EXPECT_FALSE(window_->acquisition.gamePortCaptured)
        << "no game port here: the mode starts without it";
    EXPECT_TRUE(window_->acquisition.gamePortAbsent);

    // This link is not among the three started from the settings, so one is put in by hand.
    // Without it the null check after the stop would prove nothing.
    window_->acquisition.tgaWits = std::make_unique<TGAWITS>(*window_);
    window_->CmDrilling();

    EXPECT_FALSE(window_->drillingMode);
    EXPECT_FALSE(window_->acquisition.fieldMode);
    EXPECT_EQ(window_->acquisition.driller, nullptr);
    EXPECT_EQ(window_->acquisition.gasMonitor, nullptr);
    EXPECT_EQ(window_->acquisition.witsLink, nullptr);
    EXPECT_EQ(window_->acquisition.customWits, nullptr);
    EXPECT_EQ(window_->acquisition.tgaWits, nullptr);
    EXPECT_FALSE(Timers().IsRunning(2));
    EXPECT_FALSE(Timers().IsRunning(9));
    EXPECT_EQ(Timers().Period(5), 10000);
    EXPECT_EQ(window_->menuResource, 1);
}

// Loggers work the menus by position: a mode switched on and off again, and the links and
// surveys that come and go in it, move no item of either menu.
TEST_F(DrillingCommand, EveryMenuKeepsOneOrderWhenTheModeIsSwitchedOnAndOff)
{
    Open(MakeWell("well", LinksWereOn()));
    // One checker for each menu, both declared outside the loop, so the second round is held to
    // the order seen in the first.
    MenuOrderCheck standard;
    MenuOrderCheck drilling;
    const auto look = [this](MenuOrderCheck& order, const std::string& when) {
        window_->RefreshMenu();
        EXPECT_EQ(order.Look(*menu_, when), "");
    };
    for (const std::string round : {" the first time", " the second time"}) {
        window_->surveys.deviatedWell = true;
        look(standard, "before drilling" + round);
        window_->EvCommand(kCmRemoteMonitor);
        look(standard, "with the remote monitor on" + round);
        // The same command sent again turns the remote monitor off, so drilling starts from the
        // same state in both rounds.
        window_->EvCommand(kCmRemoteMonitor);

        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        // Unlike look, this does not refresh first: it checks the menu as CmDrilling itself leaves
        // it. The check after the stop does the same.
        EXPECT_EQ(drilling.Look(*menu_, "as drilling starts" + round), "");
        window_->gasSystem = 10;
        look(drilling, "with the gas from WITS" + round);
        window_->gasSystem = 0;
        look(drilling, "with the gas monitor's gas" + round);

        window_->CmDrilling();
        ASSERT_FALSE(window_->drillingMode);
        EXPECT_EQ(standard.Look(*menu_, "after drilling" + round), "");
    }
}

TEST_F(DrillingCommand, SwitchingOffStoresTheDrillingValuesInTheSettingsRecord)
{
    WELLSETTINGS saved = LinksWereOn();
    // Odd values in the reserved bytes show whether the stop edits the record it read or builds a
    // new one; a new one would lose them.
    saved.reserved4692[0] = 0xAB;
    saved.reserved4692[1] = 0xCD;
    saved.reserved4694[0] = 0x5A;
    saved.reserved4682[7] = 0x77;
    saved.depthSwitchDelay = 100;
    Open(MakeWell("well", saved));
    window_->CmDrilling();
    EXPECT_EQ(Drilling().antiBounceSeconds, 0) << "100 read at the start is out of range";

    Driller& drilling = Drilling();
    drilling.lagDepth = 4321;
    drilling.lagAlarmIntervalFt = 30;
    drilling.lagMarkSwitch = 1;
    // The same 100 that was refused at the start is now set in the running state, and the record
    // is expected to hold it. The range is applied when the value is read, not when it is stored.
    drilling.antiBounceSeconds = 100;
    window_->acquisition.importedFootage = 77;
    window_->acquisition.useWitsDepth = 1;
    window_->acquisition.useWitsGas = true;
    window_->acquisition.witsLinkOption = 1;
    window_->transfer.remoteMonitorOn = true;
    window_->acquisition.lastBackupDepth = 4200;
    window_->acquisition.backupDriveSetting = 3;
    window_->CmDrilling();

    const WELLSETTINGS s = ReadSettings();
    EXPECT_EQ(s.lagDepth, 4321);
    // The test assigns neither this field nor onBottomSwitchMode, so these two expectations rest
    // on what the mode holds without being told.
    EXPECT_EQ(s.hotwireDisplay, 1);
    EXPECT_EQ(Value(s.lastBackupDepth), 4200);
    EXPECT_EQ(Value(s.lagAlarmIntervalFt), 30);
    EXPECT_EQ(Value(s.depthSwitchDelay), 100);
    EXPECT_EQ(Value(s.backupDriveSetting), 3);
    EXPECT_EQ(Value(s.onBottomSwitchMode), 2);
    EXPECT_EQ(Value(s.markLagDepth), 1);
    EXPECT_EQ(Value(s.witsLinkOn), 1);
    EXPECT_EQ(Value(s.remoteMonitorOn), 1);
    EXPECT_EQ(Value(s.useWitsDepth), 1);
    EXPECT_EQ(s.useWitsGas, 1);
    EXPECT_EQ(s.sendTotalGasToEdr, 1);
    EXPECT_EQ(s.customWitsOn, 1);
    EXPECT_EQ(s.importedFootage, 77);
    EXPECT_EQ(s.reserved4692[0], 0xAB);
    EXPECT_EQ(s.reserved4692[1], 0xCD);
    EXPECT_EQ(s.reserved4694[0], 0x5A);
    EXPECT_EQ(s.reserved4682[7], 0x77);
}

// The mail program started for the drilling alarms is told to close when the mode ends.
TEST_F(DrillingCommand, SwitchingOffTellsARunningMailProgramToClose)
{
    Open(MakeWell("well", WELLSETTINGS{}));
    window_->CmDrilling();
    ASSERT_TRUE(window_->drillingMode);
    // No mail program runs here. The flag and the waiting message stand in for one, and the stop
    // must clear the flag, write the close command and remove the message.
    window_->transfer.mailHelperRunning = true;
    temp_.WriteBytes("program/mailmsg.txt", "an alarm waiting");

    window_->CmDrilling();

    EXPECT_FALSE(window_->transfer.mailHelperRunning);
    EXPECT_NE(temp_.ReadBytes("program/mailcmd.txt").find("DREVANO CLOSE"), std::string::npos);
    EXPECT_FALSE(temp_.Exists("program/mailmsg.txt"));
}

TEST_F(DrillingCommand, AWellNamedWithItsDepthDrillsOnTheDataFolderCopy)
{
    struct Case {
        const char* name;
        int32_t existingEnd;              // 0: no well.dvw in the data folder
        bool copied;
    };
    // The opened well ends at kEnd. It is copied when the folder has no well or one ending at
    // 4000, but a well already at 5100 is deeper and is kept, so that no drilled footage is
    // overwritten.
    for (const Case& c : {Case{"missing", 0, true}, Case{"shallower", 4000, true},
                          Case{"deeper", 5100, false}}) {
        SCOPED_TRACE(c.name);
        (void)sys::DeleteFile(DataFile("well.dvw"));
        // The copy left by the case before has just been deleted, so an end of 0 really means that
        // the folder has no well.
        if (c.existingEnd > 0)
            MakeWell("well", WELLSETTINGS{}, c.existingEnd);
        Open(MakeWell("well@5000", WELLSETTINGS{}));
        boxes_.Clear();

        window_->CmDrilling();

        EXPECT_EQ(window_->dvwPath, DataFile("well.dvw"));
        EXPECT_TRUE(window_->drillingMode);
        // The last record tells which file was drilled on: kEnd after a copy, 5100 when the deeper
        // well stayed.
        const int32_t end = ReadRecords<RECORD>("well.dvw").back().depth;
        EXPECT_EQ(end, c.copied ? kEnd : c.existingEnd);
        const char* corrected = "File name corrected and saved to Drevano folder";
        const bool told = !boxes_.Boxes().empty() && boxes_.Boxes()[0].text == corrected;
        EXPECT_EQ(told, c.copied);
        // Leaves the mode; otherwise the next case's command would switch it off instead of on.
        window_->CmDrilling();
    }
}

TEST_F(DrillingCommand, AWellOutsideTheDataFolderNamesTheRealDataFolder)
{
    const std::string elsewhere = temp_.File("wells/");
    Open(MakeWell("well", WELLSETTINGS{}, kEnd, elsewhere));
    boxes_.Clear();
    // The answer is queued beforehand because the box opens and closes inside CmDrilling. Cancel
    // must leave the mode off and the path as it was.
    boxes_.Answer(ui::IDCANCEL);

    window_->CmDrilling();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const ui::ScriptedMessageHost::Shown& box = boxes_.Boxes()[0];
    EXPECT_EQ(box.caption, "Change File Location");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the wording after FOLDER is left free.
    EXPECT_EQ(box.text.rfind(" " + elsewhere + "well.dvw\n IS LOCATED OUTSIDE THE  " + DataFile("") +
                                 " FOLDER.",
                             0),
              0u)
        << box.text;
    EXPECT_EQ(box.text.find("C:"), std::string::npos);
    EXPECT_FALSE(window_->drillingMode);
    EXPECT_EQ(window_->dvwPath, elsewhere + "well.dvw");
}

TEST_F(DrillingCommand, ATvdWellAndASecondRunningCopyChangeNothing)
{
    struct Case {
        const char* name;
        bool firstCopy;
        const char* text;
    };
    // Each case has one cause for refusal: the first has the ~ name but is the first copy, the
    // second has a plain name but is not.
    for (const Case& c :
         {Case{"~well", true, "Drilling can not be enabled in a TVD file"},
          Case{"well", false,
               "One or more copies of Drevano is already running.\nOnly the FIRST COPY OPENED "
               "will allow drilling to be \nenabled. Close all Drevano programs now running, "
               "then\nstart Drevano again and drilling mode will be available\n"}}) {
        SCOPED_TRACE(c.name);
        Open(MakeWell(c.name, LinksWereOn()));
        window_->firstCopy = c.firstCopy;
        const std::string settingsFile = DataFile(std::string(c.name) + ".cfg");
        // Taken after the opening, so a write made by the opening itself is not counted against
        // the command.
        const std::string settingsBefore = *sys::ReadWholeFile(settingsFile);
        boxes_.Clear();
        // The settings have all three links on, so a command that started them before refusing
        // would show up in this list.
        services_->calls.clear();

        window_->CmDrilling();

        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, c.text);
        EXPECT_FALSE(window_->drillingMode);
        EXPECT_EQ(window_->acquisition.driller, nullptr);
        EXPECT_FALSE(window_->timers->IsRunning(2));
        EXPECT_TRUE(services_->calls.empty());
        EXPECT_EQ(*sys::ReadWholeFile(settingsFile), settingsBefore);
    }
}

// A value pop-up left on the log (a click in the gas track) gives way: the command closes it and
// switches the mode on instead of beeping.
TEST_F(DrillingCommand, AValuePopupOnTheLogIsClosedAndTheModeStarts)
{
    Open(MakeWell("well", LinksWereOn()));
    window_->ShowPopup(" HW=42\n at 2990", {100, 100, 300, 200});

    window_->CmDrilling();

    EXPECT_FALSE(window_->popupOpen);
    EXPECT_TRUE(window_->drillingMode);
    EXPECT_EQ(boxes_.Beeps(), 0);
}

} // namespace
