// The live user setup: whose profiles it offers, what it reads and writes of them, and a
// profile that cannot be written.
#include <cstring>
#include <string>
#include <vector>

#include "WindowTransferFixture.h"
#include "platform/ui/StandardIds.h"
#include "support/window/ComboChoice.h"
#include "support/programs/RecordingOpener.h"
#include "support/files/RefusedWrites.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "platform/sys/RegistryFile.h"
#include "transfer/live/LIVEUSERDLG.h"
#include "transfer/LiveWellSettings.h"
#include "wellfile/records/FixedText.h"

namespace {

// Runs the live user setup dialog from a script and checks what is left in the profile files on
// disk. The constructor points the window at temporary profile, document and well folders and
// gives it user and client lists. A dialog test writes its profiles first, hands over a script,
// and only then calls CmLiveUsers, during which the script chooses users and presses buttons.
// Profiles are compared as raw bytes or read back as records, so the checks do not rest on what
// the dialog shows. The last tests leave the dialog out and call the profile loading and saving
// and the registry settings directly.
class LiveUserSetup : public WindowTransferFixture {
protected:
    LiveUserSetup()
    {
        for (const char* folder : {"profiles", "docs", "wells"})
            (void)sys::CreateFolders(temp.File(folder));
        window.userName = "admin";
        window.documentsFolder = temp.File("docs/");
        window.transfer.liveWells.profilesFolder = temp.File("profiles/");
        // Of these eight names the dialog is expected to offer just alice, bob and carol, so the
        // scripts choose them as entries 0, 1 and 2. A new personal name placed among them would
        // shift those indexes.
        window.transfer.liveWells.users = {"alice",        "Public",         "All.Users",
                                           "bob",          "DefaultAppPool", "carol",
                                           "shared users", "x/../admin"};
        window.transfer.liveWells.clientNames = {"Acme Oil Company", "Beta Energy", "Gamma"};
        // The content is no real well record. What counts here is that the file exists, since a
        // listed well with no file is dropped from the dialog's list.
        temp.WriteBytes("wells/North.dvw", "records");
        temp.WriteBytes("wells/South.dvw", "records");
    }

    std::string Well(const char* name) const { return temp.File(std::string("wells/") + name); }

    void WriteProfile(const std::string& user, const USERPROFILE& profile) const
    {
        // One record makes up the whole file, so its size is exactly sizeof(USERPROFILE). A file
        // of another size is read as an empty profile.
        temp.WriteRecords<USERPROFILE>("profiles/" + user + ".usr",
                                       std::span<const USERPROFILE>(&profile, 1));
    }

    USERPROFILE StoredProfile(const std::string& user) const
    {
        const std::vector<USERPROFILE> stored =
            temp.ReadRecords<USERPROFILE>("profiles/" + user + ".usr");
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is only
        // recorded here and the next line must guard against an empty vector.
        EXPECT_EQ(stored.size(), 1u);
        return stored.empty() ? USERPROFILE{} : stored[0];
    }

    // Alice follows North, a vanished well and South, last viewed South, client "beta".
    USERPROFILE AliceProfile() const
    {
        USERPROFILE profile;
        SetFixedText(profile.clientName, "beta");
        profile.timesLoggedIn = 17;
        SetFixedText(profile.recentWells[0], Well("North.dvw"));
        // This file is never created. The three stored wells therefore show as two entries, and
        // South moves from slot 2 to entry 1.
        SetFixedText(profile.recentWells[1], Well("Gone.dvw"));
        SetFixedText(profile.recentWells[2], Well("South.dvw"));
        profile.recentCount = 3;
        SetFixedText(profile.lastWell, Well("South.dvw"));
        profile.userOption = 1;
        return profile;
    }

    static std::vector<std::string> Entries(const ui::Dialog& d, int id)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < d.GetCount(id); ++i)
            entries.push_back(d.GetString(id, i));
        return entries;
    }

    ui::ScriptedDialogHost dialogs;
    ui::ScriptedCommonDialogs files;
};

TEST_F(LiveUserSetup, OffersPeopleOnlyAndShowsTheChosenUsersProfile)
{
    WriteProfile("alice", AliceProfile());
    dialogs.Script([this](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Drevano Live User Setup");
        EXPECT_EQ(Entries(d, LIVEUSERDLG::kUsers),
                  (std::vector<std::string>{"alice", "bob", "carol"}));
        EXPECT_EQ(Entries(d, LIVEUSERDLG::kClients),
                  (std::vector<std::string>{"Acme", "Beta", "Gamma"}));
        // Until a user is chosen there is no profile to act on, so both controls start disabled.
        EXPECT_FALSE(d.IsEnabled(LIVEUSERDLG::kGasChart));
        EXPECT_FALSE(d.IsEnabled(LIVEUSERDLG::kViewActivity));

        ChooseComboEntry(d, LIVEUSERDLG::kUsers, 0);
        EXPECT_EQ(Entries(d, LIVEUSERDLG::kFileList),
                  (std::vector<std::string>{Well("North.dvw"), Well("South.dvw")}));
        EXPECT_EQ(d.GetSelIndex(LIVEUSERDLG::kFileList), 1) << "the last file viewed";
        // The stored "beta" selects the entry "Beta", so the client is matched without regard to
        // case.
        EXPECT_EQ(d.GetSelIndex(LIVEUSERDLG::kClients), 1);
        EXPECT_EQ(d.GetText(LIVEUSERDLG::kLastFile), Well("South.dvw"));
        EXPECT_EQ(d.GetText(LIVEUSERDLG::kTimesLoggedIn), "17");
        EXPECT_TRUE(d.IsEnabled(LIVEUSERDLG::kGasChart));
        EXPECT_TRUE(d.IsChecked(LIVEUSERDLG::kGasChart));
        EXPECT_TRUE(d.IsEnabled(LIVEUSERDLG::kViewActivity));
        d.Press(ui::IDOK);
    });
    window.CmLiveUsers();
    // The vanished well is hidden from the list but still stored: the file must keep all three
    // slots, byte for byte.
    EXPECT_EQ(temp.ReadBytes("profiles/alice.usr"), BytesOf(AliceProfile()))
        << "loading alone writes nothing while wells remain";
}

TEST_F(LiveUserSetup, SaveRemoveAndClientWriteTheWholeProfileAtItsOffsets)
{
    WriteProfile("alice", AliceProfile());
    // The answer has to be waiting before the dialog runs, because the press of Add asks for a
    // file in the middle of the script.
    files.AnswerFile(Well("East.dvw"));
    temp.WriteBytes("wells/East.dvw", "records");
    dialogs.Script([](ui::Dialog& d) {
        ChooseComboEntry(d, LIVEUSERDLG::kUsers, 0);
        ChooseComboEntry(d, LIVEUSERDLG::kClients, 0);
        d.Press(LIVEUSERDLG::kAdd);
        d.Check(LIVEUSERDLG::kGasChart, false);
        d.Press(LIVEUSERDLG::kSave);
        d.Press(ui::IDOK);
    });
    window.CmLiveUsers();
    std::string bytes = temp.ReadBytes("profiles/alice.usr");
    // The reads below go as far as byte 13496, so a shorter file must stop the test here.
    ASSERT_EQ(bytes.size(), sizeof(USERPROFILE));
    EXPECT_STREQ(bytes.data() + 56, "Acme");
    int32_t count = 0;
    std::memcpy(&count, bytes.data() + 13428, 4);
    // Three wells were stored, Gone.dvw was dropped and East.dvw added: 3 - 1 + 1 = 3.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::string(bytes.data() + 116), Well("North.dvw"));
    // Each well slot takes 260 bytes from offset 116, so the third starts at 116 + 2 * 260 = 636.
    // Moving or resizing a field of USERPROFILE breaks these offsets and the reading of profiles
    // already stored.
    EXPECT_EQ(std::string(bytes.data() + 116 + 2 * 260), Well("East.dvw"));
    EXPECT_EQ(bytes[13496], 0) << "the gas chart permission";
    EXPECT_EQ(std::string(bytes.data() + 13116), Well("South.dvw"));

    dialogs.Script([](ui::Dialog& d) {
        ChooseComboEntry(d, LIVEUSERDLG::kUsers, 0);
        // Entry 1 is South. With it gone, East moves from slot 2 to slot 1 and the freed slot is
        // cleared. Save is not pressed, yet the change must reach the file.
        d.SetSelIndex(LIVEUSERDLG::kFileList, 1);
        d.Press(LIVEUSERDLG::kRemove);
        d.Press(ui::IDOK);
    });
    window.CmLiveUsers();
    const USERPROFILE removed = StoredProfile("alice");
    EXPECT_EQ(removed.recentCount, 2);
    EXPECT_EQ(FixedText(removed.recentWells[0]), Well("North.dvw"));
    EXPECT_EQ(FixedText(removed.recentWells[1]), Well("East.dvw"));
    EXPECT_EQ(FixedText(removed.recentWells[2]), "");
    EXPECT_EQ(FixedText(removed.lastWell), "") << "the removed well was the last viewed";
    EXPECT_EQ(removed.timesLoggedIn, 17);
    EXPECT_EQ(FixedText(removed.clientName), "Acme");
}

TEST_F(LiveUserSetup, AProfileOfAnotherSizeReadsEmptyAndIsLeftAlone)
{
    // One byte short of a record is enough for refusal. The filler would show up in the list or
    // the login count if it were read after all.
    const std::string wrong(sizeof(USERPROFILE) - 1, 'z');
    temp.WriteBytes("profiles/bob.usr", wrong);
    dialogs.Script([](ui::Dialog& d) {
        ChooseComboEntry(d, LIVEUSERDLG::kUsers, 1);
        EXPECT_EQ(d.GetCount(LIVEUSERDLG::kFileList), 0);
        EXPECT_EQ(d.GetText(LIVEUSERDLG::kTimesLoggedIn), "0");
        d.Press(ui::IDOK);
    });
    window.CmLiveUsers();
    EXPECT_EQ(temp.ReadBytes("profiles/bob.usr"), wrong);

    // A profile whose wells have all gone forgets the last file viewed.
    USERPROFILE gone;
    SetFixedText(gone.recentWells[0], Well("Gone.dvw"));
    gone.recentCount = 1;
    SetFixedText(gone.lastWell, Well("Gone.dvw"));
    WriteProfile("carol", gone);
    dialogs.Script([](ui::Dialog& d) {
        ChooseComboEntry(d, LIVEUSERDLG::kUsers, 2);
        EXPECT_EQ(d.GetText(LIVEUSERDLG::kLastFile), "");
        d.Press(ui::IDOK);
    });
    window.CmLiveUsers();
    // Choosing the user was enough to rewrite this profile, unlike Alice's, where some wells still
    // exist.
    EXPECT_EQ(FixedText(StoredProfile("carol").lastWell), "");
}

TEST_F(LiveUserSetup, AProfileThatCannotBeWrittenIsReported)
{
    WriteProfile("alice", AliceProfile());
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp.File("profiles"), 1024, [this] {
            ui::ScriptedMessageHost childBoxes;
            dialogs.Script([](ui::Dialog& d) {
                ChooseComboEntry(d, LIVEUSERDLG::kUsers, 0);
                d.Press(LIVEUSERDLG::kSave);
                d.Press(ui::IDOK);
            });
            window.CmLiveUsers();
            std::string shown;
            // The message host ends with this function, so its boxes are turned into text that can
            // be returned and compared outside.
            for (const auto& box : childBoxes.Boxes())
                shown += box.Headline() + "|" + box.caption + "\n";
            return shown;
        });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, "save error|" + temp.File("profiles/alice.usr") + "\n");
    // The old profile must survive whole: a failed save may not leave it cut short or half
    // written.
    EXPECT_EQ(temp.ReadBytes("profiles/alice.usr"), BytesOf(AliceProfile()));
}

TEST_F(LiveUserSetup, WithoutASharedProfilesFolderOnlyTheOwnUserIsOffered)
{
    // Clearing the settings removes both the user list and the profiles folder, which leaves the
    // window's own user, "admin".
    window.transfer.liveWells = {};
    const RecordingOpener opener(temp);
    ASSERT_TRUE(opener.Configure());
    dialogs.Script([this](ui::Dialog& d) {
        EXPECT_EQ(Entries(d, LIVEUSERDLG::kUsers), (std::vector<std::string>{"admin"}));
        ChooseComboEntry(d, LIVEUSERDLG::kUsers, 0);
        // No log exists at the first press, which gives the one message box. The second press
        // finds the file just written and opens it, so the opener receives one path.
        d.Press(LIVEUSERDLG::kViewActivity);
        temp.WriteBytes("docs/userlogin.txt", " admin opened /w/North.dvw\n");
        d.Press(LIVEUSERDLG::kViewActivity);
        d.Press(ui::IDOK);
    });
    window.CmLiveUsers();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No Activity Log Found");
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{temp.File("docs/userlogin.txt")});
}

} // namespace

namespace {

TEST_F(LiveUserSetup, TheOwnProfileIsFoundInTheDocumentsFolderUntilTheSharedFolderHasIt)
{
    USERPROFILE own;
    own.timesLoggedIn = 5;
    temp.WriteRecords<USERPROFILE>("docs/admin.usr", std::span<const USERPROFILE>(&own, 1));
    USERPROFILE read;
    ASSERT_EQ(window.transfer.LoadUserProfile("admin", read), 1);
    EXPECT_EQ(read.timesLoggedIn, 5);
    EXPECT_EQ(window.transfer.LoadUserProfile("bob", read), 0)
        << "another user has no such fallback";

    own.timesLoggedIn = 6;
    ASSERT_EQ(window.SaveUserProfile(own), 1);
    // StoredProfile reads from the shared folder, so this shows that saving goes there even though
    // the profile was first found among the documents.
    EXPECT_EQ(StoredProfile("admin").timesLoggedIn, 6);
    ASSERT_EQ(window.transfer.LoadUserProfile("admin", read), 1);
    EXPECT_EQ(read.timesLoggedIn, 6);
}

TEST(LiveWellSettingsTest, TheRegistryListsAreReadAndEmptyPairsLeftOut)
{
    TempWellFolder config;
    sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
    const sys::RegistryFile registry = sys::RegistryFile::User();
    const char* key = "SOFTWARE\\DREVANO\\LIVE WELLS";
    (void)registry.SetString(key, "CLIENT CODES", "smith=ACME; =X; bad; jones = BETA ;wild=");
    (void)registry.SetString(key, "PRIVILEGED USERS", " Boss ;; Chief");
    (void)registry.SetString(key, "PRIVATE ROOT USER", "chief");
    (void)registry.SetString(key, "PRIVATE ROOT", "/srv/chief");
    (void)registry.SetString(key, "SHARED ROOT", "/srv/shared/");
    const LiveWellSettings settings = ReadLiveWellSettings(registry);
    // This comes before the first ASSERT, which would return from the test on failure and leave
    // the override set for later tests.
    sys::OverrideFolder(sys::Folder::UserConfig, "");

    // Five entries give two pairs: "=X" has no keyword, "bad" no equals sign and "wild=" no code.
    // The spaces around "jones" and "BETA" are trimmed.
    ASSERT_EQ(settings.clientCodes.size(), 2u);
    EXPECT_EQ(settings.clientCodes[1].keyword, "jones");
    EXPECT_EQ(settings.clientCodes[1].code, "BETA");
    EXPECT_EQ(settings.privilegedUsers, (std::vector<std::string>{"Boss", "Chief"}));
    // The keyword may stand anywhere in the user name, in any case: "MJones2" contains "jones".
    // The next name resembles a code, not a keyword, and so finds nothing.
    EXPECT_EQ(LiveClientCode(settings, "MJones2"), "BETA");
    EXPECT_EQ(LiveClientCode(settings, "acme$"), "");
    EXPECT_TRUE(IsPrivilegedLiveUser(settings, "BOSS"));
    // Privileged names must match whole, apart from case, so one extra character is enough to
    // fail.
    EXPECT_FALSE(IsPrivilegedLiveUser(settings, "boss$"));
    // The root is stored without a closing slash and gains one, while the shared root below
    // already has its slash and gets no second.
    EXPECT_EQ(LiveWellRoot(settings, "CHIEF"), "/srv/chief/");
    EXPECT_EQ(LiveWellRoot(settings, "boss"), "/srv/shared/");
    EXPECT_TRUE(settings.profilesFolder.empty());
}

} // namespace
