// The well settings record: its file rule, the write, and the curve and offset-well updates.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "wellfile/StoreFixtures.h"
#include "platform/ui/StandardIds.h"
#include "support/PackedValue.h"
#include "support/wells/SettingsInRange.h"
#include "wellfile/settings/SettingsFaults.h"

namespace {

// Sends whole settings records of 5269 bytes through the window's load and save and compares them
// byte for byte, so that a change to a field nobody asked for shows as well. A load first settles
// which folder to read, then checks the file's size and the range of its numbers; a record with a
// number out of range is moved to well-cfg.damaged and noted in dvdata.txt. SettingsPattern
// supplies records that pass those checks, and the tests then spoil or change single fields. The
// offset-well and curve tests use the same file through read, change and write.
class WellSettingsTest : public DataFolderTest {
protected:
    // The text must hold at least one whole record, since the copy takes 5269 bytes without
    // looking at its length.
    static WELLSETTINGS FromBytes(const std::string& bytes)
    {
        WELLSETTINGS settings;
        std::memcpy(&settings, bytes.data(), sizeof settings);
        return settings;
    }

    // A pattern of no control character whose numbers and switches lie in the ranges the program
    // writes: a record every check passes, with hardly a byte at its default.
    static std::string SettingsPattern(std::size_t size, int seed = 0)
    {
        std::string bytes = PlainPattern(size, seed);
        // Too short to hold a record: there are no fields to put in range, and the copy in
        // FromBytes would run past the end.
        if (size < sizeof(WELLSETTINGS))
            return bytes;
        WELLSETTINGS settings = FromBytes(bytes);
        PutSettingsInRange(settings);
        // Only the first 5269 bytes are replaced. A longer pattern keeps its surplus, so a file of
        // 5270 bytes holds a passing record and is refused for its size alone.
        std::memcpy(bytes.data(), &settings, sizeof settings);
        return bytes;
    }
};

TEST_F(WellSettingsTest, OnlyAFileOfExactly5269BytesIsRead)
{
    struct Case {
        std::size_t size;
        int result;
    };
    for (const Case c : {Case{5268, 0}, Case{5270, 0}, Case{0, 0}, Case{5269, 1}}) {
        SCOPED_TRACE(c.size);
        folder.WriteBytes("well.cfg", SettingsPattern(c.size));
        // The record starts with another pattern, so a failed read has to clear it and a good one
        // has to overwrite all of it.
        WELLSETTINGS settings = FromBytes(SettingsPattern(sizeof(WELLSETTINGS), 7));
        EXPECT_EQ(window.LoadWellSettings(settings), c.result);
        const std::string expected = c.result ? SettingsPattern(5269) : std::string(5269, '\0');
        EXPECT_EQ(Bytes(settings), expected);
    }
}

// Numbers and switches out of the ranges the program writes make a record of the right size
// with plain texts no settings record: it is kept aside, journalled, and the read fails.
TEST_F(WellSettingsTest, NumbersOutOfTheirRangesAreDamage)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*damage)(WELLSETTINGS&);
        const char* fault; // "" when the record passes
    };
    // Each row changes one field of a record that otherwise passes, so the fault told must be
    // about that field. Several values are what stray text looks like when read as a number: 'Y'
    // is 89, 0x41414141 is four letters A, or 1094795585, and 1684300900 is four letters d. NaN
    // needs its own row, since it compares as neither below nor above a limit.
    const Case cases[] = {
        {"scale mode 0 of older records", [](WELLSETTINGS& s) { s.scaleMode = 0; }, ""},
        {"scale mode 4", [](WELLSETTINGS& s) { s.scaleMode = 4; }, ""},
        {"scale mode 5", [](WELLSETTINGS& s) { s.scaleMode = 5; },
         "the scale mode holds 5, not 0 to 4"},
        {"scale mode -1", [](WELLSETTINGS& s) { s.scaleMode = -1; },
         "the scale mode holds -1, not 0 to 4"},
        {"huge scale mode", [](WELLSETTINGS& s) { s.scaleMode = 1684300900; },
         "the scale mode holds 1684300900, not 0 to 4"},
        {"no gas system", [](WELLSETTINGS& s) { s.gasSystem = -1; }, ""},
        {"gas system 16", [](WELLSETTINGS& s) { s.gasSystem = 16; },
         "the gas system holds 16, not -1 to 15"},
        {"negative delay", [](WELLSETTINGS& s) { s.depthSwitchDelay = -3; },
         "the depth switch delay holds -3, below 0"},
        {"negative site profile", [](WELLSETTINGS& s) { s.siteProfile = -25; },
         "the site profile holds -25, below 0"},
        {"switch of 2", [](WELLSETTINGS& s) { s.reverseRop = 2; },
         "the switch Reverse ROP holds 2, not 0 or 1"},
        {"switch of letters", [](WELLSETTINGS& s) { s.drillingModeOn = 'Y'; },
         "the switch Drilling Mode holds 89, not 0 or 1"},
        {"no number", [](WELLSETTINGS& s) { s.rateHighlightBelow = std::nanf(""); },
         "High light rates below (x min/ft) holds nan, no measure"},
        {"huge measure", [](WELLSETTINGS& s) { s.resistivityLagFt = -3e9f; },
         "RT Res Lag ( Ft from Bit) holds -3e+09, no measure"},
        {"zero measure", [](WELLSETTINGS& s) { s.gammaSensorOffsetFt = 0; }, ""},
        {"rate line style far below", [](WELLSETTINGS& s) { s.rateLineStyle = -12345; },
         "the rate line style holds -12345, not 0 to 1"},
        {"gas line style far above", [](WELLSETTINGS& s) { s.gasLineStyle = 99999; },
         "the gas line style holds 99999, not 0 to 1"},
        {"Ft Per Hr at 7", [](WELLSETTINGS& s) { s.ratesInFeetPerHour = 7; },
         "the switch Ft Per Hr holds 7, not 0 or 1"},
        {"log gas scale at 55", [](WELLSETTINGS& s) { s.logarithmicGasScales = 55; },
         "the switch Logarithmic Gas Scales holds 55, not 0 or 1"},
        {"negative current depth", [](WELLSETTINGS& s) { s.currentDepth = -2; },
         "the current depth holds -2, not 0 to 100000"},
        {"window of letters", [](WELLSETTINGS& s) { s.windowRect[2] = 0x41414141; },
         "the window's width holds 1094795585, not 0 to 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WELLSETTINGS stored = FromBytes(SettingsPattern(5269));
        c.damage(stored);
        folder.WriteBytes("well.cfg", Bytes(stored));
        // Clears the copy kept by an earlier row, so the one compared below belongs to this row.
        // Removing a file that is not there is no error.
        std::filesystem::remove(folder.File("well-cfg.damaged"));

        WELLSETTINGS read;
        // An empty fault marks a record that must load unchanged, even with a value the program no
        // longer writes, such as scale mode 0.
        if (*c.fault == '\0') {
            EXPECT_EQ(window.LoadWellSettings(read), 1);
            EXPECT_EQ(Bytes(read), Bytes(stored));
            continue;
        }
        EXPECT_EQ(window.LoadWellSettings(read), 0);
        EXPECT_EQ(Bytes(read), Bytes(WELLSETTINGS{}));
        // The damaged file is moved and not copied: its bytes survive under the new name, and
        // well.cfg is gone.
        EXPECT_FALSE(folder.Exists("well.cfg"));
        EXPECT_EQ(folder.ReadBytes("well-cfg.damaged"), Bytes(stored));
        // The journal may still hold lines from earlier rows. The fault texts all differ, so a
        // match belongs to this row.
        EXPECT_NE(data.ReadBytes("dvdata.txt").find(std::string(": ") + c.fault + ", kept as "),
                  std::string::npos)
            << data.ReadBytes("dvdata.txt");
    }
}

// Every number of the one table, at both ends of its range and one past each: the ends open,
// one past is told by its name and the file kept aside. A fresh record and an all-zero one (an
// older version's) pass whole.
TEST_F(WellSettingsTest, EveryStoredNumberIsCheckedAgainstItsRange)
{
    // An empty text means that no fault was found.
    EXPECT_EQ(WellSettingsFault(WELLSETTINGS{}), "");
    EXPECT_EQ(WellSettingsFault(DefaultWellSettings(1, 1)), "");
    EXPECT_EQ(WellSettingsFault(DefaultWellSettings(0, 0)), "");
    // Without this an empty or shortened table would let the loop pass having checked little or
    // nothing.
    ASSERT_GT(WellSettingsNumbers().size(), 100u);
    for (const SettingsNumber& number : WellSettingsNumbers()) {
        SCOPED_TRACE(number.label);
        struct Value {
            double value;
            bool fits;
        };
        std::vector<Value> values;
        if (number.kind == SettingsNumber::Kind::Measure) {
            // Measures share one range of a million either way, ends included, whatever the table
            // gives as low and high.
            values = {{0, true}, {-1e6, true}, {1e6, true}, {2e6, false},
                      {std::numeric_limits<double>::infinity(), false}};
        } else {
            values = {{static_cast<double>(number.low), true},
                      {static_cast<double>(number.high), true}};
            // The widest and narrowest values the field itself can store: one byte for a switch,
            // 32 bits for a whole number.
            const int64_t widest = number.kind == SettingsNumber::Kind::Flag
                                       ? 255
                                       : std::numeric_limits<int32_t>::max();
            const int64_t narrowest = number.kind == SettingsNumber::Kind::Flag
                                          ? 0
                                          : std::numeric_limits<int32_t>::min();
            // A value past the end is tried only if the field can store it. A switch of 0 to 1
            // gets 2 as a bad value but not -1, which in its byte would turn into 255. A range
            // that reaches the largest 32-bit number gets no value above it.
            if (number.low > narrowest)
                values.push_back({static_cast<double>(number.low - 1), false});
            if (number.high < widest)
                values.push_back({static_cast<double>(number.high + 1), false});
        }
        for (const Value& v : values) {
            SCOPED_TRACE(v.value);
            WELLSETTINGS stored = FromBytes(SettingsPattern(5269));
            // The value is put in at the table's offset and in the field's stored type, so a wrong
            // offset in the table would spoil another field and be noticed by its label.
            auto* bytes = reinterpret_cast<unsigned char*>(&stored);
            if (number.kind == SettingsNumber::Kind::Measure) {
                const auto value = static_cast<float>(v.value);
                std::memcpy(bytes + number.offset, &value, sizeof value);
            } else if (number.kind == SettingsNumber::Kind::Flag) {
                bytes[number.offset] = static_cast<unsigned char>(v.value);
            } else {
                const auto value = static_cast<int32_t>(v.value);
                std::memcpy(bytes + number.offset, &value, sizeof value);
            }
            folder.WriteBytes("well.cfg", Bytes(stored));
            std::filesystem::remove(folder.File("well-cfg.damaged"));

            WELLSETTINGS read;
            EXPECT_EQ(window.LoadWellSettings(read), v.fits ? 1 : 0);
            EXPECT_EQ(folder.Exists("well.cfg"), v.fits);
            if (v.fits)
                continue;
            EXPECT_EQ(folder.ReadBytes("well-cfg.damaged"), Bytes(stored));
            // Asked directly and not through the journal: the text must name the number by the
            // label it has in the table.
            const std::string fault = WellSettingsFault(stored);
            EXPECT_NE(fault.find(number.label), std::string::npos) << fault;
        }
    }
}

TEST_F(WellSettingsTest, ReadModifyWriteKeepsEveryByteNotChanged)
{
    const std::string original = SettingsPattern(5269, 3);
    folder.WriteBytes("well.cfg", original);
    WELLSETTINGS settings;
    ASSERT_EQ(window.LoadWellSettings(settings), 1);
    settings.liveUpdateIntervalFt = 8;
    SetFixedText(settings.curveFileName, "gamma.dvc");
    ASSERT_EQ(window.SaveWellSettings(settings), 1);

    std::string expected = original;
    // The expected bytes are built from offsets and not from field names, which also pins where
    // the two fields lie: the interval in four bytes at 4610, the curve file name in 260 bytes at
    // 129.
    const int32_t interval = 8;
    std::memcpy(expected.data() + 4610, &interval, 4);
    // The name is shorter than its field, so the rest of the 260 bytes must become zeros and not
    // keep the end of the old text.
    std::memset(expected.data() + 129, 0, 260);
    std::memcpy(expected.data() + 129, "gamma.dvc", 9);
    EXPECT_EQ(folder.ReadBytes("well.cfg"), expected);
}

TEST_F(WellSettingsTest, OfficeDefaultIsReadOutsideDrillingWhileWritesStayWithTheWell)
{
    // Different seeds for the two files, so each comparison shows which one was read.
    folder.WriteBytes("well.cfg", SettingsPattern(5269, 1));
    data.WriteBytes("default.cfg", SettingsPattern(5269, 2));

    WELLSETTINGS settings;
    ASSERT_EQ(window.LoadWellSettings(settings), 1);
    EXPECT_EQ(Bytes(settings), SettingsPattern(5269, 2));
    // Naming another well makes no difference here: outside drilling the office default is still
    // the file that is read.
    ASSERT_EQ(window.LoadWellSettings(settings, "other"), 1);
    EXPECT_EQ(Bytes(settings), SettingsPattern(5269, 2));

    settings.scaleMode = 3;
    // The record came from default.cfg, yet the save goes to the well's own file and leaves the
    // default as it was.
    ASSERT_EQ(window.SaveWellSettings(settings), 1);
    EXPECT_EQ(folder.ReadBytes("well.cfg"), Bytes(settings));
    EXPECT_EQ(data.ReadBytes("default.cfg"), SettingsPattern(5269, 2));

    // While drilling, the default is passed over and the well's own file is read, with the scale
    // mode 3 saved just before.
    window.drillingMode = true;
    ASSERT_EQ(window.LoadWellSettings(settings), 1);
    EXPECT_EQ(Value(settings.scaleMode), 3);
    EXPECT_EQ(Bytes(settings), folder.ReadBytes("well.cfg"));
}

TEST_F(WellSettingsTest, NoOpenWellWritesNothing)
{
    window.wellBaseName.clear();
    EXPECT_EQ(window.SaveWellSettings(WELLSETTINGS{}), 0);
    // With an empty base name the path would end in a file called just ".cfg", so that name is
    // checked too.
    EXPECT_FALSE(folder.Exists(".cfg"));
    EXPECT_FALSE(folder.Exists("well.cfg"));
}

TEST_F(WellSettingsTest, AFailedWriteIsReportedAndJournaled)
{
    window.wellFileOpen = true;
    // A folder where the file should be: the replace cannot rename over it.
    std::filesystem::create_directory(folder.File("well.cfg"));

    EXPECT_EQ(window.SaveWellSettings(WELLSETTINGS{}), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].text.starts_with("save error\n")) << messages.Boxes()[0].text;
    // The caption tells which file failed. The journal line begins with the same words, followed
    // by a blank where the box has a line break.
    EXPECT_EQ(messages.Boxes()[0].caption, folder.File("well.cfg"));
    EXPECT_TRUE(data.ReadBytes("dvdata.txt").starts_with("save error "));
}

TEST_F(WellSettingsTest, SharedLiveWellKeepsItsSettingsInTheDataFolder)
{
    window.officeInstallation = true;
    window.sharedLiveWellView = true;
    folder.WriteBytes("well.cfg", SettingsPattern(5269, 1));

    WELLSETTINGS settings;
    settings.scaleMode = 2;
    // The well folder already holds a settings file, and the save must still pass it by and write
    // to the data folder.
    ASSERT_EQ(window.SaveWellSettings(settings), 1);
    EXPECT_EQ(data.ReadBytes("well.cfg"), Bytes(settings));
    EXPECT_EQ(folder.ReadBytes("well.cfg"), SettingsPattern(5269, 1));
    // Index 1 stands for the settings file. The same mark must also be found in the stored shared
    // state, not just in the window.
    EXPECT_EQ(window.filesInDataFolder[1], 1);
    SHAREDWELLSTATE state;
    ASSERT_EQ(window.LoadSharedWellState(state), 1);
    EXPECT_EQ(state.settingsInDataFolder, 1);

    WELLSETTINGS read;
    ASSERT_EQ(window.LoadWellSettings(read), 1);
    EXPECT_EQ(read.scaleMode, 2);
}

// Every combination of live-well sharing, office installation and the data-folder mark: the
// write lands in the one file the next read of the well's own settings takes.
TEST_F(WellSettingsTest, WriteAndReadAgreeOnTheFolderInEveryCombination)
{
    // The three low bits of the counter are the three switches: 5, for example, is a shared view,
    // no office installation, and the mark already set.
    for (int combination = 0; combination < 8; ++combination) {
        const bool shared = (combination & 1) != 0;
        const bool office = (combination & 2) != 0;
        const bool markedBefore = (combination & 4) != 0;
        SCOPED_TRACE(testing::Message() << "shared " << shared << " office " << office
                                        << " marked " << markedBefore);
        window.sharedLiveWellView = shared;
        window.officeInstallation = office;
        // Set anew in every round, because a save may have changed the mark in the round before.
        window.filesInDataFolder[1] = markedBefore ? 1 : 0;
        folder.WriteBytes("well.cfg", SettingsPattern(5269, 1));
        data.WriteBytes("well.cfg", SettingsPattern(5269, 2));

        // Seeds 10 to 17 for the saved records and 1 and 2 for the files already there keep all of
        // them apart.
        WELLSETTINGS settings = FromBytes(SettingsPattern(5269, combination + 10));
        ASSERT_EQ(window.SaveWellSettings(settings), 1);
        // Sharing alone decides the folder; the office switch and the earlier mark must make no
        // difference to where the write lands.
        const std::string written = shared ? data.ReadBytes("well.cfg") : folder.ReadBytes("well.cfg");
        const std::string untouched = shared ? folder.ReadBytes("well.cfg") : data.ReadBytes("well.cfg");
        EXPECT_EQ(written, Bytes(settings));
        EXPECT_EQ(untouched, SettingsPattern(5269, shared ? 1 : 2));
        EXPECT_EQ(window.OwnWellSettingsPath(), (shared ? data : folder).File("well.cfg"));

        WELLSETTINGS read;
        ASSERT_EQ(window.LoadWellSettings(read), 1);
        EXPECT_EQ(Bytes(read), Bytes(settings));
    }
}

class OffsetWellTest : public WellSettingsTest {
protected:
    // Fills the slots from the first on, with shifts of 100, 101 and so on and every slot active,
    // so a test can see which fields of which slot were changed. The record has six slots, so at
    // most six paths may be given.
    void WriteSlots(std::initializer_list<const char*> paths)
    {
        WELLSETTINGS settings;
        int i = 0;
        for (const char* path : paths) {
            SetFixedText(settings.offsetWells[i].path, path);
            settings.offsetWells[i].depthShift = 100 + i;
            settings.offsetWells[i].active = 1;
            ++i;
        }
        folder.WriteRecords<WELLSETTINGS>("well.cfg", std::span(&settings, 1));
    }
    // Reads the file directly and not through the window, so the checks see what was stored
    // whatever the load's rules are.
    WELLSETTINGS Saved() const { return folder.ReadRecords<WELLSETTINGS>("well.cfg").at(0); }
};

TEST_F(OffsetWellTest, AKnownWellReactivatesItsSlot)
{
    WriteSlots({"/w/a.dvw", "/w/b.dvw", "/w/c.dvw", "/w/Offset.dvw"});
    // Differs from the fourth slot in letter case only. The path must match all the same, and the
    // slot keeps the spelling it had.
    window.offsetWellPath = "/W/OFFSET.DVW";
    window.offsetWellShift = -14;
    EXPECT_EQ(window.RememberOffsetWell(), 1);

    const WELLSETTINGS saved = Saved();
    // One offset well is active at a time: the found slot stays on and the rest are switched off,
    // though their paths and shifts remain for a later return.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Value(saved.offsetWells[i].active), i == 3 ? 1 : 0) << i;
    EXPECT_EQ(Value(saved.offsetWells[3].depthShift), -14);
    EXPECT_EQ(FixedText(saved.offsetWells[3].path), "/w/Offset.dvw");
    EXPECT_EQ(Value(saved.offsetWells[0].depthShift), 100);
}

TEST_F(OffsetWellTest, ANewWellTakesTheFirstEmptySlot)
{
    WriteSlots({"/w/a.dvw", "/w/b.dvw", "/w/c.dvw"});
    window.offsetWellPath = "/w/new.dvw";
    window.offsetWellShift = 22;
    EXPECT_EQ(window.RememberOffsetWell(), 1);

    const WELLSETTINGS saved = Saved();
    // Three slots are taken, so index 3 is the first with an empty path. It gets the path, the
    // shift and the active mark, while the marks of the others are cleared.
    EXPECT_EQ(FixedText(saved.offsetWells[3].path), "/w/new.dvw");
    EXPECT_EQ(Value(saved.offsetWells[3].depthShift), 22);
    EXPECT_EQ(Value(saved.offsetWells[3].active), 1);
    EXPECT_EQ(Value(saved.offsetWells[2].active), 0);
}

TEST_F(OffsetWellTest, WithAllSlotsTakenOnlyTheActiveFieldsAreCleared)
{
    // All six slots are taken, so the new well is not stored: no slot is given up for it, and no
    // offset well is left active.
    WriteSlots({"/w/a", "/w/b", "/w/c", "/w/d", "/w/e", "/w/f"});
    window.offsetWellPath = "/w/new.dvw";
    window.RememberOffsetWell();

    const WELLSETTINGS saved = Saved();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Value(saved.offsetWells[i].active), 0);
        EXPECT_EQ(Value(saved.offsetWells[i].depthShift), 100 + i);
    }
}

TEST_F(WellSettingsTest, CurveOptionBelongsToTheNamedCurveFile)
{
    folder.WriteRecords<WELLSETTINGS>("well.cfg", std::vector<WELLSETTINGS>(1));
    window.curveOption = 12;
    // No curves are loaded yet, so neither the name nor the option is stored, and loading the
    // option reports 0.
    EXPECT_EQ(window.SetCurveFileName("Gamma.dvc"), 0);
    EXPECT_EQ(FixedText(folder.ReadRecords<WELLSETTINGS>("well.cfg").at(0).curveFileName), "");
    EXPECT_EQ(window.LoadCurveOption("Gamma.dvc"), 0);

    window.curvesLoaded = true;
    // The result is 0 again even though this call does store both fields, so the record has to be
    // looked at to tell the two apart.
    EXPECT_EQ(window.SetCurveFileName("Gamma.dvc"), 0);
    const WELLSETTINGS saved = folder.ReadRecords<WELLSETTINGS>("well.cfg").at(0);
    EXPECT_EQ(FixedText(saved.curveFileName), "Gamma.dvc");
    EXPECT_EQ(Value(saved.curveOption), 12);

    // Set back so that the 12 can only come from the file. The option is handed out only for the
    // curve file named in the record, in any letter case, yet the result is 1 either way.
    window.curveOption = 0;
    EXPECT_EQ(window.LoadCurveOption("other.dvc"), 1);
    EXPECT_EQ(window.curveOption, 0);
    EXPECT_EQ(window.LoadCurveOption("GAMMA.DVC"), 1);
    EXPECT_EQ(window.curveOption, 12);

    // A file of 100 bytes is no settings record. The call still returns 1, but the option drops
    // from 12 to 0 and does not keep the last curve's value.
    folder.WriteBytes("well.cfg", Pattern(100));
    EXPECT_EQ(window.LoadCurveOption("GAMMA.DVC"), 1);
    EXPECT_EQ(window.curveOption, 0);
}

TEST(WellSettingsDefaults, AFreshRecordCarriesTheDefaultsAtTheirOffsets)
{
    const WELLSETTINGS settings = DefaultWellSettings(1, 2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&settings);
    // Copied out byte by byte because many of these fields, such as the one at 70, do not lie on a
    // four-byte boundary.
    auto i32 = [&](std::size_t offset) {
        int32_t value;
        std::memcpy(&value, bytes + offset, 4);
        return value;
    };
    struct Case {
        std::size_t offset;
        int32_t value;
    };
    // Pairs of a byte offset and the number expected there. At 4610, for example, lies the live
    // update interval, which starts at 2 ft.
    const Case words[] = {{0, 1},       {4, 1},       {8, 2},      {36, 6},     {70, 20},
                          {78, 1},      {3346, 1},    {3382, 4},   {3390, 1},   {3655, 2},
                          {3927, -1},   {3939, 1},    {3947, 1},   {4552, 50},  {4556, 1},
                          {4610, 2},    {4677, 1},    {5023, 100}, {12, 0},     {3374, 0}};
    for (const Case& c : words)
        EXPECT_EQ(i32(c.offset), c.value) << c.offset;
    // These switches take a single byte each, so they are compared as bytes and not as four-byte
    // numbers.
    for (std::size_t flag : {60u, 3976u, 4515u, 4517u, 4568u, 4609u, 4670u})
        EXPECT_EQ(bytes[flag], 1) << flag;
    // Read as C strings, so the check also needs a zero byte after each text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 3645)), "C:\\");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 4718)), "100BL");
}

} // namespace
