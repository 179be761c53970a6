// The custom track layout file: reads of short, long and switchless files, the bytes a
// read-modify-write keeps, the default layout, a refused write and the bounded texts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "CustomTrackFixture.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FormatText.h"

namespace {

// The block is a 16-byte head, 15 track entries of 1024 bytes, the switches and a 1040-byte tail.
// The tail starts at 15536, and 15536 + 1040 = 16576.
constexpr std::size_t kLayoutBytes = 16576;
// 16 + 15 * 1024 = 15376, just past the last track entry. The 160 bytes from here to the tail at
// 15536 hold the switches, four bytes each.
constexpr std::size_t kSwitchesAt = 15376;

// Copies the bytes out because a string offset need not be aligned for an int32_t. The offset is
// not checked, so four bytes must exist from it on.
int32_t Int32At(const std::string& bytes, std::size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Overwrites four bytes in place and never lengthens the string, so callers size it first.
void PutInt32(std::string& bytes, std::size_t offset, int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The switches the repair turns on.
const std::set<int> kRepaired = {16, 17, 19, 20, 21, 22, 33, 34};

class CustomLayoutFile : public CustomTrackFixture {
protected:
    // Reads the file afresh on each call, so a test sees what is on disk at that moment and not
    // what a block in memory holds.
    std::string FileBytes() const { return temp.ReadBytes(kLayoutFile); }
};

TEST_F(CustomLayoutFile, AnEmptyFileIsReadAsZerosRepairedAndWrittenWhole)
{
    temp.WriteBytes(kLayoutFile, "");
    CUSTOMDATA state(window, window.PageGeometry(), 0);
    CUSTCHARTCFGEX block;
    // A stale byte in the caller's block. It must read 0 afterwards, which shows that the read
    // clears what the file does not supply.
    block.head[0] = 0x55;

    ASSERT_EQ(state.ReadLayout(block), 1);

    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), kLayoutBytes);
    for (int s = 0; s < CUSTCHARTCFGEX::kSwitches; ++s) {
        const int32_t expected = kRepaired.count(s) ? 1 : 0;
        EXPECT_EQ(Int32At(bytes, kSwitchesAt + 4 * static_cast<std::size_t>(s)), expected) << s;
        EXPECT_EQ(Value(block.mudlogTrack[s]), expected) << s;
    }
    // Each repaired switch holds 1, which is a single non-zero byte. With the eight switches
    // already checked above, a count of eight leaves every other byte of the file zero.
    std::size_t nonZero = 0;
    for (const char b : bytes)
        nonZero += b != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, kRepaired.size()) << "nothing but the switches' low bytes";
    EXPECT_EQ(Value(block.head[0]), 0);
}

TEST_F(CustomLayoutFile, AMissingFileReadsAsAZeroBlockAndIsNotMade)
{
    CUSTOMDATA state(window, window.PageGeometry(), 0);
    // Starts from a filled block, so the zeros expected below can only come from the read. Switch
    // 22 staying 0 shows that the repair does not run when there is no file.
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5)});

    EXPECT_EQ(state.ReadLayout(block), 0);

    EXPECT_EQ(Value(block.track[0].blks), 0);
    EXPECT_EQ(Value(block.mudlogTrack[22]), 0);
    EXPECT_FALSE(temp.Exists(kLayoutFile));
}

TEST_F(CustomLayoutFile, ALongerFileIsReadToTheBlockAndCutByTheNextWrite)
{
    // 424 bytes of 0x77 follow the 16576 of the block. The block itself is zero but for its last
    // byte, which must arrive as tail[1039], and one switch.
    std::string bytes(17000, '\x77');
    std::memset(bytes.data(), 0, kLayoutBytes);
    bytes[kLayoutBytes - 1] = '\x5A';
    // Switch 22 is one of those the repair looks for. Were it off, the read would repair and write
    // the file, cutting it before its length is checked.
    PutInt32(bytes, kSwitchesAt + 4 * 22, 1);
    temp.WriteBytes(kLayoutFile, bytes);
    CUSTOMDATA state(window, window.PageGeometry(), 0);
    CUSTCHARTCFGEX block;

    ASSERT_EQ(state.ReadLayout(block), 1);
    EXPECT_EQ(Value(block.tail[1039]), 0x5A);
    EXPECT_EQ(FileBytes().size(), 17000u) << "a read that repairs nothing writes nothing";

    ASSERT_EQ(state.WriteLayout(block), 1);
    EXPECT_EQ(FileBytes(), bytes.substr(0, kLayoutBytes));
}

TEST_F(CustomLayoutFile, ReservedBytesSurviveAReadModifyWrite)
{
    std::string bytes(kLayoutBytes, '\0');
    // Setting the top bit keeps each mark non-zero even after the counter wraps, so a reserved
    // byte that was cleared always shows. Successive marks differ, so shifted bytes show too.
    unsigned char mark = 1;
    const auto fill = [&](std::size_t from, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k)
            bytes[from + k] = static_cast<char>(mark++ | 0x80);
    };
    fill(0, 16);
    // Marks the three reserved ranges inside each entry. The last one ends at 884 + 140 = 1024,
    // the end of the entry.
    for (std::size_t i = 0; i < 15; ++i) {
        const std::size_t entry = 16 + 1024 * i;
        fill(entry + 144, 4);
        fill(entry + 308, 48);
        fill(entry + 884, 140);
    }
    fill(15536, 1040);
    // Keeps the repair from running, so the only change in the file is the one made to the block
    // below.
    PutInt32(bytes, kSwitchesAt + 4 * 20, 1);
    temp.WriteBytes(kLayoutFile, bytes);
    CUSTOMDATA state(window, window.PageGeometry(), 0);
    CUSTCHARTCFGEX block;

    ASSERT_EQ(state.ReadLayout(block), 1);
    block.track[3].trackType = 13;
    ASSERT_EQ(state.WriteLayout(block), 1);

    // The same edit made on the expected bytes: 16 + 1024 * 3 + 688 = 3776 is where entry 3 keeps
    // trackType. Comparing whole files then proves that nothing else moved.
    PutInt32(bytes, 16 + 1024 * 3 + 688, 13);
    EXPECT_EQ(FileBytes(), bytes);
}

// Which layouts the read repairs: those showing none of the switches the repair turns on.
struct RepairCase {
    const char* name;
    // The switches stored as on before the read; the others are stored as 0.
    std::set<int> on;
    bool repaired;
};

class LayoutRepair : public CustomLayoutFile, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(LayoutRepair, TurnsTheStandardSwitchesOnOnlyWhenNoneIsOn)
{
    CUSTCHARTCFGEX written{};
    for (const int s : GetParam().on)
        written.mudlogTrack[s] = 1;
    WriteLayout(written);
    CUSTOMDATA state(window, window.PageGeometry(), 0);
    CUSTCHARTCFGEX block;

    ASSERT_EQ(state.ReadLayout(block), 1);

    const CUSTCHARTCFGEX stored = FileLayout();
    for (int s = 0; s < CUSTCHARTCFGEX::kSwitches; ++s) {
        // A repair adds to what was on and clears nothing. With only 18 on, the result is 18 plus
        // the eight standard switches; with only 20 on, it stays 20 alone. The file must match the
        // block, as the repair is written back.
        const bool on = GetParam().on.count(s) || (GetParam().repaired && kRepaired.count(s));
        EXPECT_EQ(Value(block.mudlogTrack[s]), on ? 1 : 0) << s;
        EXPECT_EQ(Value(stored.mudlogTrack[s]), on ? 1 : 0) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, LayoutRepair,
    ::testing::Values(RepairCase{"AllOff", {}, true}, RepairCase{"NotesOnly", {20}, false},
                      RepairCase{"Switch34Only", {34}, false},
                      RepairCase{"DescriptionsOnly", {18}, true},
                      RepairCase{"SlideAndWob", {23, 27}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The default layout the first layout writes for a well without a layout file.
TEST_F(CustomLayoutFile, TheFirstLayoutWritesTheDefaultDrillingTrack)
{
    struct Curve {
        uint16_t id;
        const char* label;
        float max;
        // The track's width over the curve's maximum. 25 blocks of 5 make 125, so a maximum of 500
        // gives 0.25 and one of 200 gives 0.625.
        float sf;
        gfx::Color color;
    };
    const Curve curves[] = {
        {13, "TOTRPM", 500, 0.25f, gfx::Rgb(255, 0, 0)},
        {11, "WOB", 100, 1.25f, gfx::Rgb(0, 0, 0)},
        {14, "PP", 3000, 125.0f / 3000, gfx::Rgb(0, 0, 255)},
        {15, "SPM", 200, 0.625f, gfx::Rgb(255, 0, 255)},
    };
    // Both are set before the first layout, which places the track from them: left edge 700 + 12 =
    // 712, right edge 712 + 125 = 837.
    window.gasTrackRight = 700;
    window.gasCellWidth = 12;

    const CUSTOMDATA& state = ScreenState();

    ASSERT_EQ(temp.ReadBytes(kLayoutFile).size(), kLayoutBytes);
    const CUSTCHARTCFGEX file = FileLayout();
    const CUSTOMTRACKENTRY& first = file.track[0];
    EXPECT_EQ(Value(first.blks), 25);
    EXPECT_EQ(Value(first.wd), 5);
    EXPECT_EQ(Value(first.xLeft), 712) << "one gas block right of the gas track";
    EXPECT_EQ(Value(first.xRight), 837);
    EXPECT_EQ(TrackTitle(first), " DRILLING ");
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Value(first.Id[c]), curves[c].id);
        EXPECT_EQ(CurveLabel(first, c), curves[c].label);
        EXPECT_EQ(Value(first.Min[c]), 0.0f);
        EXPECT_EQ(Value(first.Max[c]), curves[c].max);
        EXPECT_FLOAT_EQ(Value(first.sf[c]), curves[c].sf);
        EXPECT_EQ(Value(first.color[c]), curves[c].color);
        EXPECT_EQ(Value(first.penWidth[c]), 2);
        EXPECT_EQ(state.screenPen[0][static_cast<std::size_t>(c)],
                  (gfx::Pen{gfx::PenStyle::Solid, 2, curves[c].color}));
    }
    // The eight unused curves of the drilling track have pen width 0, unlike the curves of the
    // empty entries below, which carry a blue pen of width 2.
    for (int c = 4; c < 12; ++c) {
        EXPECT_EQ(Value(first.Id[c]), 0);
        EXPECT_EQ(Value(first.penWidth[c]), 0);
    }
    for (int i = 1; i < 15; ++i) {
        const CUSTOMTRACKENTRY& entry = file.track[i];
        EXPECT_EQ(Value(entry.blks), 0);
        EXPECT_EQ(Value(entry.wd), 0);
        for (int c = 0; c < 12; ++c) {
            EXPECT_EQ(Value(entry.color[c]), gfx::Rgb(0, 0, 255)) << i;
            EXPECT_EQ(Value(entry.penWidth[c]), 2) << i;
            EXPECT_EQ(Value(entry.dir[c]), 1) << i;
        }
    }
    for (int s = 0; s < CUSTCHARTCFGEX::kSwitches; ++s)
        EXPECT_EQ(Value(file.mudlogTrack[s]), 0) << "the next read repairs switch " << s;
    EXPECT_EQ(Value(state.screenTrack[0].xRight), 837);
    EXPECT_EQ(state.tracks[0].left, 712);
}

TEST_F(CustomLayoutFile, TheDefaultTrackStandsAt1000BeforeTheLogIsLaidOut)
{
    // With both at zero the sum of the gas track's edge and one block would be 0; the layout uses
    // 1000 instead.
    window.gasTrackRight = 0;
    window.gasCellWidth = 0;

    (void)ScreenState();

    EXPECT_EQ(Value(FileLayout().track[0].xLeft), 1000);
}

TEST_F(CustomLayoutFile, ARefusedWriteIsShownAndKeepsTheOldFile)
{
    const CUSTCHARTCFGEX before = CustomLayout({CustomTrack(20, 5)});
    WriteLayout(before);
    const std::string bytes = temp.ReadBytes(kLayoutFile);

    // The return value and the first message box are put into one text inside the callback, so "0
    // save error" checks both. An empty outcome fails the test before it is read.
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("well"), 4096, [&] {
        CUSTOMDATA state(window, window.PageGeometry(), 0);
        CUSTCHARTCFGEX changed = before;
        // Makes the block differ from the stored one, so a write that got through would change the
        // bytes compared at the end.
        changed.track[0].blks = 30;
        const int written = state.WriteLayout(changed);
        const auto& shown = boxes.Boxes();
        return FormatText("%d %s", written, shown.empty() ? "" : shown[0].Headline().c_str());
    });

    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, "0 save error");
    EXPECT_EQ(temp.ReadBytes(kLayoutFile), bytes);
}

TEST_F(CustomLayoutFile, TextsStopAtTheirFieldsWithoutAZero)
{
    CUSTOMTRACKENTRY entry = CustomTrack(20, 5, {1});
    // Fills the field to its last byte with no terminator. The next label gets a different letter,
    // so a read past 20 characters would pick up Ms.
    std::memset(entry.label[0], 'L', sizeof entry.label[0]);
    std::memset(entry.label[1], 'M', sizeof entry.label[1]);
    std::memset(entry.title, 'T', sizeof entry.title);
    // Two more letters in place of zeros, so that a title read running on into them would not stop
    // at 48.
    entry.reserved686 = 0x4141;
    WriteLayout(CustomLayout({entry}));

    const CUSTOMDATA& state = ScreenState();

    EXPECT_EQ(CurveLabel(state.screenTrack[0], 0), std::string(20, 'L'));
    EXPECT_EQ(TrackTitle(state.screenTrack[0]), std::string(48, 'T'));
    const auto& shown = state.tracks[0].labels[0];
    EXPECT_EQ(std::string(shown.begin(), shown.end()), std::string(20, 'L'));
}

} // namespace
