// The horizontal target import: the target file's bytes for the lines of a text file.
#include "fixtures/TextFakesFixture.h"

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

// A target is a line of an MD and a TVD, both above 0: every other line is left out and counted
// in the closing box.
TEST_F(TargetImportTest, EachLineOfAnMdAndATvdGivesOneTargetAndTheOthersAreCounted)
{
    const struct {
        const char* text;
        int skipped;
    } cases[] = {
        {"1000 950", 0},
        {"  \t1000\t \t950 planned", 0},
        {"MD TVD\r\nfeet feet\n1000 950", 2},
        {"1000\n1000 950", 1},
        {"-50 100\n1000 950", 1},
        {"1000 -5\n1000 950", 1},
        {"0 0\n1000 950\n1200 0", 2},
        {"1e9 900\n1000 950\n1200 1e9", 2},
        {"1000 abc\n1000 950\nabc 950", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.Clear();
        EXPECT_EQ(las.ImportTargetText(WriteText(c.text)), 1);
        EXPECT_EQ(TargetBytes(), TargetBytesOf(1000, 950));
        std::string box = "MD= 1000.00\n  TVD= 950.00\n\n";
        if (c.skipped > 0)
            box += std::to_string(c.skipped) +
                   " line(s) held no target (an MD and a TVD above 0) and were left out.";
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{box + " / Import Done"});
    }
}

TEST_F(TargetImportTest, TheFileHoldsOneRecordPerLineInOrderAndTheBoxShowsTheLast)
{
    // TVDs whose float bytes hold a line feed (0x3F80000A) and a carriage return (0x3F80000D):
    // the records go to the file untranslated.
    const std::string text =
        "10 1.0000011920928955\r\n\r\n2560 1.0000015497207642\n3000.5 12.25\r\n\n";
    EXPECT_EQ(las.ImportHorizontalTargets(WriteText(text)), 1);

    EXPECT_EQ(TargetBytes(), TargetBytesOf(10, 1.0000011920928955f) +
                                 TargetBytesOf(2560, 1.0000015497207642f) +
                                 TargetBytesOf(3000.5f, 12.25f));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MD= 3000.50\n  TVD= 12.25\n\n / Import Done"});
}

TEST_F(TargetImportTest, AnInputWithoutATargetLeavesTheTargetFileAndSaysSo)
{
    folder.WriteBytes("T.trg", TargetBytesOf(1, 2));
    for (const char* text : {"\r\n\n\r", "MD TVD\n-50 100\n1000\n0 0\n"}) {
        SCOPED_TRACE(text);
        messages.Clear();
        const std::string path = WriteText(text);
        EXPECT_EQ(las.ImportTargetText(path), 0);
        EXPECT_EQ(TargetBytes(), TargetBytesOf(1, 2));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                                  "No target was found in " + path +
                                  ":\nno line holds an MD and a TVD above 0.\nThe target file "
                                  "was left as it was. / Import Horizontal Target Data"});
    }
}

TEST_F(TargetImportTest, AnUnreadableInputLeavesTheTargetFileAndSaysSo)
{
    folder.WriteBytes("T.trg", TargetBytesOf(1, 2));
    EXPECT_EQ(las.ImportTargetText(folder.File("missing.txt")), 0);
    EXPECT_EQ(TargetBytes(), TargetBytesOf(1, 2));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Unable to open file / File Error"});
}

} // namespace
