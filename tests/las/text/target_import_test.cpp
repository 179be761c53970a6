// The horizontal target import: the target file's bytes for the lines of a text file.
#include "TextImportFixture.h"

#include <cstring>

#include "las/text/HORZTARGET.h"

namespace {

class TargetImportTest : public TextImportTest {
protected:
    TargetImportTest() { OpenWell(1000, 1200); }

    std::string TargetBytes() const { return folder.ReadBytes("T.trg"); }
};

// The 24 bytes of a target as the file holds them.
std::string TargetBytesOf(float md, float tvd)
{
    std::string bytes(24, '\0');
    std::memcpy(bytes.data(), &md, 4);
    std::memcpy(bytes.data() + 4, &tvd, 4);
    return bytes;
}

TEST_F(TargetImportTest, EachLineWithANumberFirstGivesOneTarget)
{
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"1000 950", TargetBytesOf(1000, 950)},
        {"  \t1000\t \t950 planned", TargetBytesOf(1000, 950)},
        {"1000", TargetBytesOf(1000, 0)},
        {"-50 100", TargetBytesOf(0, 100)},
        {"1000 -5", TargetBytesOf(1000, 0)},
        {"MD TVD\r\nfeet feet\n1000 950", TargetBytesOf(1000, 950)}, // headings add nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(window.ImportTargetText(WriteText(c.text)), 1) << c.text;
        EXPECT_EQ(TargetBytes(), c.bytes) << c.text;
    }
}

TEST_F(TargetImportTest, TheFileHoldsOneRecordPerLineInOrderAndTheBoxShowsTheLast)
{
    // TVDs whose float bytes hold a line feed (0x3F80000A) and a carriage return (0x3F80000D):
    // the records go to the file untranslated.
    const std::string text =
        "10 1.0000011920928955\r\n\r\n2560 1.0000015497207642\n3000.5 12.25\r\n\n";
    EXPECT_EQ(window.ImportHorizontalTargets(WriteText(text)), 1);

    EXPECT_EQ(TargetBytes(), TargetBytesOf(10, 1.0000011920928955f) +
                                 TargetBytesOf(2560, 1.0000015497207642f) +
                                 TargetBytesOf(3000.5f, 12.25f));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MD= 3000.50\n  TVD= 12.25\n\n / Import Done"});
}

TEST_F(TargetImportTest, AnInputWithoutLinesEmptiesTheTargetFile)
{
    folder.WriteBytes("T.trg", TargetBytesOf(1, 2));
    EXPECT_EQ(window.ImportTargetText(WriteText("\r\n\n\r")), 1);
    EXPECT_TRUE(folder.Exists("T.trg"));
    EXPECT_EQ(TargetBytes(), "");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{" / Import Done"});
}

TEST_F(TargetImportTest, AnUnreadableInputLeavesTheTargetFileAndSaysSo)
{
    folder.WriteBytes("T.trg", TargetBytesOf(1, 2));
    EXPECT_EQ(window.ImportTargetText(folder.File("missing.txt")), 0);
    EXPECT_EQ(TargetBytes(), TargetBytesOf(1, 2));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Unable to open file / File Error"});
}

} // namespace
