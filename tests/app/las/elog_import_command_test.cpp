// The e-log import command on an opened well: the curves shown after an import into the well's
// own file or another one, after a cancel and after a refused header, and its refusals.
#include "app/las/ElogCommandFixture.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/ui/StandardIds.h"

namespace {

// Runs the e-log import from the menu command down to the curve file and checks the message boxes,
// the curves on screen and the bytes on disk. A test opens the well, queues a LAS file and usually
// a script for the import dialog, and only then calls the command, which uses them up as it goes.
// Curve files filled with 7 stand for older data: a 7 still shown means the import did not touch
// that depth, while imported gamma is mostly the depth less 900, so 1050 ft reads 150.
TEST_F(ElogCommandTest, AnImportIntoTheWellsOwnFileIsShownAndComesBackWithTheWell)
{
    Open();
    ChooseLas();
    ImportGammaInto();
    window->las.CmImportElogData();

    // The import says what it stored where.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Import Gamma Or Elog Data");
    EXPECT_EQ(boxes_.Boxes()[0].text, "1 curve(s) imported into\n" + DataFile("w.dvc"));
    EXPECT_EQ(window->curvePath, DataFile("w.dvc"));
    ASSERT_TRUE(window->curves);
    EXPECT_EQ(GammaShownAt(1050), 150.0f);
    EXPECT_TRUE(window->ownCurves);
    // Both flags must be down again after the import, since busyEditing left up would make the
    // window refuse its next commands.
    EXPECT_FALSE(window->busyEditing);
    EXPECT_FALSE(window->las.lasImportRunning);
    EXPECT_TRUE(window->curves->lasCurveSection.empty());
    ASSERT_EQ(fileDialogs_.FileRequests().size(), 1u);
    EXPECT_EQ(fileDialogs_.FileRequests()[0].filter, "LAS Files (*.las)|*.las|");

    // A new window has nothing in memory, so these values can only come from the saved curve file,
    // found again by opening the well.
    window = OpenWindow();
    ASSERT_EQ(window->OpenWell(DataFile("w.dvw")), 1);
    ASSERT_TRUE(window->curves);
    EXPECT_EQ(GammaShownAt(1050), 150.0f);
    EXPECT_EQ(GammaShownAt(1100), 200.0f);
}

TEST_F(ElogCommandTest, AnImportIntoAnotherFileLeavesTheWellsCurvesOnScreen)
{
    WriteCurveFile(DataFile("w.dvc"), 7);
    Open();
    ASSERT_TRUE(window->curves);
    ChooseLas();
    // The name is given without an extension; the result is read back below as other.dvc.
    ImportGammaInto(DataFile("other"));
    window->las.CmImportElogData();

    EXPECT_EQ(window->curvePath, DataFile("w.dvc"));
    EXPECT_EQ(GammaShownAt(1050), 7.0f);
    const std::vector<CURVERECORD> other = temp_.ReadRecords<CURVERECORD>("program/other.dvc");
    // The records are one foot apart and start at 0, so 1121 of them reach 1120 ft and index 1050
    // is the record of 1050 ft.
    ASSERT_EQ(other.size(), 1121u);
    EXPECT_EQ(other[1050].values[curve_value::kGamma], 150.0f);
}

// Gamma the import cannot take (a NULL, or above its 2000 API) is stored as 0, and the closing box
// says how many such values there were, for a new curve file and for an update alike.
TEST_F(ElogCommandTest, TheClosingBoxCountsTheValuesNullOrOutOfRange)
{
    // Rows come every half foot, so 20 rows are too high and 10 are NULL, yet the box counts 15:
    // the count goes by the whole feet stored, 1020 to 1029 and 1040 to 1044.
    const auto gamma = [](int, double depth) {
        if (depth >= 1020 && depth < 1030)
            return 2500.0;
        if (depth >= 1040 && depth < 1045)
            return -999.25;
        return depth - 900;
    };
    // The new file has to come first, because that pass leaves a w.dvc behind and nothing here
    // deletes it.
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "update" : "new file");
        if (update)
            WriteCurveFile(DataFile("w.dvc"), 7);
        Open();
        boxes_.Clear();
        ChooseLas(MakeLas(1000, 1100, 0.5, {"GR"}, gamma));
        ImportGammaInto();
        window->las.CmImportElogData();

        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text,
                  "1 curve(s) imported into\n" + DataFile("w.dvc") +
                      "\n15 values were NULL or out of range and were stored as 0.");
        EXPECT_EQ(GammaShownAt(1019), 119.0f);
        // In the update pass this foot held 7 before, so 0 shows that a bad value overwrites the
        // old one and does not leave it standing.
        EXPECT_EQ(GammaShownAt(1020), 0.0f);
        EXPECT_EQ(GammaShownAt(1042), 0.0f);
        EXPECT_EQ(GammaShownAt(1050), 150.0f);
    }
}

// A file that gives every depth twice is imported as the mud-log import takes such a file: the
// first row of each depth in the file, the rows repeating it counted and told before the closing
// box; a file listed deepest-first too.
TEST_F(ElogCommandTest, RowsRepeatingADepthAreLeftOutAndCounted)
{
    struct Listing {
        double step;
        bool deepestFirst;
    };
    for (const bool update : {false, true}) {
        for (const Listing listing : {Listing{1.0, false}, Listing{0.5, false},
                                      Listing{1.0, true}}) {
            const double step = listing.step;
            SCOPED_TRACE(FormatText("%s, step %.1f%s", update ? "update" : "new file", step,
                                    listing.deepestFirst ? ", deepest first" : ""));
            // Earlier passes leave a w.dvc behind, so it is deleted where the import is to make a
            // new file.
            if (update)
                WriteCurveFile(DataFile("w.dvc"), 7);
            else
                (void)sys::DeleteFile(DataFile("w.dvc"));
            Open();
            boxes_.Clear();
            std::string las =
                listing.deepestFirst
                    ? MakeLas(1100, 1000, -step, {"GR"}, [](int, double) { return 0.0; })
                    : MakeLas(1000, 1100, step, {"GR"}, [](int, double) { return 0.0; });
            // Keeps the header made for this range and step and drops the data rows; the 4 is the
            // length of the "~A" line with its line end.
            las.erase(las.find("~A\r\n") + 4);
            // Counts depths, which is also the number of repeated rows: 101 at a step of 1 ft, 201
            // at half a foot. Both steps are exact in binary, so the loop does reach 100.
            std::size_t rows = 0;
            for (double k = 0; k <= 100; k += step, ++rows) {
                const double depth = listing.deepestFirst ? 1100 - k : 1000 + k;
                // The repeated row carries a different value that is still within the gamma range:
                // 1050 ft gives 150, then 650. Taking the second row, or a mean of the two, would
                // therefore show.
                las += FormatText("%.2f %.4f\r\n%.2f %.4f\r\n", depth, depth - 900, depth,
                                  depth - 400);
            }
            ChooseLas(las);
            ImportGammaInto();
            window->las.CmImportElogData();

            // The boxes are indexed below, so a wrong count has to end the test here.
            ASSERT_EQ(boxes_.Boxes().size(), 2u) << "the rows left out, then what was imported";
            EXPECT_EQ(boxes_.Boxes()[0].text,
                      temp_.File("docs/gamma.las") +
                          FormatText("\n%zu rows repeat the depth of the row above them.\nOnly "
                                     "the first row of each depth is imported; the repeated "
                                     "rows are left out.",
                                     rows));
            EXPECT_EQ(boxes_.Boxes()[0].caption, "Import");
            EXPECT_EQ(boxes_.Boxes()[1].text, "1 curve(s) imported into\n" + DataFile("w.dvc"));
            for (const std::size_t depth : {1000u, 1050u, 1090u})
                EXPECT_EQ(GammaShownAt(depth), static_cast<float>(depth) - 900) << depth;
        }
    }
}

TEST_F(ElogCommandTest, ACancelledDialogReloadsTheRememberedCurveFile)
{
    WriteCurveFile(DataFile("w.dvc"), 7);
    Open();
    ChooseLas();
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    window->las.CmImportElogData();

    EXPECT_EQ(window->curvePath, DataFile("w.dvc"));
    ASSERT_TRUE(window->curves);
    EXPECT_EQ(GammaShownAt(1050), 7.0f);
    EXPECT_FALSE(window->busyEditing);
    // The file keeps its 1200 records, 0 to 1199 ft, so the cancel did not cut or extend it.
    EXPECT_EQ(temp_.ReadRecords<CURVERECORD>("program/w.dvc").size(), 1200u);
}

TEST_F(ElogCommandTest, AHeaderWithoutAStepIsRefusedBeforeTheDialog)
{
    WriteCurveFile(DataFile("other.dvc"), 7);
    Open();
    // A file other than the well's own is on screen, so the checks at the end can tell curves left
    // alone from the well's own file loaded anew.
    window->curvePath = DataFile("other.dvc");
    ASSERT_EQ(window->LoadCurveFile(window->curvePath), 1);
    std::string las = MakeLas(1000, 1010, 1, {"GR"}, [](int, double) { return 50.0; });
    // Cuts the whole STEP line out of the header, from its leading space to its line end; the 3 is
    // the length of the colon and line end that close it. The step then reads as 0.0, as the
    // message says.
    las.replace(las.find(" STEP.F"), las.find(":\r\n", las.find(" STEP.F")) + 3 - las.find(" STEP.F"),
                "");
    ChooseLas(las);
    window->las.CmImportElogData();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Step Value (0.0 ) is out of range\nHave a new LAS file made to correct the error");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Import Error");
    // No script was queued for the import dialog, as the refusal has to come before it opens.
    EXPECT_TRUE(dialogs.Captions().empty());
    EXPECT_EQ(window->curvePath, DataFile("other.dvc"));
    EXPECT_EQ(GammaShownAt(1050), 7.0f);
}

TEST_F(ElogCommandTest, CurvesDeeperThanTheLogAreWarnedOfAndTheImportGoesOn)
{
    // The loaded curves reach 1199 ft; the log was since corrected up to 1100 ft.
    WriteCurveFile(DataFile("w.dvc"), 7);
    Open();
    // Set after opening, so the curves are already loaded to 1199 ft when the log's depth drops
    // below them.
    window->currentDepth = 1100;
    ChooseLas();
    ImportGammaInto();
    window->las.CmImportElogData();

    ASSERT_FALSE(boxes_.Boxes().empty());
    // The warning has to be the first box; what follows it is left open, and the value below shows
    // that the import still ran.
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Possible File Depth Error");
    EXPECT_EQ(GammaShownAt(1050), 150.0f);
}

TEST_F(ElogCommandTest, WhileDrillingTheImportIsJournalledWithTheDateAndRigState)
{
    Open();
    window->firstPaintPending = false;
    window->drillingMode = true;
    // The rig state text comes from the driller and its clock, so both must exist before the
    // command runs in drilling mode.
    window->acquisition.driller = std::make_unique<Driller>();
    window->acquisition.driller->rigClock = std::make_unique<LogTime>(window->acquisition, 0.0f);
    // Taken before the command from the window's own functions, so the test does not fix their
    // format.
    const std::string date = LogWindow::JournalDateText();
    const std::string rigState = window->acquisition.driller->RigStateText();
    ChooseLas();
    // Even a cancelled import has to leave both its opening and its closing line in the journal.
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    window->las.CmImportElogData();
    window->drillingMode = false;

    // The drilling journal is kept in capitals.
    std::string expected = date + "  " + rigState;
    for (char& c : expected)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    EXPECT_NE(journal.find("OPEN ELOG IMPORT AT 1200  "), std::string::npos) << journal;
    EXPECT_NE(journal.find(" " + expected), std::string::npos) << journal;
    EXPECT_NE(journal.find("CLOSE ELOG IMPORT  AT 1200  "), std::string::npos) << journal;

    // Out of drilling mode the import leaves the journal as it was.
    ChooseLas();
    // The first script was used up by the first import, so the second dialog needs its own.
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    window->las.CmImportElogData();
    EXPECT_EQ(sys::ReadWholeFile(DataFile("dvdata.txt")).value_or(""), journal);
}

// What holds the window, and whether each command then beeps; none of them runs.
struct HeldWindowCase {
    const char* name;
    // A pointer to member lets one test body raise a different flag of the window for each case.
    bool LogWindow::*flag;
    int importBeeps;
    // Beeps for one select command; the test runs two of them, so it counts this twice.
    int selectBeeps;
};

class HeldWindow : public ElogCommandTest, public ::testing::WithParamInterface<HeldWindowCase> {};

TEST_P(HeldWindow, RefusesTheImportAndSelectCommands)
{
    const HeldWindowCase& c = GetParam();
    Open();
    (*window).*c.flag = true;
    window->las.CmImportElogData();
    EXPECT_EQ(boxes_.Beeps(), c.importBeeps);
    window->las.ChooseOffsetWell();
    window->las.CmChooseCurveFile();
    // The count runs on from the import: the description editor gives 1 + 2 * 0 = 1, as the select
    // commands are refused silently, and the other two cases give 1 + 2 * 1 = 3.
    EXPECT_EQ(boxes_.Beeps(), c.importBeeps + 2 * c.selectBeeps);
    EXPECT_TRUE(fileDialogs_.FileRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ElogCommands, HeldWindow,
    ::testing::Values(HeldWindowCase{"DescriptionEditor", &LogWindow::descriptionEditorOpen, 1, 0},
                      HeldWindowCase{"EntryEditor", &LogWindow::entryDialogOpen, 1, 1},
                      HeldWindowCase{"Export", &LogWindow::busyEditing, 1, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(ElogCommandTest, AWrappedFileBehindAByteOrderMarkIsRefusedAndTheGammaKept)
{
    WriteCurveFile(DataFile("w.dvc"), 7);
    // The file was written just above, so there is content to take; the whole of it is compared
    // after the refusal.
    const std::string before = *sys::ReadWholeFile(DataFile("w.dvc"));
    Open();
    std::string text = MakeLas(1000, 1100, 0.5, {"GR"}, [](int, double depth) { return depth; });
    text.replace(text.find(" WRAP. NO"), std::string(" WRAP. NO").size(), " WRAP. YES");
    // The three bytes of the UTF-8 mark stand before the first header line, and the WRAP entry
    // must still be found behind them.
    ChooseLas("\xEF\xBB\xBF" + text);
    // Queued although the dialog must not open: an import that went on would find its answers and
    // change the file, and the checks below would show it.
    ImportGammaInto();
    window->las.CmImportElogData();

    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, "Can not import wrapped file");
    EXPECT_TRUE(dialogs.Captions().empty());
    EXPECT_EQ(*sys::ReadWholeFile(DataFile("w.dvc")), before);
    ASSERT_TRUE(window->curves);
    EXPECT_EQ(GammaShownAt(1050), 7.0f);
}

} // namespace
