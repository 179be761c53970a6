// Archive All and the open well's archive, checked with the independent unzip on real files.
#include <string>
#include <vector>

#include "PackageFixture.h"
#include "wellfile/records/FormatText.h"

namespace {

// Makes O the open well for each test. The constructor only names it and prepares folders, so a
// test that needs O's files on disk adds them with AddWell.
class WellArchivesTest : public PackageFixture {
protected:
    WellArchivesTest()
    {
        (void)sys::CreateFolders(temp.File("data/gas"));
        peers.chartFolder = temp.File("data/chart/");
        store.wellBaseName = "O";
        store.dvwPath = store.dataFolder + "O.dvw";
    }

    // A well of a few records and one companion, with its gas and day files.
    void AddWell(const std::string& base, const char* companion = ".hdr")
    {
        WellBuilder(1000, 1010).Write(temp, "data/" + base);
        // The text names its well, so a test can tell that a file put back after a failure is the
        // right one.
        temp.WriteBytes("data/" + base + companion, "companion of " + base);
    }
};

// The four wells each take another path: A has files in all four folders, B only a companion and a
// day file, O is open, and ~ is the TVD well.
TEST_F(WellArchivesTest, ArchiveAllPacksEachWellAloneAndRemovesItOnlyWhenVerified)
{
    AddWell("A", ".mem");
    temp.WriteBytes("data/gas/A.gas", "gas");
    temp.WriteBytes("data/wits/A@12-01-26.wit", "wits");
    temp.WriteBytes("data/chart/A@12-01-26.cht", "chart");
    AddWell("B", ".topx");
    temp.WriteBytes("data/wits/B@12-01-26.wit", "wits of B");
    AddWell("O");
    AddWell("~");

    ASSERT_EQ(transfer.ArchiveAllWells(), 1);

    const std::string a = temp.File("data/archives/A/A.DV_");
    const std::string b = temp.File("data/archives/B/B.DV_");
    EXPECT_TRUE(PassesUnzipTest(a));
    EXPECT_TRUE(PassesUnzipTest(b));
    // The whole list is compared, so a file of another well would fail here. Entries are bare
    // names, although A's files come from the data, gas, wits and chart folders.
    EXPECT_EQ(ZipEntries(a), (std::vector<std::string>{"A.dvw", "A.gas", "A.mem",
                                                       "A@12-01-26.cht", "A@12-01-26.wit"}));
    EXPECT_EQ(ZipEntries(b), (std::vector<std::string>{"B.dvw", "B.topx", "B@12-01-26.wit"}));
    // The open well is archived as a copy; the TVD well is deleted, not archived.
    EXPECT_TRUE(PassesUnzipTest(temp.File("data/archives/O/O.DV_")));
    EXPECT_TRUE(temp.Exists("data/O.dvw"));
    EXPECT_TRUE(temp.Exists("data/O.hdr"));
    // The work folder tmpArchive must be gone as well, not only the files of the archived wells.
    for (const char* gone : {"data/A.dvw", "data/A.mem", "data/gas/A.gas", "data/wits/A@12-01-26.wit",
                             "data/chart/A@12-01-26.cht", "data/B.dvw", "data/B.topx",
                             "data/~.dvw", "data/~.hdr", "data/tmpArchive"})
        EXPECT_FALSE(temp.Exists(gone)) << gone;
    EXPECT_FALSE(temp.Exists("data/archives/~"));
    // The run says what it moved where and what it deleted.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Archive All");
    const std::string& told = boxes.Boxes()[0].text;
    // Each line is looked for anywhere in the text, so the order in which the wells are reported
    // does not matter.
    for (const std::string& line :
         {"A archived to " + a + ", its files removed from " + store.wellFolder,
          "B archived to " + b, "O archived to " + temp.File("data/archives/O/O.DV_"),
          std::string("TVD well ~ deleted")})
        EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told;
    // The search above would also match a line that goes on to say the files were removed, so that
    // ending is ruled out for O separately.
    EXPECT_EQ(told.find("O archived to " + temp.File("data/archives/O/O.DV_") + ", its files"),
              std::string::npos)
        << "the open well stays";
}

// A well named with letters outside ASCII (File > New names it in the system's UTF-8) is packed
// under the names a zip reader shows.
TEST_F(WellArchivesTest, ANameWithAccentsIsPackedAsZipReadersDecodeIt)
{
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the a of "and" would become part of \xB1.
    const std::string base = "Pozo_\xC3\xB1" "and\xC3\xBA-1";
    AddWell(base);
    // A second well is needed, since a run that finds only one well archives nothing.
    AddWell("O");

    ASSERT_EQ(transfer.ArchiveAllWells(), 1);

    const std::string zip = temp.File("data/archives/" + base + "/" + base + ".DV_");
    EXPECT_TRUE(PassesUnzipTest(zip));
    EXPECT_EQ(ZipEntries(zip), (std::vector<std::string>{base + ".dvw", base + ".hdr"}));
}

TEST_F(WellArchivesTest, AFailedArchivePutsThatWellBackAndNamesIt)
{
    AddWell("A");
    AddWell("B", ".topx");
    temp.WriteBytes("data/wits/B@12-01-26.wit", "wits of B");
    temp.WriteBytes("data/gas/B.gas", "gas of B");
    AddWell("O");
    // A plain file under this name keeps the folder for B's archive from being created, so B fails
    // while A still goes through.
    temp.WriteBytes("data/archives/B", "a file where B's archive folder belongs");

    // One failed well makes the whole run answer 0, even though A has been archived and its files
    // removed.
    EXPECT_EQ(transfer.ArchiveAllWells(), 0);

    EXPECT_TRUE(PassesUnzipTest(temp.File("data/archives/A/A.DV_")));
    EXPECT_FALSE(temp.Exists("data/A.dvw"));
    // B's files had to come back to three different folders; comparing their contents shows they
    // are whole and not just present.
    EXPECT_EQ(temp.ReadBytes("data/B.topx"), "companion of B");
    EXPECT_TRUE(temp.Exists("data/B.dvw"));
    EXPECT_EQ(temp.ReadBytes("data/wits/B@12-01-26.wit"), "wits of B");
    EXPECT_EQ(temp.ReadBytes("data/gas/B.gas"), "gas of B");
    EXPECT_FALSE(temp.Exists("data/tmpArchive"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Zip failed");
    // Each failed well starts a line of its own with its name, so the line break keeps the search
    // from matching inside other text.
    EXPECT_NE(boxes.Boxes()[0].text.find("\nB: "), std::string::npos) << boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].text.find("A: "), std::string::npos);
}

TEST_F(WellArchivesTest, ArchiveAllTakesTwentyWellsFiveForTheDeveloperAndNoneAlone)
{
    // How many wells are made, whether the developer switch is on, and how many archives one run
    // must leave.
    struct Case {
        int wells;
        bool developer;
        std::size_t archived;
    };
    // One well alone is left as it is and the run still answers 1. Of 25 wells a run takes 20, or
    // 5 with the developer switch on.
    for (const Case c : {Case{1, false, 0}, Case{25, false, 20}, Case{25, true, 5}}) {
        installation.developerSwitch = c.developer;
        for (int i = 0; i < c.wells; ++i)
            AddWell(FormatText("W%02d", i));
        // Boxes of the previous case would otherwise add to the count checked below.
        boxes.Clear();
        EXPECT_EQ(transfer.ArchiveAllWells(), 1);
        EXPECT_EQ(temp.Names("data/archives").size(), c.archived) << c.wells << " " << c.developer;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << "a run always says what it did";
        for (const std::string& folder : temp.Names("data/archives"))
            EXPECT_TRUE(temp.Exists("data/archives/" + folder + "/" + folder + ".DV_"));
        // Those past the limit stay for the next run.
        EXPECT_EQ(sys::CountMatchingFiles(temp.File("data/*.dvw")),
                  static_cast<std::size_t>(c.wells) - (c.wells == 1 ? 0 : c.archived));
        // The next case uses the same names from W00 on, so wells and archives left here would
        // spoil its counts. Each archive folder is emptied before it is removed.
        for (const std::string& name : sys::ListMatchingNames(temp.File("data/*")))
            (void)sys::DeleteFile(temp.File("data/" + name));
        for (const std::string& folder : temp.Names("data/archives")) {
            for (const std::string& name : temp.Names("data/archives/" + folder))
                (void)sys::DeleteFile(temp.File("data/archives/" + folder + "/" + name));
            (void)sys::RemoveFolder(temp.File("data/archives/" + folder));
        }
    }
}

TEST_F(WellArchivesTest, ArchiveWellZipsTheOpenWellWithItsPackageAndKeepsIt)
{
    AddWell("O");
    temp.WriteBytes("data/wits/O@12-01-26.wit", "wits");
    temp.WriteBytes("data/wits/OTHER@12-01-26.wit", "other well");
    // The same depths that AddWell gives to WellBuilder, so the store's range agrees with the file
    // on disk.
    store.currentDepth = 1010;
    store.startDepth = 1000;

    ASSERT_EQ(transfer.ArchiveWell(), 1);

    const std::string zip = temp.File("data/archives/O/O.zip");
    EXPECT_TRUE(PassesUnzipTest(zip));
    const std::vector<std::string> entries = ZipEntries(zip);
    // Only the presence of these names is required; further entries would not fail the test. O.td_
    // is the well's package, itself a zip inside the zip.
    for (const char* name : {"O.dvw", "O.hdr", "O@12-01-26.wit", "O.td_"})
        EXPECT_NE(std::find(entries.begin(), entries.end(), name), entries.end()) << name;
    EXPECT_TRUE(PassesUnzipTest(temp.File("data/archives/O/O.td_")));
    EXPECT_TRUE(temp.Exists("data/O.dvw"));
    // The day file moves into the archive and leaves the wits folder, while the well file stays in
    // place. A day file belongs to the well named before its @, so the one of OTHER is not
    // touched.
    EXPECT_FALSE(temp.Exists("data/wits/O@12-01-26.wit"));
    EXPECT_TRUE(temp.Exists("data/wits/OTHER@12-01-26.wit"));
    EXPECT_FALSE(temp.Exists("data/tmpArchive"));
}

} // namespace

namespace {

TEST_F(WellArchivesTest, ArchiveCommandAsksFirstAndCancelLeavesEverything)
{
    AddWell("A");
    AddWell("O");
    // The answer is set before the command runs, because the box asks in the middle of it.
    boxes.Answer(ui::IDCANCEL);
    transfer.CmArchiveAll();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "ARCHIVE ALL WELL FILES");
    EXPECT_TRUE(temp.Exists("data/A.dvw"));
    EXPECT_TRUE(temp.Names("data/archives").empty());

    // The same wells are used again, which also shows that the cancelled run left them fit to be
    // archived.
    boxes.Answer(ui::IDOK);
    transfer.CmArchiveAll();
    EXPECT_TRUE(PassesUnzipTest(temp.File("data/archives/A/A.DV_")));
    EXPECT_FALSE(temp.Exists("data/A.dvw"));
    // The open well's archive package is built first, in the send folder.
    EXPECT_TRUE(temp.Exists("data/sendfile/O.TD_"));
}

} // namespace
