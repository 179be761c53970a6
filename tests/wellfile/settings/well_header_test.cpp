// The well header: the old-header conversion, the header summary, the operator flags and the
// time-zone offset.
#include <cstring>
#include <filesystem>

#include "wellfile/StoreFixtures.h"
#include "wellfile/settings/OperatorKeywords.h"

namespace {

// Runs the window's header readers and writers against small files in the well folder and compares
// the members they fill, the bytes left on disk and the boxes shown. Most tests store a record
// with WriteHeader and then call LoadHeaderSummary, LoadWellHeader or both. Where presets or flags
// are checked on the window the summary must come first, because it keeps the operator text that
// the read then matches against the registry keywords. The keyword matching is also tested on its
// own, without a window or a file.
class WellHeaderTest : public DataFolderTest {
protected:
    WellHeaderTest()
    {
        // A well drilled from 0 to 5000, so that the depths are known before any header is read;
        // the depth test replaces the start with 1000.
        window.startDepth = 0;
        window.currentDepth = 5000;
    }

    void WriteHeader(const WELLHEADER& header, std::string_view name = "well.hdr")
    {
        folder.WriteBytes(name, Bytes(header));
    }
    WELLHEADER SavedHeader() const
    {
        return folder.ReadRecords<WELLHEADER>("well.hdr").at(0);
    }
};

TEST_F(WellHeaderTest, OldHeaderIsConvertedAndRewrittenOnFirstRead)
{
    // Every old slot filled to its width with its own letter, so a slot moved to the wrong place
    // or cut short shows.
    OLDWELLHEADER old;
    // The moves below use the letters A to T, so a z in the converted header could only have come
    // from this block, which must not be carried over.
    std::memset(old.reserved0, 'z', sizeof old.reserved0);
    struct Move {
        std::size_t from;
        std::size_t width;
        std::size_t to;
    };
    // Each row is an old offset, a width and the new offset. The third, {640, 30, 160}, takes the
    // letter C: old bytes 640 to 669 must arrive at 160 to 189. Old bytes 1010 to 1019 belong to
    // no row, and new bytes 530 to 539 and 870 to 889 receive nothing.
    const Move moves[] = {{480, 80, 0},     {560, 80, 80},    {640, 30, 160},  {670, 30, 190},
                          {700, 30, 220},   {730, 80, 250},   {810, 80, 330},  {890, 20, 410},
                          {910, 20, 430},   {930, 20, 450},   {950, 20, 470},  {970, 20, 490},
                          {990, 20, 510},   {1020, 30, 540},  {1050, 30, 570}, {1080, 80, 600},
                          {1160, 80, 680},  {1240, 30, 760},  {1270, 80, 790}, {1350, 20, 890}};
    // The slots are filled by offset and not by field name, so the test also holds the layout of
    // the old record to these numbers.
    auto* oldBytes = reinterpret_cast<char*>(&old);
    char letter = 'A';
    for (const Move& m : moves)
        std::memset(oldBytes + m.from, letter++, m.width);
    folder.WriteBytes("well.hdr", Bytes(old));

    WELLHEADER header;
    ASSERT_EQ(window.LoadWellHeader(header), 1);

    // Starting from zeros makes every byte that no move reaches part of the check: the gaps and
    // all from 910 on must come out as 0.
    std::string expected(1966, '\0');
    // The letters start over so that each row gets the same one here as it had in the old record.
    letter = 'A';
    for (const Move& m : moves)
        std::memset(expected.data() + m.to, letter++, m.width);
    EXPECT_EQ(Bytes(header), expected);
    // The conversion must reach the file as well, or the next read would meet the old layout
    // again.
    EXPECT_EQ(folder.ReadBytes("well.hdr"), expected);
    EXPECT_TRUE(window.headerChanged);
}

// A K.B. under its G.L. is the rig's height above the ground and reads as their sum; the header
// file keeps every byte the logger typed.
TEST_F(WellHeaderTest, KbIsReadAsTheHeaderHoldsItAndNeverRewritten)
{
    struct Case {
        const char* groundLevel;
        const char* kellyBushing;
        float elevation;
    };
    // A positive K.B. below the ground level is added to it: 3500 and 25 give 3525, while 3525 is
    // not below 3500 and stands as it is. A 0 is not added, and a text without digits reads as 0.
    // Thousands commas and units are passed over, so "3,500 ft" with "25.5'" gives 3525.5. In the
    // last row the ground level is so large that adding 25 does not change the float.
    const Case cases[] = {
        {"3500", "25", 3525},
        {"3500", "3525", 3525},
        {"3500", "3500", 3500},
        {"3,500 ft", "25.5'", 3525.5f},
        {"3500", "20.257", 3520.257f},
        {"", "25", 25},
        // Below sea level both keep their signs: a K.B. above its ground level is no height.
        {"-40", "-25", -25},
        {"", "-25", -25},
        {"-10", "-25", -25},
        {"3500", "-25", -25},
        // The header dialog refuses a height of 50 ft and more; the opening reads what is there.
        {"3500", "60", 3560},
        {"3500", "0", 0},
        {"", "", 0},
        {"3500", "KB", 0},
        {"99999999999999999999999999", "25", 1e26f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.groundLevel) + " / " + c.kellyBushing);
        WELLHEADER header;
        SetFixedText(header.wellName, "North 7");
        SetFixedText(header.groundLevel, c.groundLevel);
        SetFixedText(header.kellyBushing, c.kellyBushing);
        WriteHeader(header);
        // Taken before the summary runs, so that a rewrite of the file with the computed elevation
        // would show.
        const std::string stored = folder.ReadBytes("well.hdr");

        window.LoadHeaderSummary();
        EXPECT_FLOAT_EQ(window.kbElevation, c.elevation);
        EXPECT_EQ(folder.ReadBytes("well.hdr"), stored);
        EXPECT_EQ(window.captionText, "North 7");
    }
}

TEST_F(WellHeaderTest, HeaderDepthStaysWithinTheWell)
{
    // The usable depths lie inside 1000 to 5000 with a margin at both ends. Depths outside it fall
    // back to the start plus 50, which is 1050.
    window.startDepth = 1000;
    window.currentDepth = 5000;
    struct Case {
        const char* text;
        int32_t depth;
    };
    // 40 lies above the well's start and 1040 is too close to it. 4950 is refused although it is
    // still 50 short of the current depth, and an empty text counts as no depth. Of these, 2500
    // alone is taken as written.
    for (const Case c : {Case{"40", 1050}, Case{"1040", 1050}, Case{"2500 ft", 2500},
                         Case{"4950", 1050}, Case{"", 1050}}) {
        SCOPED_TRACE(c.text);
        WELLHEADER header;
        SetFixedText(header.startDepth, c.text);
        WriteHeader(header);
        window.LoadHeaderSummary();
        EXPECT_EQ(window.headerDepth, c.depth);
    }
}

TEST_F(WellHeaderTest, MissingHeaderShowsNoHeaderFile)
{
    // The elevation and the company text are set beforehand so that a failed read which merely
    // left things alone would be caught: both must be cleared.
    window.kbElevation = 99;
    WELLHEADER header;
    SetFixedText(header.company, "left over");
    EXPECT_EQ(window.LoadWellHeader(header), 0);
    EXPECT_EQ(Bytes(header), std::string(1966, '\0'));

    window.LoadHeaderSummary();
    EXPECT_EQ(window.captionText, "No Header File");
    EXPECT_EQ(window.operatorText, "No Header File");
    EXPECT_EQ(window.kbElevation, 0);
}

TEST_F(WellHeaderTest, PathArgumentNamesTheHeaderInTheWellFolderOrItsOwn)
{
    WELLHEADER header;
    SetFixedText(header.wellName, "other");
    WriteHeader(header, "other.hdr");
    WELLHEADER read;
    // The folder of the path is ignored here and the name is cut at its first dot, so
    // "/elsewhere/other.v2.dvw" leads to other.hdr in the well folder.
    EXPECT_EQ(window.LoadWellHeader(read, "/elsewhere/other.v2.dvw"), 1);
    EXPECT_EQ(FixedText(read.wellName), "other");

    // Folder names with dots are common here; only the file name is cut at its first dot.
    std::filesystem::create_directory(data.File("well.d"));
    // This header lies below the data folder and not in the well folder, so the two calls that
    // follow can tell the two places apart.
    data.WriteBytes("well.d/far.hdr", Bytes(header));
    // With true the header is looked for beside the given path. With false the same path is
    // reduced to its name, and the well folder has no far.hdr.
    EXPECT_EQ(window.LoadWellHeader(read, data.File("well.d/far.dvw"), true), 1);
    EXPECT_EQ(window.LoadWellHeader(read, data.File("well.d/far.dvw"), false), 0);
}

TEST_F(WellHeaderTest, TimeZoneFollowsTheStateText)
{
    struct Case {
        const char* state;
        int offset;
    };
    // The offsets are hours against US Eastern time, and the state is matched in any letter case.
    // An empty state gives -1, the same as Texas.
    const Case cases[] = {
        {"NEW MEXICO", -2}, {"West Virginia", 0}, {"NORTH DAKOTA", -1}, {"Texas", -1},
        {"wyoming", -2},    {"Pennsylvania", 0}, {"ohio", 0},          {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        WELLHEADER header;
        SetFixedText(header.state, c.state);
        WriteHeader(header);
        EXPECT_EQ(window.HeaderTimeZoneOffset(), c.offset);
    }
    // The last header written has an empty state, which alone would give -1, so the 0 comes from
    // the site profile.
    window.siteProfile = 19;
    EXPECT_EQ(window.HeaderTimeZoneOffset(), 0);
    window.siteProfile = 0;
    std::filesystem::remove(folder.File("well.hdr"));
    // Without a header file the result is the same -1 as for an empty state.
    EXPECT_EQ(window.HeaderTimeZoneOffset(), -1);
}

// A header copied read-only (from a disc, another machine) reads and is left writable for the
// saves to come, in either layout; a well without one reads no header and gains no file.
TEST_F(WellHeaderTest, AReadOnlyHeaderReadsAndIsLeftWritable)
{
    WELLHEADER current;
    SetFixedText(current.wellName, "North 7");
    OLDWELLHEADER old;
    // Blanks in every byte make a record of the old size whose fields hold no text, enough to send
    // the read through the conversion.
    std::memset(&old, ' ', sizeof old);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"the header", Bytes(current)}, {"an old header", Bytes(old)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.WriteBytes("well.hdr", c.bytes);
        const std::filesystem::path path = folder.File("well.hdr");
        // The default option of this call replaces the whole mode, so no write permission is left
        // for anyone.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
        WELLHEADER header;
        EXPECT_EQ(window.LoadWellHeader(header), 1);
        EXPECT_NE(std::filesystem::status(path).permissions() & std::filesystem::perms::owner_write,
                  std::filesystem::perms::none);
        // The old header is converted during this read, so the write has to succeed on a file that
        // was read-only when the read began.
        EXPECT_EQ(folder.ReadBytes("well.hdr").size(), sizeof(WELLHEADER));
    }
    std::filesystem::remove(folder.File("well.hdr"));
    WELLHEADER header;
    EXPECT_EQ(window.LoadWellHeader(header), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("well.hdr")));
}

TEST_F(WellHeaderTest, OperatorKeywordsOfTheRegistrySetTheFlags)
{
    // Two values, FLAG 7 and FLAG 7 SECOND, feed the same flag, and the geologist's keyword is
    // compared with another text than the operator's.
    const std::string key(kOperatorKeywordsKey);
    ASSERT_TRUE(Registry().SetString(key, "FLAG 5", "Acme"));
    ASSERT_TRUE(Registry().SetString(key, "FLAG 7", "Borealis"));
    ASSERT_TRUE(Registry().SetString(key, "FLAG 7 SECOND", "Cobalt"));
    ASSERT_TRUE(Registry().SetString(key, "FLAG 1 GEOLOGIST", "Dunmore"));
    ASSERT_TRUE(Registry().SetString(key, "FLAG 11", "Eagle"));
    const OperatorKeywords keywords = OperatorKeywords::Read();

    struct Case {
        const char* operatorText;
        const char* geologist;
        uint16_t profile;
        std::vector<int> flags;
    };
    // Keywords are found inside the text in any letter case. Flag 6 has no keyword here: it joins
    // flag 5 once the operator text also holds MD. The Eagle row expects flag 1 with no geologist
    // given, and is the one row with a profile other than 0.
    const Case cases[] = {
        {"acme energy", "", 0, {5}},
        {"ACME MD Energy", "", 0, {5, 6}},
        {"Cobalt Oil", "", 0, {7}},
        {"Borealis", "j. dunmore", 0, {1, 7}},
        {"Eagle", "", 106, {1, 11}},
        {"Nobody", "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operatorText);
        const OperatorFlags matched =
            MatchOperatorFlags(keywords, c.operatorText, c.geologist, c.profile);
        // Collected in ascending order, so the expected lists must be ascending too. Flags count
        // from 1, and index 0 is not looked at.
        std::vector<int> set;
        for (int flag = 1; flag <= 11; ++flag) {
            if (matched.flags[flag])
                set.push_back(flag);
        }
        EXPECT_EQ(set, c.flags);
        EXPECT_EQ(matched.flag11Twin, matched.flags[11]);
    }
}

// The operator text ends in MD on purpose: without a keyword for flag 5 this must not set flag 6.
TEST_F(WellHeaderTest, WithoutRegistryKeywordsNoOperatorFlagIsSet)
{
    const OperatorFlags matched =
        MatchOperatorFlags(OperatorKeywords::Read(), "ANY OPERATOR MD", "ANYONE", 0);
    for (int flag = 1; flag <= 11; ++flag)
        EXPECT_FALSE(matched.flags[flag]) << flag;
}

TEST_F(WellHeaderTest, Flag6OperatorGetsItsOwnLineAndFillSettings)
{
    ASSERT_TRUE(Registry().SetString(std::string(kOperatorKeywordsKey), "FLAG 5", "Acme"));
    ASSERT_TRUE(Registry().SetString(std::string(kOperatorKeywordsKey), "PRESET B", "acme md"));
    // The two fill files differ in content, so the last check can tell which of them the well ends
    // up with.
    data.WriteBytes("acme.lfg", "operator fills");
    folder.WriteBytes("well.lfg", "well fills");
    WELLHEADER header;
    SetFixedText(header.company, "Acme MD Operating");
    WriteHeader(header);

    window.LoadHeaderSummary();
    EXPECT_EQ(window.operatorText, "Acme MD Operating");
    EXPECT_TRUE(window.operatorFlags[5]);
    EXPECT_TRUE(window.operatorFlags[6]);
    // PRESET B is kept at index 1. Index 0 stays false because no keyword was stored for it.
    EXPECT_TRUE(window.matchedPresets[1]);
    EXPECT_FALSE(window.matchedPresets[0]);
    // The read takes the flags from the operator text the summary kept.
    WELLHEADER again;
    ASSERT_EQ(window.LoadWellHeader(again), 1);
    EXPECT_EQ(folder.ReadBytes("well.lfg"), "operator fills");
}

TEST_F(WellHeaderTest, TheHeaderReadSetsThePrintedHeadersColourPresetsFromTheOperator)
{
    const std::string key(kOperatorKeywordsKey);
    ASSERT_TRUE(Registry().SetString(key, "HEADER COLOURS", "Borealis"));
    ASSERT_TRUE(Registry().SetString(key, "MAGENTA FILL", "Magenta Rock"));
    struct Case {
        const char* company;
        bool headerColours;
        bool magentaFill;
    };
    // One window serves all rows, so each read must also clear what the row before it set:
    // "magenta rock" has to drop the header colours, and "Nobody" the magenta fill.
    for (const Case& c : {Case{"BOREALIS ENERGY", true, false},
                          Case{"Borealis and Magenta Rock", true, true},
                          Case{"magenta rock", false, true}, Case{"Nobody", false, false}}) {
        SCOPED_TRACE(c.company);
        WELLHEADER header;
        SetFixedText(header.company, c.company);
        WriteHeader(header);
        // The read matches the operator text the header summary keeps.
        window.LoadHeaderSummary();
        WELLHEADER read;
        ASSERT_EQ(window.LoadWellHeader(read), 1);
        EXPECT_EQ(window.headerColourPreset, c.headerColours);
        EXPECT_EQ(window.magentaFillPreset, c.magentaFill);
    }
}

TEST_F(WellHeaderTest, TheHeaderReadSetsTheLasMnemonicPresetsFromTheOperator)
{
    const std::string key(kOperatorKeywordsKey);
    ASSERT_TRUE(Registry().SetString(key, "DRILLRATE NAMES", "Granite Peak"));
    ASSERT_TRUE(Registry().SetString(key, "LONG NAMES", "Longhorn"));
    struct Case {
        const char* company;
        bool drillRate;
        bool longNames;
    };
    // The second row must switch the first preset off again as it sets the other, and the last row
    // must leave neither on.
    for (const Case& c : {Case{"GRANITE PEAK OIL", true, false}, Case{"longhorn", false, true},
                          Case{"Nobody", false, false}}) {
        SCOPED_TRACE(c.company);
        WELLHEADER header;
        SetFixedText(header.company, c.company);
        WriteHeader(header);
        window.LoadHeaderSummary();
        WELLHEADER read;
        ASSERT_EQ(window.LoadWellHeader(read), 1);
        EXPECT_EQ(window.drillRateNamesPreset, c.drillRate);
        EXPECT_EQ(window.longNamesPreset, c.longNames);
    }
}

TEST_F(WellHeaderTest, HeaderWritesReportFailure)
{
    window.wellFileOpen = true;
    WELLHEADER header;
    SetFixedText(header.wellName, "North 7");
    EXPECT_EQ(window.SaveWellHeader(header), 1);
    EXPECT_EQ(folder.ReadBytes("well.hdr"), Bytes(header));
    // The second argument is a bare name; the extension is added, giving copy.hdr in the well
    // folder.
    EXPECT_EQ(window.SaveWellHeader(header, "copy"), 1);
    EXPECT_EQ(folder.ReadBytes("copy.hdr"), Bytes(header));

    // A folder that already bears the target's name makes the write fail whatever rights the test
    // runs with.
    std::filesystem::create_directory(folder.File("bad.hdr"));
    EXPECT_EQ(window.SaveWellHeader(header, "bad"), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].text.starts_with("save error\n")) << messages.Boxes()[0].text;
}

TEST_F(WellHeaderTest, CompanyInfoServesProfiles3And7)
{
    // Under this profile well.hdr holds a COMPANYINFO of 1450 bytes instead of a WELLHEADER, and
    // the summary takes its texts from there.
    window.siteProfile = 7;
    window.LoadHeaderSummary();
    EXPECT_EQ(window.captionText, "No Header File");

    COMPANYINFO info;
    SetFixedText(info.company, "Acme");
    SetFixedText(info.wellName, "Pad 4");
    // The number is found behind leading letters and read past its comma, giving 1234.5.
    SetFixedText(info.kellyBushing, "KB 1,234.5 ft");
    ASSERT_EQ(window.SaveCompanyInfo(info), 1);
    EXPECT_EQ(folder.ReadBytes("well.hdr"), Bytes(info));

    window.captionText.clear();
    window.LoadHeaderSummary();
    EXPECT_EQ(window.captionText, "Pad 4");
    EXPECT_EQ(window.operatorText, "Acme");
    EXPECT_FLOAT_EQ(window.kbElevation, 1234.5f);

    COMPANYINFO read;
    EXPECT_EQ(window.LoadCompanyInfo(read, "/x/well.dvw"), 1);
    // This is the size of a WELLHEADER. Such a file must not be taken for company info, and the
    // record filled by the read before it must come back as zeros.
    folder.WriteBytes("well.hdr", Pattern(1966));
    EXPECT_EQ(window.LoadCompanyInfo(read), 0);
    EXPECT_EQ(Bytes(read), std::string(1450, '\0'));
}

} // namespace
