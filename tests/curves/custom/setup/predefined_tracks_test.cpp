// The ready-made track types applied to a track entry on their own: what each loads and which
// controls it locks.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/setup/PredefinedTracks.h"
#include "support/PackedValue.h"

namespace {

using namespace predefined_track;

// Applies preset track types to a track entry that already holds other values, then compares the
// entry and the returned Outcome with the expected curves, grid, scales, title and locks.
// UsedEntry supplies that filled starting state, so a field the preset fails to write keeps a
// recognisable old value. A parameterised test covers ordinary presets from a table, and separate
// tests cover labels, the stacked track, the reset to no type, the reserved positions and a few
// special fields. The tests share no state, since each builds its own entries.
constexpr uint32_t kPaletteBlack = 0x01000000;

// An entry someone has filled in by hand: every field that a preset should overwrite is set.
CUSTOMTRACKENTRY UsedEntry()
{
    // Zeroes first, so members not set below, such as stacked and reserved308, start at 0.
    CUSTOMTRACKENTRY entry{};
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
        // Gives ids 200 to 211, which no expected list in these tests contains, so a leftover id
        // cannot pass for a preset's.
        entry.Id[c] = static_cast<uint16_t>(200 + c);
        entry.Min[c] = -5;
        entry.Max[c] = 77;
        entry.dir[c] = 0;
        entry.color[c] = 0x00445566;
        entry.penWidth[c] = 3;
        entry.fillBehind[c] = 1;
        entry.label[c][0] = 'X';
    }
    entry.isLog = 1;
    entry.mudWeight = 1;
    entry.labelVertical = 1;
    entry.OL = 1;
    // Neither 7 blocks nor a width of 9 is expected of any preset tested here.
    entry.blks = 7;
    entry.wd = 9;
    entry.title[0] = 'T';
    return entry;
}

// Returns every slot, unused ones included, so an expected list has to state the trailing zeros
// too.
std::vector<int> Ids(const CUSTOMTRACKENTRY& entry)
{
    std::vector<int> ids;
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c)
        ids.push_back(entry.Id[c]);
    return ids;
}

// Reads the first count slots. Asking for one more than a preset fills shows that the next label
// was emptied.
std::vector<std::string> Labels(const CUSTOMTRACKENTRY& entry, int count)
{
    std::vector<std::string> labels;
    for (int c = 0; c < count; ++c)
        labels.emplace_back(CurveLabel(entry, c));
    return labels;
}

// One row of the preset table. The lock mask is compared whole, so an extra lock fails just as a
// missing one does.
struct PresetCase {
    const char* name;
    int type;
    const char* title;
    int32_t blocks;
    int32_t width;
    uint8_t isLog;
    // Only the leading slots in use; the test pads the list with zeros.
    std::vector<int> ids;
    float min1;   // first curve's scale
    float max1;
    float minLast; // an unused slot's scale: the preset's common one
    float maxLast;
    uint32_t locks;
};

class PresetTable : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PresetTable, LoadsItsCurvesGridAndTitle)
{
    const PresetCase& p = GetParam();
    CUSTOMTRACKENTRY entry = UsedEntry();

    const Outcome outcome = Apply(entry, p.type);

    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(Value(entry.trackType), p.type);
    EXPECT_EQ(TrackTitle(entry), p.title);
    EXPECT_EQ(Value(entry.blks), p.blocks);
    EXPECT_EQ(Value(entry.wd), p.width);
    EXPECT_EQ(Value(entry.isLog), p.isLog);
    std::vector<int> ids = p.ids;
    // For example, {11, 13, 28} becomes those three ids and nine zeros, and an empty list becomes
    // twelve zeros.
    ids.resize(CUSTOMTRACKENTRY::kCurves, 0);
    EXPECT_EQ(Ids(entry), ids);
    EXPECT_FLOAT_EQ(Value(entry.Min[0]), p.min1);
    EXPECT_FLOAT_EQ(Value(entry.Max[0]), p.max1);
    // Slot 11 is the last of the twelve. The longest preset in the table fills slots 0 to 10, so
    // this slot is unused in each case.
    EXPECT_FLOAT_EQ(Value(entry.Min[11]), p.minLast);
    EXPECT_FLOAT_EQ(Value(entry.Max[11]), p.maxLast);
    EXPECT_EQ(outcome.locks, p.locks);
    EXPECT_EQ(Value(entry.mudWeight), 0);
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
        // These three differ from the starting entry (3, 0 and 1), so each value must have been
        // written by the preset in every slot, used or not.
        EXPECT_EQ(Value(entry.penWidth[c]), 2) << c;
        EXPECT_EQ(Value(entry.reserved308[c]), 1) << c;
        EXPECT_EQ(Value(entry.fillBehind[c]), 0) << c;
    }
    // Type 1 leaves plain 0 here, while the other types in the table store kPaletteBlack. Both
    // have zero in the low three bytes, so only the exact value tells them apart.
    EXPECT_EQ(Value(entry.color[11]), p.type == 1 ? 0u : kPaletteBlack);
}

constexpr uint32_t kAllLocks = kLockBlocks | kLockWidth | kLockMaximum | kLockMinimum |
                               kLockLogarithmic | kLockReverse | kLockFillBehind | kLockFillAll |
                               kLockAllowOnHorz;

// Several rows give the first curve a different scale from the unused slots: TotalGas has 0 to
// 1000 for its first curve but 0 to 100 in slot 11. The lambda turns the name field into the test
// name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Types, PresetTable,
    ::testing::Values(
        PresetCase{"Drilling", 1, "DRILLING", 20, 6, 0, {13, 11, 14, 15, 12}, 0, 400, 0, 0, 0},
        PresetCase{"Resistivity", 7, "Resistivity", 30, 5, 1, {39, 41, 42, 43, 44}, 0.2f, 2000,
                   0.2f, 2000, kAllLocks & ~kLockAllowOnHorz},
        PresetCase{"Dxc", 10, " DXC ", 20, 6, 0, {11, 13, 28}, 0, 100, 0, 100,
                   kLockAllowOnHorz},
        PresetCase{"PercentLithology", 11, " PERC LITH ", 10, 8, 0, {}, 0, 100, 0, 100,
                   kLockFillAll | kLockAllowOnHorz},
        PresetCase{"Text", 13, " TEXT ", 20, 10, 0, {69}, 0, 0, 0, 0,
                   kLockMaximum | kLockMinimum | kLockLogarithmic | kLockFillBehind |
                       kLockFillAll},
        PresetCase{"Obm", 28, " C4-C9 OBM ", 40, 5, 1, {107, 108, 109, 110, 111, 112}, 0.01f,
                   1000000, 0.01f, 1000000, kAllLocks},
        PresetCase{"Pixler", 29, " FIT PIXLER ", 30, 4, 1, {113, 114, 115, 116}, 1, 1000, 0, 0,
                   kAllLocks},
        PresetCase{"Atmospherics", 32, " ATMOSPHERICS ", 20, 6, 0, {103, 126, 127, 128}, 0.01f,
                   100000, 0.01f, 5000, kLockFillAll | kLockAllowOnHorz},
        PresetCase{"TotalGas", 33, " FIT TOT, GAS %GAS ", 20, 6, 0, {153, 152}, 0, 1000, 0, 100,
                   kLockBlocks | kLockWidth | kLockMinimum | kLockFillAll | kLockAllowOnHorz},
        PresetCase{"ThcC10", 38, " THC C1-C10 ", 50, 5, 1,
                   {91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101}, 0.01f, 1000000, 0.01f,
                   1000000, kAllLocks}),
    [](const auto& info) { return std::string(info.param.name); });

// The seventh label must come back empty, which shows that the "X" set by UsedEntry is removed
// beyond the six curves.
TEST(PredefinedTracks, ObmLabelsItsSixCurvesInOrder)
{
    CUSTOMTRACKENTRY entry = UsedEntry();
    Apply(entry, 28);

    EXPECT_EQ(Labels(entry, 7), (std::vector<std::string>{"C4 OBM", "C5 OBM", "C6 OBM",
                                                          "C7 OBM", "C8 OBM", "C9 OBM", ""}));
    EXPECT_EQ(Value(entry.color[0]), 0x000000FFu);
    EXPECT_EQ(Value(entry.color[4]), kPaletteBlack);
    EXPECT_EQ(Value(entry.OL), 0);
}

TEST(PredefinedTracks, XrfMineralogyIsAStackedTrackOfSevenPercentages)
{
    CUSTOMTRACKENTRY entry = UsedEntry();
    const Outcome outcome = Apply(entry, kXrfMineralogy);

    EXPECT_EQ(Ids(entry), (std::vector<int>{235, 227, 228, 229, 231, 234, 237, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Value(entry.stacked), 1);
    EXPECT_EQ(Value(entry.blks), 25);
    EXPECT_EQ(Value(entry.wd), 5);
    // All twelve slots are checked, although only seven carry an id.
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
        EXPECT_EQ(Value(entry.Min[c]), 0.0f);
        EXPECT_EQ(Value(entry.Max[c]), 100.0f);
        EXPECT_EQ(Value(entry.dir[c]), 1);
    }
    // Red sits in the lowest byte: 0xEC is 236, 0xB5 is 181 and 0x33 is 51.
    EXPECT_EQ(Value(entry.color[0]), 0x0033B5ECu); // 236,181,51
    EXPECT_EQ(TrackTitle(entry), " XRF MINERALOGY ");
    EXPECT_TRUE(outcome.fillAllChecked);
    // Blocks and width are absent from the mask, so the grid stays editable while the scale is
    // locked.
    EXPECT_EQ(outcome.locks, kLockFillAll | kLockLogarithmic | kLockReverse | kLockFillBehind |
                                 kLockMaximum | kLockMinimum);
}

TEST(PredefinedTracks, NoneAfterAnyPresetLeavesAFreeTrack)
{
    // The range includes the reserved types, which load nothing. For those, kNone has to clear the
    // values of UsedEntry itself.
    for (int before = 1; before < kTypes; ++before) {
        CUSTOMTRACKENTRY entry = UsedEntry();
        Apply(entry, before);
        const Outcome outcome = Apply(entry, kNone);

        EXPECT_TRUE(outcome.loaded);
        EXPECT_EQ(outcome.locks, 0u);
        EXPECT_EQ(Value(entry.trackType), 0) << before;
        EXPECT_EQ(Value(entry.blks), 20) << before;
        EXPECT_EQ(Value(entry.wd), 5) << before;
        EXPECT_EQ(Value(entry.isLog), 0) << before;
        EXPECT_EQ(Value(entry.stacked), 0) << before;
        EXPECT_EQ(Value(entry.labelVertical), 0) << before;
        EXPECT_EQ(TrackTitle(entry), "") << before;
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            EXPECT_EQ(Value(entry.Id[c]), 0) << before;
            EXPECT_EQ(CurveLabel(entry, c), "") << before;
            EXPECT_EQ(Value(entry.Min[c]), 0.0f) << before;
            EXPECT_EQ(Value(entry.Max[c]), 100.0f) << before;
            EXPECT_EQ(Value(entry.dir[c]), 1) << before;
            EXPECT_EQ(Value(entry.color[c]), 0u) << before;
        }
    }
}

TEST(PredefinedTracks, TheReservedPositionsOnlyStoreTheirType)
{
    for (const int type : {4, 18, 19, 20, 21}) {
        CUSTOMTRACKENTRY entry = UsedEntry();
        // Copied before Apply, as the reference for the byte comparison below.
        const CUSTOMTRACKENTRY before = entry;
        const Outcome outcome = Apply(entry, type);

        EXPECT_FALSE(outcome.loaded) << type;
        EXPECT_EQ(outcome.pixlerUnavailable, type == kPixlerReserve) << type;
        EXPECT_EQ(Value(entry.trackType), type);
        // Puts back the one field that may change, so that memcmp covers the rest of the entry.
        entry.trackType = before.trackType;
        EXPECT_EQ(std::memcmp(&entry, &before, sizeof entry), 0) << type;
    }
    EXPECT_EQ(ListEntry(4), "RESERVE");
    // The list text does not tell what Apply does: type 10 loads the DXC preset in the table
    // above, yet its entry reads RESERVE.
    EXPECT_EQ(ListEntry(10), "RESERVE");
    EXPECT_EQ(ListEntry(38), "MS-17 THC, C1-C10");
}

TEST(PredefinedTracks, ShowColumnsHaveVerticalLabelsAndPorosityRunsItsFirstThreeBackwards)
{
    for (const int type : {14, 16, 17}) {
        // Starts from zeros, so the 1 and the 3 expected below can only come from the preset.
        CUSTOMTRACKENTRY entry{};
        Apply(entry, type);
        EXPECT_EQ(Value(entry.labelVertical), 1) << type;
        EXPECT_EQ(Value(entry.blks), 3) << type;
    }
    CUSTOMTRACKENTRY porosity{};
    Apply(porosity, 6);
    EXPECT_EQ(Value(porosity.dir[0]), 0);
    EXPECT_EQ(Value(porosity.dir[2]), 0);
    EXPECT_EQ(Value(porosity.dir[3]), 1);
    EXPECT_FLOAT_EQ(Value(porosity.Min[1]), -0.1f);
    EXPECT_EQ(Value(porosity.Max[3]), 10.0f);
    // Porosity leaves the pictures' actual-size switch alone; pictures clear it.
    porosity.OL = 1;
    // The same entry is used on purpose: OL must survive this call as 1, so that the 0 after type
    // 8 shows that type 8 cleared it.
    Apply(porosity, 6);
    EXPECT_EQ(Value(porosity.OL), 1);
    Apply(porosity, 8);
    EXPECT_EQ(Value(porosity.OL), 0);
}

} // namespace
