// The records the WITS links send besides their poll block: lithology record 15 queued one
// block per poll, the XRF samples that replace the poll's block, and lagged-gas record 13.
#include <gtest/gtest.h>

#include <vector>

#include "support/PackedValue.h"
#include "WitsFixture.h"
#include "wellfile/records/FixedText.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// Covers what goes out besides the plain poll block. Lithology records are queued by depth, and
// each OutgoingBlock call appends one of them to the short block. XRF samples instead take the
// place of the block, one per call, until the queue is empty and the plain block returns. Both
// queues keep their position between calls, so the order and number of calls in a test matter. The
// gas record is built separately and read from the link's own fields.
constexpr const char* kShortBlock = "&&\r\n01395000.00\r\n!!\r\n";

// Sets up a well at depth 1000 whose link sends lithology; records must lie above that depth to be
// queued.
class LithologyRecords : public WitsFixture {
protected:
    LithologyRecords()
    {
        store.currentDepth = 1000;
        store.wellIdText = "WELL-7";
        link().sendLithology = true;
    }

    static RECORD Record(int32_t depth, const char* lithology)
    {
        RECORD r;
        r.depth = depth;
        SetFixedText(r.lithology, lithology);
        return r;
    }

    int Queue(const std::vector<RECORD>& records)
    {
        return acq.QueueWitsLithologyRecords(records);
    }

    // The text expected for one record. The first four digits of a line are the item number and
    // the rest its value; date and time come from the fixture's fixed clock.
    static std::string Record15(int32_t depth, const std::string& lithologyLines)
    {
        return "&&\r\n1501WELL-7\r\n15020\r\n150315\r\n15041\r\n150520240305\r\n1506134527\r\n"
               "1508" + std::to_string(depth) + "\r\n" + lithologyLines + "!!\r\n";
    }
};

TEST_F(LithologyRecords, TwoKindsMakingUpAHundredPercentGiveTwoPairs)
{
    // Each kind takes a pair of items, name then percentage: 60ss becomes sand and 60, 40sh
    // becomes shale and 40.
    EXPECT_EQ(Queue({Record(500, "60ss,40sh")}), 1);
    EXPECT_EQ(OutgoingBlock(),
              kShortBlock + Record15(500, "1511sand\r\n151260\r\n1524shale\r\n152540\r\n"));
}

// The order of the kinds decides, not the order in the text: do, written last, is sent first, and
// sa, written first, is the one left out.
TEST_F(LithologyRecords, OfSixKindsTheFirstFiveInKindOrderAreSent)
{
    EXPECT_EQ(Queue({Record(500, "10sa,10sh,10ch,10ls,10ss,10do")}), 1);
    EXPECT_EQ(OutgoingBlock(),
              kShortBlock + Record15(500, "1511dolo\r\n151210\r\n1524sand\r\n152510\r\n"
                                          "1537lime\r\n153810\r\n1540chert\r\n154110\r\n"
                                          "1543shale\r\n154410\r\n"));
}

TEST_F(LithologyRecords, RecordsAtOrBeyondTheCurrentDepthOrWithoutDepthAreNotQueued)
{
    // The limit is strict: 1000 equals the current depth and is refused just like 1002. Depth 0
    // counts as no depth.
    EXPECT_EQ(Queue({Record(1000, "100sh"), Record(0, "100sh"), Record(1002, "100sh")}), 0);
    EXPECT_FALSE(link().sendQueue.ready);
    EXPECT_EQ(OutgoingBlock(), kShortBlock);
}

TEST_F(LithologyRecords, AQueueOfThreeIsSentOneBlockPerPoll)
{
    EXPECT_EQ(Queue({Record(994, "100sh"), Record(996, "100ls"), Record(998, "100ss")}), 3);
    EXPECT_EQ(OutgoingBlock(), kShortBlock + Record15(994, "1511shale\r\n1512100\r\n"));
    EXPECT_EQ(OutgoingBlock(), kShortBlock + Record15(996, "1511lime\r\n1512100\r\n"));
    EXPECT_EQ(OutgoingBlock(), kShortBlock + Record15(998, "1511sand\r\n1512100\r\n"));
    EXPECT_EQ(OutgoingBlock(), kShortBlock);
    // Sending the last record also clears the queue, depths included, so a later batch starts from
    // the first entry.
    EXPECT_FALSE(link().sendQueue.ready);
    EXPECT_EQ(link().sendQueue.count, 0);
    EXPECT_EQ(link().sendQueue.depths[0], 0);
}

TEST_F(LithologyRecords, AnInPlaceEditorHoldsTheQueueBack)
{
    Queue({Record(994, "100sh")});
    // An open editor only delays the record; it stays queued and goes out with the first block
    // after the editor closes.
    rig.editState.inPlaceEditorOpen = true;
    EXPECT_EQ(OutgoingBlock(), kShortBlock);
    rig.editState.inPlaceEditorOpen = false;
    EXPECT_EQ(OutgoingBlock(), kShortBlock + Record15(994, "1511shale\r\n1512100\r\n"));
}

TEST_F(LithologyRecords, TheCustomLinkSendingLithologyTakesTheBlocksFirst)
{
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    EXPECT_EQ(Queue({Record(994, "100sh")}), 1);
    EXPECT_EQ(link().sendQueue.count, 1);

    // Until this flag is set the custom link is passed over and the ordinary link gets the record.
    // Afterwards the new records go to the custom link alone, and the ordinary queue keeps its
    // count of 1.
    acq.customWits->sendLithOut = true;
    EXPECT_EQ(Queue({Record(996, "100sh"), Record(998, "100sh")}), 2);
    EXPECT_EQ(acq.customWits->sendQueue.depths[1], 998);
    EXPECT_EQ(link().sendQueue.count, 1);
}

TEST_F(LithologyRecords, WithoutALinkThatSendsLithologyTheBlocksAreDropped)
{
    link().sendLithology = false;
    EXPECT_EQ(Queue({Record(994, "100sh")}), 0);
    EXPECT_FALSE(link().sendQueue.ready);
    acq.witsLink.reset();
    EXPECT_EQ(Queue({Record(994, "100sh")}), 0);
}

TEST_F(LithologyRecords, TheQueueHoldsAtMost500Blocks)
{
    // Raised so that the depth limit refuses none of the records and only the queue's size can.
    store.currentDepth = 3000;
    std::vector<RECORD> records;
    // Depths 2 to 1004 in steps of 2 make 502 records, two more than fit. The first 500 are kept,
    // so the last entry holds 500 x 2 = 1000.
    for (int32_t depth = 2; depth <= 1004; depth += 2)
        records.push_back(Record(depth, "100sh"));
    EXPECT_EQ(Queue(records), 500);
    EXPECT_EQ(link().sendQueue.depths[499], 1000);
}

class XrfSamples : public WitsFixture {
protected:
    // Queues three samples out of depth order, so the last one sent, 6010, is neither the deepest
    // nor deeper than the depth already stored in the well's file.
    XrfSamples()
    {
        store.wellSettings.sendXrfToEdr = 1;
        WELLSETTINGS stored{};
        stored.lastImportStartDepth = 6010;
        temp.WriteBytes("well/test.cfg", BytesOf(stored));
        XrfQueue& q = acq.xrfQueue;
        for (const int32_t depth : {6000, 6020, 6010}) {
            XRFSAMPLE s;
            s.depth = depth;
            // Makes every value traceable: the sample at 6000 holds 6 + i, the one at 6020 holds
            // 6.02 + i.
            for (int i = 0; i < 24; ++i)
                s.values[i] = static_cast<float>(depth) / 1000 + static_cast<float>(i);
            q.samples.push_back(s);
        }
        q.filled = true;
        // Only items flagged here are sent; the flags are indexed from kFirstElementItem.
        for (const int item : {9090, 9096, 9100, 9101, 9106, 9107})
            q.present[static_cast<std::size_t>(item - XrfQueue::kFirstElementItem)] = true;
    }

    // Reads the depth from the file's bytes, so it shows what was really saved and depends on the
    // layout of WELLSETTINGS. The offset is not a multiple of four, hence the memcpy.
    int32_t StoredDeepestXrfDepth() const
    {
        const std::string bytes = temp.ReadBytes("well/test.cfg");
        int32_t depth = 0;
        std::memcpy(&depth, bytes.data() + 4666, sizeof depth);
        return depth;
    }
};

TEST_F(XrfSamples, EachPollSendsTheNextSampleInPlaceOfItsBlock)
{
    // Subtracting 6 from a value gives its index, which does not simply follow the item number:
    // 9096 comes from values[7], 9100 from values[17] and 9107 from values[11].
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000\r\n01401\r\n63526000\r\n"
                               "90906.00\r\n909613.00\r\n910023.00\r\n910124.0\r\n910629.00\r\n"
                               "910717.00\r\n!!\r\n");
    EXPECT_EQ(acq.xrfQueue.next, 1);
    EXPECT_NE(OutgoingBlock().find("\r\n63526020\r\n90906.02\r\n"), std::string::npos);
    EXPECT_EQ(acq.deepestXrfDepthSent, 6020);
    EXPECT_TRUE(acq.xrfQueue.filled);

    EXPECT_NE(OutgoingBlock().find("\r\n63526010\r\n"), std::string::npos);
    EXPECT_FALSE(acq.xrfQueue.filled);
    EXPECT_TRUE(acq.xrfQueue.samples.empty());
    EXPECT_EQ(acq.xrfQueue.next, 0);
    EXPECT_TRUE(acq.xrfQueue.blockText.empty());
    // The depth of the last sample sent is kept when it is deeper than the stored one.
    EXPECT_EQ(acq.deepestXrfDepthSent, 6010);
    EXPECT_EQ(StoredDeepestXrfDepth(), 6010);

    // With the queue empty the ordinary block is back, its lag depth again written with two
    // decimals.
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n01401\r\n!!\r\n");
}

TEST_F(XrfSamples, ADeeperLastSampleIsKeptInTheWellSettings)
{
    // Removes the sample at 6010, so the second call sends 6020 last. That is deeper than the
    // stored 6010 and must reach both the file and the settings in memory.
    acq.xrfQueue.samples.pop_back();
    OutgoingBlock();
    OutgoingBlock();
    EXPECT_EQ(StoredDeepestXrfDepth(), 6020);
    EXPECT_EQ(Value(store.wellSettings.lastImportStartDepth), 6020);
}

TEST_F(XrfSamples, TheChromatographSwitchAddsTheComponentsToTheSample)
{
    store.wellSettings.sendChromatographToEdr = 1;
    link().witsOut[1] = 55.5f;
    EXPECT_NE(OutgoingBlock().find("\r\n121255\r\n12130\r\n"), std::string::npos);
}

TEST_F(XrfSamples, WithTheSwitchOffTheQueueWaits)
{
    store.wellSettings.sendXrfToEdr = 0;
    // The filled queue alone changes nothing: the short block goes out and no sample is used up.
    EXPECT_EQ(OutgoingBlock(), kShortBlock);
    EXPECT_EQ(acq.xrfQueue.next, 0);
}

// Entries 1 to 7 go to items 1310 to 1328 in steps of three, and fractions are cut: 1.017 gives
// 101. The 0.29 is a rounding check, since its float lies just under 0.29: the product rounded to
// float is 29, while cutting the double product would give 28.
TEST_F(WitsFixture, RecordThirteenCarriesTheLaggedComponentsTimesAHundred)
{
    store.wellIdText = "WELL-7";
    acq.lastLaggedGas = {0, 12.5f, 0.29f, 3, 0, 0, 0, 1.017f, 0};
    link().BuildGasRecordBlock();
    EXPECT_TRUE(link().gasRecordReady);
    EXPECT_EQ(link().gasRecordBlock,
              "&&\r\n1301WELL-7\r\n130520240305\r\n1306134527\r\n13085000\r\n"
              "13101250\r\n131329\r\n1316300\r\n13190\r\n13220\r\n13250\r\n1328101\r\n!!\r\n");
}

} // namespace
