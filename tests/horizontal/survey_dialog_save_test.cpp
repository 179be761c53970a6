// SAVE of the survey dialog: where a station is stored, which entries are refused or asked
// about, and what mode 0 leaves alone.
#include "support/PackedValue.h"
#include "horizontal/SurveyDialogFixture.h"

namespace {

// An entry lists MD, inclination, azimuth, TVD, vertical section and dog leg. FileFloat's second
// number picks the field in the record: 226 holds the MD, 268 the azimuth, 272 the inclination,
// 276 the TVD, 389 the vertical section and 397 the dog leg. The station at 5001.5 ft belongs in
// the record of 5000 ft; the one of 5002 stays empty.
TEST_F(SurveyDialogTest, SaveStoresTheStationInTheRecordOfItsMd)
{
    Open(WellBuilder(1000, 9000));
    std::vector<std::string> lines;
    // The starting text is not empty, so the empty MD expected below can only come from reading
    // the edit after the save.
    std::string mdAfterSave = "not read";
    std::string promptAfterSave;
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        EXPECT_TRUE(Lines(d).empty());
        Save(d, {"5001.5", "45", "270", "4950", "100", "2.5"});
        // What the dialog shows is copied out inside the script, because the dialog is closed by
        // the time the checks run.
        lines = Lines(d);
        mdAfterSave = d.GetText(TvdDlg::kMd);
        promptAfterSave = d.GetText(TvdDlg::kPrompt);
        d.Press(ui::IDOK);
    }});

    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_FLOAT_EQ(FileFloat(5000, 276), 4950);
    EXPECT_FLOAT_EQ(FileFloat(5000, 226), 5001.5f);
    EXPECT_FLOAT_EQ(FileFloat(5000, 268), 270);
    EXPECT_FLOAT_EQ(FileFloat(5000, 272), 45);
    EXPECT_FLOAT_EQ(FileFloat(5000, 389), 100);
    EXPECT_FLOAT_EQ(FileFloat(5000, 397), 2.5f);
    EXPECT_EQ(FileFloat(5002, 276), 0);
    // The record keeps its own depth of 5000; the exact MD is held beside it in the survey fields.
    EXPECT_EQ(Value(FileRecord(5000).depth), 5000);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "MD=5001.50  Incl=45.00  AZM=270.00  TVD=4950.00  VSec=100.00  DLS=2.50"});
    EXPECT_EQ(mdAfterSave, "");
    EXPECT_EQ(promptAfterSave, "Enter Values") << "the prompt stays for the next station";
    // The command rescans: the new station is in the summary.
    EXPECT_TRUE(window.wellHasSurveys);
    // The summary holds whole feet: 5001.5 counts as 5001.
    EXPECT_EQ(Value(window.depthFacts.maxSurveyDepth), 5001);
}

TEST_F(SurveyDialogTest, TheListKeepsEveryStationTheFileHoldsAfterEachSave)
{
    WellBuilder well(1000, 9000);
    well.Survey({6000, 5950, 30}).Survey({7000, 6000, 40});
    Open(well);
    std::vector<std::vector<std::string>> mds;
    // Of each line just the part up to the first blank is kept, such as "MD=7000.00", so the lists
    // compare stations and their order, deepest first.
    const auto listedMds = [&](const ui::Dialog& d) {
        std::vector<std::string> shown;
        for (const std::string& line : Lines(d))
            shown.push_back(line.substr(0, line.find(' ')));
        mds.push_back(shown);
    };
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        Save(d, {"6500", "35", "90", "5990", "40"});
        listedMds(d);
        Save(d, {"8000", "45", "90", "6050", "300"});
        listedMds(d);
        // The record of 6500 ft takes the corrected station in place of the first one.
        Save(d, {"6501", "36", "90", "5995", "41"});
        listedMds(d);
        d.Press(ui::IDOK);
    }});

    EXPECT_TRUE(messages.Boxes().empty());
    ASSERT_EQ(mds.size(), 3u);
    EXPECT_EQ(mds[0], (std::vector<std::string>{"MD=7000.00", "MD=6500.00", "MD=6000.00"}));
    EXPECT_EQ(mds[1], (std::vector<std::string>{"MD=8000.00", "MD=7000.00", "MD=6500.00",
                                                "MD=6000.00"}));
    EXPECT_EQ(mds[2], (std::vector<std::string>{"MD=8000.00", "MD=7000.00", "MD=6501.00",
                                                "MD=6000.00"}));
    // The record of 6500 ft holds the TVD of the second entry, 5995 and not 5990, as 6501 ft falls
    // in the same record.
    EXPECT_FLOAT_EQ(FileFloat(6500, 276), 5995);
}

TEST_F(SurveyDialogTest, ZeroAzimuthInclinationAndDogLegKeepTheRecordsValues)
{
    WellBuilder well(1000, 9000);
    // A hole still close to vertical, whose vertical section of 0 is its own.
    well.Survey({5000, 4900, 2, 100, 50, 1.5f});
    Open(well);
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        // The TVD goes from 4900 to 4905 and the vertical section from 50 to 0. The zeros for
        // inclination, azimuth and dog leg mean "not entered" and leave 2, 100 and 1.5 in place.
        Save(d, {"5000", "0", "0", "4905", "0", "0"});
        d.Press(ui::IDOK);
    }});

    EXPECT_TRUE(messages.Boxes().empty());
    const RECORD record = FileRecord(5000);
    EXPECT_FLOAT_EQ(Value(record.surveyTvd), 4905);
    EXPECT_FLOAT_EQ(Value(record.surveyInclination), 2);
    EXPECT_FLOAT_EQ(Value(record.surveyAzimuth), 100);
    EXPECT_FLOAT_EQ(Value(record.dogLegSeverity), 1.5f);
    EXPECT_EQ(Value(record.verticalSection), 0);
}

// One entry for SAVE and what must come of it. The vertical section stands last and has a default,
// so a row names it just where it matters.
struct RefusalCase {
    const char* why;
    const char* md;
    const char* inclination;
    const char* tvd;
    const char* text;                     // the box shown; empty for none
    const char* caption;
    bool stored;
    const char* verticalSection = "120";
};

// The same fixture with a row as its parameter: the test below runs once per RefusalCase, each
// time with a dialog and a well of its own.
class SaveChecks : public SurveyDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveChecks, RefuseWhatCannotBeAStation)
{
    const RefusalCase& c = GetParam();
    Open(WellBuilder(1000, 9000));
    // The whole file is compared, so a refused entry that changed some other byte would be noticed
    // too.
    const std::string before = WellBytes();
    std::string mdKept;
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        Save(d, {c.md, c.inclination, "90", c.tvd, c.verticalSection});
        mdKept = d.GetText(TvdDlg::kMd);
        d.Press(ui::IDOK);
    }});

    // The text is a C string, so an empty one is told by its first character; comparing it with ""
    // would compare addresses.
    if (*c.text == '\0') {
        EXPECT_TRUE(messages.Boxes().empty()) << c.why;
    } else {
        // The ASSERT stops the test before Boxes()[0] is read from an empty list.
        ASSERT_EQ(messages.Boxes().size(), 1u) << c.why;
        EXPECT_EQ(messages.Boxes()[0].text, c.text) << c.why;
        EXPECT_EQ(messages.Boxes()[0].caption, c.caption) << c.why;
    }
    // Both sides are bool: the file must have changed for a stored entry and must be the same for
    // a refused one.
    EXPECT_EQ(WellBytes() != before, c.stored) << c.why;
    // What was refused stays in the edits for correction.
    EXPECT_EQ(mdKept, c.stored ? "" : c.md) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SaveChecks,
    ::testing::Values(
        RefusalCase{"steepest inclination", "5000", "120", "4950", "", "", true},
        // The boxes' own ranges come first, each told by the box's name and range.
        RefusalCase{"too steep", "5000", "120.1", "4950", "INCL must be a number from 0 to 120",
                    "Invalid Entry", false},
        RefusalCase{"negative inclination", "5000", "-1", "4950",
                    "INCL must be a number from 0 to 120", "Invalid Entry", false},
        RefusalCase{"below the current depth", "9001", "10", "4950",
                    "MD must be a number from 0 to 9000", "Invalid Entry", false},
        RefusalCase{"huge vertical section", "5000", "10", "4950",
                    "VERT SECT must be a number from -100000 to 100000", "Invalid Entry", false,
                    "1e300"},
        RefusalCase{"TVD below MD", "5000", "10", "5001", "Invalid Entry, TVD > MD", "Tvd Error",
                    false},
        RefusalCase{"above the file", "999", "10", "900",
                    "Invalid Entry, MD  Less Than Start of File", "Tvd Error", false},
        RefusalCase{"no TVD", "5000", "10", "",
                    "No TVD entered: the station is not saved.\nEnter its TVD and SAVE again.",
                    "TVD Data Error", false},
        RefusalCase{"on the file's first record", "1000", "10", "1000", "ERROR",
                    "Invalid record number", false},
        // The horizontal view needs every station's vertical section.
        RefusalCase{"no vertical section", "5000", "10", "4950",
                    "No vertical section entered: the station is not saved.\nEnter its vertical "
                    "section (0 where the hole is vertical) and SAVE again.",
                    "TVD Data Error", false, ""},
        RefusalCase{"blank vertical section", "5000", "10", "4950",
                    "No vertical section entered: the station is not saved.\nEnter its vertical "
                    "section (0 where the hole is vertical) and SAVE again.",
                    "TVD Data Error", false, "  "},
        RefusalCase{"vertical hole", "5000", "0", "4950", "", "", true, "0"},
        RefusalCase{"nearly vertical hole", "5000", "2.9", "4950", "", "", true, "0"},
        // A leaning hole has moved off: its 0 is a vertical section left out.
        RefusalCase{"leaning hole without vertical section", "5000", "3", "4950",
                    "A vertical section of 0 is for a vertical hole: the station is not "
                    "saved.\nEnter its vertical section and SAVE again.",
                    "TVD Data Error", false, "0"},
        RefusalCase{"lateral without vertical section", "5000", "90", "4950",
                    "A vertical section of 0 is for a vertical hole: the station is not "
                    "saved.\nEnter its vertical section and SAVE again.",
                    "TVD Data Error", false, "0.00"},
        RefusalCase{"behind the rig", "5000", "10", "4950", "", "", true, "-35.5"}));

TEST_F(SurveyDialogTest, ATvdFarFromTheStationAboveIsConfirmedFirst)
{
    WellBuilder well(1000, 9000);
    well.Survey({5000, 4900, 10, 0, 100});
    Open(well);
    const std::string before = WellBytes();
    // Answers are used in the order they are queued, one for each of the first three boxes. The
    // fourth box just reports, so it needs none.
    messages.Answer(ui::IDCANCEL);        // the TVD 150 ft deeper
    messages.Answer(ui::IDOK);            // the same entry again
    messages.Answer(ui::IDCANCEL);        // a vertical section 600 ft on
    std::string afterCancel;
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        // 5050 is 150 ft below the station's 4900, which brings up the question; Cancel must leave
        // the file as it was.
        Save(d, {"5200", "12", "90", "5050", "120"});
        afterCancel = WellBytes();
        // The same entry is asked about again, since the cancelled one left no trace, and this
        // time OK stores it.
        Save(d, {"5200", "12", "90", "5050", "120"});
        // The TVD is 100 ft below the 5050 just saved and raises no question. The vertical section
        // jumps from 120 to 720, and that does.
        Save(d, {"5400", "12", "90", "5150", "720"});
        // 5600 lies below its own MD of 5500. The entry has no vertical section either, but the
        // TVD is what gets reported. The prevTVD in the box is 5050, because the cancelled 5150
        // was not stored.
        Save(d, {"5500", "12", "90", "5600"});
        d.Press(ui::IDOK);
    }});

    ASSERT_EQ(messages.Boxes().size(), 4u);
    EXPECT_EQ(messages.Boxes()[0].text,
              "New TVD Value ( 5050.00) (prevTVD= 4900.00) appears to be out ofrange.\n Click OK "
              "to save anyway, click cancel to change");
    EXPECT_EQ(messages.Boxes()[0].caption, "TVD INPUT Error");
    // The mask keeps the button bits of the type, so an icon flag in it does not matter.
    EXPECT_EQ(messages.Boxes()[0].type & ui::MB_BUTTONMASK, ui::MB_OKCANCEL);
    EXPECT_EQ(afterCancel, before);
    EXPECT_EQ(messages.Boxes()[2].text,
              "Vert Sect Value ( 720.00 ) appears to be out of expected range\n Click OK to save "
              "anyway, click cancel to change");
    EXPECT_EQ(messages.Boxes()[2].caption, "TVD INPUT ERROR");
    // With a station saved, a TVD below its MD is out of range outright.
    EXPECT_EQ(messages.Boxes()[3].text,
              "New TVD Value, 5600.00  (prevTVD= 5050.00) is out of range");
    EXPECT_EQ(messages.Boxes()[3].caption, "TVD Input Error");

    EXPECT_FLOAT_EQ(Value(FileRecord(5200).surveyTvd), 5050);
    // A TVD of 0 in a record means that no station was stored there.
    EXPECT_EQ(Value(FileRecord(5400).surveyTvd), 0);
    EXPECT_EQ(Value(FileRecord(5500).surveyTvd), 0);
}

// A value its box refuses is refused outright: it is never offered to be saved anyway, however
// far it lies from the station saved before.
TEST_F(SurveyDialogTest, AValueItsBoxRefusesIsNeverOfferedToBeSaved)
{
    WellBuilder well(1000, 9000);
    well.Survey({5000, 4900, 10, 0, 100});
    Open(well);
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        // This entry is close enough to the station above to be stored without a question, so the
        // refused ones have a saved station to be far from.
        Save(d, {"5200", "12", "90", "4950", "120"});
        // 1e300 is a valid double but far too large for the float in the record. The box's own
        // range has to stop it before the comparison with the station above would offer OK to
        // save.
        Save(d, {"5400", "12", "90", "5000", "1e300"});
        Save(d, {"5400", "12", "90", "1e300", "130"});
        d.Press(ui::IDOK);
    }});

    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].text, "VERT SECT must be a number from -100000 to 100000");
    EXPECT_EQ(messages.Boxes()[1].text, "TVD must be a number from 0 to 100000");
    // A lone OK button shows that the box tells of a refusal and leaves nothing to choose.
    for (const auto& box : messages.Boxes())
        EXPECT_EQ(box.type & ui::MB_BUTTONMASK, ui::MB_OK) << box.text;
    EXPECT_FLOAT_EQ(Value(FileRecord(5200).surveyTvd), 4950);
    EXPECT_EQ(Value(FileRecord(5400).surveyTvd), 0);
}

TEST_F(SurveyDialogTest, ModeZeroChecksEntriesButStoresNothing)
{
    WellBuilder well(1000, 9000);
    well.Station(5000, 4900);
    Open(well);
    const std::string before = WellBytes();
    RunSurveys(kChecks, {[&](ui::Dialog& d) {
        // In this mode a TVD 2100 ft below the known station and a missing vertical section pass
        // without a box, and the edits are cleared as after a real save.
        Save(d, {"8000", "12", "90", "7000"});
        EXPECT_EQ(d.GetText(TvdDlg::kMd), "");
        // The range of a box still holds in mode 0: 130 is over the limit of 120 and gives the
        // single box expected.
        Save(d, {"8000", "130", "90", "7000"});
        d.Press(ui::IDOK);
    }});

    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "INCL must be a number from 0 to 120");
    // Byte for byte the same file, although the first entry was accepted.
    EXPECT_EQ(WellBytes(), before);
    // Nothing was stored, so the deepest survey stays where the stations say.
    EXPECT_EQ(Value(window.depthFacts.maxSurveyDepth), 5000);
    EXPECT_NE(window.quickViewBar, nullptr);
}

} // namespace
