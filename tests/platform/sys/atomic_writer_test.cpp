#include "ChildProcess.h"
#include "TempFolder.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using FolderNames = std::vector<std::string>;

class AtomicReplace : public ::testing::Test {
protected:
    void SetUp() override { temp.Write("well/well.cfg", "old settings"); }

    // The old file is whole and no temporary file is left beside it.
    void ExpectUntouched() const
    {
        EXPECT_EQ(temp.Read("well/well.cfg"), "old settings");
        EXPECT_EQ(temp.Entries("well"), FolderNames{"well.cfg"});
    }

    std::string Target() const { return temp / "well/well.cfg"; }

    TempFolder temp;
};

TEST_F(AtomicReplace, ReplacesTheContentAndLeavesNothingElse)
{
    const std::string bytes("new\0settings\r\n", 14);
    ASSERT_TRUE(sys::ReplaceFile(Target(), bytes));
    EXPECT_EQ(temp.Read("well/well.cfg"), bytes);
    EXPECT_EQ(temp.Entries("well"), FolderNames{"well.cfg"});
}

TEST_F(AtomicReplace, AFileHoldingTheSameBytesIsLeftAsItIs)
{
    const auto inode = [&] {
        struct stat info {};
        ::stat(Target().c_str(), &info);
        return info.st_ino;
    };
    // A replaced file gets a new inode: the temporary is made while the old file still exists.
    const ino_t before = inode();
    ASSERT_TRUE(sys::ReplaceFileUnlessSame(Target(), "old settings"));
    EXPECT_EQ(inode(), before);
    ExpectUntouched();

    for (const std::string bytes : {"new settings", "old settings, longer"}) {
        ASSERT_TRUE(sys::ReplaceFileUnlessSame(Target(), bytes));
        EXPECT_EQ(temp.Read("well/well.cfg"), bytes);
    }
    ASSERT_TRUE(sys::ReplaceFileUnlessSame(temp / "well/new.cfg", ""));
    EXPECT_EQ(temp.Entries("well"), (FolderNames{"new.cfg", "well.cfg"}));
}

TEST_F(AtomicReplace, CreatesAMissingFileAndKeepsThePermissionsOfAReplacedOne)
{
    ASSERT_TRUE(sys::ReplaceFile(temp / "well/well.hdr", "header"));
    EXPECT_EQ(temp.Read("well/well.hdr"), "header");

    ASSERT_EQ(chmod(Target().c_str(), 0640), 0);
    ASSERT_TRUE(sys::ReplaceFile(Target(), "new"));
    struct stat st {};
    ASSERT_EQ(stat(Target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(AtomicReplace, WriteFailureLeavesTheOldFile)
{
    // A file size limit makes the write itself fail (as a full disk would), for root too: the
    // program takes it as a refused write rather than being ended by it.
    ChildProcess child(
        [&] {
            sys::TakeFileSizeLimitAsWriteError();
            const rlimit limit{4, 4};
            setrlimit(RLIMIT_FSIZE, &limit);
            const sys::Result result = sys::ReplaceFile(Target(), "far more than four bytes");
            return result.ok ? std::string("replaced") : result.error;
        },
        ChildProcess::After::Exit);
    const std::string report = child.Report();

    EXPECT_NE(report, "replaced");
    EXPECT_NE(report.find("cannot write " + Target()), std::string::npos) << report;
    ExpectUntouched();
}

TEST_F(AtomicReplace, UnwritableFolderLeavesTheOldFile)
{
    ASSERT_EQ(chmod((temp / "well").c_str(), 0555), 0);
    ASSERT_EQ(chmod(Target().c_str(), 0666), 0);

    // Root writes anywhere, so the attempt is made as an ordinary user. It works from inside
    // the folder: the folders above it (a private TMPDIR) need not be open to that user.
    ChildProcess child(
        [&] {
            if (chdir((temp / "well").c_str()) != 0)
                return std::string("cannot enter the folder");
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return std::string("cannot drop root");
            if (sys::ReadWholeFile("well.cfg") != "old settings")
                return std::string("cannot even read the old file");
            const sys::Result result = sys::ReplaceFile("well.cfg", "new settings");
            return result.ok ? std::string("replaced") : result.error;
        },
        ChildProcess::After::Exit);
    const std::string report = child.Report();
    if (report == "cannot drop root")
        GTEST_SKIP() << "no user to drop to";

    EXPECT_NE(report.find("Permission denied"), std::string::npos) << report;
    ExpectUntouched();
}

TEST_F(AtomicReplace, FailedRenameRemovesTheTemporaryFile)
{
    // A folder where the file should be: everything is written, the rename is refused.
    temp.Write("well/well.dvw/inside", "kept");
    const sys::Result result = sys::ReplaceFile(temp / "well/well.dvw", "records");

    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot replace"), std::string::npos) << result.error;
    EXPECT_EQ(temp.Read("well/well.dvw/inside"), "kept");
    EXPECT_EQ(temp.Entries("well"), (FolderNames{"well.cfg", "well.dvw"}));
}

// A file of the longest name a folder takes is written beside a temporary that fits too, and
// the start-up's sweep knows that temporary by the file's name; only a longer name is refused,
// and the refusal names the file and the system's reason.
TEST_F(AtomicReplace, EveryNameTheFolderTakesCanBeWritten)
{
    for (const std::size_t length : {247u, 248u, 251u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'w') + ".cfg";
        ASSERT_TRUE(sys::ReplaceFile(temp / ("well/" + name), "settings"));
        ASSERT_TRUE(sys::ReplaceFile(temp / ("well/" + name), "settings again"));
        EXPECT_EQ(temp.Read("well/" + name), "settings again");
        EXPECT_EQ(temp.Entries("well"), (FolderNames{"well.cfg", name}));
        EXPECT_TRUE(sys::IsTemporaryName("." + name.substr(0, 247) + "~Ab12Cd", name));
        ASSERT_EQ(std::remove((temp / ("well/" + name)).c_str()), 0);
    }
    const std::string tooLong = std::string(252, 'w') + ".cfg";
    const sys::Result refused = sys::ReplaceFile(temp / ("well/" + tooLong), "settings");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find(temp / ("well/" + tooLong) + ": File name too long"),
              std::string::npos)
        << refused.error;
    ExpectUntouched();
}

TEST_F(AtomicReplace, MissingFolderFails)
{
    EXPECT_FALSE(sys::ReplaceFile(temp / "nowhere/well.cfg", "x"));
}

TEST_F(AtomicReplace, WriterDroppedWithoutCommitLeavesTheOldFile)
{
    {
        sys::AtomicWriter writer(Target());
        EXPECT_TRUE(writer.Write("half of the new"));
    }
    ExpectUntouched();
}

TEST_F(AtomicReplace, WriterStreamsPiecesAndRefusesToOverwriteWhenAsked)
{
    {
        sys::AtomicWriter writer(Target());
        ASSERT_TRUE(writer.Write("new "));
        ASSERT_TRUE(writer.Write("settings"));
        EXPECT_FALSE(writer.Commit(false));
    }
    ExpectUntouched();

    sys::AtomicWriter writer(Target());
    ASSERT_TRUE(writer.Write("new "));
    ASSERT_TRUE(writer.Write("settings"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(temp.Read("well/well.cfg"), "new settings");
    EXPECT_FALSE(writer.Commit()); // a writer commits once
}

// A well file kept elsewhere and linked into the well folder: the save goes to the file the
// link names, and the link stays a link.
TEST_F(AtomicReplace, ALinkedFileIsWrittenThroughAndTheLinkStays)
{
    struct LinkCase {
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        std::string file;                                        // where the bytes land
        bool fileThere;
    };
    const std::string store = temp / "store";
    const std::vector<LinkCase> cases{
        {{{"well/a.cfg", store + "/a.cfg"}}, "store/a.cfg", true},
        {{{"well/b.cfg", "../store/b.cfg"}}, "store/b.cfg", true},
        {{{"well/c.cfg", "c-link.cfg"}, {"well/c-link.cfg", "../store/c.cfg"}}, "store/c.cfg", true},
        {{{"well/d.cfg", "../store/d.cfg"}}, "store/d.cfg", false},
    };
    for (const LinkCase& c : cases) {
        const std::string link = c.links.front().first;
        if (c.fileThere)
            temp.Write(c.file, "old settings");
        for (const auto& [from, to] : c.links)
            ASSERT_EQ(::symlink(to.c_str(), (temp / from).c_str()), 0) << from;
        ::chmod((temp / c.file).c_str(), 0640);

        ASSERT_TRUE(sys::ReplaceFile(temp / link, "new settings")) << link;

        struct stat info {};
        ASSERT_EQ(::lstat((temp / link).c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
        EXPECT_EQ(temp.Read(c.file), "new settings") << link;
        ASSERT_EQ(::stat((temp / c.file).c_str(), &info), 0);
        if (c.fileThere)
            EXPECT_EQ(info.st_mode & 0777, 0640u) << link;
    }
    EXPECT_EQ(temp.Entries("store"), (FolderNames{"a.cfg", "b.cfg", "c.cfg", "d.cfg"}));
    EXPECT_EQ(temp.Entries("well"),
              (FolderNames{"a.cfg", "b.cfg", "c-link.cfg", "c.cfg", "d.cfg", "well.cfg"}));
}

TEST(AppendToFile, CreatesThenAppends)
{
    TempFolder temp;
    ASSERT_TRUE(sys::AppendToFile(temp / "dvdata.txt", "Open Report 10 Ft\n\r"));
    ASSERT_TRUE(sys::AppendToFile(temp / "DVDATA.TXT", "Exit\n\r"));
    EXPECT_EQ(temp.Read("dvdata.txt"), "Open Report 10 Ft\n\rExit\n\r");
    EXPECT_FALSE(sys::AppendToFile(temp / "missing/dvdata.txt", "x"));
}

} // namespace
