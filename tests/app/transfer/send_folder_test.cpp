// The send folder, the live share and the WITS day-file folder, on real files.
#include <sys/stat.h>

#include <numeric>

#include "WindowTransferFixture.h"
#include "platform/sys/Clock.h"

namespace {

using NameList = std::vector<std::string>;

struct CopyCase {
    const char* name;
    std::size_t copyBytes;   // 0: no copy there
    bool readOnlyCopy;
    bool replaced;
};

class WellFileCopy : public WindowTransferFixture, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(WellFileCopy, IsMadeUnlessALargerCopyIsThere)
{
    const CopyCase& c = GetParam();
    const std::string well(100, 'w');
    temp.WriteBytes("data/test.dvw", well);
    const std::string old(c.copyBytes, 'o');
    if (c.copyBytes > 0) {
        temp.WriteBytes("data/sendfile/test.dvw", old);
        if (c.readOnlyCopy) {
            ASSERT_TRUE(sys::MarkReadOnly(temp.File("data/sendfile/test.dvw")));
        }
    }
    EXPECT_EQ(window.transfer.CopyWellFileToFolder(".dvw", "sendfile"), 1);
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.dvw"), c.replaced ? well : old);
}

INSTANTIATE_TEST_SUITE_P(Copies, WellFileCopy,
                         ::testing::Values(CopyCase{"NoCopyYet", 0, false, true},
                                           CopyCase{"LargerCopyStays", 200, false, false},
                                           CopyCase{"SmallerReadOnlyCopy", 50, true, true},
                                           CopyCase{"SameSizeCopy", 100, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTransferFixture, AnEmptyFolderMeansTheShareSendFolderAndAMissingFileCopiesNothing)
{
    (void)sys::CreateFolders(temp.File("share"));
    window.shareSendFolder = temp.File("share/");
    temp.WriteBytes("data/test.mem", "memos");
    EXPECT_EQ(window.transfer.CopyWellFileToFolder(".mem", ""), 1);
    EXPECT_EQ(temp.ReadBytes("share/test.mem"), "memos");

    EXPECT_EQ(window.transfer.CopyWellFileToFolder(".hxt", ""), 1);
    EXPECT_EQ(Names("share"), NameList{"test.mem"});
    EXPECT_EQ(window.transfer.CopyWellFileToFolder(".mem", temp.File("data/sendfile")), 1)
        << "an absolute folder is taken as it is";
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.mem"), "memos");
}

TEST_F(WindowTransferFixture, ClearingTheSendFolderKeepsWellFilesPackagesAndPdfsUnlessAsked)
{
    for (const char* name : {"a.jpg", "a.zip", "a.txt", "a.wit", "a.cht", "a.pdf", "test.dvw",
                             "test.dvx", "test.dv_"})
        temp.WriteBytes("data/sendfile/" + std::string(name), "x");
    EXPECT_EQ(window.transfer.ClearSendFolder(false), 1);
    EXPECT_EQ(Names("data/sendfile"), (NameList{"a.pdf", "test.dv_", "test.dvw", "test.dvx"}));
    EXPECT_EQ(window.transfer.ClearSendFolder(true), 1);
    EXPECT_EQ(Names("data/sendfile"), (NameList{"test.dv_", "test.dvw", "test.dvx"}));

    window.dataFolder = temp.File("well/");
    EXPECT_EQ(window.transfer.ClearSendFolder(true), 0) << "no send folder";
}

TEST_F(WindowTransferFixture, TodaysDayFilesAndIncomingLogGoToTheSendFolder)
{
    const sys::FakeClock clock({2026, 3, 0, 3, 14, 0, 0, 0});
    window.wellFolder = window.dataFolder; // as in drilling mode
    temp.WriteBytes("data/witsData--IN@3-03-26.txt", "log");
    temp.WriteBytes("data/wits/test@3-03-26.wit", "wits");
    temp.WriteBytes("data/chart/test@3-03-26.cht", "chart");
    temp.WriteBytes("data/chart/test@3-02-26.cht", "yesterday");

    EXPECT_EQ(window.transfer.CopyWitsLogToSendFolder(), 1);
    EXPECT_EQ(window.transfer.CopyWitsDayFileToSendFolder(), 1);
    EXPECT_EQ(window.transfer.CopyChartDayFileToSendFolder(), 1);
    EXPECT_EQ(Names("data/sendfile"),
              (NameList{"test@3-03-26.cht", "test@3-03-26.wit", "witsData--IN@3-03-26.txt"}));
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test@3-03-26.cht"), "chart");

    window.wellBaseName = "other";
    EXPECT_EQ(window.transfer.CopyWitsDayFileToSendFolder(), 1) << "a missing day file is no error";
}

TEST_F(WindowTransferFixture, WitsFilesOfTheDataFolderOrOfASharedWellGoToTheWitsFolder)
{
    temp.WriteBytes("data/a@3-01-26.wit", "a");
    temp.WriteBytes("data/B@3-01-26.WIT", "b");
    EXPECT_EQ(window.transfer.CopyWitsFilesToWitsFolder(), 1);
    EXPECT_EQ(Names("data/wits"), (NameList{"a@3-01-26.wit", "B@3-01-26.WIT"}));

    window.sharedFolderMode = true;
    EXPECT_EQ(window.transfer.CopyWitsFilesToWitsFolder(), 0)
        << "the shared well's folder has none";
    EXPECT_EQ(window.witsFolder, temp.File("well/wits/"));
    temp.WriteBytes("well/test@3-01-26.wit", "t");
    EXPECT_EQ(window.transfer.CopyWitsFilesToWitsFolder(), 1);
    EXPECT_EQ(temp.ReadBytes("well/wits/test@3-01-26.wit"), "t");
}

class HorizontalState : public WindowTransferFixture {
protected:
    static std::string Pattern(std::size_t size)
    {
        std::string bytes(size, '\0');
        std::iota(bytes.begin(), bytes.end(), '\1');
        return bytes;
    }
    std::string Buffer() const
    {
        return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    }
    std::array<uint8_t, WellTransfer::kHorizontalStateBytes> buffer{};
};

TEST_F(HorizontalState, AWholeStateFileIsReadFromTheWellFolderAndMadeWritable)
{
    const std::string state = Pattern(157018);
    temp.WriteBytes("well/test.hor", state);
    ASSERT_TRUE(sys::MarkReadOnly(temp.File("well/test.hor")));
    EXPECT_EQ(window.transfer.LoadHorizontalStateFile(buffer), 1);
    EXPECT_EQ(Buffer(), state);
    struct stat st {};
    ASSERT_EQ(::stat(temp.File("well/test.hor").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

TEST_F(HorizontalState, AnOfficeReadsTheDataFolderAndAFileOfAnotherSizeReadsAsZeros)
{
    temp.WriteBytes("well/test.hor", Pattern(157018));
    temp.WriteBytes("data/test.hor", Pattern(157017));
    window.officeInstallation = true;
    buffer.fill(7);
    EXPECT_EQ(window.transfer.LoadHorizontalStateFile(buffer), 0);
    EXPECT_EQ(Buffer(), std::string(157018, '\0'));

    temp.WriteBytes("data/test.hor", Pattern(157019));
    EXPECT_EQ(window.transfer.LoadHorizontalStateFile(buffer), 0);
    EXPECT_EQ(Buffer(), std::string(157018, '\0'));
}

} // namespace
