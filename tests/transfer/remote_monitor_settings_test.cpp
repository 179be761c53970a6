// "dvdlcfg.cfg": the remote-monitor settings written and read whole, and the copy folder that
// the start-up takes from them.
#include <cstring>

#include "TransferFixture.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FixedText.h"

namespace {

// Checks that the remote-monitor settings are saved and loaded as one fixed record of 782 bytes,
// and that TransferCopyFolder takes the copy folder from the saved file. Settings builds the
// records to save. IntAt and TextAt read single fields from the file's bytes, which shows a
// shifted field that a save followed by a load would hide. IntAt copies the bytes instead of
// casting a pointer, as offsets such as 518 are not multiples of four.
int32_t IntAt(const std::string& bytes, std::size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The text runs to the first zero byte, so what stands behind it in the field is not seen here;
// the offset must lie within the bytes.
std::string TextAt(const std::string& bytes, std::size_t offset)
{
    return std::string(bytes.c_str() + offset);
}

class RemoteMonitorSettings : public TransferFixture {
protected:
    static REMOTEMONCFG Settings(int32_t copyTo, std::string_view destination)
    {
        REMOTEMONCFG s;
        s.startOnStartup = 1;
        SetFixedText(s.receiveFolder, "R:\\Inbox\\");
        s.copyToDestination = copyTo;
        SetFixedText(s.destinationFolder, destination);
        s.updateInterval = 30;
        s.feetToSend = 200;
        s.sendInDrillingMode = 1;
        return s;
    }
};

TEST_F(RemoteMonitorSettings, RoundTripAsExactly782BytesAtTheirOffsets)
{
    ASSERT_EQ(store.SaveTransferSettings(Settings(1, "E:\\Office\\")), 1);
    const std::string bytes = temp.ReadBytes("data/dvdlcfg.cfg");
    ASSERT_EQ(bytes.size(), 782u);
    EXPECT_EQ(IntAt(bytes, 0), 1);
    EXPECT_EQ(TextAt(bytes, 4), "R:\\Inbox\\");
    EXPECT_EQ(IntAt(bytes, 264), 1);
    EXPECT_EQ(TextAt(bytes, 268), "E:\\Office\\");
    // The destination takes 250 bytes from 268, so the number after it starts at 518 with no
    // padding. Alignment added to the record would move this and the fields behind it.
    EXPECT_EQ(IntAt(bytes, 518), 30);
    EXPECT_EQ(IntAt(bytes, 522), 200);
    EXPECT_EQ(IntAt(bytes, 526), 1);
    // The last number ends at 530, and the remaining 252 bytes up to 782 must be zero, not chance
    // memory.
    EXPECT_EQ(bytes.substr(530), std::string(252, '\0'));

    REMOTEMONCFG read;
    ASSERT_EQ(store.LoadTransferSettings(read), 1);
    EXPECT_EQ(BytesOf(read), bytes);
}

TEST_F(RemoteMonitorSettings, AFileOfAnotherSizeReadsAsAZeroedRecord)
{
    const std::string whole = BytesOf(Settings(1, "E:\\Office\\"));
    // One byte short, one byte long and empty: a file that is off by a single byte must not be
    // read in part.
    for (const std::string& bytes : {whole.substr(0, 781), whole + '\0', std::string()}) {
        temp.WriteBytes("data/dvdlcfg.cfg", bytes);
        // The record starts out filled, so zeros afterwards prove that the failed load cleared it.
        REMOTEMONCFG read = Settings(1, "left over");
        EXPECT_EQ(store.LoadTransferSettings(read), 0) << bytes.size();
        EXPECT_EQ(BytesOf(read), BytesOf(REMOTEMONCFG{})) << bytes.size();
        EXPECT_EQ(transfer.TransferCopyFolder(), "") << bytes.size();
    }
}

TEST_F(RemoteMonitorSettings, TheCopyFolderNeedsTheSwitchAndAChosenDestination)
{
    struct Case {
        int32_t copyTo;
        const char* destination;
        const char* folder;
    };
    // The copy folder needs both conditions. A switch of 0 turns off even a real path, and "Not
    // Selected" counts as no choice with or without the backslash and in either letter case.
    for (const Case& c : {Case{1, "E:\\Office\\", "E:\\Office\\"}, Case{0, "E:\\Office\\", ""},
                          Case{1, "Not Selected\\", ""}, Case{1, "not selected", ""},
                          Case{1, "", ""}}) {
        ASSERT_EQ(store.SaveTransferSettings(Settings(c.copyTo, c.destination)), 1);
        EXPECT_EQ(transfer.TransferCopyFolder(), c.folder)
            << c.copyTo << " " << c.destination;
    }
    // A destination that fills its field has no closing zero and is read to the field's end.
    REMOTEMONCFG full = Settings(1, "");
    // All 250 bytes are set, so a reader that looked for a zero would run on into the update
    // interval behind the field.
    std::memset(full.destinationFolder, 'D', sizeof full.destinationFolder);
    ASSERT_EQ(store.SaveTransferSettings(full), 1);
    EXPECT_EQ(transfer.TransferCopyFolder(), std::string(250, 'D'));
}

TEST_F(RemoteMonitorSettings, AWriteTheDiskRefusesIsReportedAndLeavesTheOldFile)
{
    ASSERT_EQ(store.SaveTransferSettings(Settings(1, "E:\\Office\\")), 1);
    const std::string before = temp.ReadBytes("data/dvdlcfg.cfg");
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("data"), 100, [&] {
        // The settings differ from the saved ones, so a write that got through would show in the
        // file. Result and boxes are joined into one text because the lambda hands back a string.
        std::string text = std::to_string(store.SaveTransferSettings(Settings(0, "F:\\")));
        for (const auto& box : boxes.Boxes())
            text += "|" + box.Headline() + "|" + box.caption;
        return text;
    });
    ASSERT_TRUE(outcome);
    // The leading 0 is the failed save; a second box would add further '|' parts, so this also
    // proves that the user is told once.
    EXPECT_EQ(*outcome, "0|save error|" + temp.File("data/dvdlcfg.cfg"));
    EXPECT_EQ(temp.ReadBytes("data/dvdlcfg.cfg"), before);
}

} // namespace
