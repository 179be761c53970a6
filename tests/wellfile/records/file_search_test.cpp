// File-exists tests, name lists and the name sort.
#include "wellfile/StoreFixtures.h"

namespace {

class FileSearchTest : public WellFileTest {
protected:
    void Make(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            folder.WriteBytes(name, "x");
    }
};

TEST_F(FileSearchTest, FileExistsOnPathsAndPatternsWithoutRegardToCase)
{
    Make({"Report.TPL", "well.dvw"});
    EXPECT_TRUE(window.FileExists(folder.File("*.tpl")));
    EXPECT_TRUE(window.FileExists(folder.File("report.tpl")));
    EXPECT_TRUE(window.FileExists(folder.File("WELL.DVW")));
    EXPECT_FALSE(window.FileExists(folder.File("*.dvx")));
    EXPECT_FALSE(window.FileExists(folder.File("none.dvw")));
}

TEST_F(FileSearchTest, SearchesInsideASearchAnswerAsOnTheirOwn)
{
    Make({"a.dvw", "b.dvw", "c.cfg"});
    FindData data;
    std::string first;
    FileSearch search = window.FindFirstFile(folder.File("*.dvw"), data, &first);
    ASSERT_TRUE(search);
    EXPECT_EQ(first, "a.dvw");
    // A file-exists test while the walk is under way finds the file.
    EXPECT_TRUE(window.FileExists(folder.File("c.cfg")));
    ASSERT_TRUE(window.FindNextFile(search, data));
    EXPECT_EQ(data.name, "b.dvw");
    EXPECT_FALSE(window.FindNextFile(search, data));

    EXPECT_FALSE(window.FindFirstFile(folder.File("*.xyz"), data));
}

TEST_F(FileSearchTest, FirstAndCountOfMatchingFiles)
{
    Make({"b.sho", "A.sho", "c.dst"});
    std::string name = "unchanged";
    EXPECT_EQ(window.FirstMatchingFile(name, folder.File("*.sho")), 1);
    EXPECT_EQ(name, "A.sho");
    EXPECT_EQ(window.CountMatchingFiles(folder.File("*.sho")), 2);
    EXPECT_EQ(window.FirstMatchingFile(name, folder.File("*.rpt")), 0);
    EXPECT_EQ(name, "A.sho");
    EXPECT_EQ(window.CountMatchingFiles(folder.File("*.rpt")), 0);
}

TEST_F(FileSearchTest, ListMatchingNamesStoresUpToMaxAndAnswersTheLastIndex)
{
    Make({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg", "7.jpg"});
    std::vector<std::string> names;
    EXPECT_EQ(window.ListMatchingNames(names, 5, folder.File("*.jpg")), 4);
    EXPECT_EQ(names, (std::vector<std::string>{"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"}));

    std::vector<std::string> none = {"kept"};
    EXPECT_EQ(window.ListMatchingNames(none, 5, folder.File("*.png")), 0);
    EXPECT_EQ(none, std::vector<std::string>{"kept"});

    EXPECT_EQ(window.ListMatchingNames(names, 5, folder.File("1.jpg")), 0);
    EXPECT_EQ(names, std::vector<std::string>{"1.jpg"});
}

TEST(NameSort, SortsWithoutRegardToCaseAndOnlyTheFirstCount)
{
    std::vector<std::string> names = {"delta", "Bravo", "alpha", "Charlie", "zulu", "echo"};
    WellStore::SortNames(names, 5);
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta", "zulu",
                                               "echo"}));

    WellStore::SwapNames(names, 4);
    EXPECT_EQ(names[4], "echo");
    EXPECT_EQ(names[5], "zulu");
}

} // namespace
