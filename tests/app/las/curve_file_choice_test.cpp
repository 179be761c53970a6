// The offset well and curve file choices, and the KB elevations of an opened well.
#include "support/PackedValue.h"
#include "app/las/ElogCommandFixture.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// Writes headers, curve files and record files into a temporary folder, runs the window's choice
// commands on them, and compares the window's fields with what was stored. The answer of the file
// dialog is queued before the command runs, since the command asks for it at once. Stale values
// such as a shift of 9 or an option of 3 are planted first, so that a reset, or the lack of one,
// can be seen. Settings are loaded again after a command, so those checks read what was saved and
// not what the test still holds.
TEST_F(ElogCommandTest, AnOpenedWellBelowSeaLevelKeepsTheSignsOfItsElevations)
{
    WELLHEADER header{};
    // The header keeps elevations as text, so the number must be read with its sign and without
    // the unit behind it.
    SetFixedText(header.kellyBushing, "-25 ft");
    SetFixedText(header.offsetElogKb, "-31.5");
    temp_.WriteRecords<WELLHEADER>("program/w.hdr", std::span<const WELLHEADER>(&header, 1));
    Open();
    EXPECT_FLOAT_EQ(window->kbElevation, -25.0f);
    EXPECT_FLOAT_EQ(window->offsetElogKb, -31.5f);
    // Reads the elevation by the path of the record file, apart from the value the window took
    // when it opened the well.
    EXPECT_FLOAT_EQ(window->las.ReadKbElevation(DataFile("w.dvw")), -25.0f);
}

// Which curve file is chosen, under which profile, and whether it then counts as the well's
// own, which clears all six stored curve shifts.
struct CurveChoiceCase {
    // Becomes the last part of the test's name through the generator below, so it has to be unique
    // and made of letters and digits only.
    const char* name;
    const char* file;
    uint16_t profile;
    bool own;
};

class CurveFileChoice : public ElogCommandTest,
                        public ::testing::WithParamInterface<CurveChoiceCase> {};

TEST_P(CurveFileChoice, LoadsTheFileAndClearsTheShiftsOnlyOfTheWellsOwn)
{
    const CurveChoiceCase& c = GetParam();
    WriteCurveFile(DataFile(c.file), 7);
    Open();
    // Set after the well is open, so it is the choice of the file that meets this profile.
    window->siteProfile = c.profile;
    WELLSETTINGS settings;
    ASSERT_EQ(window->LoadWellSettings(settings), 1);
    // Shifts of 6 and 8 are stored before the command: a clear shows as 0, and a file that is not
    // the well's own must leave them as they are.
    for (CURVEFILEENTRY& entry : settings.furtherCurveFiles)
        entry.depthShift = 6;
    settings.sixthCurveFileShift = 8;
    ASSERT_EQ(window->SaveWellSettings(settings), 1);
    window->curveOption = 3;

    fileDialogs_.AnswerFile(DataFile(c.file));
    window->las.CmChooseCurveFile();

    // Stops the test here if no dialog was asked for, before the first request is indexed.
    ASSERT_EQ(fileDialogs_.FileRequests().size(), 1u);
    EXPECT_EQ(fileDialogs_.FileRequests()[0].filter, "Drevano Curve Files (*.dvc)|*.dvc|");
    EXPECT_EQ(window->curvePath, DataFile(c.file));
    EXPECT_EQ(window->curveOption, 0);
    ASSERT_TRUE(window->curves);
    EXPECT_EQ(GammaShownAt(600), 7.0f);
    EXPECT_EQ(window->ownCurves, c.own);
    ASSERT_EQ(window->LoadWellSettings(settings), 1);
    // The settings hold the bare file name, while the window's curvePath holds the full path.
    EXPECT_EQ(FixedText(settings.curveFileName), c.file);
    EXPECT_EQ(settings.curveOption, 0);
    EXPECT_EQ(settings.furtherCurveFiles[3].depthShift, c.own ? 0 : 6);
    EXPECT_EQ(Value(settings.sixthCurveFileShift), c.own ? 0 : 8);
}

INSTANTIATE_TEST_SUITE_P(CurveFiles, CurveFileChoice,
                         ::testing::Values(CurveChoiceCase{"WellsOwn", "w.dvc", 0, true},
                                           CurveChoiceCase{"AnotherWells", "x.dvc", 0, false},
                                           CurveChoiceCase{"OwnUnderProfile131", "w.dvc", 131,
                                                           false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ElogCommandTest, ChoosingAnOffsetWellStoresItAndLoadsItsRecords)
{
    Open();
    const std::string offset = MakeWell("off", 500, 900);
    WELLHEADER header{};
    // Both the thousands comma and the unit have to be passed over: "1,234.5 ft" reads as 1234.5.
    SetFixedText(header.kellyBushing, "1,234.5 ft");
    temp_.WriteRecords<WELLHEADER>("wells/off.hdr", std::span<const WELLHEADER>(&header, 1));
    window->offsetWellShift = 9;
    fileDialogs_.AnswerFile(offset);
    window->las.ChooseOffsetWell();

    ASSERT_EQ(fileDialogs_.FileRequests().size(), 1u);
    EXPECT_EQ(fileDialogs_.FileRequests()[0].filter, "Drevano Files (*.DVW)|*.dvw|");
    EXPECT_EQ(window->offsetWellPath, offset);
    EXPECT_EQ(window->offsetWellShift, 0);
    EXPECT_EQ(window->offsetWellStartDepth, 500);
    EXPECT_EQ(window->offsetWellEndDepth, 900);
    EXPECT_FLOAT_EQ(window->offsetWellKb, 1234.5f);
    // Records lie 2 ft apart, both ends included: (900 - 500) / 2 + 1 = 201, which puts 900 ft at
    // index 200.
    EXPECT_EQ(window->offsetWellRecordCount, 201);
    ASSERT_GT(window->offsetWellAllRecords.size(), 200u);
    EXPECT_EQ(window->offsetWellAllRecords[200].depth, 900);
    WELLSETTINGS settings;
    ASSERT_EQ(window->LoadWellSettings(settings), 1);
    // Unlike the curve file, the offset well is stored with its full path, in the first slot.
    EXPECT_EQ(FixedText(settings.offsetWells[0].path), offset);
    EXPECT_EQ(Value(settings.offsetWells[0].active), 1);
    EXPECT_EQ(Value(settings.offsetWells[0].depthShift), 0);
    // The opened well's own header summary is left as it was.
    EXPECT_FLOAT_EQ(window->kbElevation, 0.0f);
}

TEST_F(ElogCommandTest, ACancelledOffsetWellChoiceChangesNothing)
{
    Open();
    // No answer is queued for the file dialog, which stands for the cancel. The 9 would turn to 0
    // if the command went on.
    window->offsetWellShift = 9;
    window->las.ChooseOffsetWell();
    EXPECT_EQ(window->offsetWellShift, 9);
    EXPECT_TRUE(window->offsetWellPath.empty());
}

// A file that is no well's record file is refused by what it holds, whatever its name and
// whatever one field of it reads: Offset ROP stays off, nothing is stored, and the user learns
// which file and why.
TEST_F(ElogCommandTest, OffsetRopRefusesAFileThatIsNoWellAndSaysWhy)
{
    // A text whose bytes 12 to 15 ("00 1") read as a record size below 1.
    std::string text = "Depth ROP\n1000 12.5\n";
    // Filled past 500 bytes so that the cut at 500 is a full one, and so that the text taken twice
    // covers 832 bytes, which is two records of 416.
    for (int32_t depth = 1001; text.size() < 500; ++depth)
        text += std::to_string(depth) + " 13.0\n";
    // Joins the raw bytes of records that are zero but for their depth, so a case can fail only by
    // its depths or its size.
    const auto records = [](std::initializer_list<int32_t> depths) {
        std::string bytes;
        for (const int32_t depth : depths) {
            RECORD r{};
            r.depth = depth;
            bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        return bytes;
    };
    const std::string notAWell =
        "This file is not a Drevano well file and cannot be the offset well:\n";
    // The cases go from size to depths: a whole number of records, a step of 2 ft between the
    // first two, then the last record against the first. In the text of whole records, the first
    // four bytes "Dept" read as the little-endian depth 1953523012, and the four bytes at 416,
    // "3.0" and a line feed, as 170929715. The two accepted cases stand last, so no refused case
    // follows a stored offset well.
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;               // empty: taken as the offset well
    } cases[] = {
        {"empty file", "", "\nIt is empty."},
        {"short text", "DEPTH ROP\n1000 12.5\n1002 13.0\n",
         "\nIts size, 30 bytes, is not a whole number of 416-byte records."},
        {"long text", text.substr(0, 500),
         "\nIts size, 500 bytes, is not a whole number of 416-byte records."},
        {"text of whole records", (text + text).substr(0, 832),
         "\nIts first records hold no depths of a well (1953523012 ft, then 170929715 ft)."},
        {"records out of step", records({1000, 1004, 1006}),
         "\nIts first records hold no depths of a well (1000 ft, then 1004 ft)."},
        {"a last record above the first", records({1000, 1002, 1004, -5}),
         "\nIts last record holds no depth of the well (-5 ft, after 1000 ft first)."},
        {"a depth beyond any well", records({200000}),
         "\nIts first records hold no depths of a well (200000 ft)."},
        {"a well of one record", records({1000}), ""},
        {"a well of two records", records({0, 2}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        boxes_.Clear();
        // The same name with the right extension serves for each case, so only the content can
        // decide.
        temp_.WriteBytes("wells/chosen.dvw", c.bytes);
        const std::string path = WellPath("chosen.dvw");
        fileDialogs_.AnswerFile(path);

        window->CmOffsetRop();

        if (c.reason.empty()) {
            EXPECT_TRUE(window->offsetRopOn);
            EXPECT_EQ(window->offsetWellPath, path);
            EXPECT_TRUE(boxes_.Boxes().empty());
            continue;
        }
        EXPECT_FALSE(window->offsetRopOn);
        EXPECT_TRUE(window->offsetWellPath.empty());
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].caption, "Offset ROP");
        EXPECT_EQ(boxes_.Boxes()[0].text, notAWell + path + c.reason);
        WELLSETTINGS settings;
        // Where no settings can be loaded, nothing was stored and there is nothing to compare.
        if (window->LoadWellSettings(settings) == 1)
            EXPECT_EQ(FixedText(settings.offsetWells[0].path), "");
    }
}

} // namespace
