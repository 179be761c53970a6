// Extraction of well archives: good archives land whole, hostile or damaged ones not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/archive/Extract.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"

namespace {

// Sets the per-entry limit alone; the other fields keep their defaults, so a refusal under it
// points at the size of an entry.
archive::Limits EntriesUpTo(std::uint64_t bytes)
{
    archive::Limits limits;
    limits.entryBytes = bytes;
    return limits;
}

// One entry for MakeZip to write. With link set, bytes holds the path the symbolic link points to,
// not file content.
struct EntrySpec {
    std::string name;
    std::string bytes;
    bool link = false;
};

// Archives and input files go into root_, extraction goes into the staging folder below it, so
// StagedFiles counts only what an extraction left behind.
class ExtractTest : public ::testing::Test {
protected:
    ExtractTest()
    {
        // A fresh folder of its own: a parameterised test's name holds a "/", which would make
        // a named folder two deep and leave the outer one behind.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "archive_test_XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        // Throwing here keeps the destructor from running, so remove_all is never called with a
        // root_ that was not set.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder for " + pattern);
        root_ = pattern;
        // StagedFiles needs this folder even when nothing is extracted: directory_iterator throws
        // on a missing one.
        std::filesystem::create_directories(root_ / "staging");
    }
    ~ExtractTest() override { std::filesystem::remove_all(root_); }

    std::string Path(const std::string& name) const { return (root_ / name).string(); }
    std::string Staging() const { return Path("staging"); }

    // A zip with stored (uncompressed) entries, so a test can find and damage their bytes.
    std::string MakeZip(const std::vector<EntrySpec>& entries) const
    {
        const std::string path = Path("test.zip");
        int error = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(zip, nullptr);
        for (const EntrySpec& e : entries) {
            // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
            // zip_close. The entries must therefore stay alive and unchanged until then, which the
            // reference parameter ensures.
            zip_source_t* source = zip_source_buffer(zip, e.bytes.data(), e.bytes.size(), 0);
            // Without the overwrite flag libzip refuses a name it already holds, comparing case.
            // "x.dvw" and "X.DVW" can thus both be added, while an exact repeat would give -1.
            const zip_int64_t index = zip_file_add(zip, e.name.c_str(), source, 0);
            EXPECT_GE(index, 0) << e.name;
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
            if (e.link)
                zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0,
                                                 ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
        }
        EXPECT_EQ(zip_close(zip), 0);
        return path;
    }

    // Counts whatever lies directly in staging, so a leftover temporary file or an empty subfolder
    // counts too; it does not look inside subfolders.
    std::size_t StagedFiles() const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Staging()))
            ++count;
        return count;
    }

    std::filesystem::path root_;
};

TEST_F(ExtractTest, WellFilesLandWholeUnderTheirNames)
{
    const std::string dvw(416 * 3, '\x11');
    const std::string path = MakeZip({{"x.dvw", dvw}, {"x.cfg", std::string(5269, '\0')}});
    archive::Extracted extracted;
    const sys::Result result = archive::ExtractArchive(path, Staging(), extracted);
    ASSERT_TRUE(result) << result.error;
    // The vectors are compared in order, so the names must come back in the order the entries were
    // added.
    EXPECT_EQ(extracted.names, (std::vector<std::string>{"x.dvw", "x.cfg"}));
    // A file that cannot be read becomes "", which differs from the 1248 bytes expected, so the
    // test fails without touching an empty result.
    EXPECT_EQ(sys::ReadWholeFile(sys::JoinPath(Staging(), "x.dvw")).value_or(""), dvw);
    EXPECT_EQ(sys::FileSize(sys::JoinPath(Staging(), "x.cfg")).value_or(0), 5269u);
}

struct HostileCase {
    const char* why;
    std::vector<EntrySpec> entries;
};

class HostileArchive : public ExtractTest, public ::testing::WithParamInterface<HostileCase> {};

// In several cases a harmless "x.dvw" comes before the bad entry, so refusing the bad entry alone
// is not enough: the good one must not stay in staging or in the names.
TEST_P(HostileArchive, IsRefusedWhole)
{
    const std::string path = MakeZip(GetParam().entries);
    archive::Extracted extracted;
    const sys::Result result = archive::ExtractArchive(path, Staging(), extracted);
    EXPECT_FALSE(result) << GetParam().why;
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(extracted.names.empty());
    EXPECT_EQ(StagedFiles(), 0u) << GetParam().why;
    // "../evil" taken from staging would land here, beside the folder that StagedFiles looks at.
    EXPECT_FALSE(std::filesystem::exists(root_ / "evil"));
}

// Some names are harmful on certain systems only: "..\evil" climbs out and "C:evil" names a drive
// on Windows, and "x.dvw" and "X.DVW" are one file where case is ignored. They are expected to
// fail on every platform.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileArchive,
    ::testing::Values(HostileCase{"parent", {{"x.dvw", "a"}, {"../evil", "b"}}},
                      HostileCase{"absolute", {{"x.dvw", "a"}, {"/tmp/evil", "b"}}},
                      HostileCase{"folder", {{"sub/x.dvw", "a"}}},
                      HostileCase{"backslash", {{"..\\evil", "a"}}},
                      HostileCase{"drive", {{"C:evil", "a"}}},
                      HostileCase{"hidden", {{".profile", "a"}}},
                      HostileCase{"link", {{"x.dvw", "a"}, {"x.cfg", "/etc/passwd", true}}},
                      HostileCase{"twice", {{"x.dvw", "a"}, {"X.DVW", "b"}}}));

TEST_F(ExtractTest, DamagedBytesFailTheCrcCheck)
{
    const std::string content = "DREVANO-WELL-RECORDS-0123456789";
    const std::string path = MakeZip({{"x.dvw", content}});
    std::string bytes = sys::ReadWholeFile(path).value_or("");
    const std::size_t at = bytes.find(content);
    // Also stops the test when the archive could not be read, before the index below would run
    // past the end.
    ASSERT_NE(at, std::string::npos);
    // Flips one bit, turning the "V" of "DREVANO" (0x56) into "v" (0x76). The length stays the
    // same, so the sizes and offsets in the archive still hold and only the checksum can tell.
    bytes[at + 3] ^= 0x20;
    ASSERT_TRUE(sys::ReplaceFile(path, bytes));

    archive::Extracted extracted;
    const sys::Result result = archive::ExtractArchive(path, Staging(), extracted);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("CRC"), std::string::npos) << result.error;
    // The checksum is settled only after the entry's last byte, so whatever was written up to then
    // must be gone.
    EXPECT_EQ(StagedFiles(), 0u);
}

TEST_F(ExtractTest, EntryAboveTheLimitIsRefused)
{
    const std::string path = MakeZip({{"x.dvw", std::string(2000, 'a')}});
    archive::Extracted extracted;
    EXPECT_FALSE(archive::ExtractArchive(path, Staging(), extracted, EntriesUpTo(1000)));
    EXPECT_EQ(StagedFiles(), 0u);
}

// The text in what becomes the end of the test's name, so it may hold only letters, digits and
// underscores; message must occur in the error.
struct LimitCase {
    const char* what;
    archive::Limits limits;
    const char* message;
};

class ArchiveLimit : public ExtractTest, public ::testing::WithParamInterface<LimitCase> {};

// Three files of 600 bytes, and a 2 MB file of zeros that packs to a few kilobytes.
TEST_P(ArchiveLimit, IsCheckedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(sys::ReplaceFile(Path("zeros.dvx"), std::string(2 << 20, '\0')));
    for (const char* name : {"a.dvw", "a.hdr", "a.cfg"})
        ASSERT_TRUE(sys::ReplaceFile(Path(name), std::string(600, 'x')));
    ASSERT_TRUE(archive::CreateArchive(
        Path("w.dv_"), {Path("a.dvw"), Path("a.hdr"), Path("a.cfg"), Path("zeros.dvx")}));
    archive::Extracted extracted;
    const sys::Result result =
        archive::ExtractArchive(Path("w.dv_"), Staging(), extracted, GetParam().limits);
    EXPECT_FALSE(result);
    // All cases share one archive, so the text is what shows that the intended limit refused it
    // and not another.
    EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
    EXPECT_EQ(StagedFiles(), 0u);
}

// The pointer to member picks the one field to change, so each case tightens a single limit
// against the defaults.
archive::Limits With(std::uint64_t archive::Limits::*field, std::uint64_t value)
{
    archive::Limits limits;
    limits.*field = value;
    return limits;
}

// Archives are written at the fastest level, which packs the zeros some 230 times: above the
// ratio these limits call a bomb.
archive::Limits BombLimits()
{
    archive::Limits limits = With(&archive::Limits::bombFloorBytes, 1 << 20);
    limits.bombRatio = 100;
    return limits;
}

// The archive holds 4 entries against 3 allowed, and 3 * 600 + 2097152 = 2098952 bytes against
// 1048576. For the bomb case the zeros are 2 MiB against a floor of 1 MiB, and pack more than 100
// times.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ArchiveLimit,
    ::testing::Values(
        LimitCase{"count", With(&archive::Limits::entries, 3), "4 files, more than a well holds"},
        LimitCase{"total", With(&archive::Limits::totalBytes, 1 << 20), "more than a well holds"},
        LimitCase{"bomb", BombLimits(), "\"zeros.dvx\" unpacks to far more"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ExtractTest, NotAnArchiveFails)
{
    ASSERT_TRUE(sys::ReplaceFile(Path("x.dv_"), std::string("not a zip at all")));
    archive::Extracted extracted;
    // The file is 16 bytes long, well below the limit of 1000, so size cannot be the reason for
    // the failure.
    const sys::Result result = archive::ExtractArchive(Path("x.dv_"), Staging(), extracted, EntriesUpTo(1000));
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot open archive"), std::string::npos);
}

TEST_F(ExtractTest, CreatedArchiveExtractsToTheSameFiles)
{
    ASSERT_TRUE(sys::ReplaceFile(Path("w.dvw"), std::string(832, '\x05')));
    ASSERT_TRUE(sys::ReplaceFile(Path("w.hdr"), std::string("header")));
    ASSERT_TRUE(archive::CreateArchive(Path("w.dv_"), {Path("w.dvw"), Path("w.hdr")}));
    archive::Extracted extracted;
    ASSERT_TRUE(archive::ExtractArchive(Path("w.dv_"), Staging(), extracted));
    // The archive was made from full paths, yet the file is found under its bare name.
    EXPECT_EQ(sys::ReadWholeFile(sys::JoinPath(Staging(), "w.hdr")).value_or(""), "header");
}

} // namespace

namespace {

// The first local header tells how its entry was packed: method 8 is deflate, and flag bits 1
// and 2 as 0b10 mark the fastest level.
TEST_F(ExtractTest, CreatedArchivesAreDeflatedAtTheFastestLevelAndRefusedWhenAFileIsMissing)
{
    ASSERT_TRUE(sys::ReplaceFile(Path("w.dvw"), std::string(4160, '\x07')));
    ASSERT_TRUE(archive::CreateArchive(Path("w.dv_"), {Path("w.dvw")}));
    const std::string bytes = sys::ReadWholeFile(Path("w.dv_")).value_or("");
    // A local header has 30 fixed bytes, so this makes the reads at 6 and 8 valid. Those are the
    // low bytes of the little-endian flags and method fields.
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04"));
    EXPECT_EQ(bytes[6] & 0x06, 0x04);
    EXPECT_EQ(bytes[8], 8);
    EXPECT_TRUE(archive::VerifyArchive(Path("w.dv_"), 1));

    // The first file exists and the second was never written, so the failure comes with a good
    // file already in the list.
    EXPECT_FALSE(archive::CreateArchive(Path("x.dv_"), {Path("w.dvw"), Path("gone.hdr")}));
    EXPECT_FALSE(sys::FileSize(Path("x.dv_"))) << "no archive is left half made";
}

} // namespace
