// What the custom WITS link sends on each tick in its roles: the ordinary block, the relay text
// of mode 4, the two short relay roles, XRF samples and the memo record-22 blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "WitsFixture.h"
#include "wellfile/companions/DVMEMO.h"
#include "support/PackedValue.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// The link under test is a member beside the acquisition, not its customWits. The memo tests
// install one of their own, because the acquisition hands memo records to its running link.
class CustomOutgoing : public WitsFixture {
protected:
    // The well id comes back in the 2201 line of the memo records.
    CustomOutgoing() : custom(acq) { store.wellIdText = "WELL-7"; }

    // Starts from a string that already holds text, so each exact comparison also proves that the
    // builder replaces its argument and doesn't append to it.
    std::string Block()
    {
        std::string text = "left over";
        (void)custom.BuildOutgoingBlock(text);
        return text;
    }

    // Mode 4 after its first tick, with the WITS link's reply waiting.
    void Relay(const std::string& reply)
    {
        custom.mode = kCustomRelayMode;
        custom.firstText = false;
        // Stands for the reply that the WITS link would pass on; the next block built takes it up.
        custom.TakeRelayedText(reply);
    }

    CUSTWITS custom;
};

TEST_F(CustomOutgoing, WithEverySwitchOffTheBlockCarriesTheLagDepth)
{
    custom.firstText = false;
    EXPECT_EQ(Block(), "&&\r\n01395000.00\r\n!!\r\n");
}

TEST_F(CustomOutgoing, ComponentsWithoutTotalGasGoInASecondBlock)
{
    custom.firstText = false;
    custom.sendChromat = true;
    // Values in the ordinary block are cut to whole numbers, not rounded: 12.7 goes out as 12 and
    // 3.9 as 3. Components without a reading still get a line, with 0.
    custom.outgoingGas[1] = 12.7f;
    custom.outgoingGas[2] = 3.9f;
    EXPECT_EQ(Block(), "&&\r\n01395000.00\r\n!!\r\n&&\r\n121212\r\n12133\r\n12140\r\n12150\r\n"
                       "12160\r\n12170\r\n12180\r\n!!\r\n");
    // Sending uses the value up, so the same analysis isn't sent again on the next tick.
    EXPECT_EQ(custom.outgoingGas[1], 0);
    // Before the first text the components wait.
    custom.firstText = true;
    custom.outgoingGas[1] = 12.7f;
    // The depth block goes out alone, as components are held back until a text has been received.
    EXPECT_EQ(Block(), "&&\r\n01395000.00\r\n!!\r\n");
}

TEST_F(CustomOutgoing, TotalGasTakesItsSourceAndPercent)
{
    custom.firstText = false;
    custom.sendTotalGas = true;
    // The source is the custom link's own total gas at first. With useWitsGas it is the WITS
    // link's, and as a percentage its 80 goes out divided by 100, as 0.80.
    custom.gasValues[0] = 250;
    EXPECT_EQ(Block(), "&&\r\n01395000.00\r\n0140250.00\r\n!!\r\n");
    custom.sendTgAsPercent = true;
    acq.useWitsGas = true;
    link().gasValues[0] = 80;
    EXPECT_EQ(Block(), "&&\r\n01395000.00\r\n01400.80\r\n!!\r\n");
}

TEST_F(CustomOutgoing, ExtendedOutputEndsTheBlockTwice)
{
    custom.firstText = false;
    custom.sendTotalGas = true;
    custom.extendedWitsOut = true;
    // The second end mark is what the extended switch adds. No 0140 line appears here although
    // total gas is switched on.
    EXPECT_EQ(Block(), "&&\r\n01395000.00\r\n!!\r\n!!\r\n");
}

TEST_F(CustomOutgoing, TheRelayRolesSendNoDataBeforeTheFirstText)
{
    custom.massSpectrometer = true;
    std::string text;
    EXPECT_EQ(custom.BuildOutgoingBlock(text), 1);
    // With no depths known yet the role answers with the no-data text. Once the bit and feed
    // depths are set, the same call gives a full block.
    EXPECT_EQ(text, "-9999");
    acq.witsBitDepth = 4990.5f;
    acq.driller->TakeFeedDepth(5010);
    EXPECT_EQ(custom.BuildOutgoingBlock(text), 1);
    // In this role the lag depth goes out without decimals, while the bit and feed depths keep
    // two.
    EXPECT_EQ(text, "&&\r\n01084990.50\r\n01105010.00\r\n01395000\r\n!!\r\n");

    custom.massSpectrometer = false;
    custom.depthAndSpmOnly = true;
    // The second pump stands still but still gets its 0124 line with 0, so the three pumps stay
    // tied to their codes.
    acq.witsPumpSpm = {60, 0, 35};
    EXPECT_EQ(custom.BuildOutgoingBlock(text), 1);
    EXPECT_EQ(text, "&&\r\n01084990.50\r\n01105010.00\r\n012360\r\n01240\r\n012535\r\n!!\r\n");
}

TEST_F(CustomOutgoing, ModeFourWithoutTheWitsLinkSendsNoData)
{
    Relay("&&\r\n01105000\r\n");
    // The relayed text is already waiting, yet without the WITS link it isn't sent and the no-data
    // text takes its place.
    acq.witsLink.reset();
    std::string text;
    EXPECT_EQ(custom.BuildOutgoingBlock(text), 1);
    EXPECT_EQ(text, "-9999");
}

TEST_F(CustomOutgoing, ModeFourPassesTheReplyOnWithComponentsInHundredths)
{
    Relay("&&\r\n01105000.00\r\n");
    custom.sendChromat = true;
    // Mode 4 multiplies components by 100, so 12.7 goes out as 1270 and the decimal survives. The
    // ordinary block would have sent 12.
    custom.outgoingGas[1] = 12.7f;
    std::string text;
    EXPECT_EQ(custom.BuildOutgoingBlock(text), 0);
    // The relayed block is closed with its own end mark, then the component lines follow without a
    // new start mark and get an end mark of their own.
    EXPECT_EQ(text, "&&\r\n01105000.00\r\n!!\r\n12121270\r\n12130\r\n12140\r\n12150\r\n12160\r\n"
                    "12170\r\n12180\r\n!!\r\n");
    // The reply is used up by the tick that sends it and must not go out twice.
    EXPECT_TRUE(custom.relayText.empty());
}

TEST_F(CustomOutgoing, AnEmptyRelayGivesTwoTotalGasLines)
{
    Relay("");
    custom.sendTotalGas = true;
    custom.outgoingGas[0] = 42;
    // The first 0140 line reads 0.00 and the second carries the 42 waiting in the outgoing gas,
    // with a blank line between them.
    EXPECT_EQ(Block(), "&&\r\n01400.00\r\n\r\n014042.00\r\n!!\r\n");
}

TEST_F(CustomOutgoing, ProfileTwentyThreeAddsTheComponentRatios)
{
    Relay("&&\r\n01105000.00\r\n");
    rig.SetSiteProfile(23);
    custom.sendChromat = true;
    custom.outgoingGas = {};
    // Slot 0 is total gas and C1 starts at slot 1. The ratios follow from these numbers: 8012 is
    // 100 / 50 = 2.00, 8013 is 100 / 20 = 5.00 and 8016 is 50 / 20 = 2.50. The 1.5 in slot 10 goes
    // out unchanged as 8021.
    const float gas[] = {0, 100, 50, 20, 5, 5, 0, 0};
    std::copy(std::begin(gas), std::end(gas), custom.outgoingGas.begin());
    custom.outgoingGas[10] = 1.5f;
    const std::string text = Block();
    for (const char* line : {"80122.00 \r\n", "80135.00 \r\n", "801410.00 \r\n", "80150.00 \r\n",
                             "80162.50 \r\n", "80170.07 \r\n", "80211.50 \r\n", "80230.00 \r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(CustomOutgoing, XrfSamplesGoOutOnePerTick)
{
    Relay("&&\r\n01105000.00\r\n");
    custom.sendXrfOut = true;
    XrfQueue& q = acq.xrfQueue;
    // The depths are deliberately out of order: samples must leave in the order they were queued,
    // not sorted by depth.
    for (const int32_t depth : {6000, 6020, 6010}) {
        XRFSAMPLE s;
        s.depth = depth;
        q.samples.push_back(s);
    }
    q.filled = true;
    for (const int32_t depth : {6000, 6020, 6010}) {
        const std::string text = Block();
        EXPECT_NE(text.find("6352" + std::to_string(depth) + "\r\n"), std::string::npos) << depth;
    }
    // Sending the last sample empties the queue and drops its filled mark, so a fourth tick
    // carries no 6352 line.
    EXPECT_FALSE(q.filled);
    EXPECT_TRUE(q.samples.empty());
    EXPECT_EQ(Block().find("6352"), std::string::npos);
}

TEST_F(CustomOutgoing, TheLastXrfSampleSentKeepsTheDeepestDepthInTheWellSettings)
{
    WELLSETTINGS stored{};
    // The stored depth lies between the two samples, so the expected 6020 can come neither from
    // the old setting nor from the first sample.
    stored.lastImportStartDepth = 6005;
    temp.WriteBytes("well/test.cfg", BytesOf(stored));
    Relay("&&\r\n01105000.00\r\n");
    custom.sendXrfOut = true;
    XrfQueue& q = acq.xrfQueue;
    for (const int32_t depth : {6000, 6020}) {
        XRFSAMPLE s;
        s.depth = depth;
        q.samples.push_back(s);
    }
    // The queue holds two samples, so two ticks are needed before the settings are written.
    q.filled = true;
    (void)Block();
    (void)Block();

    WELLSETTINGS saved{};
    const std::string bytes = temp.ReadBytes("well/test.cfg");
    ASSERT_EQ(bytes.size(), sizeof saved);
    std::memcpy(&saved, bytes.data(), sizeof saved);
    EXPECT_EQ(Value(saved.lastImportStartDepth), 6020);
    // The copy held in memory must change with the file, or a later save of that copy would bring
    // the old depth back.
    const int32_t held = store.wellSettings.lastImportStartDepth;
    EXPECT_EQ(held, 6020);
}

TEST_F(CustomOutgoing, AMemoGoesOutAsOneRecordPerLineTwoFeetApart)
{
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    DVMEMO memo;
    memo.depth = 5000;
    // The blank line gives no record and uses up no depth: three records result, at 5000, 5002 and
    // 5004.
    std::strcpy(memo.text, "Gas peak\r\n\r\nconnection\r\nshale top");
    acq.BuildWitsMemoRecords(memo);
    CUSTWITS& link = *acq.customWits;
    link.mode = kCustomRelayMode;
    link.firstText = false;
    std::string text;
    (void)link.BuildOutgoingBlock(text);
    const char* const record = "&&\r\n2201WELL-7\r\n220520240305\r\n2206134527\r\n";
    const std::string expected = std::string(record) + "22085000\r\n2210Gas peak\r\n!!\r\n" +
                                 record + "22085002\r\n2210connection\r\n!!\r\n" + record +
                                 "22085004\r\n2210shale top\r\n!!\r\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST_F(CustomOutgoing, AMemoLongerThanTheBufferGoesOutWholeBlocksOverSeveralTicks)
{
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    DVMEMO memo;
    memo.depth = 5000;
    // Forty short lines make blocks of several times the buffer.
    constexpr int kLines = 40;
    std::string lines;
    for (int i = 0; i < kLines; ++i)
        lines += "L" + std::to_string(i) + "\r\n";
    std::strcpy(memo.text, lines.c_str());
    acq.BuildWitsMemoRecords(memo);
    CUSTWITS& link = *acq.customWits;
    link.mode = kCustomRelayMode;
    link.firstText = false;
    std::string sent;
    int ticksWithMemo = 0;
    for (int tick = 0; tick < 6; ++tick) {
        std::string text;
        (void)link.BuildOutgoingBlock(text);
        // The memo part comes after the rest of the tick's text. It is found by the 2201 line that
        // opens each memo record, and a tick without one is skipped.
        const std::size_t memoStart = text.find("&&\r\n2201");
        if (memoStart == std::string::npos)
            continue;
        const std::string memoPart = text.substr(memoStart);
        EXPECT_LE(memoPart.size(), CUSTWITS::kMemoBufferSize) << tick;
        // A part that ends on an end mark shows that the text is split between records, never
        // inside one.
        EXPECT_EQ(memoPart.substr(memoPart.size() - 4), "!!\r\n");
        sent += memoPart;
        ++ticksWithMemo;
    }
    // If one tick had carried the whole memo, the splitting wouldn't have been tested.
    EXPECT_GT(ticksWithMemo, 1);
    for (int i = 0; i < kLines; ++i)
        EXPECT_NE(sent.find("2208" + std::to_string(5000 + 2 * i) + "\r\n2210L" +
                            std::to_string(i) + "\r\n!!\r\n"),
                  std::string::npos)
            << i;
}

} // namespace
