// A shared well folder tidied by the computer that logs the well: conflict copies, the chart
// folder beside the well folder, the newest of several wells, and other wells' pictures and
// charts; no other computer of the share deletes anything there.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "../TransferFixture.h"

namespace {

// Runs the calls that tidy a shared well folder on real files and checks which files are left. The
// fixture turns on logsInSharedFolder, which makes this computer the one that may delete; one test
// changes the role and expects nothing to go. Conflict copies are known by a word in their names,
// pictures by the well name in front of the '@'. The chart folder is worked out from the name of
// the well folder, and the newest well is chosen by write time.
class SharedFolderSync : public TransferFixture {
protected:
    SharedFolderSync()
    {
        (void)sys::CreateFolders(temp.File("program"));
        installation.installationFolder = temp.File("program/");
        installation.logsInSharedFolder = true;
    }

    // A file of the temporary folder written at the given second of 2026.
    void TouchAt(std::string_view name, int64_t secondOfYear) const
    {
        // The file has to be written before its time is set, since writing would put the present
        // time back.
        temp.WriteBytes(name, "x");
        // Midnight UTC on 1 January 2026 in Unix time; second 50 therefore becomes 1767225650.
        constexpr std::time_t kStartOf2026 = 1767225600;
        const timespec written{kStartOf2026 + secondOfYear, 0};
        // utimensat takes the access time first and the write time second; both get the same
        // value.
        const timespec times[2] = {written, written};
        ASSERT_EQ(::utimensat(AT_FDCWD, temp.File(name).c_str(), times, 0), 0);
    }
};

TEST_F(SharedFolderSync, ConflictCopiesGoAtTheNextTickAndTheirOriginalsStay)
{
    (void)sys::CreateFolders(temp.File("well_chart"));
    // The word counts in any letter case and need not stand in brackets: "(Conflicted copy
    // 2026-12-15)" and ".CONFLICTED." both mark a copy. The names without it must survive.
    temp.Touch({"well/test.hdr", "well/test (Conflicted copy 2026-12-15).hdr", "well/TEST.CONFLICTED.cfg",
           "well/notes.txt", "well_chart/test@12-15-26.cht",
           "well_chart/test@12-15-26 (conflicted copy).cht"});

    EXPECT_EQ(transfer.TransferTimerTick(), 1);

    // The tick must know the chart folder beside "well/", as the conflict copy there has to go in
    // the same pass.
    EXPECT_EQ(transfer.sharedWellChartFolder, temp.File("well_chart/"));
    EXPECT_EQ(temp.Names("well"), (std::vector<std::string>{"notes.txt", "test.hdr"}));
    EXPECT_EQ(temp.Names("well_chart"), std::vector<std::string>{"test@12-15-26.cht"});
}

TEST_F(SharedFolderSync, TheSyncClientsWordComesFromTheRegistryFile)
{
    // The set word takes the place of the usual one. "kopie" matches "(Kopie)" despite the
    // capital, while "(conflicted copy)" is now an ordinary name and stays.
    transfer.conflictWord = "kopie";
    temp.Touch({"well/test.hdr", "well/test (Kopie).hdr", "well/test (conflicted copy).hdr"});
    EXPECT_EQ(transfer.DeleteConflictedCopies(store.wellFolder), 1);
    EXPECT_EQ(temp.Names("well"),
              (std::vector<std::string>{"test (conflicted copy).hdr", "test.hdr"}));
}

TEST_F(SharedFolderSync, NoComputerButTheLoggingOneDeletesInTheShare)
{
    struct Case {
        const char* computer;
        bool sharedFolderMode, office, liveWellView;
    };
    (void)sys::CreateFolders(temp.File("share/bitmaps"));
    // The share holds conflict copies as well as a picture and a chart of another well, so a
    // result of 0 cannot come from an empty folder.
    temp.Touch({"share/test (conflicted).hdr", "share/bitmaps/other@5000.jpg",
           "share/bitmaps/test@5000.jpg", "share/other@12-15-26.cht",
           "share/test@12-15-26 (conflicted).cht", "share/test@12-15-26.cht"});
    const std::vector<std::string> before = temp.Names("share");
    // Each case has a different reason to keep its hands off. The office and the live view have
    // the shared folder mode on, so their own setting alone must be enough to stop the deleting.
    for (const Case& c : {Case{"not shared", false, false, false},
                          Case{"office", true, true, false},
                          Case{"live wells view", true, false, true}}) {
        SCOPED_TRACE(c.computer);
        installation.logsInSharedFolder = c.sharedFolderMode;
        SetOffice(c.office);
        installation.viewsSharedLiveWell = c.liveWellView;
        const std::string share = temp.File("share/");
        EXPECT_EQ(transfer.DeleteConflictedCopies(share), 0);
        EXPECT_EQ(transfer.DeleteOtherWellsPictures(share), 0);
        EXPECT_EQ(transfer.ClearOtherWellsCharts(share), 0);
        EXPECT_EQ(transfer.ClearOtherWellsInFolder(share), 0);
        EXPECT_EQ(temp.Names("share"), before);
        EXPECT_EQ(temp.Names("share/bitmaps").size(), 2u);
    }
}

TEST_F(SharedFolderSync, TheChartFolderSitsBesideTheWellFolderInItsOwnLetterCase)
{
    struct Case {
        const char* wellFolder;
        const char* chartFolder;
    };
    // A folder named "remote" plus a number, in any letter case, gives "chart" with the same
    // number, so Remote12b becomes chart12b. Other names get "_chart" added, and "remote" without
    // a number gives no chart folder.
    for (const Case& c : {Case{"/mnt/Share/REMOTE1/", "/mnt/Share/chart1/"},
                          Case{"/mnt/Share/Remote12b/", "/mnt/Share/chart12b/"},
                          Case{"/mnt/Share/WELLS/", "/mnt/Share/WELLS_chart/"},
                          Case{"/mnt/Share/Rig 4 Wells", "/mnt/Share/Rig 4 Wells_chart/"},
                          // The path above the well folder does not count.
                          Case{"/home/remote7/Share/Wells/", "/home/remote7/Share/Wells_chart/"},
                          Case{"/mnt/Share/REMOTE/", ""}}) {
        store.wellFolder = c.wellFolder;
        // Clearing the folder first keeps the result of one case from passing as that of the next,
        // which matters most for the case that expects an empty one.
        transfer.sharedWellChartFolder.clear();
        transfer.SetRemoteChartFolder();
        EXPECT_EQ(transfer.sharedWellChartFolder, c.chartFolder) << c.wellFolder;
        // The well folder may come without a closing slash, as "Rig 4 Wells" does; working out the
        // chart folder must not add one to it.
        EXPECT_EQ(store.wellFolder, c.wellFolder);
    }
}

TEST_F(SharedFolderSync, TheNewestWellIsTheOneWrittenLastWhateverTheListingOrder)
{
    struct Case {
        int64_t a, b, c;
        const char* newest;
    };
    std::string newest;
    // A folder that does not exist gives 0, not an error.
    EXPECT_EQ(transfer.FindNewestWellFile(temp.File("wells/x.dvw"), newest), 0);
    (void)sys::CreateFolders(temp.File("wells"));
    TouchAt("wells/b.dvw", 50);
    // x.dvw does not exist: the path only says where to look, and b.dvw is found there.
    ASSERT_EQ(transfer.FindNewestWellFile(temp.File("wells/x.dvw"), newest), 1);
    EXPECT_EQ(newest, temp.File("wells/b.dvw"));

    // Each file is the newest once, so picking the first or the last name of the listing would
    // fail in at least one round.
    for (const Case& c : {Case{300, 100, 200, "a.dvw"}, Case{100, 300, 200, "b.dvw"},
                          Case{100, 200, 300, "c.dvw"}}) {
        TouchAt("wells/a.dvw", c.a);
        TouchAt("wells/b.dvw", c.b);
        TouchAt("wells/c.dvw", c.c);
        ASSERT_EQ(transfer.FindNewestWellFile(temp.File("wells/any.dvw"), newest), 1);
        EXPECT_EQ(newest, temp.File(std::string("wells/") + c.newest));
    }
    EXPECT_EQ(temp.Names("wells").size(), 3u) << "the other wells' files stay where they are";
}

TEST_F(SharedFolderSync, SortingByWriteTimeKeepsTheOrderOfEqualTimes)
{
    std::vector<std::string> names = {"a", "b", "c", "d"};
    std::vector<int64_t> times = {5, 9, 5, 9};
    WellTransfer::SortNamesByWriteTime(names, 4, times);
    // The newest come first: b and d share time 9, a and c share 5, and within each pair the given
    // order holds. The times are moved along with their names.
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(times, (std::vector<int64_t>{9, 9, 5, 5}));
}

TEST_F(SharedFolderSync, OtherWellsPicturesGoButALonePictureStays)
{
    (void)sys::CreateFolders(temp.File("share/bitmaps"));
    temp.Touch({"share/bitmaps/other@5000.jpg"});
    // A single picture is kept even though it belongs to another well; the result is 1 all the
    // same.
    EXPECT_EQ(transfer.DeleteOtherWellsPictures(temp.File("share/")), 1);
    EXPECT_EQ(temp.Names("share/bitmaps"), std::vector<std::string>{"other@5000.jpg"});

    // Now the well's own picture is there, recognised despite its capitals, so both other pictures
    // go, including the one spared before.
    temp.Touch({"share/bitmaps/TEST@5010.jpg", "share/bitmaps/rig2@4000.jpg"});
    EXPECT_EQ(transfer.DeleteOtherWellsPictures(temp.File("share/")), 1);
    EXPECT_EQ(temp.Names("share/bitmaps"), std::vector<std::string>{"TEST@5010.jpg"});
    // The installation folder was created empty, so there are no pictures to go through and the
    // result is 0.
    EXPECT_EQ(transfer.DeleteOtherWellsPictures(installation.installationFolder), 0);
}

TEST_F(SharedFolderSync, ConflictCopiesOfChartFilesGoAndALoneChartStays)
{
    (void)sys::CreateFolders(temp.File("share"));
    temp.Touch({"share/w2 (conflicted)@12-15-26.cht"});
    EXPECT_EQ(transfer.ClearOtherWellsCharts(temp.File("share/")), 1);
    // The only chart in the folder stays although it carries the conflict word.
    EXPECT_EQ(temp.Names("share").size(), 1u);

    // With more charts present the one spared above loses its protection: both conflict copies go,
    // w2's and the well's own.
    temp.Touch({"share/test@12-15-26.cht", "share/test (Conflicted)@12-15-26.cht"});
    EXPECT_EQ(transfer.ClearOtherWellsCharts(temp.File("share/")), 1);
    EXPECT_EQ(temp.Names("share"), std::vector<std::string>{"test@12-15-26.cht"})
        << "a conflict copy goes by its word, whoever's chart it is";
}

} // namespace
