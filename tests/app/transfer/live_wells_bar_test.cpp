// The live wells bar: who sees which shared wells, the five-day rule, the followed-well list in
// the profile, the summary line and the modification time.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "WindowTransferFixture.h"
#include "platform/sys/Clock.h"
#include "support/window/ComboChoice.h"
#include "transfer/live/DV_LIVEDLG.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"

namespace {

// Sets the modification time of a file to `seconds` after the epoch. The ASSERT_EQ returns only
// from this helper, so a failed stamp is reported but the calling test runs on.
void LiveStamp(const std::string& path, int64_t seconds)
{
    // utimensat takes the access time first and the modification time second; UTIME_OMIT leaves
    // the access time as it is.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Lays out a "docs" folder for the saved profiles and a "shared" folder for the wells. A test
// writes wells with SharedWell, sets window.userName, calls Follow and only then creates or fills
// the bar, since filling reads both and rewrites the profile.
class LiveWellsBar : public WindowTransferFixture {
protected:
    LiveWellsBar()
    {
        (void)sys::CreateFolders(temp.File("docs"));
        (void)sys::CreateFolders(temp.File("shared"));
        window.documentsFolder = temp.File("docs/");
        // The name of the well that counts as open; the five-day test gives one shared well this
        // name.
        window.wellBaseName = "Open7";
        window.transfer.liveWells.sharedRoot = temp.File("shared/");
        // The tests log in as "boss" and "BOSS", so the match with this entry has to ignore case.
        window.transfer.liveWells.privilegedUsers = {"Boss"};
        // The first text is looked for inside the user's name and the second inside a folder's
        // name: "jsmith" contains "smith" and so sees "AcmeRig12", whatever the case of the code.
        window.transfer.liveWells.clientCodes = {{"smith", "ACME"}};
    }

    // A shared well "shared/<folder>/<name>.dvw" of `records` records from 1000 ft.
    std::string SharedWell(const std::string& folder, const std::string& name, int records = 30,
                           const std::vector<std::pair<int, float>>& gas = {})
    {
        std::vector<RECORD> well(static_cast<std::size_t>(records));
        // Records lie 2 ft apart, so record i is at 1000 + 2 * i ft: the last of 300 records is at
        // 1598 ft.
        for (int i = 0; i < records; ++i)
            well[static_cast<std::size_t>(i)].depth = 1000 + 2 * i;
        // Each pair is a record's index and its gas units. The index must be below `records`,
        // because operator[] checks nothing.
        for (const auto& [index, units] : gas)
            well[static_cast<std::size_t>(index)].totalGas = units;
        (void)sys::CreateFolders(temp.File("shared/" + folder));
        const std::string file = "shared/" + folder + "/" + name + ".dvw";
        // A freshly written file carries the present time, so the well counts as live until
        // LiveStamp ages it.
        temp.WriteRecords<RECORD>(file, well);
        return temp.File(file);
    }

    // Replaces the whole profile in memory. Marking it as read keeps the bar on this list instead
    // of the .usr file that an earlier fill may have saved for the same test.
    void Follow(const std::vector<std::string>& paths)
    {
        window.transfer.userProfile = USERPROFILE{};
        for (std::size_t i = 0; i < paths.size(); ++i)
            SetFixedText(window.transfer.userProfile.recentWells[i], paths[i]);
        window.transfer.userProfile.recentCount = static_cast<int32_t>(paths.size());
        window.transfer.userProfileRead = true;
    }

    // The wells of the bar's list, by their names at the start of each line.
    static std::vector<std::string> Listed(const DV_LIVEDLG& bar)
    {
        // Cuts each line at its first blank, which works because the wells here have no blank in
        // their names. The line that explains an empty list would come back as "No".
        std::vector<std::string> names;
        for (int i = 0; i < bar.GetCount(DV_LIVEDLG::kWellList); ++i) {
            const std::string line = bar.GetString(DV_LIVEDLG::kWellList, i);
            names.push_back(line.substr(0, line.find(' ')));
        }
        return names;
    }

    // Reads the profile that a fill wrote for the current user. It uses EXPECT_EQ because an
    // ASSERT cannot stand in a function that returns a value, and so needs the empty profile as a
    // fallback.
    USERPROFILE SavedProfile() const
    {
        const std::vector<USERPROFILE> saved =
            temp.ReadRecords<USERPROFILE>("docs/" + window.userName + ".usr");
        EXPECT_EQ(saved.size(), 1u);
        return saved.empty() ? USERPROFILE{} : saved[0];
    }
};

// Every user follows the same two wells, yet the list differs: a privileged user gets the wells of
// all folders but chart folders, a client only those of folders with its code, and anybody else
// the followed wells that still exist.
TEST_F(LiveWellsBar, OnlyTheConfiguredListsOpenTheSharedFolders)
{
    SharedWell("NorthField-7", "North7");
    SharedWell("abc", "Short");                  // a folder's short name hides no well
    SharedWell("AcmeRig12", "Rig12");
    SharedWell("acme_CHART", "Charted");         // chart folders never hold a followed well
    SharedWell("Acme-Second", "Second");
    (void)sys::CreateFolders(temp.File("shared/Empty-Folder"));
    const std::string followed = SharedWell("xyz", "Followed");
    // This path is followed but never written, so each user's saved list must come out without it.
    const std::string vanished = temp.File("shared/gone/Gone.dvw");

    struct Case {
        const char* user;
        std::vector<std::string> listed;
    };
    // The expected order is that of the folder names without regard to case: abc, Acme-Second,
    // AcmeRig12, NorthField-7, xyz. A case-sensitive order would put "abc" behind the capitals.
    const Case cases[] = {
        {"boss", {"Short", "Second", "Rig12", "North7", "Followed"}},
        {"jsmith", {"Second", "Rig12"}},
        {"acme$", {"Followed"}},                 // a "$" in a name grants nothing
        {"guest", {"Followed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        window.userName = c.user;
        // A fill saves the wells it listed as the followed ones, so the list is set anew for each
        // user; otherwise one user's wells could carry over to the next.
        Follow({followed, vanished});
        DV_LIVEDLG bar(window.transfer, DV_LIVEDLG::kResourceId);
        // Create fills the list and saves the profile, so both can be checked right after it.
        bar.Create(false);
        EXPECT_EQ(Listed(bar), c.listed);
        const USERPROFILE saved = SavedProfile();
        EXPECT_EQ(saved.recentCount, static_cast<int32_t>(c.listed.size()));
        for (std::size_t i = 0; i < c.listed.size(); ++i)
            EXPECT_NE(std::string(FixedText(saved.recentWells[i])).find(c.listed[i] + ".dvw"),
                      std::string::npos);
        // The slot behind the last well must be empty as well, so that no path of a longer or
        // older list is left there.
        EXPECT_EQ(FixedText(saved.recentWells[c.listed.size()]), "");
    }
}

// A list with no well says why, and its line opens nothing; a well folder made later is offered
// at the next transfer tick, without a restart.
TEST_F(LiveWellsBar, AnEmptyListSaysWhyAndTheTransferTickFindsANewWell)
{
    (void)sys::CreateFolders(temp.File("shared/Empty-Folder"));
    window.userName = "boss";
    Follow({});
    // The window owns this bar, unlike those of the other tests, because the transfer tick
    // refreshes the bar it finds in window.liveWellsBar.
    window.liveWellsBar = std::make_unique<DV_LIVEDLG>(window.transfer, DV_LIVEDLG::kResourceId);
    DV_LIVEDLG& bar = *window.liveWellsBar;
    bar.Create(false);
    // The explanation is itself an entry of the list, so the count is 1 and not 0.
    ASSERT_EQ(bar.GetCount(DV_LIVEDLG::kWellList), 1);
    EXPECT_EQ(bar.GetString(DV_LIVEDLG::kWellList, 0),
              "No live wells in " + temp.File("shared/") +
                  ": a well's folder needs a .dvw file changed within five days (and for a "
                  "client, the client code in its name)");
    // Choosing the explanation must not be taken for choosing a well, which would try to open a
    // file of that name.
    ChooseComboEntry(bar, DV_LIVEDLG::kWellList, 0);
    EXPECT_TRUE(boxes.Boxes().empty()) << "no well to open, no error";

    SharedWell("NewRig-9", "Rig9");
    // The tick alone has to refill the list; nothing here calls FillWellList or creates the bar
    // again.
    EXPECT_EQ(window.transfer.TransferTimerTick(), 1);
    EXPECT_EQ(Listed(bar), std::vector<std::string>{"Rig9"});

    // Rig9 is still in the shared folder, but a guest without a client code who follows nothing is
    // not offered it and gets the other explanation.
    window.userName = "guest";
    Follow({});
    bar.FillWellList();
    EXPECT_EQ(bar.GetString(DV_LIVEDLG::kWellList, 0),
              "No live wells: guest has no client code and follows no well");
}

// Three followed wells sit around the age limit: one exactly at it, one a second younger, and one
// far beyond it that is open.
TEST_F(LiveWellsBar, AWellUnchangedForFiveDaysIsForgottenUnlessItIsOpenAndNothingIsDeleted)
{
    constexpr int64_t kNow = 1'780'000'000;
    // The clock stands still, so the one-second difference between the stale and the fresh well
    // does not depend on how long the test runs.
    const sys::FakeClock clock(sys::ToLocalTime(kNow));
    const std::string stale = SharedWell("Stale-Well", "Stale");
    const std::string fresh = SharedWell("Fresh-Well", "Fresh");
    const std::string open = SharedWell("Open-Well", "Open7");
    // An age of exactly kStaleSeconds is already too old; one second less, as in the next line,
    // still counts as live.
    LiveStamp(stale, kNow - DV_LIVEDLG::kStaleSeconds);
    LiveStamp(fresh, kNow - DV_LIVEDLG::kStaleSeconds + 1);
    // Ten times the limit, but "Open7" is the window's wellBaseName, and that alone keeps it in
    // the list.
    LiveStamp(open, kNow - 10 * DV_LIVEDLG::kStaleSeconds);
    for (const char* folder : {"shared/Stale-Well_chart", "shared/Stale-Well/bitmaps"})
        (void)sys::CreateFolders(temp.File(folder));
    // These neighbours are written after the stamp and leave the time of Stale.dvw alone. They are
    // there to show that forgetting a well removes none of its files.
    temp.WriteBytes("shared/Stale-Well/Stale.hdr", "header");
    temp.WriteBytes("shared/Stale-Well_chart/Stale@3-1-26.cht", "chart");
    temp.WriteBytes("shared/Stale-Well/bitmaps/Stale@1000.jpg", "picture");

    window.userName = "guest";
    Follow({stale, fresh, open});
    DV_LIVEDLG bar(window.transfer, DV_LIVEDLG::kResourceId);
    bar.Create(false);

    EXPECT_EQ(Listed(bar), (std::vector<std::string>{"Fresh", "Open7"}));
    // The index counts the lines left after the stale well is dropped: Fresh is 0 and Open7 is 1,
    // though Open7 was third in the followed list.
    EXPECT_EQ(bar.matchedIndex, 1) << "the open well is selected";
    EXPECT_EQ(bar.GetSelIndex(DV_LIVEDLG::kWellList), 1);
    const USERPROFILE saved = SavedProfile();
    // The saved list closes the gap of the dropped well: three paths become two from slot 0 on,
    // and slot 2 is emptied.
    EXPECT_EQ(saved.recentCount, 2);
    EXPECT_EQ(FixedText(saved.recentWells[0]), fresh);
    EXPECT_EQ(FixedText(saved.recentWells[1]), open);
    EXPECT_EQ(FixedText(saved.recentWells[2]), "");
    // Pins the place of the list in the stored record, since a shifted field would misread
    // existing .usr files. The string ends at the first zero byte, so only the first path is
    // compared.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&saved) + 116), fresh)
        << "the list starts at byte 116";
    for (const char* kept : {"Stale-Well/Stale.dvw", "Stale-Well/Stale.hdr",
                             "Stale-Well_chart/Stale@3-1-26.cht",
                             "Stale-Well/bitmaps/Stale@1000.jpg"})
        EXPECT_TRUE(temp.Exists(std::string("shared/") + kept)) << kept;
}

TEST_F(LiveWellsBar, AFillKeepsTheFirstFiftyWells)
{
    // Numbers from 100 to 159 all have three digits, so the order by name is also the order by
    // number and the fiftieth well is W149.
    for (int i = 0; i < 60; ++i)
        SharedWell("Shared-" + std::to_string(100 + i), "W" + std::to_string(100 + i));
    window.userName = "BOSS";
    Follow({});
    DV_LIVEDLG bar(window.transfer, DV_LIVEDLG::kResourceId);
    bar.Create(false);

    EXPECT_EQ(bar.GetCount(DV_LIVEDLG::kWellList), 50);
    const USERPROFILE saved = SavedProfile();
    EXPECT_EQ(saved.recentCount, 50);
    // Slot 49 is the last one filled, which shows that the first fifty are kept and the ten behind
    // them left out.
    EXPECT_NE(std::string(FixedText(saved.recentWells[49])).find("W149.dvw"), std::string::npos);
}

// The bar is never created here: ReadWellSummary and BarLine work on its fields alone, without the
// window's controls.
TEST_F(LiveWellsBar, TheSummaryTakesTheLastGasOfTheLast250RecordsAndZerosForShortWells)
{
    window.userName = "guest";
    Follow({});
    DV_LIVEDLG bar(window.transfer, DV_LIVEDLG::kResourceId);
    struct Case {
        const char* name;
        int records;
        std::vector<std::pair<int, float>> gas;
        int summary;
        int32_t lastDepth, gasDepth, gasUnits;
    };
    // With 300 records the search covers indexes 50 to 299, so gas at 49 is not found. In the
    // first case index 250 holds just 1.0 and is passed over, and index 200 gives 1000 + 400 =
    // 1400 ft with 3.9 cut to 3 units.
    const Case cases[] = {
        {"LastGasWins", 300, {{20, 90.0f}, {100, 5.7f}, {200, 3.9f}, {250, 1.0f}}, 1, 1598, 1400, 3},
        {"GasTooEarly", 300, {{49, 50.0f}}, 1, 1598, 0, 0},
        {"AllSearched", 40, {{0, 2.5f}}, 1, 1078, 1000, 2},
        {"TooShort", 25, {{10, 80.0f}}, 0, 0, 0, 0},
    };
    // One bar serves all cases, so the zeros of the short well also prove that the figures of the
    // well read before it are cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SharedWell(c.name, c.name, c.records, c.gas);
        EXPECT_EQ(bar.ReadWellSummary(path), c.summary);
        EXPECT_EQ(bar.lastDepth, c.lastDepth);
        EXPECT_EQ(bar.lastGasDepth, c.gasDepth);
        EXPECT_EQ(bar.lastGasUnits, c.gasUnits);
        EXPECT_EQ(bar.modTimeText.empty(), c.summary == 0);
    }
    EXPECT_EQ(bar.ReadWellSummary(temp.File("shared/none.dvw")), 0);

    // The fields are set by hand to check the layout of the line apart from the reading of a file.
    bar.lastDepth = 12345;
    bar.modTimeText = "3-5-26 10:10 PM";
    bar.lastGasDepth = 12300;
    bar.lastGasUnits = 48;
    EXPECT_EQ(bar.BarLine("North7"),
              "North7                    at 12345  Mod 3-5-26 10:10 PM  Gas at 12300 =48U   ");
}

// FormatModTime takes text in the form of the C library's ctime, with or without its line end, and
// adds the zone's hours to it. Text that is cut short or names no month gives an empty result.
TEST_F(LiveWellsBar, TheModificationTimeFollowsTheWellsTimeZoneAcrossMidnight)
{
    DV_LIVEDLG bar(window.transfer, DV_LIVEDLG::kResourceId);
    struct Case {
        const char* ctime;
        int32_t zone;
        const char* shown;
    };
    // An offset can change the day, month and year: 01:30 on January 1, 2026 less 2 hours is 11:30
    // PM on 12-31-25. Hour 0 shows as 12 AM, hour 12 as 12 PM, and a one-digit hour keeps a
    // leading blank.
    const Case cases[] = {
        {"Thu Mar  5 23:10:00 2026\n", -1, "3-5-26 10:10 PM (well time, -1 h)"},
        {"Thu Mar  5 00:10:00 2026\n", -1, "3-4-26 11:10 PM (well time, -1 h)"},
        {"Thu Jan  1 01:30:00 2026", -2, "12-31-25 11:30 PM (well time, -2 h)"},
        {"Mon Jul 13 12:05:00 2026", 0, "7-13-26 12:05 PM"},
        {"Mon Jul 13 00:05:00 2026", 0, "7-13-26 12:05 AM"},
        {"Mon jul 13 09:07:59 2026", -2, "7-13-26  7:07 AM (well time, -2 h)"},
        {"Mon Jux 13 09:07:59 2026", 0, ""},
        {"Mon Jul 13 09:07", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ctime);
        // The zone is changed after the bar was built, so it has to be read at each call.
        window.sharedWellTimeZone = c.zone;
        EXPECT_EQ(bar.FormatModTime(c.ctime), c.shown);
    }
}

TEST_F(LiveWellsBar, TheListFontFollowsTheLogsTextSizeAndTheScreen)
{
    window.userName = "guest";
    Follow({});
    struct Case {
        int32_t rowHeight, charWidth, screenWidth;
        int32_t height, width;
    };
    // The screen counts as well as the text: size 10 gives a height of -14 at 1024 pixels and -24
    // at 1920. Small text does not go below 10 in height, as 7 at 800 pixels shows.
    const Case cases[] = {
        {9, 8, 1920, -10, -9}, {7, 7, 800, -10, -7}, {10, 10, 1024, -14, -9},
        {10, 10, 1920, -24, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        window.rowHeight = c.rowHeight;
        window.charWidth = c.charWidth;
        window.screenWidth = c.screenWidth;
        // The window's sizes must be set before this line, because the constructor already takes
        // the row height, and Create then works out the final font.
        DV_LIVEDLG bar(window.transfer, DV_LIVEDLG::kResourceId);
        EXPECT_EQ(bar.listFont.height, -c.rowHeight) << "before the set-up";
        bar.Create(false);
        EXPECT_EQ(bar.listFont.face, "Courier New");
        EXPECT_EQ(bar.listFont.height, c.height);
        EXPECT_EQ(bar.listFont.width, c.width);
    }
}

} // namespace
