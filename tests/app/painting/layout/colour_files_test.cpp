// The colour file and the line-and-fill file: which file is read, what is refused, what is
// written back and when a save failure is reported.
#include <filesystem>

#include "support/painting/ColourFixture.h"
#include "paint/layout/ColourDefaults.h"

namespace {


// Each pass plants a file of a wrong length and expects the defaults both in the window's table
// and in the rewritten file.
TEST_F(ColourTest, ColourFileOfAnyOtherLengthIsIgnoredAndTheDefaultsWrittenAs8704Bytes)
{
    // 8703 and 8705 miss the accepted length by one byte on either side; 0 is a file that exists
    // but is empty.
    for (std::size_t size : {8703u, 8705u, 0u}) {
        SCOPED_TRACE(size);
        const std::string marked = Bytes(MarkedTable(0x100000));
        // Sizes 8703 and 0 cut the marked bytes short, while 8705 keeps them all and appends a
        // single 'x', so only the length can give the file away.
        folder.WriteBytes("well.clr", size <= marked.size() ? marked.substr(0, size)
                                                            : marked + std::string(size - marked.size(), 'x'));
        // A second marking in memory keeps the defaults left by the previous pass from passing as
        // freshly built ones.
        window.colourTable = MarkedTable(0x200000);
        ASSERT_EQ(window.InitColourTable(0), 1);

        EXPECT_EQ(folder.ReadBytes("well.clr").size(), 8704u);
        const ColourTable written = WellColourFile();
        EXPECT_EQ(FixedText(written[1].name), " C1 ");
        EXPECT_EQ(written[1].colour, colours::kRed);
        EXPECT_EQ(written[1].width, 2);
        EXPECT_EQ(FixedText(window.colourTable[8].name), " RATES ");
        EXPECT_EQ(FixedText(window.colourTable[59].name), " GRID ");
        EXPECT_EQ(window.colourTable[59].colour, 0xC0C0C0u);
    }
}

// The accepted counterpart of the length test: item i of the marked table carries the base colour
// plus i, so item 1 must come back as 0x100001 and item 60 as 0x10003C.
TEST_F(ColourTest, ColourFileOfExactly8704BytesIsReadAndLeftAsItWas)
{
    const std::string file = Bytes(MarkedTable(0x100000));
    folder.WriteBytes("well.clr", file);
    ASSERT_EQ(window.InitColourTable(0), 1);
    EXPECT_EQ(window.colourTable[1].colour, 0x100001u);
    EXPECT_EQ(window.colourTable[60].colour, 0x100000u + 60);
    EXPECT_EQ(FixedText(window.colourTable[1].name), "ITEM 1");
    // Comparing every byte, not just the length, shows that a file which was read is not replaced
    // by the defaults.
    EXPECT_EQ(folder.ReadBytes("well.clr"), file);
}

TEST_F(ColourTest, ResetBuildsTheDefaultsEvenWhenTheFileWasRead)
{
    folder.WriteBytes("well.clr", Bytes(MarkedTable(0x100000)));
    // The argument 1 asks for the reset; with 0 this full-length file would be read and item 1
    // would be 0x100001.
    ASSERT_EQ(window.InitColourTable(1), 1);
    EXPECT_EQ(window.colourTable[1].colour, colours::kRed);
    EXPECT_EQ(WellColourFile()[1].colour, colours::kRed);
}

// The two files differ in their base colour, so item 1 tells which was read: 0x100001 for the
// well's, 0x300001 for the office's.
TEST_F(ColourTest, OfficeColourFileOverridesTheWellsOwnOnlyWhileItExists)
{
    folder.WriteBytes("well.clr", Bytes(MarkedTable(0x100000)));
    data.WriteBytes("default.clr", Bytes(MarkedTable(0x300000)));
    window.InitColourTable(0);
    EXPECT_EQ(window.colourTable[1].colour, 0x300001u);

    std::filesystem::remove(data.File("default.clr"));
    // The second call also proves that the first did not copy the office colours into well.clr,
    // because the well's own marking is still there to be read.
    window.InitColourTable(0);
    EXPECT_EQ(window.colourTable[1].colour, 0x100001u);
}

TEST_F(ColourTest, OperatorColourFileReplacesTheOfficeFileUnderItsOption)
{
    data.WriteBytes("default.clr", Bytes(MarkedTable(0x300000)));
    data.WriteBytes(LogPainter::kOperatorColourFile, Bytes(MarkedTable(0x400000)));
    // With both files present, the option alone decides: item 1 is 0x400001 from the operator's
    // file, not 0x300001 from the office's.
    window.operatorPresetB = true;
    window.InitColourTable(0);
    EXPECT_EQ(window.colourTable[1].colour, 0x400001u);
}

// The file has the right length and is read, yet it is still rewritten, because the repair changes
// the table after reading. Colour 0 for the background triggers it, and the transparent flag of
// the header text is cleared along with it.
TEST_F(ColourTest, BlackHeaderBackgroundIsRepairedToCyanAndTheFileRewritten)
{
    ColourTable table = MarkedTable(0x100000);
    table[colour_item::kHeaderBackground].colour = 0;
    table[colour_item::kHeaderText].textTransparent = 1;
    folder.WriteBytes("well.clr", Bytes(table));

    window.InitColourTable(0);
    EXPECT_EQ(window.colourTable[colour_item::kHeaderBackground].colour, colours::kCyan);
    EXPECT_EQ(window.colourTable[colour_item::kHeaderText].textTransparent, 0);
    EXPECT_EQ(FixedText(window.colourTable[colour_item::kHeaderBackground].name), " HEADER BACKGROUND");
    const ColourTable written = WellColourFile();
    EXPECT_EQ(written[colour_item::kHeaderBackground].colour, colours::kCyan);
    EXPECT_EQ(written[colour_item::kHeaderText].textTransparent, 0);
}

TEST_F(ColourTest, OversizedLineFillFileIsIgnoredAndTheDefaultFillsWritten)
{
    // One byte over the limit of 512, filled with a non-zero value so that any byte carried over
    // from the old file would show in the written one.
    folder.WriteBytes("well.lfg", std::string(513, '\x7F'));
    window.InitColourTable(0);

    const std::string written = folder.ReadBytes("well.lfg");
    ASSERT_EQ(written.size(), 512u);
    EXPECT_EQ(written.substr(0, 44), std::string(reinterpret_cast<const char*>(kDefaultFillColours.data()), 44));
    // After the 44 bytes of default colours, the remaining 468 bytes must be zero, which leaves
    // the labels empty; item 47 therefore gets the label "CL 1".
    EXPECT_EQ(written.substr(44), std::string(512 - 44, '\0'));
    EXPECT_EQ(window.colourTable[44].colour, 0x6464B9u);
    EXPECT_EQ(window.colourTable[46].colour, 0xB7B700u);
    EXPECT_EQ(FixedText(window.colourTable[47].lithologyLabel), "CL 1");
}

TEST_F(ColourTest, LineFillFileOfAtMost512BytesIsRead)
{
    // Unlike the colour file, a short line-and-fill file is accepted: the first fill colour lies
    // within the first 100 bytes and survives the cut.
    for (std::size_t size : {512u, 100u}) {
        SCOPED_TRACE(size);
        LFGFILE record;
        record.fillColours[0] = 0x010203;
        folder.WriteBytes("well.lfg", Bytes(record).substr(0, size));
        LFGFILE read;
        EXPECT_EQ(window.ReadLineFillFile(read), 1);
        EXPECT_EQ(read.fillColours[0], 0x010203u);
    }
    folder.WriteBytes("well.lfg", std::string(600, '\0'));
    LFGFILE read;
    // The preset 5 makes the clearing visible: a refused file must leave the record as 512 zero
    // bytes, not with what the caller had in it.
    read.fillColours[0] = 5;
    EXPECT_EQ(window.ReadLineFillFile(read), 0);
    EXPECT_EQ(Bytes(read), std::string(512, '\0'));
}

TEST_F(ColourTest, SavesFailingAreReportedAndReturnZero)
{
    // A folder where the file should be: the replace cannot rename over it.
    std::filesystem::create_directory(folder.File("well.clr"));
    EXPECT_EQ(window.WriteColourFile(window.colourTable), 0);
    std::filesystem::create_directory(folder.File("well.lfg"));
    EXPECT_EQ(window.WriteLineFillFile(LFGFILE{}), 0);
    // One message box for each failed save; the assertion also guards the access to the first box
    // below.
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_TRUE(messages.Boxes()[0].text.starts_with("save error\n")) << messages.Boxes()[0].text;
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("well.clr")));
}

// Without a well both saves return 0, but the set-up still succeeds and builds the defaults in
// memory. The data folder is the one path given to this window, so it is checked for stray files.
TEST_F(ColourTest, NothingIsWrittenWhileNoWellIsOpen)
{
    LogWindow noWell;
    noWell.dataFolder = data.Path();
    EXPECT_EQ(noWell.WriteColourFile(noWell.colourTable), 0);
    EXPECT_EQ(noWell.WriteLineFillFile(LFGFILE{}), 0);
    EXPECT_EQ(noWell.InitColourTable(0), 1);
    EXPECT_EQ(noWell.colourTable[1].colour, colours::kRed);
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

} // namespace
