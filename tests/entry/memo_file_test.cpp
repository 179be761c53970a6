// The memo file: the record read and written byte for byte, the list a well starts with, what a
// save keeps and the order it keeps it in.
#include <algorithm>
#include <cstring>

#include "entry/MemoFixture.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FixedText.h"

namespace {

// One 812-byte memo laid out by offset, as another program would have written it.
class RawMemo {
public:
    // The caller names the type, which fixes how many bytes are written. Copying them works at odd
    // offsets such as 523, where a typed pointer would be misaligned. Offset and size together
    // must stay within the record.
    template <class T>
    RawMemo& At(std::size_t offset, T value)
    {
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
        return *this;
    }
    // Copies the characters without the closing zero. The buffer starts out zeroed, so a text
    // shorter than its field is still ended properly.
    RawMemo& Text(std::size_t offset, const char* text)
    {
        std::memcpy(bytes_.data() + offset, text, std::strlen(text));
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    // Zero bytes throughout, so whatever a test does not set reads as zero and the length is that
    // of one whole record.
    std::string bytes_ = std::string(812, '\0');
};

// A memo with every field set to something its own, the rectangles as a screen left them.
RawMemo FullMemo(int32_t depth, int32_t number, const char* text)
{
    RawMemo m;
    m.At<int32_t>(0, depth).Text(4, text).At<int32_t>(504, 7);
    m.At<uint8_t>(520, 1).At<uint8_t>(521, 1).At<uint8_t>(522, 1);
    m.At<uint32_t>(523, 0x00112233).At<uint32_t>(527, 0x00445566);
    m.At<int32_t>(531, number).At<uint8_t>(535, 1);
    // Three rectangles of four 32-bit numbers each. The second runs from 554 to 569 and the font
    // begins right behind it at 570; the third ends at 654, just before the byte at 655. Each
    // number differs, so two that changed places would show.
    for (int i = 0; i < 4; ++i) {
        m.At<int32_t>(536 + 4 * i, 100 + i);
        m.At<int32_t>(554 + 4 * i, 200 + i);
        m.At<int32_t>(639 + 4 * i, 300 + i);
    }
    m.At<int32_t>(570, -16).At<int32_t>(574, 6).At<int32_t>(586, 700).At<uint8_t>(590, 1);
    m.At<uint8_t>(593, 1).At<uint8_t>(596, 2).At<uint8_t>(597, 34).Text(598, "Courier New");
    m.At<int32_t>(630, 12).At<int32_t>(634, 3).At<uint8_t>(638, 1);
    m.At<uint8_t>(655, 1).At<uint8_t>(659, 1).At<float>(665, 4321.5f).At<int32_t>(669, 44);
    return m;
}

TEST_F(MemoTest, AFileOfThreeMemosReadsAndWritesBackByteForByte)
{
    // Depths rise and the numbers run from 1 to 3, so the sorting and numbering done by a save
    // have nothing to change and the bytes can be compared as they are.
    const std::string file = FullMemo(1200, 1, "Trip out\r\nfor bit").Bytes() +
                             FullMemo(1400, 2, "Connection").Bytes() +
                             FullMemo(2000, 3, "TD of the section").Bytes();
    folder.WriteBytes("well.mem", file);

    window.LoadMemos();
    ASSERT_EQ(window.memoCount, 3);
    const DVMEMO& second = window.memos[1];
    EXPECT_EQ(FixedText(second.text), "Connection");
    EXPECT_EQ(Value(second.textColor), 0x00112233u);
    EXPECT_EQ(Value(second.backColor), 0x00445566u);
    EXPECT_EQ(ToFont(second.font), (gfx::Font{"Courier New", -16, 6, 0, 700, true}));
    EXPECT_EQ(Value(second.tvd), 4321.5f);
    EXPECT_EQ(Value(second.customXOffset), 44);

    // The list in memory also has spare records at its end. MemosInUse leaves them out, so they do
    // not reach the file.
    window.SaveMemos(window.MemosInUse());
    // Comparing the whole file also covers the bytes that the checks above do not read by name.
    EXPECT_EQ(folder.ReadBytes("well.mem"), file);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(MemoTest, ATrailingPartOfARecordIsIgnored)
{
    // 812 + 1 bytes hold one whole record; the odd byte does not make a second.
    folder.WriteBytes("well.mem", FullMemo(1200, 1, "Kick").Bytes() + "x");
    window.LoadMemos();
    EXPECT_EQ(window.memoCount, 1);
    EXPECT_EQ(window.memos.size(), 11u); // ten spare records for new memos
    EXPECT_EQ(FixedText(window.memos[0].text), "Kick");
}

TEST_F(MemoTest, AWellWithoutMemosGetsADatedInvisibleMemo)
{
    // The fixed clock makes the text predictable: month 3 and day 5 give 3-05-2017, with the day
    // padded to two digits and the month not. It has to exist while the memos are loaded.
    const sys::FakeClock clock(sys::SystemTime{2017, 3, 0, 5, 9, 30, 0, 0});
    window.memoFont = gfx::Font{"Verdana", -12, 0, 0, 400};
    // Deep enough for the file to be written. The next test shows that 1048 is not.
    window.currentDepth = 1050;

    window.LoadMemos();

    // Loading alone wrote the file; the test does not call a save.
    const std::vector<DVMEMO> file = MemoFile();
    ASSERT_EQ(file.size(), 1u);
    const DVMEMO& memo = file[0];
    EXPECT_EQ(Value(memo.depth), 1050);
    EXPECT_EQ(FixedText(memo.text), "3-05-2017");
    EXPECT_EQ(memo.visible, 0);
    EXPECT_EQ(memo.rectangle, 1);
    EXPECT_EQ(Value(memo.slot), 1);
    EXPECT_EQ(Value(memo.number), 1);
    EXPECT_EQ(Value(memo.textColor), gfx::kBlack);
    EXPECT_EQ(Value(memo.backColor), gfx::kWhite);
    EXPECT_EQ(ToFont(memo.font), window.memoFont);
    EXPECT_EQ(memo.font.quality, 2);
    EXPECT_EQ(window.memoCount, 1);
    // One memo and a hundred spare records, where a well that already has a memo file gets ten.
    EXPECT_EQ(window.memos.size(), 101u);

    // Both templates are made here from scratch. They are visible and have no text, unlike the
    // dated memo, and the description has its own slot and no rectangle.
    ASSERT_TRUE(window.defaultDescriptionMemo);
    const DVMEMO& description = *window.defaultDescriptionMemo;
    EXPECT_EQ(description.defaultDescription, 1);
    EXPECT_EQ(description.rectangle, 0);
    EXPECT_EQ(Value(description.slot), 10);
    EXPECT_EQ(description.visible, 1);
    EXPECT_EQ(FixedText(description.text), "");
    ASSERT_TRUE(window.defaultNoteMemo);
    EXPECT_EQ(window.defaultNoteMemo->defaultNote, 1);
    EXPECT_EQ(window.defaultNoteMemo->visible, 1);
    EXPECT_EQ(window.defaultNoteMemo->rectangle, 1);
    EXPECT_EQ(FixedText(window.defaultNoteMemo->text), "");
}

TEST_F(MemoTest, AShallowWellGetsNoMemoFileYet)
{
    window.currentDepth = 1048;
    window.LoadMemos();
    EXPECT_FALSE(folder.Exists("well.mem"));
    // The starting memo and the templates exist in memory all the same, so the rest of the program
    // has a list to work with.
    EXPECT_EQ(window.memoCount, 1);
    EXPECT_TRUE(window.defaultNoteMemo);
}

// ---- A file of one memo names no templates; from two memos on the file's flags count.

struct TemplateCase {
    int memos;
    bool templateTaken;
    int32_t descriptionSlot;
};

class MemoTemplateTest : public MemoTest, public ::testing::WithParamInterface<TemplateCase> {};

// The records carry the same flags in both cases, so the difference comes from their number. One
// memo keeps slot 3 and yields no template; with two, descriptions move to slot 10 and the
// template is taken.
TEST_P(MemoTemplateTest, TemplatesAndDescriptionSlotsComeFromFilesOfTwoOrMore)
{
    const TemplateCase& c = GetParam();
    std::vector<DVMEMO> file;
    for (int i = 0; i < c.memos; ++i) {
        DVMEMO memo = Memo(1200 + 100 * i, "Sandstone, fine");
        memo.isDescription = 1;
        memo.oneInch = 1;
        memo.defaultDescription = 1;
        // Differs from the 10 that descriptions are given, so a move can be seen.
        memo.slot = 3;
        file.push_back(memo);
    }
    WriteMemoFile(file);

    window.LoadMemos();
    EXPECT_EQ(Value(window.memos[0].slot), c.descriptionSlot);
    EXPECT_EQ(window.defaultDescriptionMemo.has_value(), c.templateTaken);
    EXPECT_EQ(window.oneInchDescriptionMemos, c.templateTaken);
    if (c.templateTaken) {
        EXPECT_EQ(FixedText(window.defaultDescriptionMemo->text), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MemoTemplateTest,
                         ::testing::Values(TemplateCase{1, false, 3}, TemplateCase{2, true, 10}));

// ---- Saving.

TEST_F(MemoTest, ASaveWithNothingToKeepLeavesTheFileAlone)
{
    WriteMemoFile({Memo(1200, "Old memo")});
    const std::string before = folder.ReadBytes("well.mem");
    // A memo without text is not kept. That leaves nothing to write, and the old file must stay
    // instead of being replaced by an empty one.
    const std::vector<DVMEMO> list{Memo(1300, "")};

    window.memos = list;
    window.memoCount = 1;
    window.SaveMemos(window.MemosInUse());
    EXPECT_EQ(folder.ReadBytes("well.mem"), before);
}

TEST_F(MemoTest, ASaveKeepsTheMemosWithinTheWellInDepthOrder)
{
    // The start lies at 1000 and the well ends at 3000. The lower limit is exclusive and the upper
    // one inclusive: 1010 is dropped and 1012 kept, 3000 is kept and 3002 dropped.
    window.memos = {Memo(2400, "Deeper"),  Memo(1010, "At start + 10"), Memo(3002, "Below TD"),
                    Memo(1012, "Shallowest kept"), Memo(3000, "At TD")};
    window.memoCount = 5;
    window.SaveMemos(window.MemosInUse());

    std::vector<std::string> texts;
    std::vector<int32_t> numbers;
    for (const DVMEMO& memo : MemoFile()) {
        texts.emplace_back(FixedText(memo.text));
        numbers.push_back(Value(memo.number));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Shallowest kept", "Deeper", "At TD"}));
    // Numbers are given after dropping and sorting, so they run from 1 without gaps.
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(MemoTest, AFailedSaveSaysSoAndLeavesTheOldFile)
{
    WriteMemoFile({Memo(1200, "Old memo")});
    const std::string before = folder.ReadBytes("well.mem");
    window.memos = {Memo(1300, "New memo")};
    window.memoCount = 1;
    // This folder does not exist, so the write must fail. The old file lies in the real folder,
    // where it can be compared afterwards.
    window.wellFolder = folder.File("missing/");

    window.SaveMemos(window.MemosInUse());
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Memo Write File");
    EXPECT_EQ(messages.Boxes()[0].caption, "File Error");
    EXPECT_EQ(folder.ReadBytes("well.mem"), before);
}

TEST_F(MemoTest, AWellOfAnotherSiteSavesNoMemos)
{
    // With this flag set the save ends without a file, although the memo itself would be kept in
    // the logger's own well.
    window.transfer.remoteWellView = true;
    window.memos = {Memo(1300, "New memo")};
    window.memoCount = 1;
    window.SaveMemos(window.MemosInUse());
    EXPECT_FALSE(folder.Exists("well.mem"));
}

TEST(MemoSort, AnUnusedMemoKeepsItsPlaceAndSplitsTheList)
{
    std::vector<DVMEMO> list(4);
    // Depth 0 marks an unused memo. It stays at index 1 and the parts on either side are sorted
    // apart: 900 and 800 change places, but 1000 stays in front of them although it is deeper.
    const int32_t depths[] = {1000, 0, 900, 800};
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].depth = depths[i];

    DataEntry::SortMemos(list);
    std::vector<int32_t> sorted;
    std::vector<int32_t> numbers;
    for (const DVMEMO& memo : list) {
        sorted.push_back(Value(memo.depth));
        numbers.push_back(Value(memo.number));
    }
    EXPECT_EQ(sorted, (std::vector<int32_t>{1000, 0, 800, 900}));
    // The unused memo is counted as well, so the numbers follow the places in the list.
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(MemoSort, MemosOfOneDepthKeepTheirOrder)
{
    std::vector<DVMEMO> list(3);
    // The two memos at 1100 must come out as a before b, the order they went in, while the one at
    // 1200 moves behind them.
    const int32_t depths[] = {1200, 1100, 1100};
    const char* texts[] = {"c", "a", "b"};
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].depth = depths[i];
        SetFixedText(list[i].text, texts[i]);
    }
    DataEntry::SortMemos(list);
    EXPECT_EQ(FixedText(list[0].text), "a");
    EXPECT_EQ(FixedText(list[1].text), "b");
    EXPECT_EQ(FixedText(list[2].text), "c");
}

} // namespace
