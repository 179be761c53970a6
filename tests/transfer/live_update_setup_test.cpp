// The live update configuration: the warning and copy of the first switch-on, the interval's
// floor, the site profile that keeps live updates on, and what the window takes.
#include <string>
#include <vector>

#include "support/PackedValue.h"
#include "TransferFixture.h"
#include "platform/sys/Clock.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/StandardIds.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "transfer/live/LUCFGDLG.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Positions in the liveUpdateKinds array of the stored settings, one flag for each kind of file.
constexpr std::size_t kWitsKind = 4;
constexpr std::size_t kChartKind = 1;

class LiveUpdateSetup : public TransferFixture {
protected:
    LiveUpdateSetup()
    {
        (void)sys::CreateFolders(temp.File("share"));
        installation.shareSendFolder = temp.File("share/");
        store.wellSettings.liveUpdateIntervalFt = 40;
        WriteSettings(WELLSETTINGS{});
    }

    void WriteSettings(const WELLSETTINGS& settings) const
    {
        temp.WriteRecords<WELLSETTINGS>("well/test.cfg", std::span<const WELLSETTINGS>(&settings, 1));
    }

    // The file must hold exactly one settings record. The default record is returned for an empty
    // file so that the test fails on the count and does not read past the end.
    WELLSETTINGS StoredSettings() const
    {
        const std::vector<WELLSETTINGS> stored = temp.ReadRecords<WELLSETTINGS>("well/test.cfg");
        EXPECT_EQ(stored.size(), 1u);
        return stored.empty() ? WELLSETTINGS{} : stored[0];
    }

    // Matched by how the text begins, so that other boxes such as "Files Updated" do not count as
    // warnings.
    int Warnings() const
    {
        int count = 0;
        for (const auto& box : boxes.Boxes())
            count += box.text.starts_with("Live updates are enabled.") ? 1 : 0;
        return count;
    }

    // The fields run year, month, weekday, day, hour: Thursday 5 March 2026 at 14:00. That makes
    // test@3-05-26.wit today's file and test@3-04-26.wit yesterday's.
    const sys::FakeClock clock{{2026, 3, 4, 5, 14, 0, 0, 0}};
    ui::ScriptedDialogHost dialogs;
};

TEST_F(LiveUpdateSetup, SwitchingOnWarnsOnceAndCopiesTheWellAndTodaysWitsFile)
{
    const std::vector<std::string> copied = {
        "test.hdr", "test.dvw", "test.dvx", "test.cfg", "test.dvc",  "test.grdx", "test.sch",
        "test.rpt", "test.qpt", "test.hor", "test.hxt", "test.top",  "test.mem"};
    // Every file contains its own name. The chart file and yesterday's WITS file are there only to
    // be left out of the copy.
    for (const std::string& name : copied)
        temp.WriteBytes("data/" + name, name);
    temp.WriteBytes("data/test.cht", "not chosen");
    temp.WriteBytes("data/wits/test@3-05-26.wit", "today");
    temp.WriteBytes("data/wits/test@3-04-26.wit", "yesterday");

    // The script must be set before the command runs, because the command opens the window and the
    // script then plays the user in it.
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Drevano Live Update Configuration");
        // The WITS box starts clear and the script never ticks it, yet its flag is stored as 1
        // below: switching live update on brings it along.
        EXPECT_FALSE(d.IsChecked(LUCFGDLG::kWits));
        d.Check(LUCFGDLG::kLiveUpdateOn);
        d.SetText(LUCFGDLG::kInterval, "10");
        d.Press(ui::IDOK);
    });
    transfer.CmLiveUpdateSetup();

    EXPECT_EQ(Warnings(), 1);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Files Updated");
    // The share lists its names without regard to case, so the expected names are sorted the same
    // way before they are compared.
    std::vector<std::string> expected = copied;
    expected.push_back("test@3-05-26.wit");
    sys::SortNoCase(expected);
    EXPECT_EQ(temp.Names("share"), expected);
    EXPECT_EQ(temp.ReadBytes("share/test@3-05-26.wit"), "today");

    const WELLSETTINGS stored = StoredSettings();
    EXPECT_EQ(stored.liveUpdate, 1);
    EXPECT_EQ(stored.liveUpdateKinds[kWitsKind], 1) << "the WITS day file goes along";
    EXPECT_EQ(stored.liveUpdateKinds[kChartKind], 0);
    EXPECT_EQ(Value(stored.liveUpdateIntervalFt), 10);
    EXPECT_TRUE(installation.copiesLiveUpdates);
    // The settings of the open well in memory must change together with the file, or the two would
    // disagree until the well is opened again.
    EXPECT_EQ(store.wellSettings.liveUpdate, 1);
    EXPECT_EQ(store.wellSettings.liveUpdateKinds[kWitsKind], 1);
    EXPECT_EQ(peers.liveUpdateStepFt, 2) << "the stored interval counts from the next opening";

    boxes.Clear();
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    transfer.CmLiveUpdateSetup();
    EXPECT_EQ(Warnings(), 0) << "live update was on already";
    EXPECT_TRUE(boxes.Boxes().empty()) << "nothing is copied without Update Now";
}

TEST_F(LiveUpdateSetup, AnIntervalBelowTwoFeetIsStoredAsTwo)
{
    WELLSETTINGS on;
    on.liveUpdate = 1;
    on.liveUpdateIntervalFt = 0;
    struct Case {
        const char* typed;
        int32_t stored;
    };
    for (const Case& c : {Case{"0", 2}, Case{"1", 2}, Case{"7", 7}}) {
        SCOPED_TRACE(c.typed);
        // Each round starts from a stored 0 again, since the OK of the round before has stored
        // another interval.
        WriteSettings(on);
        dialogs.Script([&c](ui::Dialog& d) {
            EXPECT_EQ(d.GetText(LUCFGDLG::kInterval), "2") << "a stored 0 shows as 2";
            d.SetText(LUCFGDLG::kInterval, c.typed);
            d.Press(ui::IDOK);
        });
        transfer.CmLiveUpdateSetup();
        // Typed values of 0 and 1 are raised to the floor of 2, while 7 is above it and stored as
        // typed.
        EXPECT_EQ(Value(StoredSettings().liveUpdateIntervalFt), c.stored);
    }
}

TEST_F(LiveUpdateSetup, AnIntervalThatIsNoNumberOfFeetIsRefusedAndNothingIsStored)
{
    WELLSETTINGS on;
    on.liveUpdate = 1;
    on.liveUpdateIntervalFt = 40;
    // A word, a negative number and a number with text after it. The last shows that the leading
    // 12 is not accepted on its own.
    for (const char* typed : {"abc", "-5", "12 ft"}) {
        SCOPED_TRACE(typed);
        WriteSettings(on);
        boxes.Clear();
        // Starts as true so that the check below fails unless the script really saw the window
        // stay open.
        bool ended = true;
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(LUCFGDLG::kInterval, typed);
            // The refused OK must leave the window open with the typed text still in it. Cancel
            // then closes it without storing, so the file keeps its 40.
            d.Press(ui::IDOK);
            ended = d.Ended();
            EXPECT_EQ(d.GetText(LUCFGDLG::kInterval), typed);
            d.Press(ui::IDCANCEL);
        });
        transfer.CmLiveUpdateSetup();
        EXPECT_FALSE(ended);
        EXPECT_EQ(Value(StoredSettings().liveUpdateIntervalFt), 40);
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes()[0].text,
                  "Update Interval (FT) must be a whole number from 0 to 5280");
    }
}

TEST_F(LiveUpdateSetup, UnderProfile21LiveUpdateStaysOnWhicheverButtonCloses)
{
    SetSiteProfile(21);
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsVisible(LUCFGDLG::kLiveUpdateOn));
        EXPECT_FALSE(d.IsEnabled(LUCFGDLG::kLiveUpdateOn));
        EXPECT_FALSE(d.IsVisible(LUCFGDLG::kUpdateNow));
        // Even Cancel stores live update as on under this profile, and the box that could switch
        // it off is neither visible nor enabled.
        d.Press(ui::IDCANCEL);
    });
    transfer.CmLiveUpdateSetup();
    EXPECT_EQ(StoredSettings().liveUpdate, 1);
    EXPECT_TRUE(installation.copiesLiveUpdates);

    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    transfer.CmLiveUpdateSetup();
    EXPECT_EQ(StoredSettings().liveUpdate, 1);
    EXPECT_EQ(Warnings(), 0) << "nobody switched it on here";
}

TEST_F(LiveUpdateSetup, UpdateNowFollowsTheBoxAndCopiesOnlyWhileItIsOn)
{
    temp.WriteBytes("data/test.dvw", "records");
    dialogs.Script([](ui::Dialog& d) {
        // The first press comes with the box clear and must do nothing; the second, with the box
        // ticked, copies. The single message box below proves both. Ticking alone brings no
        // warning either.
        d.Press(LUCFGDLG::kUpdateNow);
        d.Check(LUCFGDLG::kLiveUpdateOn);
        d.Press(LUCFGDLG::kUpdateNow);
        d.Check(LUCFGDLG::kLiveUpdateOn, false);
        d.Press(ui::IDCANCEL);
    });
    transfer.CmLiveUpdateSetup();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Files Updated");
    EXPECT_EQ(temp.ReadBytes("share/test.dvw"), "records");
    EXPECT_EQ(StoredSettings().liveUpdate, 0) << "Close writes what the file held";
    EXPECT_FALSE(installation.copiesLiveUpdates);

    boxes.Clear();
    // The send folder does not exist now, so the same press has to report a failure. The boxes
    // were cleared first because exactly one is expected.
    installation.shareSendFolder = temp.File("share/missing/");
    dialogs.Script([](ui::Dialog& d) {
        d.Check(LUCFGDLG::kLiveUpdateOn);
        d.Press(LUCFGDLG::kUpdateNow);
        d.Press(ui::IDCANCEL);
    });
    transfer.CmLiveUpdateSetup();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.starts_with("Files Not Updated")) << boxes.Boxes()[0].text;

    // A folder that takes no file (here one whose copy target is a folder) is no update either.
    boxes.Clear();
    (void)sys::CreateFolders(temp.File("blocked/test.dvw"));
    temp.WriteBytes("data/test.dvw", std::string(20000, 'r'));
    installation.shareSendFolder = temp.File("blocked/");
    dialogs.Script([](ui::Dialog& d) {
        d.Check(LUCFGDLG::kLiveUpdateOn);
        d.Press(LUCFGDLG::kUpdateNow);
        d.Press(ui::IDCANCEL);
    });
    transfer.CmLiveUpdateSetup();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.starts_with("Files Not Updated")) << boxes.Boxes()[0].text;
    // The message names the file that could not be copied, so the user can tell which one is in
    // the way.
    EXPECT_NE(boxes.Boxes()[0].text.find("test.dvw"), std::string::npos);
}

TEST_F(LiveUpdateSetup, WithGasFromWitsTheChartFileIsNotOffered)
{
    peers.gasWithoutOwnCharts = true; // the gas comes over the WITS link
    dialogs.Script([](ui::Dialog& d) {
        // The controls are checked inside the script because the window is at hand only while the
        // script runs.
        EXPECT_FALSE(d.IsVisible(LUCFGDLG::kChart));
        EXPECT_FALSE(d.IsChecked(LUCFGDLG::kChart));
        // These kinds are not shown either, while the WITS box stays on view.
        for (int hidden : {LUCFGDLG::kDvx, LUCFGDLG::kTop, LUCFGDLG::kSch, LUCFGDLG::kDvc,
                           LUCFGDLG::kRpt, LUCFGDLG::kHor, LUCFGDLG::kCfg, LUCFGDLG::kGrdx})
            EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        EXPECT_TRUE(d.IsVisible(LUCFGDLG::kWits));
        d.Press(ui::IDCANCEL);
    });
    transfer.CmLiveUpdateSetup();
}

} // namespace
