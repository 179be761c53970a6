// The custom WITS connection settings file of the data folder: defaults, short files read in
// part, and no write without an open well.
#include "wits/setup/CUSTWITSCFG.h"

#include <string>

#include "support/acquisition/AcquisitionFoldersFixture.h"

namespace {

// Writes settings files of chosen lengths into a temporary data folder and compares the record
// that is read back byte by byte. A missing or too long file gives the defaults, while a shorter
// one, even an empty one, fills the record from the front and leaves zeros behind. Writing is
// checked the other way round, and needs a well name in the store.
class CustWitsCfgFile : public AcquisitionFoldersFixture {
protected:
    // Bytes that differ from any default.
    static std::string Pattern(std::size_t size)
    {
        std::string bytes(size, '\0');
        // The values run from 0x21 to 0x70 and repeat every 80 bytes. None is zero, so file bytes
        // stand apart from zero fill.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(0x21 + i % 0x50);
        return bytes;
    }
};

void ExpectDefaults(const CUSTWITSCFG& record)
{
    EXPECT_EQ(record.comPort, 1);
    EXPECT_EQ(record.replyTimeOut, 1500);
    EXPECT_EQ(record.sendInterval, 2.0f);
    EXPECT_EQ(record.baudIndex, 1);
    EXPECT_EQ(record.trackDepth, 1);
    EXPECT_EQ(record.sendTotalGas, 1);
    EXPECT_EQ(record.linkOption, 1);
    EXPECT_EQ(record.custHwAttenuator, 1.0f);
    EXPECT_EQ(record.custChromAttenuator, 1.0f);
    // With the named fields cleared in a copy, any other nonzero byte shows up in the comparison.
    CUSTWITSCFG others = record;
    others.comPort = others.replyTimeOut = others.baudIndex = 0;
    others.trackDepth = others.sendTotalGas = others.linkOption = 0;
    others.sendInterval = others.custHwAttenuator = others.custChromAttenuator = 0;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&others), sizeof others),
              std::string(sizeof others, '\0'));
}

TEST_F(CustWitsCfgFile, AMissingOrOverlongFileGivesTheDefaults)
{
    // The case without a file must come first, because the later sizes leave one behind.
    for (const int size : {-1, 184, 200}) { // -1: no file
        if (size >= 0)
            temp.WriteBytes("data/custwits.cfg", Pattern(static_cast<std::size_t>(size)));
        CUSTWITSCFG record;
        EXPECT_EQ(acq.ReadCustWitsCfg(record), 1);
        ExpectDefaults(record);
    }
}

TEST_F(CustWitsCfgFile, AShorterFileFillsItsLeadingBytesAndLeavesTheRestZero)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{100}, sizeof(CUSTWITSCFG)}) {
        temp.WriteBytes("data/custwits.cfg", Pattern(size));
        CUSTWITSCFG record;
        // Defaults go in first, so a zero tail proves that the read cleared them.
        Acquisition::DefaultCustWitsCfg(record);
        EXPECT_EQ(acq.ReadCustWitsCfg(record), 1);
        EXPECT_EQ(BytesOf(record), Pattern(size) + std::string(sizeof record - size, '\0')) << size;
    }
}

TEST_F(CustWitsCfgFile, IsWrittenOnlyWithAWellOpen)
{
    CUSTWITSCFG record;
    Acquisition::DefaultCustWitsCfg(record);
    record.witsTcpPort = 5001;

    store.wellBaseName.clear();
    EXPECT_EQ(acq.WriteCustWitsCfg(record), 0);
    EXPECT_FALSE(temp.Exists("data/custwits.cfg"));

    store.wellBaseName = "test";
    EXPECT_EQ(acq.WriteCustWitsCfg(record), 1);
    EXPECT_EQ(temp.ReadBytes("data/custwits.cfg"), BytesOf(record));
}

} // namespace
