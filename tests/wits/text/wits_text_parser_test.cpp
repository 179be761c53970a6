// The item parser of received WITS text: which items reach the intake, with what value and
// marker, and that the end step runs once per text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wits/outgoing/WITSBLOCK.h"
#include "wits/text/WitsItemSink.h"

namespace {

struct Item {
    std::string code;
    std::string value;
    bool marker = false;
    bool operator==(const Item&) const = default;
};

void PrintTo(const Item& item, std::ostream* out)
{
    *out << '"' << item.code << "\" \"" << item.value << "\"" << (item.marker ? " marked" : "");
}

// Records the items and end steps; each item also records whether the buffer the text came from
// was already empty.
class RecordingSink final : public WitsItemSink {
public:
    explicit RecordingSink(const char* buffer = nullptr) : buffer_(buffer) {}

    void TakeWitsItem(const char* code, const char* value, bool marker) override
    {
        items.push_back({code, value, marker});
        if (buffer_ && buffer_[0] != '\0')
            bufferStillFull = true;
    }
    void FinishWitsText() override { ++endSteps; }

    std::vector<Item> items;
    int endSteps = 0;
    bool bufferStillFull = false;

private:
    const char* buffer_;
};

std::vector<Item> Parse(const std::string& text, int* endSteps = nullptr)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    RecordingSink sink;
    ParseWitsItems(buffer.data(), sink);
    if (endSteps)
        *endSteps = sink.endSteps;
    return sink.items;
}

std::string Block(std::initializer_list<std::pair<const char*, const char*>> items)
{
    WITSBLOCK block;
    for (const auto& [code, value] : items)
        block.Item(code, value);
    return std::move(block).Close();
}

struct ParserCase {
    const char* name;
    std::string text;
    std::vector<Item> items;
};

void PrintTo(const ParserCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParserTable : public ::testing::TestWithParam<ParserCase> {};

TEST_P(ParserTable, HandsOverTheAcceptedItemsThenRunsTheEndStepOnce)
{
    int endSteps = 0;
    EXPECT_EQ(Parse(GetParam().text, &endSteps), GetParam().items);
    EXPECT_EQ(endSteps, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ParserTable,
    ::testing::Values(
        ParserCase{"OneBlock", Block({{"0110", "1234.5"}}), {{"0110", "1234.5"}}},
        ParserCase{"TwoBlocksGiveTheHoleDepthOnceThenAsItsStandIn",
                   Block({{"0110", "1234.5"}}) + Block({{"0110", "1236.0"}, {"0108", "1200"}}),
                   {{"0110", "1234.5"}, {"1983", "1236.0"}, {"0108", "1200"}}},
        // The value is cut after 13 characters; the scan goes on from its 14th character, which
        // is read as the next code.
        ParserCase{"OverlongValueIsDroppedAndItsTailReadAsText",
                   Block({{"0110", "12345678901234567890"}}), {{"4567", "890"}}},
        ParserCase{"ValueEndedByASpaceIsDropped", "0110 1234\r\n", {{"1234", ""}}},
        ParserCase{"ValueEndedByAnEndLineIsDropped", "&&\r\n0108500!!\r\n0121300\r\n!!\r\n",
                   {{"0121", "300"}}},
        ParserCase{"ThirteenCharactersAreAWholeValue", Block({{"0110", "1234567890.12"}}),
                   {{"0110", "1234567890.12"}}},
        ParserCase{"SignsAndExponentsAreCopiedUnchanged", Block({{"0121", "-1.5e3"}}),
                   {{"0121", "-1.5e3"}}},
        ParserCase{"SixCharactersParseNothing", "0110\r\n", {}},
        ParserCase{"EmptyTextParsesNothing", "", {}},
        // The last character is never examined: a value may end with the text.
        ParserCase{"AValueEndedByTheEndOfTextIsTaken", "0108500\r\n012140.",
                   {{"0108", "500"}, {"0121", "40"}}},
        // No code is sought once the scan has reached the last five characters.
        ParserCase{"TheLastFiveCharactersAreNotSearched", "01085\n1234X", {{"0108", "5"}}},
        ParserCase{"MarkerHoldsUntilAnExclamationMarkIsSkipped",
                   Block({{"1984", "77"}, {"0108", "100"}}) + Block({{"0110", "200"}}),
                   {{"1984", "0", true}, {"0108", "100", true}, {"0110", "200", false}}}),
    [](const ::testing::TestParamInfo<ParserCase>& info) { return info.param.name; });

TEST(WitsTextParser, EmptiesTheCallersBufferBeforeTheFirstItem)
{
    std::string text = Block({{"0110", "1234.5"}, {"0108", "1200"}});
    RecordingSink sink(text.data());
    ParseWitsItems(text.data(), sink);
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(sink.items.size(), 2u);
    EXPECT_FALSE(sink.bufferStillFull);
}

TEST(WitsTextParser, ReadsATextLongerThanItsWorkBuffer)
{
    std::string text;
    for (int i = 0; i < 800; ++i)
        text += Block({{"0110", "1000"}, {"0121", std::to_string(i).c_str()}});
    const std::vector<Item> items = Parse(text);
    ASSERT_EQ(items.size(), 1600u);
    EXPECT_EQ(items.front(), (Item{"0110", "1000"}));
    EXPECT_EQ(items[2], (Item{"1983", "1000"}));
    EXPECT_EQ(items.back(), (Item{"0121", "799"}));
}

TEST(WitsBlock, WritesTheStartLineItemLinesAndEndLine)
{
    EXPECT_EQ(Block({{"0139", "5000.00"}, {"0140", "1"}}), "&&\r\n01395000.00\r\n01401\r\n!!\r\n");
}

} // namespace
