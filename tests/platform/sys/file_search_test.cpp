/*
 * Checks wildcard matching, the case-insensitive sort, and the searches built on a path whose last
 * part is a pattern. The fixture fills a "Wells" folder with names that differ in case, extension
 * length and punctuation, plus one subfolder. Searches return names without their folder, in the
 * order SortNoCase gives, so first match and entry positions are predictable.
 */
#include "TempFolder.h"

#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"

#include <gtest/gtest.h>

namespace {

using FoundNames = std::vector<std::string>;

struct WildcardCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(MatchesWildcard, StarAndQuestionMarkWithoutRegardToCase)
{
    const WildcardCase cases[] = {
        {"WELL.DVW", "*.dvw", true},     {"well.dvw.bak", "*.dvw", false},
        {"a.512", "*.5??", true},        {"a.5", "*.5??", false},
        {"b.5123", "*.5??", false},      {"ABCD", "a?c*", true},
        {"ac", "a?c*", false},           {"aXbYc", "a*b*c", true},
        {"abcb", "*b", true},            {"x (2).dv_", "* (?).DV_", true},
        {"README", "*.*", true},         {"", "*", true},
        {"x", "", false},                {"abc", "abc", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(SortNoCase, IgnoresCaseThenOrdersByBytes)
{
    // The underscore (0x5F) comes before the letters, which holds when they are compared as lower
    // case (from 0x61) but not as upper case (from 0x41). Names equal but for case fall back to
    // byte order, "A" before "a".
    FoundNames names{"b", "well2.dvw", "A", "_x", "a", "WELL.DVW", "B"};
    sys::SortNoCase(names);
    EXPECT_EQ(names, (FoundNames{"_x", "A", "a", "B", "b", "WELL.DVW", "well2.dvw"}));
}

class FileSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each file holds its own name as content, so its size is the length of the name.
        for (const char* name : {"WELL.DVW", "well2.dvw", "Zeta.DVW", "a.512", "a.5", "b.5123", "abc.txt",
                                 "ABCD", "x (2).dv_", "notes.dvw.bak"})
            temp.Write(std::string("Wells/") + name, name);
        temp.Write("Wells/Sub/inner.txt", "");
    }

    std::string Pattern(const char* name) const { return temp / "Wells/" + name; }

    TempFolder temp;
};

struct SearchCase {
    const char* pattern;
    FoundNames found;
};

TEST_F(FileSearch, FindsMatchingNamesSortedWithoutRegardToCase)
{
    // Folders are found like files, as "s*" shows with "Sub". "abc.txt" comes before "ABCD"
    // because '.' sorts below 'd', and "a.5" before "a.512" as the shorter of two names that begin
    // alike.
    const SearchCase cases[] = {
        {"*.dvw", {"WELL.DVW", "well2.dvw", "Zeta.DVW"}},
        {"*.5??", {"a.512"}},
        {"a?c*", {"abc.txt", "ABCD"}},
        {"*.tpl", {}},
        {"x (2).dv_", {"x (2).dv_"}},
        {"X (2).DV_", {"x (2).dv_"}},
        {"* (2).*", {"x (2).dv_"}},
        {"A.5", {"a.5"}},
        {"s*", {"Sub"}},
        {"*", {"a.5", "a.512", "abc.txt", "ABCD", "b.5123", "notes.dvw.bak", "Sub", "WELL.DVW", "well2.dvw",
               "x (2).dv_", "Zeta.DVW"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::ListMatchingNames(Pattern(c.pattern)), c.found) << c.pattern;
}

TEST_F(FileSearch, FolderOfThePatternIsFoundInAnyCaseAndWithBackslashes)
{
    // The pattern may use Windows separators: the folder part is resolved in any case before the
    // last part is matched.
    EXPECT_EQ(sys::ListMatchingNames(temp.path() + "\\WELLS\\sub\\*.TXT"), FoundNames{"inner.txt"});
}

TEST_F(FileSearch, FirstCountAndExists)
{
    EXPECT_EQ(sys::FirstMatchingFile(Pattern("*.dvw")), "WELL.DVW");
    EXPECT_EQ(sys::FirstMatchingFile(Pattern("*.tpl")), "");
    EXPECT_EQ(sys::CountMatchingFiles(Pattern("*.DVW")), 3u);
    EXPECT_EQ(sys::CountMatchingFiles(Pattern("*.tpl")), 0u);

    EXPECT_TRUE(sys::Exists(Pattern("*.5??")));
    EXPECT_FALSE(sys::Exists(Pattern("*.tpl")));
    EXPECT_TRUE(sys::Exists(Pattern("well.dvw")));
    // A path ending in a slash asks for the folder itself.
    EXPECT_TRUE(sys::Exists(temp / "WELLS/"));
    EXPECT_FALSE(sys::Exists(Pattern("well.dvx")));
    // A pattern in a missing folder simply matches nothing.
    EXPECT_FALSE(sys::Exists(temp / "Missing/*.dvw"));
}

TEST_F(FileSearch, EntriesTellFoldersAndSizes)
{
    const auto found = sys::FindFiles(Pattern("*b*"));
    // The indexes below rely on the sorted order, listed here.
    ASSERT_EQ(found.size(), 5u); // abc.txt, ABCD, b.5123, notes.dvw.bak, Sub
    EXPECT_EQ(found[4].name, "Sub");
    EXPECT_TRUE(found[4].isFolder);
    EXPECT_EQ(found[2].name, "b.5123");
    EXPECT_FALSE(found[2].isFolder);
    // Six bytes, the length of "b.5123".
    EXPECT_EQ(found[2].size, 6u);
    EXPECT_GT(found[2].modified, 0);
}

TEST_F(FileSearch, SearchesRunInsideOneAnother)
{
    // No search holds state that a second one would see as busy.
    std::size_t inner = 0;
    for (const auto& name : sys::ListMatchingNames(Pattern("*.dvw"))) {
        EXPECT_TRUE(sys::Exists(Pattern(name.c_str())));
        inner += sys::CountMatchingFiles(Pattern("*.5??"));
    }
    EXPECT_EQ(inner, 3u);
}

} // namespace
