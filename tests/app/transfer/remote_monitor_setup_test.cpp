// The remote monitor set-up (dialog 9) and its start at the well opening: what the dialog shows
// in and out of drilling mode, what OK stores in "dvdlcfg.cfg", the window and the drilling
// state, and the refusal in a second running copy of the program.
#include "common/TimerIds.h"
#include "drilling/Driller.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/ui/TimerHost.h"
#include "support/PackedValue.h"
#include "support/wells/WellBuilder.h"
#include "transfer/packages/PackageArchive.h"
#include "support/window/WellOpeningFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "transfer/remote/dLoadDlg.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"

namespace {

// Works on the settings file "dvdlcfg.cfg" in the program folder. A test writes that file or
// leaves it out, opens a window, scripts the dialog and then compares the file with the state of
// the window.
class RemoteMonitorSetup : public WellOpeningFixture {
protected:
    // The raw bytes of the file. The tests take an empty string as the sign that nothing was
    // stored.
    std::string Settings() const { return temp_.ReadBytes("program/dvdlcfg.cfg"); }
    // The file as its record; a zeroed one when it is not one record long.
    REMOTEMONCFG StoredSettings() const
    {
        const auto records = temp_.ReadRecords<REMOTEMONCFG>("program/dvdlcfg.cfg");
        // The size is checked apart from the record count, so that a file with stray bytes behind
        // its record is also reported.
        EXPECT_EQ(Settings().size(), sizeof(REMOTEMONCFG));
        return records.size() == 1 ? records[0] : REMOTEMONCFG{};
    }

    // Replaces the file with one record. To take part in the opening of a well it has to be
    // written before OpenWell.
    void WriteTransferSettings(const REMOTEMONCFG& settings) const
    {
        temp_.WriteRecords<REMOTEMONCFG>("program/dvdlcfg.cfg",
                                         std::span<const REMOTEMONCFG>(&settings, 1));
    }

    // An office installation whose openings start the remote monitor.
    void StartingOffice()
    {
        SetInstallation("OFFICE INSTALLATION", 1);
        SetInstallation("REMOTE MONITOR", 1);
    }

    // Plays the user: a script is queued before the command that opens the dialog, and runs while
    // that command waits for the dialog to end.
    ui::ScriptedDialogHost dialogs_;
};

// With no settings file yet, the opening writes one record of zeros. Its start flag is therefore
// 0, and the monitor stays off even in an installation that asks for it.
TEST_F(RemoteMonitorSetup, TheFirstOpeningWritesAZeroedSettingsFile)
{
    StartingOffice();
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(MakeWell("w", 1000, 2000)), 1);
    // Compares all 782 bytes, so both the size of the stored record and its zeroed contents are
    // fixed.
    EXPECT_EQ(Settings(), std::string(782, '\0'));
    EXPECT_FALSE(window->transfer.remoteMonitorOn);
}

TEST_F(RemoteMonitorSetup, AnOpeningStartsTheMonitorTheSettingsAskFor)
{
    StartingOffice();
    REMOTEMONCFG settings;
    settings.startOnStartup = 1;
    // Neither folder exists on the test machine; the opening takes the names as they are stored
    // and shows no box about them.
    SetFixedText(settings.receiveFolder, "/mnt/office/inbox/");
    SetFixedText(settings.destinationFolder, "/mnt/rig/");
    settings.copyToDestination = 1;
    settings.updateInterval = 30;
    WriteTransferSettings(settings);
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(MakeWell("w", 1000, 2000)), 1);
    EXPECT_TRUE(window->transfer.remoteMonitorOn);
    // The interval is stored in seconds and the timer runs in milliseconds: 30 becomes 30000.
    EXPECT_EQ(window->timers->Period(kRemoteMonitorTimer), 30000);
    EXPECT_EQ(window->transfer.receiveFolder, "/mnt/office/inbox/");
    EXPECT_EQ(window->transfer.destinationFolder, "/mnt/rig/");
    // The destination is held in two places, and the acquisition side must get the same path as
    // the transfer side.
    EXPECT_EQ(window->acquisition.packageTargetPath, "/mnt/rig/");
    EXPECT_TRUE(boxes_.Boxes().empty());

    // A file with no interval gives the set-up's 60 s, not a timer that fires without pause.
    settings.updateInterval = 0;
    WriteTransferSettings(settings);
    // The command is a switch: the first call stops the running monitor, and the second starts it
    // again with the file just rewritten.
    window->CmRemoteMonitor();
    window->CmRemoteMonitor();
    EXPECT_EQ(window->timers->Period(kRemoteMonitorTimer), 60000);
}

// The receiving station: the opening starts the monitor on either kind of station, its own
// timer takes a package dropped into the receive folder at the next interval (a refused one
// goes to quarantine with a message), and the gas monitor's timer is left as it was.
TEST_F(RemoteMonitorSetup, TheMonitorsTimerTakesPackagesOnEitherKindOfStation)
{
    // Nothing in the loop takes the office entries back, so the well site has to be the first
    // pass.
    for (const bool office : {false, true}) {
        SCOPED_TRACE(office ? "office" : "well site");
        if (office)
            StartingOffice();
        // Each pass has its own inbox and well name, so nothing left by the first can satisfy the
        // checks of the second.
        const std::string inbox = temp_.File(office ? "inbox-office/" : "inbox-site/");
        (void)sys::CreateFolders(inbox);
        REMOTEMONCFG settings;
        settings.startOnStartup = 1;
        SetFixedText(settings.receiveFolder, inbox);
        settings.updateInterval = 20;
        WriteTransferSettings(settings);
        auto window = OpenWindow();
        // Started before the opening, so that an opening or a monitor that touches the wrong timer
        // shows up as a changed period.
        window->timers->SetTimer(kGasMonitorTimer, 500);
        ASSERT_EQ(window->OpenWell(MakeWell("w", 1000, 2000)), 1);
        // The test paints no window, so the flag is cleared by hand; while it is set the program
        // can hold messages back.
        window->firstPaintPending = false;
        ASSERT_TRUE(window->transfer.remoteMonitorOn);
        EXPECT_EQ(window->timers->Period(kRemoteMonitorTimer), 20000);
        EXPECT_EQ(window->timers->Period(kGasMonitorTimer), 500);

        const std::string name = office ? "OFF" : "SITE";
        // The well is made in "wells", outside the data folder, so a copy found in "program" can
        // only have come out of the package.
        temp_.WriteRecords<RECORD>("wells/" + name + ".dvw", WellBuilder(1000, 1200).Records());
        ASSERT_TRUE(transfer::ZipPackage(inbox + name + ".dv_", {WellPath(name + ".dvw")}));
        // A file that is no archive lies beside the good package: one tick has to deal with both,
        // and the bad one must not hold up the other.
        temp_.WriteBytes((office ? "inbox-office/" : "inbox-site/") + std::string("BAD.dv_"),
                         "no archive at all");

        // Calls the timer's handler directly instead of waiting 20 seconds.
        window->EvTimer(kRemoteMonitorTimer);

        EXPECT_FALSE(sys::Exists(inbox + name + ".dv_"));
        // Both copies are compared byte for byte, so a well that was unpacked only in part would
        // fail.
        EXPECT_EQ(temp_.ReadBytes("program/" + name + ".dvw"),
                  temp_.ReadBytes("wells/" + name + ".dvw"));
        EXPECT_FALSE(sys::Exists(inbox + "BAD.dv_"));
        // The refused package is moved and not deleted, which keeps it for a look and still stops
        // the next tick from meeting it again.
        EXPECT_TRUE(sys::Exists(DataFile("quarantine/BAD.dv_")));
        ASSERT_NE(window->messageWindow, nullptr) << "the refusal is told";
        // The message shows the file name in capitals, hence "BAD.DV_" for the file "BAD.dv_".
        EXPECT_NE(window->acquisition.messageText.find("BAD.DV_"), std::string::npos)
            << window->acquisition.messageText;
        EXPECT_TRUE(boxes_.Boxes().empty()) << "no box waits for an answer meanwhile";

        // Stops the monitor with the same switch. Only its own timer may end; the next check shows
        // the gas timer still at 500.
        window->CmRemoteMonitor();
        EXPECT_FALSE(window->timers->IsRunning(kRemoteMonitorTimer));
        EXPECT_EQ(window->timers->Period(kGasMonitorTimer), 500) << "the gas monitor polls on";
        (void)sys::DeleteFile(DataFile("quarantine/BAD.dv_"));
    }
}

TEST_F(RemoteMonitorSetup, ASecondRunningCopyRefusesTheMonitor)
{
    StartingOffice();
    REMOTEMONCFG settings;
    settings.startOnStartup = 1;
    WriteTransferSettings(settings);
    // The test itself holds the lock of the first copy. It must be taken before OpenWindow and
    // held to the end, so that the window finds itself the second copy.
    sys::RunningCopiesLock firstCopy;
    ASSERT_TRUE(firstCopy.Acquire());
    auto window = OpenWindow();
    ASSERT_FALSE(window->firstCopy);

    // No script is queued, because the refusal comes in place of the dialog.
    window->CmRemoteMonitorSetup();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Remote Monitor can only be enabled with the\nfirst instance of Drevano");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "ERROR");

    const std::string well = MakeWell("w", 1000, 2000);
    ASSERT_EQ(window->OpenWell(well), 1);
    // The count is still 1, the box of the set-up command: the opening refuses the monitor
    // silently while the first paint is pending.
    EXPECT_EQ(boxes_.Boxes().size(), 1u) << "nothing is shown before the first paint";
    window->firstPaintPending = false;
    // The same well is opened again with the flag cleared, and now the refusal is shown. Its text
    // is the same, but the caption "ERROR 2" tells it from that of the set-up.
    ASSERT_EQ(window->OpenWell(well), 1);
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_EQ(boxes_.Boxes()[1].text, boxes_.Boxes()[0].text);
    EXPECT_EQ(boxes_.Boxes()[1].caption, "ERROR 2");
    EXPECT_FALSE(window->transfer.remoteMonitorOn);
}

// One dialog serves two purposes. Out of drilling mode the interval is the monitor's, in seconds;
// while drilling it is the web update's, in feet, and the feet to send count as well.
TEST_F(RemoteMonitorSetup, OkStoresTheIntervalAndFeetByTheirRules)
{
    struct Case {
        bool drilling;
        const char* interval;
        const char* feet;
        int32_t storedInterval, storedFeet;
    };
    // Seconds: 5 is too short and becomes 60, while 45 is kept. Feet: 7 goes down to the even 6,
    // and 1 is raised to 2. For the feet to send, 1 becomes 100 and 250 is kept.
    for (const Case& c : {Case{false, "5", "", 60, 0}, Case{false, "45", "", 45, 0},
                          Case{true, "7", "1", 6, 100}, Case{true, "1", "250", 2, 250}}) {
        SCOPED_TRACE(std::string(c.interval) + (c.drilling ? " drilling" : ""));
        (void)sys::DeleteFile(DataFile("dvdlcfg.cfg"));
        auto window = OpenWindow();
        window->drillingMode = c.drilling;
        // In drilling mode OK also hands the values to the driller, so there has to be one.
        if (c.drilling)
            window->acquisition.driller = std::make_unique<Driller>();
        // Marks the monitor as running, so that OK has a timer to set to the new interval.
        window->transfer.remoteMonitorOn = !c.drilling;
        dialogs_.Script([&](ui::Dialog& d) {
            EXPECT_EQ(d.IsVisible(dLoadDlg::kReceiveFolder), !c.drilling);
            EXPECT_EQ(d.IsVisible(dLoadDlg::kUpdateNow), c.drilling);
            EXPECT_EQ(d.IsVisible(dLoadDlg::kFeetToSend), c.drilling);
            EXPECT_EQ(d.Caption(), c.drilling ? "Web Update" : "DREVANO REMOTE MONITOR SETUP");
            // The file was deleted before the window opened, so these are the defaults: 10 ft
            // while drilling and 60 s otherwise.
            EXPECT_EQ(d.GetText(dLoadDlg::kInterval), c.drilling ? "10" : "60");
            d.SetText(dLoadDlg::kInterval, c.interval);
            d.SetText(dLoadDlg::kFeetToSend, c.feet);
            d.Press(ui::IDOK);
        });
        // Returns only when the script has ended the dialog, so the file can be read straight
        // after it.
        window->CmRemoteMonitorSetup();
        const REMOTEMONCFG stored = StoredSettings();
        EXPECT_EQ(Value(stored.updateInterval), c.storedInterval);
        EXPECT_EQ(Value(stored.feetToSend), c.storedFeet);
        if (c.drilling) {
            // The driller gets the corrected values and not the typed ones, at once and without a
            // new opening of the well.
            EXPECT_EQ(window->acquisition.driller->updatePackageIntervalFt, c.storedInterval);
            EXPECT_EQ(window->acquisition.driller->packageFeetToSend, c.storedFeet);
        } else {
            // The running timer takes the new interval at once: 45 s gives 45000 ms.
            EXPECT_EQ(window->timers->Period(kRemoteMonitorTimer), c.storedInterval * 1000) << "the running monitor";
        }
    }
}

// Unlike the small values of the test above, which are corrected, text that is no number or lies
// outside 0 to 5280 is refused and nothing is written.
TEST_F(RemoteMonitorSetup, TheWebUpdateRefusesAnIntervalOrFeetThatAreNoNumbersAndKeepsTheFile)
{
    struct Case {
        int box;
        const char* typed;
        const char* message;
    };
    for (const Case& c :
         {Case{dLoadDlg::kInterval, "abc", "Update Interval (feet) must be a whole number from 0 to 5280"},
          Case{dLoadDlg::kFeetToSend, "9999", "Number of feet to send must be a whole number from 0 to 5280"}}) {
        SCOPED_TRACE(c.typed);
        (void)sys::DeleteFile(DataFile("dvdlcfg.cfg"));
        // The boxes are counted afresh in each case, so those of the case before must go.
        boxes_.Clear();
        auto window = OpenWindow();
        window->drillingMode = true;
        window->acquisition.driller = std::make_unique<Driller>();
        // Starts as true, so a script that never runs fails the check below instead of passing it.
        bool ended = true;
        dialogs_.Script([&](ui::Dialog& d) {
            d.SetText(c.box, c.typed);
            d.Press(ui::IDOK);
            // Has to be read before Cancel, which ends the dialog in any case. The typed text must
            // still be in its box, so that the user can correct it.
            ended = d.Ended();
            EXPECT_EQ(d.GetText(c.box), c.typed);
            d.Press(ui::IDCANCEL);
        });
        window->CmRemoteMonitorSetup();
        EXPECT_FALSE(ended);
        EXPECT_EQ(Settings(), "") << "nothing stored";
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, c.message);
    }
}

TEST_F(RemoteMonitorSetup, FoldersAreStoredWithTheirSeparatorAndTheReceiveFolderIsMade)
{
    auto window = OpenWindow();
    // "Not Selected" with a separator is the mark for no folder. The dialog shows the data folder
    // in its place.
    window->transfer.receiveFolder = "Not Selected\\";
    const std::string inbox = temp_.File("inbox");
    dialogs_.Script([&](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(dLoadDlg::kReceiveFolder), window->dataFolder);
        EXPECT_EQ(d.GetText(dLoadDlg::kDestination), "Not Selected");
        d.Check(dLoadDlg::kStartOnStartup);
        // Checked on purpose with no destination chosen: OK must store 0, or later copies would
        // have nowhere to go.
        d.Check(dLoadDlg::kCopyToDestination);
        // Typed without a separator at the end; the file and the window must both hold it with
        // one, since file names are appended to it directly.
        d.SetText(dLoadDlg::kReceiveFolder, inbox);
        d.Press(ui::IDOK);
    });
    window->CmRemoteMonitorSetup();
    const REMOTEMONCFG stored = StoredSettings();
    EXPECT_EQ(Value(stored.startOnStartup), 1);
    EXPECT_EQ(FixedText(stored.receiveFolder), inbox + "/");
    EXPECT_EQ(Value(stored.copyToDestination), 0) << "no destination: nothing is copied";
    EXPECT_EQ(FixedText(stored.destinationFolder), "") << "no folder, not one named so";
    // The folder did not exist before. OK makes it because the folder above it is there.
    EXPECT_TRUE(sys::IsFolder(inbox));
    EXPECT_EQ(window->transfer.receiveFolder, inbox + "/");
}

// No well is opened here, so the values in the dialog can only come from the settings file and not
// from a monitor started at an opening.
TEST_F(RemoteMonitorSetup, ARigComputerSeesTheFoldersItsSettingsFileHolds)
{
    const std::string inbox = temp_.File("rig/inbox/");
    const std::string office = temp_.File("office/");
    (void)sys::CreateFolders(inbox);
    (void)sys::CreateFolders(office);
    REMOTEMONCFG settings;
    SetFixedText(settings.receiveFolder, inbox);
    SetFixedText(settings.destinationFolder, office);
    settings.copyToDestination = 1;
    WriteTransferSettings(settings);
    auto window = OpenWindow();
    dialogs_.Script([&](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(dLoadDlg::kReceiveFolder), inbox);
        EXPECT_EQ(d.GetText(dLoadDlg::kDestination), office);
        EXPECT_TRUE(d.IsChecked(dLoadDlg::kCopyToDestination));
        // Both folders were made beforehand, so OK accepts them. Pressing it with nothing changed
        // must write back what was shown.
        d.Press(ui::IDOK);
    });
    window->CmRemoteMonitorSetup();
    EXPECT_EQ(FixedText(StoredSettings().destinationFolder), office);
}

// A folder that is not there would take packages that never arrive: OK refuses it, names it and
// keeps the dialog open, in the monitor's set-up and in the web update alike. A receive folder
// one level below an existing one is made, as before.
TEST_F(RemoteMonitorSetup, OkRefusesAFolderThatIsNotThere)
{
    // Two levels are missing, "nowhere" and "office" below it. With only the last one missing, a
    // receive folder would be made and not refused.
    const std::string missing = temp_.File("nowhere/office");
    struct Case {
        bool drilling;
        int box;
        const char* role;
    };
    for (const Case& c : {Case{false, dLoadDlg::kDestination, "destination"},
                          Case{true, dLoadDlg::kDestination, "destination"},
                          Case{false, dLoadDlg::kReceiveFolder, "receive"}}) {
        SCOPED_TRACE(std::string(c.role) + (c.drilling ? " drilling" : ""));
        boxes_.Clear();
        auto window = OpenWindow();
        window->drillingMode = c.drilling;
        if (c.drilling)
            window->acquisition.driller = std::make_unique<Driller>();
        bool ended = true;
        // No control has the number -1 here, so the check on the focus fails if the script never
        // runs.
        int focused = -1;
        dialogs_.Script([&](ui::Dialog& d) {
            // Turns copying on, so that the destination is really needed when OK checks it.
            d.Check(dLoadDlg::kCopyToDestination);
            d.SetText(c.box, missing);
            d.Press(ui::IDOK);
            ended = d.Ended();
            // The focus is put into the box of the refused folder; it is read before Cancel, like
            // the state of the dialog.
            focused = d.FocusedId();
            d.Press(ui::IDCANCEL);
        });
        window->CmRemoteMonitorSetup();
        EXPECT_FALSE(ended);
        EXPECT_EQ(focused, c.box);
        EXPECT_EQ(Settings(), "") << "nothing stored";
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        // The folder is named with the separator that OK has already added to the typed text.
        EXPECT_EQ(boxes_.Boxes()[0].text, std::string("Not Saved: the ") + c.role + " folder\n" +
                                              missing + "/\nis missing");
        // Looks at the upper level: a refusal must not leave a half-made path behind.
        EXPECT_FALSE(sys::Exists(temp_.File("nowhere"))) << "nothing made on the way";
    }
}

// Update Now, and each package the drilling sends, to a destination that went away: nothing is
// built, and the logger is told as the live update tells it; the automatic packages tell it once.
TEST_F(RemoteMonitorSetup, PackagesForAMissingDestinationAreNotBuiltAndThatIsSaid)
{
    // The well needs its record file in the data folder. Without it the builder would complain of
    // that and not of the destination.
    temp_.WriteRecords<RECORD>("program/w.dvw", WellBuilder(1000, 1200).Records());
    // Only the name is formed here. The folder is made near the end, which turns the same settings
    // from failing to working.
    const std::string office = temp_.File("office/");
    REMOTEMONCFG settings;
    settings.sendInDrillingMode = 1;
    SetFixedText(settings.destinationFolder, office);
    WriteTransferSettings(settings);
    auto window = OpenWindow();
    window->drillingMode = true;
    window->wellBaseName = "w";
    window->startDepth = 1000;
    window->currentDepth = 1200;
    // The window's well is set by hand and not opened, so the stored package settings have to be
    // loaded by this call.
    window->transfer.RestoreUpdatePackageSettings();
    const std::string told = "No Update Sent: the destination folder\n" + office + "\nis missing";
    // Two presses show that a user who asks gets an answer each time, with no memory of the
    // message before.
    for (int press = 1; press <= 2; ++press) {
        dialogs_.Script([](ui::Dialog& d) {
            d.Press(dLoadDlg::kUpdateNow);
            d.Press(ui::IDCANCEL);
        });
        window->CmRemoteMonitorSetup();
        ASSERT_EQ(boxes_.Boxes().size(), static_cast<std::size_t>(press)) << "each press is answered";
        EXPECT_EQ(boxes_.Boxes().back().text, told);
    }
    // The package is not even built in the send folder, so the destination is checked before any
    // packing.
    EXPECT_FALSE(sys::Exists(DataFile("sendfile/remote/w.DV_")));

    boxes_.Clear();
    // These calls stand for the packages sent while drilling. The presses above have not used up
    // their one message: the first call tells it and the second stays silent, though both return
    // 0.
    EXPECT_EQ(window->transfer.BuildUpdatePackage(1), 0);
    EXPECT_EQ(window->transfer.BuildUpdatePackage(1), 0);
    ASSERT_EQ(boxes_.Boxes().size(), 1u) << "told once while it lasts";
    EXPECT_EQ(boxes_.Boxes()[0].text, told);

    (void)sys::CreateFolders(office);
    // Nothing is reset in between; the next call finds the folder by itself and sends again.
    EXPECT_EQ(window->transfer.BuildUpdatePackage(1), 1);
    // The copy to the destination runs on its own thread, so it has to be brought to an end before
    // the file is looked for.
    window->acquisition.EndFileCopyThread(0);
    EXPECT_TRUE(sys::Exists(office + "w.DV_")) << "the folder back: the package arrives";
}

TEST_F(RemoteMonitorSetup, BrowseKeepsTheChosenFolderInTheWellSettings)
{
    // The well gets a settings file before it is opened, because Browse is expected to write its
    // choice into that file.
    WriteSettings("w", WELLSETTINGS{});
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(MakeWell("w", 1000, 2000)), 1);
    // The answer is queued before the button is pressed. Browse asks for a file, but only the
    // folder of the chosen one is used.
    fileDialogs_.AnswerFile(temp_.File("office/w.dvw"));
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(dLoadDlg::kBrowseDestination);
        EXPECT_EQ(d.GetText(dLoadDlg::kDestination), temp_.File("office/"));
        // Cancel drops the set-up, yet the folder is found in the well's settings afterwards:
        // Browse stores it at the moment of the choice.
        d.Press(ui::IDCANCEL);
    });
    window->CmRemoteMonitorSetup();
    ASSERT_EQ(fileDialogs_.SaveProposals().size(), 1u);
    // The file dialog is one for saving and starts with the path of the open well.
    EXPECT_EQ(fileDialogs_.SaveProposals()[0], WellPath("w.dvw"));
    const auto stored = temp_.ReadRecords<WELLSETTINGS>("wells/w.cfg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(FixedText(stored[0].copyToFolder), temp_.File("office/"));
}

// Update Now builds a package only with sending saved on; without it, it says so, also when the
// box was checked but not yet saved with OK.
TEST_F(RemoteMonitorSetup, UpdateNowBuildsAPackageOnlyWhileSendingIsOnAndSaysWhenItIsOff)
{
    struct Case {
        const char* name;
        bool saved;
        bool checkedInTheDialog;
        // The caption of the single box tells which way was taken: "Update Now" for the refusal,
        // "File not Found  3" when the builder was reached.
        const char* caption;
    };
    const Case cases[] = {
        {"off", false, false, "Update Now"},
        {"checked, not saved", false, true, "Update Now"},
        {"on", true, true, "File not Found  3"},
    };
    // One window serves all cases while the file changes under it, so Update Now has to go by the
    // file as it is when the dialog runs.
    auto window = OpenWindow();
    window->drillingMode = true;
    // No record file of this name exists, so the builder stops with a message of its own, which
    // proves that it ran without a package being made.
    window->wellBaseName = "absent";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.Clear();
        REMOTEMONCFG settings;
        settings.sendInDrillingMode = c.saved ? 1 : 0;
        WriteTransferSettings(settings);
        dialogs_.Script([&](ui::Dialog& d) {
            // The box in the dialog alone does not turn sending on: the second case checks it,
            // does not press OK, and is still refused.
            d.Check(dLoadDlg::kCopyToDestination, c.checkedInTheDialog);
            d.Press(dLoadDlg::kUpdateNow);
            d.Press(ui::IDCANCEL);
        });
        window->CmRemoteMonitorSetup();
        // With sending on the package builder runs, and tells that the well has no record file.
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].caption, c.caption);
        if (!c.saved)
            EXPECT_EQ(boxes_.Boxes()[0].text,
                      "No Update Sent: Copy Files To Destination is off\nCheck it and save the "
                      "setup with OK to send updates");
    }
    EXPECT_FALSE(sys::Exists(DataFile("sendfile/remote/absent.DV_")));
}

TEST_F(RemoteMonitorSetup, TheWitsUpdateRadiosWriteTheWellSettingsAtOnce)
{
    // With this profile the dialog shows the group of the WITS update, which the test needs to
    // reach its radios.
    SetInstallation("SITE PROFILE", 25);
    WriteSettings("w", WELLSETTINGS{});
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(MakeWell("w", 1000, 2000)), 1);
    // Set after the opening, so that the well opens in the ordinary way and only the dialog sees
    // drilling mode.
    window->drillingMode = true;
    dialogs_.Script([&](ui::Dialog& d) {
        EXPECT_TRUE(d.IsVisible(dLoadDlg::kWitsUpdateGroup));
        EXPECT_TRUE(d.IsChecked(dLoadDlg::kWitsUpdateOff));
        // The press itself writes the setting. The Cancel after it must not take it back.
        d.Press(dLoadDlg::kWitsUpdateOn);
        d.Press(ui::IDCANCEL);
    });
    window->CmRemoteMonitorSetup();
    const auto stored = temp_.ReadRecords<WELLSETTINGS>("wells/w.cfg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].witsUpdate, 1);
    // The window's own copy has to change along with the file; otherwise the program would go on
    // with the old value until the next opening.
    EXPECT_EQ(window->wellSettings.witsUpdate, 1);
}

} // namespace
