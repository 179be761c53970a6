// The mud-log import command through its file dialog and the real import dialog: the pairs the
// user makes, the stored configuration and its Auto Import replay, the header refusals.
#include "app/las/MudlogWindowFixture.h"
#include "las/import/ImportDlg.h"
#include "las/import/ImportSettingsFile.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/ComboChoice.h"

namespace {

using D = ImportDlg;

// Both dialogs run from scripts: the file dialog hands the command a path, and a test's lambda
// then works the real import dialog through its control ids. Answers and scripts must be in place
// before ImportMudlogLas is called, because the command does not return until it has finished with
// its dialogs.
class MudlogCommandTest : public MudlogImportTest {
protected:
    // The user picks the LAS file of the text in the file dialog.
    void ChooseLas(std::string_view text)
    {
        // The path is kept because the message boxes and the stored configuration quote it.
        lasPath = WriteLas(text);
        fileDialogs.AnswerFile(lasPath);
    }

    ui::ScriptedDialogHost dialogs;
    ui::ScriptedCommonDialogs fileDialogs;
};

// The two columns share no value, so a number found in a record tells which column it came from:
// 11 and 12 are gas, 21 and 22 quartz.
const std::string kGasAndQuartz = MudlogLas(1000, 1004, 2, {"TOTGAS", "QUARTZ"},
                                            {{1000, {11, 21}}, {1002, {12, 22}}});

TEST_F(MudlogCommandTest, ThePairsTheUserMakesAreImportedAndStored)
{
    ChooseLas(kGasAndQuartz);
    dialogs.Script([](ui::Dialog& d) {
        // Source and destination are chosen in separate lists and Add joins the two choices into a
        // pair, so both choices must come before the press.
        ChooseComboEntry(d, D::kSourceList, 1);
        ChooseComboEntry(d, D::kDestinationList, 1); // "TOTGAS"
        d.Press(D::kAdd);
        // Checked before OK, since accepting the dialog is what both imports and stores.
        d.Check(D::kStoreConfiguration, true);
        d.Press(ui::IDOK);
    });
    EXPECT_EQ(window.las.ImportMudlogLas(), 1);
    EXPECT_EQ(RecordAt(1000).totalGas, 11);
    EXPECT_EQ(RecordAt(1002).totalGas, 12);
    // The import says what it stored where.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text,
              "Mud log data of " + lasPath + "\nimported into " + window.dvwPath);
    // The command marks itself busy while it runs; both marks must be down again after it, or
    // later editing and imports would find the window occupied.
    EXPECT_FALSE(window.busyEditing);
    EXPECT_FALSE(window.las.lasImportRunning);
    EXPECT_TRUE(window.reloadWellData);
    EXPECT_TRUE(window.renderPending);

    // The configuration is read back from the well's files, which shows that it outlives the
    // dialog.
    IMPORTCFG stored;
    ASSERT_EQ(ReadImportCfg(window, stored), 1);
    EXPECT_EQ(stored.map.columns[2], 2);
    EXPECT_EQ(std::string(stored.lasPath), lasPath);
}

// The map pairs gas as well as quartz, yet with an XRF slot in it only the XRF file is written.
// The gas of 11 at 1000 never reaches the depth record, which stays 0.
TEST_F(MudlogCommandTest, AutoImportOfAMapWithXrfSlotsImportsTheXrfDataAlone)
{
    window.features.xrf = true;
    IMPORTCFG stored;
    stored.map = MapOf({2, 167});         // TOTGAS and QUARTZ
    // Written straight to the well's configuration file, so Auto Import has a map to replay
    // without an earlier run of the dialog.
    folder.WriteRecords<IMPORTCFG>("M.ifg", std::span<const IMPORTCFG>(&stored, 1));
    ChooseLas(kGasAndQuartz);
    dialogs.Script([](ui::Dialog& d) { d.Press(D::kAutoImport); });
    // Cleared first, so that the false expected at the end shows that this import did not ask for
    // a reload.
    window.reloadWellData = false;

    EXPECT_EQ(window.las.ImportMudlogLas(), 1);
    EXPECT_EQ(XrfAt(1000).quartz, 21);
    EXPECT_EQ(XrfAt(1002).quartz, 22);
    EXPECT_EQ(RecordAt(1000).totalGas, 0);
    EXPECT_FALSE(window.las.importOptions.importXrf);
    EXPECT_FALSE(window.reloadWellData);
}

TEST_F(MudlogCommandTest, AHeaderThatCannotBeUsedEndsTheCommandBeforeTheDialog)
{
    // The first text has no well section and so gives no start, stop or step; the second gives a
    // stop of 0 below a start of 1000. BoxTexts joins each box as its text, " / " and its caption.
    const struct {
        std::string text;
        std::string lastBox;
    } cases[] = {
        {"~Version\r\n VERS. 2.0 :\r\n~A\r\n1000 1\r\n", "Invalid Header Data / Import Error"},
        {MudlogLas(1000, 0, 2, {"TOTGAS"}, {{1000, {1}}}),
         "Stop Value ( 0 ) is out of range\nHave a new LAS file made to correct the error / "
         "Import Error"},
    };
    for (const auto& c : cases) {
        // Boxes of the case before are dropped, so the last box belongs to this one.
        messages.Clear();
        ChooseLas(c.text);
        EXPECT_EQ(window.las.ImportMudlogLas(), 0);
        EXPECT_EQ(BoxTexts().back(), c.lastBox);
        EXPECT_TRUE(dialogs.Captions().empty());
        EXPECT_FALSE(window.busyEditing);
    }
}

// No file answer and no dialog script are set, because the refusal comes before either dialog is
// needed.
TEST_F(MudlogCommandTest, AnOpenDescriptionEditorRefusesTheCommandWithABeep)
{
    window.descriptionEditorOpen = true;
    EXPECT_EQ(window.las.ImportMudlogLas(), 0);
    EXPECT_EQ(messages.Beeps(), 1);
}

// A LAS file of gas and C1 every 2 ft from 1000 to 1010, the gas the depth less 990.
std::string GasAndC1()
{
    // C1 is the depth less 900, so the row at 1000 reads 10 and 100 and the row at 1010 reads 20
    // and 110.
    return MudlogLas(1000, 1010, 2, {"TOTGAS", "C1"},
                     RowsEvery(1000, 1010, 2, [](double depth) {
                         return std::vector<double>{depth - 990, depth - 900};
                     }));
}

// The script only waits in the host until an import dialog opens. A test that expects a refusal
// can set it too and then check that no caption was recorded.
void PairTheGas(ui::ScriptedDialogHost& dialogs)
{
    dialogs.Script([](ui::Dialog& d) {
        ChooseComboEntry(d, D::kSourceList, 1);
        ChooseComboEntry(d, D::kDestinationList, 1); // "TOTGAS"
        d.Press(D::kAdd);
        d.Press(ui::IDOK);
    });
}

TEST_F(MudlogCommandTest, RowsHoldingMoreValuesThanTheCurvesListedAreRefusedBeforeTheDialog)
{
    std::string text = GasAndC1();
    // Only the curve line goes, while the rows keep their cells: the section now lists the depth
    // and TOTGAS, two curves, against three values in each row.
    text.erase(text.find(" C1. : CURVE\r\n"), std::string(" C1. : CURVE\r\n").size());
    ChooseLas(text);
    PairTheGas(dialogs);

    EXPECT_EQ(window.las.ImportMudlogLas(), 0);

    EXPECT_TRUE(dialogs.Captions().empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              lasPath + "\nThe row at 1000.00 holds 3 values, but the curve "
                                        "section lists 2 curves.\nA curve line is missing, so "
                                        "the columns cannot be paired with their curves.\n"
                                        "Nothing was imported. / Import Error"});
    EXPECT_EQ(RecordAt(1004).totalGas, 0);
}

TEST_F(MudlogCommandTest, AFileCutOffInsideARowImportsTheWholeRowsAndSaysWhereItEnded)
{
    std::string text = GasAndC1();
    // The cut falls right behind the gas of the last row, so depth 1010 and gas 20 are readable
    // and only C1 is missing. The searched text must match the number format MudlogLas writes,
    // otherwise find returns npos and the sum wraps round to a text of a few characters.
    text.resize(text.find("1010.00 20.0000") + std::string("1010.00 20.0000").size());
    ChooseLas(text);
    PairTheGas(dialogs);

    EXPECT_EQ(window.las.ImportMudlogLas(), 1);

    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u) << "where the data ended, then what was imported";
    EXPECT_EQ(boxes[0], lasPath + "\nThe data ends inside the row at 1010.00: the file was cut "
                                  "off.\nThat row is left out; the complete rows above it are "
                                  "imported. / Import");
    // rfind from position 0 can match only at the start, so this compares the beginning of the box
    // and leaves its remainder open.
    EXPECT_EQ(boxes[1].rfind("Mud log data of " + lasPath, 0), 0u);
    // The last complete row holds 1008 - 990 = 18. The 20 read from the broken row must not be
    // stored.
    EXPECT_EQ(RecordAt(1008).totalGas, 18);
    EXPECT_EQ(RecordAt(1010).totalGas, 0);
}

// A file that gives every depth twice (a logging unit that wrote each row again) imports each
// depth once, into its own record, and says how many rows it left out and why.
TEST_F(MudlogCommandTest, RowsRepeatingADepthAreLeftOutAndCounted)
{
    // The step goes into the header. With 2 and 1 the rows keep that spacing; with 0 the header
    // names no fixed step and the rows lie 2 ft apart.
    for (const double step : {2.0, 1.0, 0.0}) {
        SCOPED_TRACE(step);
        // A new well for each pass, so records filled by the pass before cannot satisfy the
        // checks.
        OpenWell(2000);
        messages.Clear();
        std::vector<LasRow> rows;
        for (const LasRow& row : RowsEvery(1000, 1010, step > 0 ? step : 2, [](double depth) {
                 return std::vector<double>{depth - 990, depth - 900};
             })) {
            rows.push_back(row);
            // The repeat carries a gas 500 higher, 510 against 10 at 1000, so a record shows which
            // of the two rows was stored.
            rows.push_back({row.depth, {row.cells[0] + 500, row.cells[1]}});
        }
        ChooseLas(MudlogLas(1000, 1010, step, {"TOTGAS", "C1"}, rows));
        PairTheGas(dialogs);

        EXPECT_EQ(window.las.ImportMudlogLas(), 1);

        const std::vector<std::string> boxes = BoxTexts();
        ASSERT_EQ(boxes.size(), 2u) << "the rows left out, then what was imported";
        // Half of the rows are repeats: steps 2 and 0 give 6 depths in 12 rows and report 6, step
        // 1 gives 11 depths in 22 rows and reports 11.
        EXPECT_EQ(boxes[0], lasPath + FormatText("\n%zu rows repeat the depth of the row above "
                                                 "them.\nOnly the first row of each depth is "
                                                 "imported; the repeated rows are left out. / "
                                                 "Import",
                                                 rows.size() / 2));
        for (int32_t depth = 1000; depth <= 1010; depth += 2)
            EXPECT_EQ(RecordAt(depth).totalGas, static_cast<float>(depth - 990)) << depth;
    }
}

} // namespace
