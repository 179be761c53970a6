/*
 * Checks how paths are joined, split, shortened and turned from stored drive paths into native
 * ones, mostly by tables of input and expected text. Results use forward slashes even where the
 * input has backslashes. The functions work on the text alone, except the native mapping, whose
 * answers depend on the folder overrides set before its table runs.
 */
#include "SysSandbox.h"

#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"

#include <gtest/gtest.h>

namespace {

struct JoinCase {
    const char* folder;
    const char* name;
    const char* joined;
};

TEST(JoinPath, PutsExactlyOneSlashBetweenAndTurnsBackslashes)
{
    // An empty folder adds no slash, since "/well.dvw" would turn a relative name into an absolute
    // one. An empty name still leaves the folder with its closing slash.
    const JoinCase cases[] = {
        {"/data", "well.dvw", "/data/well.dvw"},
        {"/data/", "well.dvw", "/data/well.dvw"},
        {"/data//", "/well.dvw", "/data/well.dvw"},
        {"C:\\Drevano\\", "chart\\x.cht", "C:/Drevano/chart/x.cht"},
        {"", "well.dvw", "well.dvw"},
        {"/", "etc", "/etc"},
        {"/data", "", "/data/"},
        {"wells", "sub/", "wells/sub/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(FolderOfAndNameOf, SplitAtTheLastSeparatorOfEitherKind)
{
    // The folder part keeps its closing slash and a bare name has an empty folder, so folder and
    // name put together give the path again, with its slashes turned.
    EXPECT_EQ(sys::FolderOf("/data/wells/abc.dvw"), "/data/wells/");
    EXPECT_EQ(sys::NameOf("/data/wells/abc.dvw"), "abc.dvw");
    EXPECT_EQ(sys::FolderOf("D:\\wells\\abc.dvw"), "D:/wells/");
    EXPECT_EQ(sys::NameOf("D:\\wells\\abc.dvw"), "abc.dvw");
    EXPECT_EQ(sys::FolderOf("abc.dvw"), "");
    EXPECT_EQ(sys::NameOf("abc.dvw"), "abc.dvw");
    EXPECT_EQ(sys::NameOf("/data/"), "");
}

TEST(FirstNameCharacters, CutsWholeCharactersOfTheName)
{
    struct Case {
        const char* name;
        std::size_t characters;
        const char* kept;
    };
    // The count is in characters, not bytes: the row with "a" keeps 1 + 3 + 4 = 8 bytes for 3
    // characters, and a cut never falls inside a sequence.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 10, "abc"},
        {"", 4, ""},
        {"abc", 0, ""},
        {"\xC3\xB1\xC3\xBA\xC3\xA9", 2, "\xC3\xB1\xC3\xBA"},
        {"a\xE2\x82\xAC\xF0\x9F\x9B\xA2z", 3, "a\xE2\x82\xAC\xF0\x9F\x9B\xA2"},
        {"Caf\xE9s", 4, "Caf\xE9"}, // a name in single bytes counts one a byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys::FirstNameCharacters(c.name, c.characters), c.kept)
            << c.name << " " << c.characters;
}

struct NativeCase {
    const char* stored;
    const char* native;
};

TEST(NativePath, MapsDrivePathsOntoTheirFoldersAndTurnsBackslashes)
{
    SysSandbox sandbox;
    sys::OverrideFolder(sys::Folder::Program, "/prog");
    sys::OverrideFolder(sys::Folder::Root, "/root-c");
    sys::OverrideFolder(sys::Folder::UserData, "/udata");

    // The program folder matches only as a whole name, so "C:\\Drevano2" falls to the root folder.
    // Other drives become a folder named by the capital letter: "d:\\wells" gives
    // "/udata/D/wells".
    const NativeCase cases[] = {
        {"C:\\Drevano\\devmode.txt", "/prog/devmode.txt"},
        {"c:\\DREVANO\\DVtemp\\", "/prog/DVtemp/"},
        {"C:\\Drevano\\", "/prog/"},
        {"C:\\Drevano", "/prog/"},
        {"C:/drevano/chart/a.cht", "/prog/chart/a.cht"},
        {"C:\\Drevano2\\x.dvw", "/root-c/Drevano2/x.dvw"},
        {"C:\\", "/root-c/"},
        {"C:\\Users\\tom\\My Documents\\Drevano\\tom.usr", "/root-c/Users/tom/My Documents/Drevano/tom.usr"},
        {"d:\\wells\\abc.dvw", "/udata/D/wells/abc.dvw"},
        {"E:", "/udata/E/"},
        {"wells\\abc.dvw", "wells/abc.dvw"},
        {"/home/tom/wells/abc.dvw", "/home/tom/wells/abc.dvw"},
        {"x (2).dv_", "x (2).dv_"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::NativePath(c.stored), c.native) << c.stored;
}

} // namespace
