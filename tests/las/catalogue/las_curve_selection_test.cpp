// The curve selection file "lasCFG.cfg": read whole when it fits the record, refused with a
// "size error" box when longer, written whole and only for an open well.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "las/catalogue/LASCFG.h"
#include "las/catalogue/LasSelectionFile.h"
#include "support/store/DataFolderFixture.h"
#include "support/store/StoreUnderTest.h"

namespace {

// The selection file of a well store alone, its data folder a temporary folder of its own.
class LasCurveSelection : public DataFolderFixture<StoreUnderTest> {
protected:
    // A record of the given value in every switch.
    static LASCFG Filled(int32_t value)
    {
        LASCFG record;
        record.on.fill(value);
        return record;
    }
};

TEST_F(LasCurveSelection, AFileOfTheRecordsSizeIsReadWhole)
{
    LASCFG stored = Filled(0);
    stored.on[0] = 1;
    stored.on[89] = 7;
    stored.on[las_switch::kAutoLithology] = 1;
    data.WriteBytes("lasCFG.cfg", Bytes(stored));

    LASCFG read = Filled(5);
    EXPECT_EQ(ReadLasCfg(window, read), 1);
    EXPECT_EQ(Bytes(read), Bytes(stored));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(LasCurveSelection, ALongerFileIsRefusedWithItsPathAndNotRead)
{
    data.WriteBytes("lasCFG.cfg", std::string(681, '\x01'));

    LASCFG read = Filled(5);
    EXPECT_EQ(ReadLasCfg(window, read), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, data.File("lasCFG.cfg"));
    EXPECT_EQ(messages.Boxes()[0].caption, "size error");
    // Switch 0 is cleared before the file is looked at; nothing else of it came in.
    EXPECT_EQ(read.on[0], 0);
    EXPECT_EQ(read.on[1], 5);
    EXPECT_EQ(read.on[169], 5);
}

TEST_F(LasCurveSelection, AShortFileFillsOnlyItsOwnLength)
{
    const int32_t depthOn = 1;
    std::string bytes(sizeof depthOn, '\0');
    std::memcpy(bytes.data(), &depthOn, sizeof depthOn);
    data.WriteBytes("lasCFG.cfg", bytes);

    LASCFG read = Filled(5);
    EXPECT_EQ(ReadLasCfg(window, read), 1);
    EXPECT_EQ(read.on[0], 1);
    EXPECT_EQ(read.on[1], 5);
    EXPECT_EQ(read.on[169], 5);
}

TEST_F(LasCurveSelection, AMissingFileIsNotReadAndShowsNothing)
{
    LASCFG read = Filled(5);
    EXPECT_EQ(ReadLasCfg(window, read), 0);
    EXPECT_EQ(read.on[0], 0);
    EXPECT_EQ(read.on[1], 5);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(LasCurveSelection, TheRecordIsWrittenAsItsExactBytesOverALongerFile)
{
    data.WriteBytes("lasCFG.cfg", std::string(900, 'x'));
    LASCFG record = Filled(0);
    record.on[0] = 1;
    record.on[46] = 1;
    record.on[las_switch::kMassSpecItems] = 1;

    EXPECT_EQ(WriteLasCfg(window, record), 1);
    const std::string written = data.ReadBytes("lasCFG.cfg");
    ASSERT_EQ(written.size(), 680u);
    EXPECT_EQ(written, Bytes(record));
    // Little-endian 32-bit switches: switch 46 is bytes 184 to 187.
    EXPECT_EQ(written.substr(184, 4), std::string("\x01\0\0\0", 4));
}

TEST_F(LasCurveSelection, NoOpenWellWritesNothing)
{
    window.wellBaseName.clear();
    EXPECT_EQ(WriteLasCfg(window, Filled(1)), 0);
    EXPECT_FALSE(data.Exists("lasCFG.cfg"));
}

} // namespace
