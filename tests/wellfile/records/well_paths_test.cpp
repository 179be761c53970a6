// The open well's paths and the file-name and version helpers.
#include "wellfile/StoreFixtures.h"

namespace {

class WellPathsTest : public WellFileTest {};

TEST_F(WellPathsTest, DerivedPathsUseFolderAndBaseNameWhateverTheExtension)
{
    // The given extension is dropped and each path is built as folder, base name and its own
    // extension. The folder keeps its last separator, so the parts join without adding one.
    window.BeginWellFileName("D:\\wells\\abc.tmp");
    EXPECT_EQ(window.wellFolder, "D:\\wells\\");
    EXPECT_EQ(window.wellBaseName, "abc");
    EXPECT_EQ(window.dvwPath, "D:\\wells\\abc.dvw");
    EXPECT_EQ(window.dvxPath, "D:\\wells\\abc.dvx");
    EXPECT_EQ(window.fitPath, "D:\\wells\\abc.fit");
    EXPECT_EQ(window.xrfPath, "D:\\wells\\abc.xrf");
    EXPECT_FALSE(window.derivedWell);

    // A second name on the same window replaces the paths of the first, and forward slashes split
    // as backslashes do.
    window.BeginWellFileName("/data/wells/North 7.dvw");
    EXPECT_EQ(window.wellFolder, "/data/wells/");
    EXPECT_EQ(window.dvwPath, "/data/wells/North 7.dvw");
}

TEST(WellPathHelpers, FileNamesOfPaths)
{
    EXPECT_EQ(WellStore::FileNameOfPath("D:\\wells\\abc.dvw", false), "abc.dvw");
    EXPECT_EQ(WellStore::FileNameOfPath("D:\\wells\\abc.dvw", true), "abc");
    // The dot belongs to the folder b.c, so the name has no extension to lose.
    EXPECT_EQ(WellStore::FileNameOfPath("/a/b.c/name", true), "name");
    EXPECT_EQ(WellStore::BaseNameOfPath("/a/b/well.1.dvw"), "well.1");
    EXPECT_EQ(WellStore::BaseNameOfPath("plain"), "plain");
}

TEST(WellPathHelpers, ParseVersionTextReadsTheNumbersFromTheFirstDigit)
{
    struct Case {
        const char* text;
        int major;
        int minor;
        int patch;
    };
    // A number that the text lacks reads -1. Letters after a number end it, as in "20b", and a
    // fourth number is ignored.
    const Case cases[] = {
        {"Version 24.9.25 build", 24, 9, 25},
        {"v3.1", 3, 1, -1},
        {"Drevano Ver 25.1.20b", 25, 1, 20},
        {"7", 7, -1, -1},
        {"no digits", -1, -1, -1},
        {"1.2.3.4", 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int major = -1;
        int minor = -1;
        int patch = -1;
        WellStore::ParseVersionText(c.text, major, minor, patch);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(patch, c.patch);
    }
}

} // namespace
