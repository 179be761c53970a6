// The custom WITS link's intake: its parser rules, the mass-spectrometer values and the gas
// items of the detector roles, on a link made on the fixture's acquisition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomWitsFixture.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/text/WitsItemSink.h"

namespace {

// One call of the sink, kept whole so that a test can compare code, value, start-word mark and
// order in a single check.
struct TakenItem {
    std::string code;
    std::string value;
    bool marker;
    bool operator==(const TakenItem&) const = default;
};

class CustomRecordingSink final : public WitsItemSink {
public:
    void TakeWitsItem(const char* code, const char* value, bool marker) override
    {
        // Exactly four characters are copied, so the record doesn't depend on the code being ended
        // by a null.
        items.push_back({std::string(code, 4), value, marker});
    }
    void FinishWitsText() override { ++finished; }
    std::vector<TakenItem> items;
    int finished = 0;
};

// Takes its text by value because the parser empties the string it is given. The end of the text
// must be reported once, even when the text holds several blocks.
std::vector<TakenItem> ParsedItems(std::string text)
{
    CustomRecordingSink sink;
    ParseCustomWitsItems(text, sink);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(sink.finished, 1);
    return sink.items;
}

TEST(CustomWitsParser, EveryHoleDepthOfATextReachesTheIntake)
{
    const auto items = ParsedItems("&&\r\n01105000.5\r\n!!\r\n&&\r\n01105001.5\r\n!!\r\n");
    const std::vector<TakenItem> expected{{"0110", "5000.5", false}, {"0110", "5001.5", false}};
    EXPECT_EQ(items, expected);
}

TEST(CustomWitsParser, DigitsRightAfterTheStartWordAreTheNextCode)
{
    // The first 1984 is followed directly by 01105002.0, which is read as code 0110 with the value
    // 5002.0. The second stands alone and becomes an item with the value 0. The mark stays set for
    // the items after it.
    const auto items = ParsedItems("&&\r\n198401105002.0\r\n1984\r\n0140123.0\r\n!!\r\n");
    const std::vector<TakenItem> expected{
        {"0110", "5002.0", true}, {"1984", "0", true}, {"0140", "123.0", true}};
    EXPECT_EQ(items, expected);
}

class CustomWitsIntake : public CustomWitsFixture {
protected:
    CustomWitsIntake() : link(acq) {}

    // Sends all lines in one block and clears the once-per-text marks first, so repeated calls
    // don't block each other's gas items.
    void Receive(const std::vector<std::string>& lines)
    {
        std::string text = "&&\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        text += "!!\r\n";
        link.gasTakenThisText.fill(false);
        link.ParseWitsText(text);
    }

    CUSTWITS link;
};

TEST_F(CustomWitsIntake, MassSpectrometerValuesKeepTheirRanges)
{
    link.massSpectrometer = true;
    struct Case {
        const char* line;
        std::size_t index;
        float kept;
    };
    // The cases stand on both sides of the limits. 1212 keeps 999999 but not 1000000, while 1213
    // and 5029 still keep 1000000. Too large or negative values are stored as 0. The last case,
    // 1216, must leave slot 0 untouched.
    const Case cases[] = {
        {"01401234.5", 0, 1234.5f},   {"0140100000", 0, 0},     {"12121000000", 1, 0},
        {"1212999999", 1, 999999},    {"12131000000", 2, 1e6f}, {"50291000000", 42, 1e6f},
        {"50291000001", 42, 0},       {"5029-1", 42, 0},        {"50072000000", 14, 2e6f},
        {"5007-3", 14, 0},            {"50117.25", 27, 7.25f},  {"12165", 0, -1},
    };
    for (const Case& c : cases) {
        // Filled with -1 so that a stored 0 can be told from a slot that was never written.
        link.massSpecValues.fill(-1);
        Receive({c.line});
        EXPECT_EQ(link.massSpecValues[c.index], c.kept) << c.line;
    }
}

TEST_F(CustomWitsIntake, MassSpectrometerC1CountsAGoodReply)
{
    link.massSpectrometer = true;
    // One good reply to four polls gives 1 / 4, shown as 25.0 percent. The 0140 item in the same
    // text is not a number and is stored as 0.
    link.polls = 4;
    Receive({"12125.0", "0140NAN"});
    EXPECT_EQ(link.goodReplies, 1);
    EXPECT_EQ(link.ReadoutText(CUSTWITS::kPercentSlot), "25.0");
    EXPECT_EQ(link.massSpecValues[0], 0);
}

TEST_F(CustomWitsIntake, ALoneC1IsHeldJustBelowAWholeShare)
{
    link.mode = CUSTWITS::kModeGas;
    link.ratioMode = 1;
    Receive({"0140100", "1212100", "12130", "12140", "12150", "12160", "12170", "12180"});
    // C1 is the whole of the analysis and would have a share of 1; it is held at 0.95. The gas
    // values themselves stay at the full 100.
    EXPECT_FLOAT_EQ(link.componentFractions[1], 0.95f);
    for (std::size_t i = 2; i <= 7; ++i)
        EXPECT_EQ(link.componentFractions[i], 0) << i;
    EXPECT_EQ(link.componentFractions[0], 1);
    EXPECT_EQ(link.gasValues[0], 100);
    EXPECT_EQ(acq.currentFootGas[0], 100);
    EXPECT_EQ(acq.currentFootGas[1], 100);
    EXPECT_EQ(link.analysisCount, 1);
}

TEST_F(CustomWitsIntake, FurtherGasesShareTheAnalysisWhenTheirSwitchIsOn)
{
    // The values are set directly and the fractions worked out by hand, so the result depends only
    // on the switch and these four numbers.
    link.ratioMode = 1;
    link.gasValues[1] = 60;
    link.gasValues[2] = 20;
    link.gasValues[10] = 15;
    link.gasValues[11] = 5;
    for (const bool further : {false, true}) {
        SCOPED_TRACE(further);
        acq.extraGas = further;
        acq.sameRatioFootCount = 6;
        link.UpdateGasFractions();
        EXPECT_EQ(acq.sameRatioFootCount, 0) << "a new analysis restarts the count";
        // Without the switch the sum is 60 + 20 = 80 and C1 gets 0.75. With it the 15 and 5 of the
        // further gases count too, which makes 100 and gives C1 0.6.
        const float sum = further ? 100.0f : 80.0f;
        EXPECT_FLOAT_EQ(link.componentFractions[1], 60 / sum);
        EXPECT_FLOAT_EQ(link.componentFractions[2], 20 / sum);
        if (!further) {
            EXPECT_EQ(link.componentFractions[10], 0);
            continue;
        }
        EXPECT_FLOAT_EQ(link.componentFractions[10], 0.15f);
        EXPECT_FLOAT_EQ(link.componentFractions[11], 0.05f);
        for (const std::size_t absent : {8u, 9u, 12u})
            EXPECT_EQ(link.componentFractions[absent], 1) << "no reading keeps a whole share";
    }
}

TEST_F(CustomWitsIntake, GasItemsAreTakenOncePerTextAndInPpm)
{
    link.mode = CUSTWITS::kModeGas;
    link.gasIsPpm = true;
    // Slot 2 gets a test gas of 50, unlike the others, to show that each component uses its own:
    // 400 x 50 / 10000 = 2.
    link.testGas = {0, 100, 50, 100, 100, 100, 100, 100};
    // The second 1213 and the second 0140 must be ignored, as each item was already taken in this
    // text. The -5 is kept in the link but doesn't reach the current foot, which stays 0.
    Receive({"1213400", "1213999", "0140-5", "014077"});
    EXPECT_FLOAT_EQ(link.gasValues[2], 2.0f);
    EXPECT_FLOAT_EQ(acq.currentFootGas[2], 2.0f);
    EXPECT_EQ(link.gasValues[0], -5);
    EXPECT_EQ(acq.currentFootGas[0], 0);
}

TEST_F(CustomWitsIntake, ValuesNoFieldCanHoldReadZero)
{
    // These are forms that the C number functions accept. 1e999 is beyond a double, whereas
    // 0x1p200 is a valid double that no float can hold, so checking the double alone wouldn't
    // catch it.
    for (const std::string value : {"inf", "-inf", "nan", "nan(1)", "1e999", "0x1p200"}) {
        link.mode = CUSTWITS::kModeGas;
        link.massSpectrometer = false;
        Receive({"0140" + value, "1212" + value, "1213" + value});
        EXPECT_EQ(link.gasValues[0], 0) << value;
        EXPECT_EQ(link.gasValues[1], 0) << value;
        EXPECT_EQ(link.gasValues[2], 0) << value;
        EXPECT_EQ(acq.currentFootGas[2], 0) << value;
        // The same values are sent again in the mass-spectrometer role, which stores them in a
        // separate array.
        link.massSpectrometer = true;
        link.massSpecValues.fill(-1);
        Receive({"5007" + value, "5010" + value});
        EXPECT_EQ(link.massSpecValues[14], 0) << value;
        EXPECT_EQ(link.massSpecValues[26], 0) << value;
    }
}

TEST_F(CustomWitsIntake, MarkedChromatographItemsNeedTheStartWord)
{
    link.mode = CUSTWITS::kModeStartWord;
    // The first 1233 item comes before the start word and is dropped, so its 8 must not appear.
    // After 1984 the next 1233 gives slot 2 its 9, and 1232 gives slot 1 its 4.
    Receive({"12338", "1984", "12339", "12324"});
    EXPECT_EQ(link.gasValues[2], 9);
    EXPECT_EQ(link.gasValues[1], 4);
    EXPECT_EQ(link.goodReplies, 1);
}

} // namespace
