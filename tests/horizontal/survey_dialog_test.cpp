// The survey dialog's list of stations, the choice of a line, Delete and Delete All, and the
// commands around the dialog: refusals, the journal and the quick-view bar.
#include "support/PackedValue.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "horizontal/SurveyDialogFixture.h"
#include "platform/sys/FileOps.h"

namespace {

// Runs the survey dialog on a well with four stations and checks what its buttons do to the list,
// the record file, the message boxes and the journal. A dialog test opens the well, queues answers
// for the message boxes where it needs them, and hands RunSurveys a callback that plays the user
// and ends by pressing OK. What the callback reads is copied to locals and checked once the dialog
// has closed, along with the file. The refusal tests call the window's commands directly and check
// that no dialog caption was recorded.
TEST_F(SurveyDialogTest, ListsTheStationsDeepestFirstAndLoadsAChosenOne)
{
    WellBuilder well = FourStations();
    // Fills in azimuth, vertical section and dog leg for the station at 5100, so that each loaded
    // field has a nonzero value of its own to be told apart by. The list still has four stations.
    well.Survey({5100, 4980, 20, 45.5f, 35, 1.25f});
    Open(well);
    std::vector<std::string> lines;
    std::vector<std::string> chosen;
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        // Rows run from the deepest station up: 6400 is row 0 and 5000 is row 3, so row 2 is the
        // station at 5100.
        lines = Lines(d);
        Choose(d, 2);
        for (int id : {TvdDlg::kMd, TvdDlg::kInclination, TvdDlg::kAzimuth, TvdDlg::kTvd,
                       TvdDlg::kVerticalSection, TvdDlg::kDogLeg})
            chosen.push_back(d.GetText(id));
        // The chosen station is checked against the one above it (5000, TVD 4900).
        d.SetText(TvdDlg::kTvd, "5085");
        d.Press(TvdDlg::kSave);
        // Appends row 2 as it reads after the save, so lines[4] is the new text of the station
        // whose old text is lines[2].
        lines.push_back(Lines(d)[2]);
        d.Press(ui::IDOK);
    }});

    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "MD=6400.00  Incl=40.00  AZM=0.00  TVD=5800.00  VSec=  0.00  DLS=0.00");
    EXPECT_EQ(lines[2], "MD=5100.00  Incl=20.00  AZM=45.50  TVD=4980.00  VSec= 35.00  DLS=1.25");
    EXPECT_EQ(lines[3], "MD=5000.00  Incl=10.00  AZM=0.00  TVD=4900.00  VSec=  0.00  DLS=0.00");
    EXPECT_EQ(chosen, (std::vector<std::string>{"5100.00", "20.00", "45.50", "4980.00", "35.00",
                                                "1.25"}));
    // From 4900 to 5085 the TVD grows 185 ft over 100 ft of MD, which brings up one box naming the
    // upper station's TVD. The station is stored all the same, as the checks below show.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_NE(messages.Boxes()[0].text.find("(prevTVD= 4900.00)"), std::string::npos);
    // A station saved is listed with the same decimals as those read.
    EXPECT_EQ(lines[4], "MD=5100.00  Incl=20.00  AZM=45.50  TVD=5085.00  VSec= 35.00  DLS=1.25");
    EXPECT_FLOAT_EQ(Value(FileRecord(5100).surveyTvd), 5085);
}

TEST_F(SurveyDialogTest, ModeZeroIgnoresTheListsChoice)
{
    Open(FourStations());
    // A start value other than the empty string, so the test fails if the callback never runs.
    std::string md = "not read";
    RunSurveys(kChecks, {[&](ui::Dialog& d) {
        Choose(d, 1);
        md = d.GetText(TvdDlg::kMd);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(md, "");
}

// One MD typed before Delete is pressed: asked tells whether a question about a nearby station
// comes first, deleted whether the station at 5100 is gone afterwards.
struct DeleteCase {
    const char* md;
    int answer;                           // to the question naming another station
    bool asked;
    bool deleted;
};

class SurveyDelete : public SurveyDialogTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(SurveyDelete, ClearsTheStationAtTheMdOrAsksForTheOneBelow)
{
    const DeleteCase& c = GetParam();
    Open(FourStations());
    // Taken before the dialog opens, so that a case without a deletion can be held to a file
    // unchanged byte for byte.
    const std::string before = WellBytes();
    messages.Answer(c.answer);
    std::vector<std::string> lines;
    // Starts as true because the check below expects false: a value that was not read from the
    // dialog cannot pass.
    bool saveEnabled = true;
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        d.SetText(TvdDlg::kMd, c.md);
        d.Press(TvdDlg::kDelete);
        lines = Lines(d);
        saveEnabled = d.IsEnabled(TvdDlg::kSave);
        d.Press(ui::IDOK);
    }});

    const std::vector<RECORD> records = FileRecords();
    // Records lie 2 ft apart from the well's start at 1000, so the station at 5100 is record 2050.
    const RECORD& station = records[(5100 - 1000) / 2];
    if (c.deleted) {
        EXPECT_EQ(Value(station.surveyTvd), 0);
        EXPECT_EQ(Value(station.surveyMd), 0);
        EXPECT_EQ(Value(station.surveyInclination), 0);
        EXPECT_EQ(messages.Boxes().back().text,
                  "TVD Info has been deleted from file\nYou may now click done to exit, select "
                  "another\nrecord to delete, or add new data.");
        ASSERT_EQ(lines.size(), 3u);
        // rfind with position 0 tests the start of the string only. With 5100 gone, the station at
        // 5000 moves up from row 3 to row 2.
        EXPECT_EQ(lines[2].rfind("MD=5000.00", 0), 0u);
        EXPECT_FALSE(saveEnabled);
    } else {
        EXPECT_EQ(WellBytes(), before);
        EXPECT_EQ(lines.size(), 4u);
    }
    ASSERT_FALSE(messages.Boxes().empty());
    // The question, when there is one, is the first box, and its caption tells it from the notices
    // about the outcome.
    const bool asked = messages.Boxes()[0].caption == "Delete Survey Station";
    EXPECT_EQ(asked, c.asked);
    if (asked) {
        EXPECT_EQ(messages.Boxes()[0].text,
                  "There is no survey station at MD 5097.00.\nThe nearest one is at MD 5100.00, "
                  "TVD 4980.00.\nClick OK to delete it, or cancel to keep it.");
    }
}

// 5101.9 falls within the two-foot record at 5100, so that station goes without a question. 5097
// is 3 ft above it and brings up the question, answered once with OK and once with cancel. 5300 is
// 200 ft below it and gets neither a question nor a deletion.
INSTANTIATE_TEST_SUITE_P(Stations, SurveyDelete,
                         ::testing::Values(DeleteCase{"5100", ui::IDOK, false, true},
                                           DeleteCase{"5101.9", ui::IDOK, false, true},
                                           DeleteCase{"5097", ui::IDOK, true, true},
                                           DeleteCase{"5097", ui::IDCANCEL, true, false},
                                           DeleteCase{"5300", ui::IDOK, false, false}));

TEST_F(SurveyDialogTest, DeleteWithoutAStationNearbyDeletesNothingAndSaysSo)
{
    Open(FourStations());
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        d.SetText(TvdDlg::kMd, "5300");
        d.Press(TvdDlg::kDelete);
        d.Press(ui::IDOK);
    }});
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text,
              "No survey station was found near MD 5300.00\nNothing has been deleted.");
}

// The stations go only once the custom LAS file keeps them.
TEST_F(SurveyDialogTest, DeleteAllKeepsEveryStationWhenTheLasFileCannotBeWritten)
{
    Open(FourStations());
    // A file where the LAS folder should be.
    data.WriteBytes("mudloglas", "not a folder");
    const std::string before = WellBytes();
    // The answers are used in order: the first press of Delete All is cancelled, the second is
    // confirmed and then fails on the LAS file.
    messages.Answer(ui::IDCANCEL);
    messages.Answer(ui::IDOK);
    std::size_t lines = 0;
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        d.Press(TvdDlg::kDeleteAll);
        d.Press(TvdDlg::kDeleteAll);
        lines = Lines(d).size();
        d.Press(ui::IDOK);
    }});

    // Two questions and the failure notice make at least three boxes. The lower bound leaves room
    // for others between them, which is why the notice is looked up as the last box.
    ASSERT_GE(messages.Boxes().size(), 3u);
    EXPECT_EQ(messages.Boxes()[0].caption, "Delete ALL Survey Data");
    // The mask drops the icon and default-button bits, leaving the set of buttons to compare.
    EXPECT_EQ(messages.Boxes()[0].type & ui::MB_BUTTONMASK, ui::MB_OKCANCEL);
    EXPECT_EQ(messages.Boxes().back().text,
              "The survey data could not be written to a LAS file,\nso nothing has been deleted.");
    EXPECT_EQ(WellBytes(), before);
    EXPECT_EQ(lines, 4u);
    // The summary in memory has to survive the failure as well as the file: the deepest survey is
    // still 6400.
    EXPECT_EQ(Value(window.depthFacts.maxSurveyDepth), 6400);
    EXPECT_FALSE(window.las.surveyLasMode);
}

TEST_F(SurveyDialogTest, DeleteAllClearsTheStationsOnceTheLasFileHoldsThem)
{
    Open(FourStations());
    messages.Answer(ui::IDOK);
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        d.Press(TvdDlg::kDeleteAll);
        d.Press(ui::IDOK);
    }});

    const std::string las = data.ReadBytes("mudloglas/well.las");
    // The LAS file is expected in two places, in the mudloglas folder and beside it, with the same
    // contents.
    EXPECT_EQ(data.ReadBytes("well.las"), las);
    // The row holds MD, TVD and inclination. In the failure text, min turns a failed find (npos)
    // into the string's size, because substr throws for a start beyond the end.
    EXPECT_NE(las.find("\r\n 6400   5800.00  40.00 "), std::string::npos)
        << las.substr(std::min(las.find("\r\n 6400"), las.size()), 60);
    EXPECT_FLOAT_EQ(Value(FileRecord(6400).surveyTvd), 0);
    EXPECT_FALSE(window.las.surveyLasMode);
}

TEST_F(SurveyDialogTest, TheTvdFileDataCommandRefusesInATvdWell)
{
    Open(FourStations());
    window.derivedWell = true;
    window.CmTvdFileData();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Can't update tvd file while\nviewing tvd file");
    EXPECT_TRUE(dialogs.Captions().empty());
}

TEST_F(SurveyDialogTest, BothCommandsBeepWhileAnEditorHoldsTheWell)
{
    Open(FourStations());
    window.inPlaceEditorOpen = true;
    window.CmTvdFileData();
    window.CmSurveyInputs();
    // One beep for each of the two commands, with neither a message box nor a dialog.
    EXPECT_EQ(messages.Beeps(), 2);
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_TRUE(dialogs.Captions().empty());
}

TEST_F(SurveyDialogTest, TheDialogHoldsTheWellAndIsJournaledWhileTheRigClockRuns)
{
    Open(FourStations());
    window.drillingMode = true;
    window.acquisition.driller = std::make_unique<Driller>();
    // The driller has to exist before its clock can be assigned. Off bottom is the state that
    // makes the journal say DOWNTIME and not DRILLING.
    window.acquisition.driller->rigClock = std::make_unique<LogTime>(window.acquisition, 0.0f);
    window.acquisition.driller->rigClock->offBottom = true;
    bool heldWhileOpen = false;
    RunSurveys(kStores, {[&](ui::Dialog& d) {
        // Has to be read inside the callback, since the hold on the well ends with the dialog.
        heldWhileOpen = window.EditorHoldsWindow(false);
        d.Press(ui::IDOK);
    }});
    RunSurveys(kChecks, {[&](ui::Dialog& d) { d.Press(ui::IDOK); }});

    EXPECT_TRUE(heldWhileOpen);
    EXPECT_FALSE(window.EditorHoldsWindow(false));
    ASSERT_EQ(dialogs.Captions().size(), 2u);
    EXPECT_EQ(dialogs.Captions()[0], "SURVEY DATA INPUTS");
    // A missing journal reads as empty text, so the searches for the expected entries fail with a
    // message instead of the test stopping on an empty optional.
    const std::string journal = sys::ReadWholeFile(data.File("dvdata.txt")).value_or("");
    EXPECT_NE(journal.find("OPEN SURVEY EDIT AT  9000  "), std::string::npos) << journal;
    EXPECT_NE(journal.find("CLOSE SURVEY EDIT AT  9000 "), std::string::npos) << journal;
    EXPECT_NE(journal.find("DOWNTIME"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("DRILLING "), std::string::npos) << journal;
}

TEST_F(SurveyDialogTest, OutsideDrillingModeNothingIsJournaled)
{
    Open(FourStations());
    RunSurveys(kStores, {[&](ui::Dialog& d) { d.Press(ui::IDOK); }});
    EXPECT_FALSE(data.Exists("dvdata.txt"));
}

} // namespace
