// The send folder, the live share and the WITS day-file folder, on real files.
#include <sys/stat.h>

#include <numeric>

#include "TransferFixture.h"

namespace {

using NameList = std::vector<std::string>;

// Checks the calls that copy a well's files to the send folder, a share or the WITS folder, clear
// the send folder, and read the saved horizontal state. CopyCase feeds one parameterised test of
// the rule that a copy already in place gives way unless it is larger. The other tests put files
// into the data or the well folder, run a call and look at the result. The office and shared
// folder settings decide which of these two folders is read.
struct CopyCase {
    const char* name;
    std::size_t copyBytes;   // 0: no copy there
    // A read-only mark on the old copy must not keep it from being replaced.
    bool readOnlyCopy;
    // True when the copy must hold the well's bytes afterwards, false when it must keep its own.
    bool replaced;
};

class WellFileCopy : public TransferFixture, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(WellFileCopy, IsMadeUnlessALargerCopyIsThere)
{
    const CopyCase& c = GetParam();
    // The new file is filled with 'w' and the old copy with 'o', so a replacement shows even when
    // both are 100 bytes long.
    const std::string well(100, 'w');
    temp.WriteBytes("data/test.dvw", well);
    const std::string old(c.copyBytes, 'o');
    if (c.copyBytes > 0) {
        temp.WriteBytes("data/sendfile/test.dvw", old);
        if (c.readOnlyCopy) {
            ASSERT_TRUE(sys::MarkReadOnly(temp.File("data/sendfile/test.dvw")));
        }
    }
    // The result is 1 also when the larger copy stays, so only the bytes tell whether a copy was
    // made.
    EXPECT_EQ(transfer.CopyWellFileToFolder(".dvw", "sendfile"), 1);
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.dvw"), c.replaced ? well : old);
}

// Against the well's 100 bytes a copy of 200 stays, while copies of 50 and of exactly 100 are
// replaced.
INSTANTIATE_TEST_SUITE_P(Copies, WellFileCopy,
                         ::testing::Values(CopyCase{"NoCopyYet", 0, false, true},
                                           CopyCase{"LargerCopyStays", 200, false, false},
                                           CopyCase{"SmallerReadOnlyCopy", 50, true, true},
                                           CopyCase{"SameSizeCopy", 100, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferFixture, AnEmptyFolderMeansTheShareSendFolderAndAMissingFileCopiesNothing)
{
    (void)sys::CreateFolders(temp.File("share"));
    installation.shareSendFolder = temp.File("share/");
    temp.WriteBytes("data/test.mem", "memos");
    EXPECT_EQ(transfer.CopyWellFileToFolder(".mem", ""), 1);
    EXPECT_EQ(temp.ReadBytes("share/test.mem"), "memos");

    // There is no test.hxt to copy; the result is still 1, and the share must not gain an empty
    // file.
    EXPECT_EQ(transfer.CopyWellFileToFolder(".hxt", ""), 1);
    EXPECT_EQ(temp.Names("share"), NameList{"test.mem"});
    EXPECT_EQ(transfer.CopyWellFileToFolder(".mem", temp.File("data/sendfile")), 1)
        << "an absolute folder is taken as it is";
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.mem"), "memos");
}

TEST_F(TransferFixture, ClearingTheSendFolderKeepsWellFilesPackagesAndPdfsUnlessAsked)
{
    for (const char* name : {"a.jpg", "a.zip", "a.txt", "a.wit", "a.cht", "a.pdf", "test.dvw",
                             "test.dvx", "test.dv_"})
        temp.WriteBytes("data/sendfile/" + std::string(name), "x");
    EXPECT_EQ(transfer.ClearSendFolder(false), 1);
    EXPECT_EQ(temp.Names("data/sendfile"), (NameList{"a.pdf", "test.dv_", "test.dvw", "test.dvx"}));
    // The flag adds the PDFs to what is cleared; the well files and the package stay in both runs.
    EXPECT_EQ(transfer.ClearSendFolder(true), 1);
    EXPECT_EQ(temp.Names("data/sendfile"), (NameList{"test.dv_", "test.dvw", "test.dvx"}));

    // The send folder is looked for under the data folder, and "well/" has none.
    store.dataFolder = temp.File("well/");
    EXPECT_EQ(transfer.ClearSendFolder(true), 0) << "no send folder";
}

TEST_F(TransferFixture, WitsFilesOfTheDataFolderOrOfASharedWellGoToTheWitsFolder)
{
    temp.WriteBytes("data/a@3-01-26.wit", "a");
    // The extension counts in capitals too.
    temp.WriteBytes("data/B@3-01-26.WIT", "b");
    EXPECT_EQ(transfer.CopyWitsFilesToWitsFolder(), 1);
    EXPECT_EQ(temp.Names("data/wits"), (NameList{"a@3-01-26.wit", "B@3-01-26.WIT"}));

    // From here the well folder takes the place of the data folder, so the two files above no
    // longer count.
    installation.logsInSharedFolder = true;
    EXPECT_EQ(transfer.CopyWitsFilesToWitsFolder(), 0)
        << "the shared well's folder has none";
    // The destination moves to the shared well even when there was nothing to copy.
    EXPECT_EQ(session.witsFolder, temp.File("well/wits/"));
    temp.WriteBytes("well/test@3-01-26.wit", "t");
    EXPECT_EQ(transfer.CopyWitsFilesToWitsFolder(), 1);
    EXPECT_EQ(temp.ReadBytes("well/wits/test@3-01-26.wit"), "t");
}

class HorizontalState : public TransferFixture {
protected:
    // The bytes count up from 1 and start over after 256, so neighbours differ and a state read at
    // a wrong offset would not match.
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
    // Has the size of a whole state file, 157018 bytes, and starts zeroed.
    std::array<uint8_t, WellTransfer::kHorizontalStateBytes> buffer{};
};

TEST_F(HorizontalState, AWholeStateFileIsReadFromTheWellFolderAndMadeWritable)
{
    const std::string state = Pattern(157018);
    temp.WriteBytes("well/test.hor", state);
    // The file starts read-only, so the owner's write permission found at the end must come from
    // the load.
    ASSERT_TRUE(sys::MarkReadOnly(temp.File("well/test.hor")));
    EXPECT_EQ(transfer.LoadHorizontalStateFile(buffer), 1);
    EXPECT_EQ(Buffer(), state);
    struct stat st {};
    ASSERT_EQ(::stat(temp.File("well/test.hor").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

TEST_F(HorizontalState, AnOfficeReadsTheDataFolderAndAFileOfAnotherSizeReadsAsZeros)
{
    // The well folder holds a file of the right size, which would give 1. The result of 0
    // therefore shows that an office reads the data folder, where the file is one byte short.
    temp.WriteBytes("well/test.hor", Pattern(157018));
    temp.WriteBytes("data/test.hor", Pattern(157017));
    SetOffice(true);
    // Filling the buffer with 7 proves that the zeros come from the failed load.
    buffer.fill(7);
    EXPECT_EQ(transfer.LoadHorizontalStateFile(buffer), 0);
    EXPECT_EQ(Buffer(), std::string(157018, '\0'));

    // One byte too many is refused just like one too few, so the surplus is not simply cut off.
    temp.WriteBytes("data/test.hor", Pattern(157019));
    EXPECT_EQ(transfer.LoadHorizontalStateFile(buffer), 0);
    EXPECT_EQ(Buffer(), std::string(157018, '\0'));
}

} // namespace
