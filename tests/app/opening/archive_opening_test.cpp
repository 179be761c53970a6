// Opening a well archive: unpacked from a copy into the data folder, its well then opened.
#include <filesystem>

#include "support/WellOpeningFixture.h"
#include "platform/archive/Extract.h"
#include "platform/sys/FileSearch.h"

namespace {

class ArchiveOpeningTest : public WellOpeningFixture {
protected:
    // An archive in "wells/" of the named wells' main record and settings files.
    std::string MakeArchive(const std::string& archiveName, const std::vector<std::string>& wells)
    {
        std::vector<std::string> files;
        for (const std::string& well : wells) {
            files.push_back(MakeWell(well, 1000, 1200));
            WELLSETTINGS settings{};
            settings.scaleMode = 3;
            WriteSettings(well, settings);
            files.push_back(WellPath(well + ".cfg"));
        }
        const std::string path = WellPath(archiveName);
        EXPECT_TRUE(archive::CreateArchive(path, files));
        for (const std::string& file : files)
            (void)sys::DeleteFile(file);
        return path;
    }

    bool StagingLeft() const { return sys::Exists(DataFile(".unpack-*")); }
};

TEST_F(ArchiveOpeningTest, CopyNumberedArchiveIsUnpackedAndItsWellOpened)
{
    const std::string path = MakeArchive("x (2).dv_", {"x", "y"});
    auto window = OpenWindow();

    EXPECT_EQ(window->OpenFileOrArchive(path), 1);

    EXPECT_EQ(window->dvwPath, DataFile("x.dvw"));
    EXPECT_EQ(window->scaleMode, 3);
    EXPECT_TRUE(sys::Exists(DataFile("y.dvw")));
    EXPECT_TRUE(sys::Exists(path)) << "the user's archive is copied, never renamed or deleted";
    EXPECT_FALSE(sys::Exists(DataFile("x.dv_")));
    EXPECT_FALSE(StagingLeft());
}

TEST_F(ArchiveOpeningTest, UserFilesAreReplacedOnlyWhenTheUserAgrees)
{
    const std::string path = MakeArchive("x.td_", {"x"});
    WELLSETTINGS mine{};
    mine.scaleMode = 2;
    temp_.WriteRecords<WELLSETTINGS>("program/x.cfg", std::span<const WELLSETTINGS>(&mine, 1));
    auto window = OpenWindow();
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
    temp_.WriteBytes("wells/broken.dv_", "PK\x03\x04 not really a zip");
    auto window = OpenWindow();
    window->commandLinePath = WellPath("broken.dv_");

    EXPECT_EQ(window->OpenFileOrArchive(WellPath("broken.dv_")), 0);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Archive error");
    EXPECT_TRUE(window->commandLinePath.empty());
    EXPECT_FALSE(window->firstPaintPending);
    EXPECT_FALSE(StagingLeft());
}

TEST_F(ArchiveOpeningTest, ArchiveWithoutItsWellSaysWhichFileIsMissing)
{
    const std::string path = MakeArchive("z.dv_", {"other"});
    auto window = OpenWindow();
    EXPECT_EQ(window->OpenFileOrArchive(path), 0);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "DVW File Not found");
    EXPECT_EQ(boxes_.Boxes()[0].text, DataFile("z.dvw"));
}

TEST_F(ArchiveOpeningTest, MainRecordFileOpensDirectlyAndOtherFilesAreRefused)
{
    const std::string path = MakeWell("plain", 1000, 3000);
    WriteSettings("plain", WELLSETTINGS{});
    auto window = OpenWindow();
    EXPECT_EQ(window->OpenFileOrArchive(WellPath("plain.txt")), 0);
    EXPECT_EQ(window->OpenFileOrArchive(path), 1);
    EXPECT_EQ(window->dvwPath, path);
    EXPECT_EQ(window->windowTopDepth, 3000 - window->windowTopOffset);
}

} // namespace
