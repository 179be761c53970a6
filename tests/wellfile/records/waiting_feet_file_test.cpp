// The file that keeps the drilled feet waiting for the record files: what it keeps comes back
// as it went in, and bytes this program did not write as they are are never taken for feet.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "support/files/DiskOfItsOwn.h"
#include "support/files/Noise.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/Crc32.h"
#include "wellfile/records/WaitingFeetFile.h"

namespace {

// A drilled even foot (both records), an odd one (the extended record) and a lagged gas record.
std::vector<DrilledFootRecords> SomeFeet()
{
    std::vector<DrilledFootRecords> feet(3);
    for (int32_t i = 0; i < 3; ++i) {
        DrilledFootRecords& foot = feet[static_cast<std::size_t>(i)];
        foot.depth = 3001 + i;
        extRecord extended{};
        std::memcpy(&extended, Noise(sizeof extended, static_cast<unsigned>(i)).data(),
                    sizeof extended);
        // The depth is set after the noise, which would overwrite it; an extended record whose
        // depth is not its foot's is refused on reading.
        extended.depth = static_cast<float>(foot.depth);
        if (i < 2)
            foot.extendedRecord = extended;
    }
    RECORD record{};
    std::memcpy(&record, Noise(sizeof record).data(), sizeof record);
    record.depth = 3002;
    feet[1].depthRecord = record;
    record.depth = 2950;
    feet[2].depthRecord = record;
    // The loop gave this foot 3003. It now takes the depth of its lagged record, so the list ends
    // shallower than it began and a reader that sorted by depth would fail the order test.
    feet[2].depth = 2950;
    return feet;
}

// Flattens a foot into one comparable string: decimal depth, raw depth record, a bar, raw extended
// record. An absent record adds nothing, so the first of SomeFeet gives "3001|" and then its
// extended record.
std::string BytesOf(const DrilledFootRecords& foot)
{
    std::string bytes = std::to_string(foot.depth);
    if (foot.depthRecord)
        bytes.append(reinterpret_cast<const char*>(&*foot.depthRecord), sizeof(RECORD));
    bytes += "|";
    if (foot.extendedRecord)
        bytes.append(reinterpret_cast<const char*>(&*foot.extendedRecord), sizeof(extRecord));
    return bytes;
}

// The bytes with their check made again, as a writer that knows the check would leave them.
std::string Resealed(std::string bytes)
{
    // Drops the old check. The string must hold at least its four bytes, or the subtraction wraps
    // around.
    bytes.resize(bytes.size() - 4);
    const uint32_t check = Crc32(std::as_bytes(std::span(bytes.data(), bytes.size())));
    // The check goes in low byte first: 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(check >> (8 * i)));
    return bytes;
}

TEST(WaitingFeetFile, TheFeetComeBackInOrderAsTheyWentIn)
{
    const std::vector<DrilledFootRecords> feet = SomeFeet();
    std::string fault;
    const auto read = ParseWaitingFeet(WaitingFeetBytes(feet), fault);
    ASSERT_TRUE(read) << fault;
    ASSERT_EQ(read->size(), feet.size());
    for (std::size_t i = 0; i < feet.size(); ++i)
        EXPECT_EQ(BytesOf((*read)[i]), BytesOf(feet[i])) << i;
}

TEST(WaitingFeetFile, BytesThisProgramDidNotWriteAsTheyAreAreNoFeet)
{
    const std::string whole = WaitingFeetBytes(SomeFeet());
    // The old check stays in place and no longer fits, so cases about the meaning of a field pass
    // the result through Resealed to get beyond the check.
    const auto changed = [&](std::size_t at, char value) {
        std::string bytes = whole;
        bytes[at] = value;
        return bytes;
    };
    const auto count = [&](uint32_t feet) {
        std::string bytes = whole;
        std::memcpy(bytes.data() + 8, &feet, 4);
        return Resealed(bytes);
    };
    // Eight bytes of mark and four of count precede the first foot. A foot opens with one byte
    // telling which records follow, then four of depth, low byte first. With 3001 (0x0BB9), 0x7F
    // in the third depth byte makes 8326073, and 0x80 in the fourth makes it negative.
    const std::size_t firstFoot = 12;
    std::string longer = whole;
    // The extra byte goes in ahead of the check, because Resealed cuts exactly four bytes off the
    // end and would otherwise leave part of the old check behind.
    longer.insert(longer.size() - 4, "x");
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"noise", Noise(whole.size())},
        {"another mark", changed(7, '2')},
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"a byte changed", changed(100, static_cast<char>(whole[100] ^ 1))},
        {"more feet than a well has", count(static_cast<uint32_t>(kMostWaitingFeet + 1))},
        {"a foot more than it holds", count(4)},
        {"a foot fewer than it holds", count(2)},
        {"a foot that holds nothing", Resealed(changed(firstFoot, 0))},
        {"a foot that holds more", Resealed(changed(firstFoot, 7))},
        {"a depth no well reaches", Resealed(changed(firstFoot + 3, 0x7F))},
        {"a negative depth", Resealed(changed(firstFoot + 4, static_cast<char>(0x80)))},
        {"an extended record off its foot", Resealed(changed(firstFoot + 5 + 2, 0x7A))},
        {"bytes after the feet", Resealed(longer)},
    };
    for (const Case& c : cases) {
        std::string fault;
        EXPECT_FALSE(ParseWaitingFeet(c.bytes, fault)) << c.what;
        EXPECT_FALSE(fault.empty()) << c.what;
    }
}

class KeptFeetFile : public WellFileTest {
protected:
    std::string Path() const { return folder.File("well.feet"); }
};

TEST_F(KeptFeetFile, IsKeptBesideTheWellAndGoesWhenNoFootWaits)
{
    EXPECT_EQ(window.WaitingFeetPath(), Path());
    EXPECT_EQ(window.ReadKeptFeet().found, WellStore::KeptFeet::Found::None);
    ASSERT_TRUE(window.KeepWaitingFeet(SomeFeet()));
    const WellStore::KeptFeet kept = window.ReadKeptFeet();
    EXPECT_EQ(kept.found, WellStore::KeptFeet::Found::Feet);
    EXPECT_EQ(kept.feet.size(), 3u);

    // An empty list removes the file instead of leaving one that holds no feet.
    ASSERT_TRUE(window.KeepWaitingFeet({}));
    EXPECT_FALSE(folder.Exists("well.feet"));
}

TEST_F(KeptFeetFile, AFileThatCannotBeReadOrIsNotWholeIsToldSo)
{
    ASSERT_TRUE(sys::ReplaceFile(Path(), Noise(900)));
    WellStore::KeptFeet kept = window.ReadKeptFeet();
    EXPECT_EQ(kept.found, WellStore::KeptFeet::Found::Damaged);
    EXPECT_EQ(kept.fault, "it is no file of waiting feet");

    // A folder under the file's name exists but cannot be read as a file, even by root, whom
    // permission bits would not stop. That must be told apart from damage.
    ASSERT_TRUE(sys::DeleteFile(Path()));
    ASSERT_TRUE(sys::CreateFolders(Path()));
    kept = window.ReadKeptFeet();
    EXPECT_EQ(kept.found, WellStore::KeptFeet::Found::Unreadable);
    EXPECT_NE(kept.fault.find(Path() + ": Is a directory"), std::string::npos) << kept.fault;
}

TEST_F(KeptFeetFile, AKeepTheDiskRefusesLeavesTheLastOneWhole)
{
    if (!DisksCanBeMounted())
        GTEST_SKIP() << "no file system can be mounted here";
    std::vector<DrilledFootRecords> feet = SomeFeet();
    // The first keep holds one foot and the refused one three, so the bytes compared at the end
    // show which of the two is on the disk.
    ASSERT_TRUE(window.KeepWaitingFeet(std::span(feet).first(1)));
    const std::string before = folder.ReadBytes("well.feet");
    const std::optional<std::string> seen = RunOnDiskWithRoom(folder.Path(), 0, [&] {
        const sys::Result kept = window.KeepWaitingFeet(feet);
        return (kept ? std::string("kept") : kept.error) + "|" + folder.ReadBytes("well.feet");
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, "cannot write " + Path() + ": No space left on device|" + before);
}

} // namespace
