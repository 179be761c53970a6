// The custom link end to end on a real socat line, the device played by the test: how each
// role's connection takes a reply off the wire, and a mass spectrometer's reply on its way into
// the per-foot record of the lag depth.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CustomWitsFixture.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "wellfile/records/FITRECORD.h"
#include "wits/custom/CUSTWITS.h"

namespace {

using CustomWitsLine = CustomWitsFixture;

// Mode 0 takes the reply as it came; mode 1 takes the block from its "&" to its first "!".
TEST_F(CustomWitsLine, ThePasonRoleTakesTheWholeReplyThePlainRoleOnlyTheBlock)
{
    const std::string reply = "noise&&\r\n01405.0\r\n!!\r\n";
    struct Case {
        int mode;
        int32_t bytesIn;
    };
    for (const Case c : {Case{0, static_cast<int32_t>(reply.size())},
                         Case{1, static_cast<int32_t>(std::strlen("&&\r\n01405.0\r\n!"))}}) {
        EditSettings([&](CUSTWITSCFG& s) {
            s.connectionMode = c.mode;
            s.replyTimeOut = 1000;
        });
        acq.CmCustomWits();
        ASSERT_NE(acq.customWits, nullptr) << c.mode;
        const std::string block = "&&\r\n01391234.00\r\n!!\r\n";
        ASSERT_EQ(ReadFromLink(block.size()), block) << c.mode;
        Reply(reply);
        EXPECT_EQ(acq.customWits->bytesIn, c.bytesIn) << c.mode;
        acq.CmCustomWits();
        ASSERT_EQ(acq.customWits, nullptr);
        (void)ReadAllFromLink();
    }
}

TEST_F(CustomWitsLine, AMassSpectrometerReplyReachesTheRecordOfTheNextLagDepth)
{
    constexpr int32_t kStart = 1000;
    constexpr int32_t kLag = 1100;
    store.startDepth = kStart;
    store.maxGasDepth = 0;
    store.fitPath = temp.File("well/test.fit");
    std::vector<FITRECORD> records(200);
    temp.WriteBytes("well/test.fit", std::string(reinterpret_cast<const char*>(records.data()),
                                                 records.size() * sizeof(FITRECORD)));
    rig.installation.massSpectrometer = true;
    EditSettings([](CUSTWITSCFG& s) {
        s.massSpecChrom = 1;
        s.replyTimeOut = 1000;
    });
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    ASSERT_TRUE(acq.customWits->massSpectrometer);
    ASSERT_EQ(ReadFromLink(5), "-9999");

    // The driver's count of the exchange holds the "-9999" it wrote: the reply fills it to the
    // longest one taken.
    const std::size_t longest = static_cast<std::size_t>(CUSTWITS::kLongestMassSpecReply) - 5;
    std::string reply = "&&\r\n01401234.5\r\n121277.25\r\n5029310\r\n5043-1\r\n";
    reply += std::string(longest - reply.size() - 1, ' ');
    reply += "!";
    Reply(reply);
    EXPECT_EQ(acq.customWits->bytesIn, static_cast<int32_t>(longest));

    acq.driller->lagDepth = kLag;
    LogTime clock(acq, 30.0f);
    clock.HandOffLaggedGas(kLag);
    const std::string bytes = temp.ReadBytes("well/test.fit");
    const auto valueAt = [&](int32_t offset) {
        float value = 0;
        const std::size_t at =
            static_cast<std::size_t>(kLag - kStart + 1) * sizeof(FITRECORD) + offset;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    EXPECT_EQ(valueAt(358), 1234.5f);
    EXPECT_EQ(valueAt(362), 77.25f);
    EXPECT_EQ(valueAt(68), 310.0f);
    EXPECT_EQ(valueAt(478), 0.0f);
}

} // namespace
