/*
 * Runs the operations on single files and folders against real files in temporary folders:
 * attributes, reading, copying, moving, deleting, and creating or removing folders. Many calls
 * name the file in a different case from the one on disk, and the folder listing afterwards shows
 * which spelling was kept. SetModified and Mode go straight to the system calls, so times and
 * permissions are prepared and checked without relying on the functions under test.
 */
#include "TempFolder.h"

#include "platform/sys/FileOps.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;

// Sets access and modification time alike, to a whole second. A failed ASSERT here returns from
// this helper only; the calling test is marked failed but runs on.
void SetModified(const std::string& path, time_t seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Keeps the permission bits and drops the file type. The structure starts zeroed and the result of
// stat is not looked at, so a missing file gives 0.
mode_t Mode(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(FileAttributes, ClearReadOnlyGivesTheOwnerWriteAccess)
{
    TempFolder temp;
    temp.Write("WELL.DVW", "records");
    ASSERT_EQ(chmod((temp / "WELL.DVW").c_str(), 0444), 0);

    ASSERT_TRUE(sys::ClearReadOnly(temp / "well.dvw"));
    // 0444 becomes 0644: the owner's write bit is added, and group and others stay read-only.
    EXPECT_EQ(Mode(temp / "WELL.DVW"), 0644u);
    EXPECT_TRUE(sys::ClearReadOnly(temp / "well.dvw")); // already writable
    EXPECT_FALSE(sys::ClearReadOnly(temp / "missing.dvw"));
}

TEST(FileAttributes, SizeAndModificationTime)
{
    TempFolder temp;
    temp.Write("well.hdr", std::string(1234, 'x'));
    SetModified(temp / "well.hdr", 1700000000);

    EXPECT_EQ(sys::FileSize(temp / "WELL.HDR"), 1234u);
    EXPECT_EQ(sys::ModificationTime(temp / "Well.Hdr"), 1700000000);
    // A missing file, and a folder too, give no value rather than a size of 0.
    EXPECT_FALSE(sys::FileSize(temp / "missing"));
    EXPECT_FALSE(sys::FileSize(temp.path()));
    EXPECT_FALSE(sys::ModificationTime(temp / "missing"));
}

TEST(ReadWholeFile, ReadsEveryByteWhateverTheFileSaysOfItsSize)
{
    TempFolder temp;
    std::string large(200000, '\0');
    // The letters repeat every 23 bytes, which does not divide a power-of-two block size, so a
    // block dropped or read twice would break the pattern and fail the comparison.
    for (std::size_t k = 0; k < large.size(); ++k)
        large[k] = static_cast<char>('a' + k % 23);
    temp.Write("big.las", large);
    temp.Write("empty.las", "");

    EXPECT_EQ(sys::ReadWholeFile(temp / "BIG.LAS"), large);
    // An empty file gives an empty string, which differs from the missing value for a file that
    // cannot be read.
    EXPECT_EQ(sys::ReadWholeFile(temp / "empty.las"), std::string());
    EXPECT_FALSE(sys::ReadWholeFile(temp / "missing.las"));
    EXPECT_FALSE(sys::ReadWholeFile(temp.path()));
    // A file that reports no size still reads to its end.
    EXPECT_TRUE(sys::ReadWholeFile("/proc/self/status").value_or("").starts_with("Name:"));
}

struct CopyCase {
    const char* label;
    bool destinationExists;
    bool overwrite;
    bool copied;
};

TEST(CopyFile, OverwritesOnlyWhenAskedAndKeepsTheTime)
{
    const CopyCase cases[] = {
        {"new destination", false, false, true},
        {"existing, keep", true, false, false},
        {"existing, overwrite", true, true, true},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        temp.Write("well.dvw", "source");
        SetModified(temp / "well.dvw", 1600000000);
        // Writing .keep brings the destination folder into being, and it accounts for one of the
        // two entries counted below.
        temp.Write("copy/.keep", "");
        if (c.destinationExists)
            temp.Write("copy/WELL.DVW", "older");

        const sys::Result result = sys::CopyFile(temp / "WELL.dvw", temp / "COPY/well.dvw", c.overwrite);

        EXPECT_EQ(result.ok, c.copied) << c.label << ": " << result.error;
        // An existing destination is found in any case and keeps its own spelling; a new one takes
        // the name as asked, inside the folder as spelled on disk.
        const std::string landed = c.destinationExists ? "copy/WELL.DVW" : "copy/well.dvw";
        EXPECT_EQ(temp.Read(landed), c.copied ? "source" : "older") << c.label;
        if (c.copied) {
            EXPECT_EQ(sys::ModificationTime(temp / landed), 1600000000) << c.label;
        }
        // Holds for the refused copy too: the older file and .keep are there, and no partial or
        // temporary file.
        EXPECT_EQ(temp.Entries("copy").size(), 2u) << c.label; // nothing beside it but .keep
        EXPECT_EQ(temp.Read("well.dvw"), "source") << c.label;
    }
}

TEST(CopyFile, MissingSourceFails)
{
    TempFolder temp;
    const sys::Result result = sys::CopyFile(temp / "none.dvw", temp / "x.dvw", true);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("none.dvw"), std::string::npos) << result.error;
    // The failed copy must not leave an empty destination behind.
    EXPECT_TRUE(temp.Entries().empty());
}

TEST(MoveFile, RenamesAndRefusesAnExistingDestinationUnlessAsked)
{
    TempFolder temp;
    temp.Write("a.dvw", "a");
    temp.Write("B.DVW", "b");

    // "b.dvw" meets the existing "B.DVW", so without the overwrite flag the move is refused and
    // both files stay.
    EXPECT_FALSE(sys::MoveFile(temp / "a.dvw", temp / "b.dvw"));
    EXPECT_EQ(temp.Entries(), (Names{"B.DVW", "a.dvw"}));

    // The overwritten file keeps its name "B.DVW" and takes the content of "a.dvw".
    ASSERT_TRUE(sys::MoveFile(temp / "A.DVW", temp / "b.dvw", true));
    EXPECT_EQ(temp.Entries(), Names{"B.DVW"});
    EXPECT_EQ(temp.Read("B.DVW"), "a");

    ASSERT_TRUE(sys::MoveFile(temp / "b.dvw", temp / "c.dvw"));
    EXPECT_EQ(temp.Entries(), Names{"c.dvw"});
    EXPECT_FALSE(sys::MoveFile(temp / "b.dvw", temp / "d.dvw"));
}

// Looked up in any case, the destination is the source file itself. It must neither count as an
// existing file that blocks the move nor lend its old spelling to the result.
TEST(MoveFile, ChangeOfCaseAloneRenames)
{
    TempFolder temp;
    temp.Write("well.dvw", "records");
    ASSERT_TRUE(sys::MoveFile(temp / "well.dvw", temp / "WELL.DVW"));
    EXPECT_EQ(temp.Entries(), Names{"WELL.DVW"});
}

// A rename cannot cross file systems, so the move has to copy the bytes and then delete the
// source. /dev/shm is usually a file system of its own in memory; where the device numbers match,
// this path would not be reached and the test is skipped.
TEST(MoveFile, AcrossFileSystemsCopiesAndDeletes)
{
    TempFolder here;
    TempFolder there("/dev/shm");
    struct stat a {}, b {};
    stat(here.path().c_str(), &a);
    stat(there.path().c_str(), &b);
    if (a.st_dev == b.st_dev)
        GTEST_SKIP() << "both folders on one file system";

    here.Write("well.dvw", "records");
    ASSERT_TRUE(sys::MoveFile(here / "well.dvw", there / "well.dvw"));
    EXPECT_TRUE(here.Entries().empty());
    EXPECT_EQ(there.Read("well.dvw"), "records");
}

TEST(DeleteFile, DeletesInAnyCaseAndReportsAMissingFile)
{
    TempFolder temp;
    temp.Write("X (2).DV_", "archive");
    ASSERT_TRUE(sys::DeleteFile(temp / "x (2).dv_"));
    EXPECT_TRUE(temp.Entries().empty());
    EXPECT_FALSE(sys::DeleteFile(temp / "x (2).dv_"));
}

TEST(FolderOps, CreateNestedReuseExistingInAnyCaseAndRemove)
{
    TempFolder temp;
    temp.Write("Data/keep.txt", "");

    ASSERT_TRUE(sys::CreateFolders(temp / "data/chart/2024/"));
    // Folders that already exist count as success, and the different case must not create a second
    // "DATA" or "CHART" beside them.
    ASSERT_TRUE(sys::CreateFolders(temp / "DATA/CHART"));
    EXPECT_EQ(temp.Entries(), Names{"Data"});
    EXPECT_EQ(temp.Entries("Data"), (Names{"chart", "keep.txt"}));
    EXPECT_TRUE(sys::IsFolder(temp / "DATA/Chart/2024"));
    EXPECT_FALSE(sys::IsFolder(temp / "Data/keep.txt"));

    // A file in the middle of the path cannot hold a folder, and the system's reason must reach
    // the error text.
    const sys::Result blocked = sys::CreateFolders(temp / "Data/keep.txt/sub");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.error.find("Not a directory"), std::string::npos) << blocked.error;

    EXPECT_FALSE(sys::RemoveFolder(temp / "data/chart")); // not empty
    // Only the last folder of the path goes; "chart" stays, now empty.
    ASSERT_TRUE(sys::RemoveFolder(temp / "data/chart/2024"));
    EXPECT_EQ(temp.Entries("Data/chart"), Names{});
}

} // namespace
