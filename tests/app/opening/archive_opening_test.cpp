// Opening a well archive: unpacked from a copy into the data folder, its well then opened.
#include <filesystem>

#include "support/window/WellOpeningFixture.h"
#include "platform/archive/Extract.h"
#include "platform/sys/FileSearch.h"

namespace {

// Archives and their source files live in "wells/", while unpacking goes to the program's data
// folder. A file found there therefore came from the archive, unless the test put it there itself.
class ArchiveOpeningTest : public WellOpeningFixture {
protected:
    // An archive in "wells/" of the named wells' main record and settings files, and of other
    // files of a few bytes.
    std::string MakeArchive(const std::string& archiveName, const std::vector<std::string>& wells,
                            const std::vector<std::string>& others = {})
    {
        std::vector<std::string> files;
        for (const std::string& other : others) {
            temp_.WriteBytes("wells/" + other, "carried by the archive");
            files.push_back(WellPath(other));
        }
        for (const std::string& well : wells) {
            files.push_back(MakeWell(well, 1000, 1200));
            WELLSETTINGS settings{};
            // Scale mode 3 marks the archive's settings, so a test can tell them from settings
            // that were there before.
            settings.scaleMode = 3;
            WriteSettings(well, settings);
            files.push_back(WellPath(well + ".cfg"));
        }
        const std::string path = WellPath(archiveName);
        EXPECT_TRUE(archive::CreateArchive(path, files));
        // The sources are deleted once they are packed, so an opened well cannot be one of them
        // read in place.
        for (const std::string& file : files)
            (void)sys::DeleteFile(file);
        return path;
    }

    // The depth of a record file's last record (an opening may stamp its first).
    int32_t LastDepth(const std::string& name) const
    {
        const std::vector<RECORD> records = temp_.ReadRecords<RECORD>(name);
        // A file without records counts as depth 0.
        return records.empty() ? 0 : records.back().depth;
    }

    // The pattern finds a staging entry whatever its ending, so a leftover of any run is noticed.
    bool StagingLeft() const { return sys::Exists(DataFile(".unpack~*")); }
};

TEST_F(ArchiveOpeningTest, CopyNumberedArchiveIsUnpackedAndItsWellOpened)
{
    // The copy number a download adds is not part of the well's name: "x (2).dv_" must open x.dvw.
    const std::string path = MakeArchive("x (2).dv_", {"x"}, {"notes.txt"});
    auto window = OpenWindow();

    EXPECT_EQ(window->OpenFileOrArchive(path), 1);

    EXPECT_EQ(window->dvwPath, DataFile("x.dvw"));
    EXPECT_EQ(window->scaleMode, 3);
    EXPECT_TRUE(sys::Exists(DataFile("notes.txt")));
    EXPECT_TRUE(sys::Exists(path)) << "the user's archive is copied, never renamed or deleted";
    // The working copy under the plain name is removed after unpacking.
    EXPECT_FALSE(sys::Exists(DataFile("x.dv_")));
    EXPECT_FALSE(StagingLeft());
}

// The rule of received packages: nothing of the installation, no program, no other well's file.
TEST_F(ArchiveOpeningTest, AnArchiveCarryingWhatNoWellPackageHoldsIsRefusedWhole)
{
    for (const char* intruder : {"registry.ini", "startup.ini", "NEW_FEATURES.TXT", "y.dvw",
                                 "run.sh"}) {
        // The archive also holds a proper well, other.dvw. One file that does not belong is enough
        // to keep that well out too, which the check on other.dvw shows.
        const std::string path = MakeArchive("other.dv_", {"other"}, {intruder});
        // Each intruder gets a new window and cleared boxes, so the first box belongs to its own
        // refusal.
        auto window = OpenWindow();
        boxes_.Clear();

        EXPECT_EQ(window->OpenFileOrArchive(path), 0) << intruder;

        ASSERT_FALSE(boxes_.Boxes().empty()) << intruder;
        EXPECT_EQ(boxes_.Boxes()[0].caption, "Archive error");
        EXPECT_NE(boxes_.Boxes()[0].text.find(intruder), std::string::npos) << boxes_.Boxes()[0].text;
        EXPECT_FALSE(sys::Exists(DataFile(intruder))) << intruder;
        EXPECT_FALSE(sys::Exists(DataFile("other.dvw"))) << intruder;
        EXPECT_FALSE(StagingLeft());
    }
}

// A shallower archive never replaces the well there; a deeper one only on Yes, which Enter is not.
TEST_F(ArchiveOpeningTest, TheWellThereIsReplacedOnlyByADeeperOneAndOnlyOnYes)
{
    // The well in place reaches 9000 and the archive's only 1200, so the archive must lose without
    // a question being asked.
    ASSERT_TRUE(sys::CopyFile(MakeWell("deep", 1000, 9000), DataFile("DEMO.dvw"), true));
    auto window = OpenWindow();

    // The result is 1 although nothing was replaced, because the well already there is opened
    // instead.
    EXPECT_EQ(window->OpenFileOrArchive(MakeArchive("DEMO.dv_", {"DEMO"})), 1); // to 1200 ft
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Unpack Archive");
    EXPECT_EQ(boxes_.Boxes()[0].text.find("THE CURRENT FILE "), 0u) << boxes_.Boxes()[0].text;
    EXPECT_EQ(LastDepth("program/DEMO.dvw"), 9000);
    EXPECT_EQ(window->currentDepth, 9000);

    // Now the well in place ends at 1100, above the archive's 1200, so replacing it becomes a
    // choice for the user.
    ASSERT_TRUE(sys::CopyFile(MakeWell("shallow", 1000, 1100), DataFile("DEMO.dvw"), true));
    boxes_.Clear();
    // No answer is scripted here, so the box takes its default button, which is No.
    EXPECT_EQ(window->OpenFileOrArchive(MakeArchive("DEMO.dv_", {"DEMO"})), 1);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_NE(boxes_.Boxes()[0].text.find("Replace them?"), std::string::npos);
    EXPECT_NE(boxes_.Boxes()[0].type & ui::MB_DEFBUTTON2, 0u) << "No is the default";
    EXPECT_EQ(LastDepth("program/DEMO.dvw"), 1100) << "Enter replaces nothing";

    // The archive is made again for each opening, and this time the answer is Yes: the window then
    // reads the archive's depth of 1200.
    boxes_.Answer(ui::IDYES);
    EXPECT_EQ(window->OpenFileOrArchive(MakeArchive("DEMO.dv_", {"DEMO"})), 1);
    EXPECT_EQ(window->currentDepth, 1200);
}

// A refused archive named on the command line leaves a window with the sample well, as a refused
// well does, never an empty window without a menu.
TEST_F(ArchiveOpeningTest, ARefusedArchiveOnTheCommandLineOpensTheSampleWell)
{
    const std::string path = MakeArchive("other.dv_", {"other"}, {"registry.ini"});
    // This state belongs to the process and not to the window, so it has to be set before
    // Initialize reads it. The last check shows that it is emptied again, which keeps the refused
    // path from being tried once more.
    ProcessCommandLine().path = path;
    temp_.WriteBytes("program/DV_Exit.txt", "Drevano Exit\n\r");
    auto window = OpenWindow();

    window->Initialize();

    EXPECT_TRUE(window->wellFileOpen);
    EXPECT_EQ(window->dvwPath, DataFile("DV_DEMO.dvw"));
    EXPECT_NE(window->menuResource, 0);
    EXPECT_TRUE(window->firstPaintPending) << "the first paint places the window";
    EXPECT_TRUE(ProcessCommandLine().path.empty());
}

TEST_F(ArchiveOpeningTest, UserFilesAreReplacedOnlyWhenTheUserAgrees)
{
    const std::string path = MakeArchive("x.td_", {"x"});
    WELLSETTINGS mine{};
    // The user's mode 2 against the archive's 3 shows whose settings the opened well uses.
    mine.scaleMode = 2;
    temp_.WriteRecords<WELLSETTINGS>("program/x.cfg", std::span<const WELLSETTINGS>(&mine, 1));
    auto window = OpenWindow();
    // No protects only the files that were already there. x.dvw was not, so it is still unpacked
    // and the opening succeeds.
    boxes_.Answer(ui::IDNO);

    EXPECT_EQ(window->OpenFileOrArchive(path), 1);
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Unpack Archive");
    EXPECT_NE(boxes_.Boxes()[0].text.find("x.cfg"), std::string::npos);
    EXPECT_EQ(window->scaleMode, 2); // the user's settings, not the archive's
    EXPECT_TRUE(sys::Exists(DataFile("x.dvw")));
}

TEST_F(ArchiveOpeningTest, RefusedArchiveIsAFailureAndForgetsTheCommandLine)
{
    // The bytes begin with the signature of a zip entry but have no valid archive behind them, so
    // the failure comes from reading the contents and not from the name.
    temp_.WriteBytes("wells/broken.dv_", "PK\x03\x04 not really a zip");
    auto window = OpenWindow();
    window->commandLinePath = WellPath("broken.dv_");

    EXPECT_EQ(window->OpenFileOrArchive(WellPath("broken.dv_")), 0);

    // Exactly one box: falling back to the sample well adds no message of its own.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Archive error");
    EXPECT_TRUE(window->commandLinePath.empty());
    EXPECT_EQ(window->dvwPath, DataFile("DV_DEMO.dvw")) << "no well was open: the sample well";
    EXPECT_FALSE(StagingLeft());
}

// The well is looked for under the archive's own name, so z.dv_ must bring z.dvw. The box gives
// the full path in the data folder where it was expected.
TEST_F(ArchiveOpeningTest, ArchiveWithoutItsWellSaysWhichFileIsMissing)
{
    const std::string path = MakeArchive("z.dv_", {}, {"notes.txt"});
    auto window = OpenWindow();
    EXPECT_EQ(window->OpenFileOrArchive(path), 0);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "DVW File Not found");
    EXPECT_EQ(boxes_.Boxes()[0].text, DataFile("z.dvw"));
    EXPECT_EQ(window->dvwPath, DataFile("DV_DEMO.dvw")) << "no well was open: the sample well";
}

TEST_F(ArchiveOpeningTest, MainRecordFileOpensDirectlyAndOtherFilesAreRefused)
{
    const std::string path = MakeWell("plain", 1000, 3000);
    WriteSettings("plain", WELLSETTINGS{});
    auto window = OpenWindow();
    // The refusal comes first and does not stop the same window from opening a well afterwards.
    EXPECT_EQ(window->OpenFileOrArchive(WellPath("plain.txt")), 0);
    EXPECT_EQ(window->OpenFileOrArchive(path), 1);
    // A record file is opened where it lies, in "wells/", and is not copied into the data folder.
    EXPECT_EQ(window->dvwPath, path);
    // The view opens at the end of the log: the top is the last depth, 3000, less the window's
    // offset.
    EXPECT_EQ(window->windowTopDepth, 3000 - window->windowTopOffset);
}

} // namespace
