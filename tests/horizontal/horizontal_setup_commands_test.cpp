// The horizontal options command with its refusals and journal, the target import command, the
// file start depth change and the tops lithology dialog, each through the real well files.
#include <QComboBox>

#include "common/CommandIds.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "horizontal/HorizontalSetupFixture.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/setup/TVDLITHDLG.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/PackedValue.h"
#include "support/window/ComboChoice.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FixedText.h"

namespace {

using SetupIds = HorzSetupDlg;

// Fixture for changing the file start depth. It runs the change through the setup dialog's button
// and prompt, and reads the well file back as records to see what moved.
class SetupStartDepth : public HorizontalSetupTest {
protected:
    // Presses "Change File Start Depth" and answers the prompt with typed; the preset it showed.
    std::string ChangeStartDepth(const char* typed, int promptButton = ui::IDOK)
    {
        std::string preset;
        // No step closes the setup dialog afterwards, as it is expected to end with the start
        // depth change, whichever way the prompt is answered.
        RunSetup({[](ui::Dialog& d) { d.Press(SetupIds::kChangeStartDepth); },
                  [&](ui::Dialog& prompt) {
                      // Read before the typed text replaces it. The string stays empty if the
                      // prompt never appears.
                      preset = prompt.GetText(ui::InputEditId);
                      prompt.SetText(ui::InputEditId, typed);
                      prompt.Press(promptButton);
                  }});
        return preset;
    }
    std::vector<RECORD> WellRecords() const { return temp_.ReadRecords<RECORD>("wells/well.dvw"); }
};

TEST_F(SetupStartDepth, ANewStartDepthAboveTheOldPutsBlankRecordsInFront)
{
    Open();
    const std::vector<RECORD> before = WellRecords();
    // Queued beforehand, because the question comes up while the dialogs are still running.
    boxes_.Answer(ui::IDOK);

    // The preset carries a trailing space. It is what the prompt offered, not an echo of the 800
    // typed here.
    EXPECT_EQ(ChangeStartDepth("800"), "800 ");

    ASSERT_GE(boxes_.Boxes().size(), 1u);
    const auto& question = boxes_.Boxes()[0];
    EXPECT_EQ(question.caption, "File start depth change");
    EXPECT_EQ(question.type & ui::MB_BUTTONMASK, ui::MB_OKCANCEL);
    // A result of 0 from rfind with position 0 means that the text starts with this string; what
    // follows it is left open.
    EXPECT_EQ(question.text.rfind("CHANGING FILE START DEPTH FROM 1000 TO 800\nCORRECTION= 200 "
                                  "FEET\n\nTHIS FUNCTION WILL INSERT 200 FEET OF BLANK RECORDS",
                                  0),
              0u)
        << question.text;
    const std::vector<RECORD> after = WellRecords();
    // 1000 - 800 = 200 ft, and at one record for every 2 ft that makes 100 new records.
    ASSERT_EQ(after.size(), before.size() + 100);
    EXPECT_EQ(Value(after.front().depth), 800);
    EXPECT_EQ(Value(after.back().depth), 9000);
    EXPECT_EQ(window->startDepth, 800);
    EXPECT_EQ(window->currentDepth, 9000);
    // The record at 6000 ft moves from index (6000 - 1000) / 2 = 2500 to 2600, exactly the 100
    // records put in front, and still carries its survey.
    EXPECT_FLOAT_EQ(after[(6000 - 800) / 2].surveyTvd, 6000) << "the stations stay at their MD";
}

// Three ways to change nothing, run one after the other on the same well: a depth refused, the
// question cancelled and the prompt cancelled. The box count runs on through all three, so each
// check says how many boxes its own part added.
TEST_F(SetupStartDepth, NoRiseOrACancelLeavesTheWellAlone)
{
    Open();
    const std::string before = temp_.ReadBytes("wells/well.dvw");
    // Only 1 ft above the old start of 1000, less than one 2-ft record, and so refused as no rise.
    // No question follows the refusal.
    ChangeStartDepth("999");
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "NEW START DEPTH MUST BE LESS THAN CURRENT START DEPTH");

    boxes_.Answer(ui::IDCANCEL);
    ChangeStartDepth("600");
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_NE(boxes_.Boxes()[1].text.find("CORRECTION= 400 FEET"), std::string::npos);

    // Cancel in the prompt ends the change before the question, so the count of boxes stays at 2
    // although 600 was typed.
    ChangeStartDepth("600", ui::IDCANCEL);
    EXPECT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_EQ(temp_.ReadBytes("wells/well.dvw"), before);
    // Every scripted step has run, which proves that each expected prompt really appeared.
    EXPECT_EQ(dialogs_.StepsLeft(), 0u);
}

// Text that is no depth is refused naming the depths allowed and asked again; nothing changes.
TEST_F(SetupStartDepth, TextThatIsNoDepthIsAskedAgainAndNeverTakenAsZero)
{
    Open();
    const std::string before = temp_.ReadBytes("wells/well.dvw");
    std::string askedAgain;
    // Three steps: the button, the prompt with bad text, and the prompt that must come up a second
    // time. The text has two letters O; a reader that stopped at the first of them would get 8,
    // which lies within 0 to 1000.
    RunSetup({[](ui::Dialog& d) { d.Press(SetupIds::kChangeStartDepth); },
              [](ui::Dialog& prompt) {
                  prompt.SetText(ui::InputEditId, "8OO");
                  prompt.Press(ui::IDOK);
              },
              [&](ui::Dialog& prompt) {
                  // The second prompt must offer the refused text again instead of the usual
                  // preset.
                  askedAgain = prompt.GetText(ui::InputEditId);
                  prompt.Press(ui::IDCANCEL);
              }});
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "New Start Depth must be a whole number from 0 to 1000");
    EXPECT_EQ(askedAgain, "8OO");
    EXPECT_EQ(temp_.ReadBytes("wells/well.dvw"), before);
    EXPECT_EQ(dialogs_.StepsLeft(), 0u);
}

// The two refusals differ: an open entry dialog gives a beep and no message, the open view gives a
// message box. In both cases the empty caption list proves that no dialog was shown.
TEST_F(HorizontalSetupTest, TheOptionsCommandRefusesWhileAnEditorOrTheViewIsOpen)
{
    Open();
    window->entryDialogOpen = true;
    window->CmHorizontalOptions();
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_TRUE(dialogs_.Captions().empty());
    window->entryDialogOpen = false;

    window->rowHeight = 10;
    window->windowTop = 30;
    window->CmViewHorizontal();
    ASSERT_NE(window->horizontalView.get(), nullptr);
    // Leaves only the refusal to be counted below.
    boxes_.Clear();
    // Sent by its command id, so the link from the id to the handler is tested along with the
    // refusal.
    window->EvCommand(kCmHorizontalOptions);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "You must close the horizontal view to access this dialog");
    EXPECT_TRUE(dialogs_.Captions().empty());
    // Toggles the view shut again, so that it does not stay open past the test.
    window->CmViewHorizontal();
}

TEST_F(HorizontalSetupTest, WhileDrillingTheOptionsAreJournalledAndEditsBeepMeanwhile)
{
    Open();
    window->drillingMode = true;
    // The journal is written while drilling, so the window is given a driller with a rig clock
    // before the dialog opens.
    window->acquisition.driller = std::make_unique<Driller>();
    window->acquisition.driller->rigClock = std::make_unique<LogTime>(window->acquisition, 0.0f);
    bool editorHeld = false;
    RunSetup({[&](ui::Dialog& d) {
        // Asked inside the step, the only moment at which the dialog is open. The same question
        // after RunSetup must give false, or later edits would stay blocked.
        editorHeld = window->EditorHoldsWindow(false);
        d.Press(ui::IDOK);
    }});
    EXPECT_TRUE(editorHeld);
    EXPECT_FALSE(window->EditorHoldsWindow(false));
    ASSERT_EQ(dialogs_.Captions().size(), 1u);
    EXPECT_EQ(dialogs_.Captions()[0], "Drevano Horizontal Setup");
    // A missing journal becomes an empty text, so the searches below fail with a message and no
    // empty optional is read.
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    EXPECT_NE(journal.find("OPEN HORZ SETUP AT  9000"), std::string::npos) << journal;
    EXPECT_NE(journal.find("CLOSE HORZ SETUP AT  9000"), std::string::npos) << journal;
    window->drillingMode = false;
}

TEST_F(HorizontalSetupTest, TheTargetImportWritesTheWellsTargetFileFromTheChosenText)
{
    Open();
    // One line separates its numbers with a space and the other with a tab, and both end in CR LF;
    // the import has to take all of these.
    temp_.WriteBytes("data/targets.txt", "6000 5990.5\r\n7000\t6010\r\n");
    fileDialogs_.AnswerFile(temp_.File("data/targets.txt"));
    window->EvCommand(kCmImportHorizontalTarget);

    ASSERT_EQ(fileDialogs_.FileRequests().size(), 1u);
    EXPECT_EQ(fileDialogs_.FileRequests()[0].filter, "Text Files (*.txt)|*.txt|");
    EXPECT_EQ(fileDialogs_.FileRequests()[0].folder, window->dataFolder);
    const std::string targets = temp_.ReadBytes("wells/well.trg");
    // Two lines make two records of 24 bytes. The second starts at byte 24, with its MD first and
    // its TVD 4 bytes on.
    ASSERT_EQ(targets.size(), 48u);
    float md = 0;
    float tvd = 0;
    // Copied out, because a position inside a string's bytes need not be aligned for a float.
    std::memcpy(&md, targets.data() + 24, 4);
    std::memcpy(&tvd, targets.data() + 28, 4);
    EXPECT_EQ(md, 7000.0f);
    EXPECT_EQ(tvd, 6010.0f);

    // Cancel imports nothing.
    temp_.WriteBytes("data/targets.txt", "1 2\r\n");
    // No further file answer is queued, which stands for Cancel. The text now holds other numbers,
    // so an import that went ahead would change the target file.
    window->CmImportHorizontalTarget();
    EXPECT_EQ(temp_.ReadBytes("wells/well.trg"), targets);
}

// Covers the setup dialog when the view itself opens it. Saved settings must reach the view's own
// copy when the dialog closes, and the view command given meanwhile must end the dialog and not
// destroy the view under it.
TEST_F(HorizontalSetupTest, FromTheViewCloseBringsTheSavedSettingsInAndTheToggleEndsTheDialog)
{
    Open();
    window->rowHeight = 10;
    window->windowTop = 30;
    window->CmViewHorizontal();
    HorzDlg* view = window->horizontalView.get();
    ASSERT_NE(view, nullptr);

    dialogs_.Script([](ui::Dialog& d) {
        d.SetText(SetupIds::kNumberOfGases, "3");
        d.Press(SetupIds::kSave);
        d.Press(ui::IDOK);
    });
    view->Press(HorzDlg::kSetup);
    EXPECT_EQ(Value(view->settings.numberOfGases), 3);

    // "View Horz" while the dialog is open ends the dialog and leaves the view open.
    bool endedByToggle = false;
    dialogs_.Script([&](ui::Dialog& d) {
        window->CmViewHorizontal();
        // Checked within the step, since the dialog is gone once the press below returns.
        endedByToggle = d.Ended() && d.Result() == ui::IDCANCEL;
    });
    view->Press(HorzDlg::kSetup);
    EXPECT_TRUE(endedByToggle);
    EXPECT_EQ(window->horizontalView.get(), view);
    EXPECT_EQ(view->setupDialog, nullptr);
    window->CmViewHorizontal();
}

// Fixture with three tops that differ in how they are named and in whether they are drawn on the
// horizontal view, so the labels and the first selection of the dialog can be told apart.
class TopsLithologyDialog : public HorizontalSetupTest {
protected:
    static TOPSEX Top(int32_t depth, const char* menuName, const char* text, int32_t onHorizontal)
    {
        TOPSEX top{};
        top.depth = depth;
        SetFixedText(top.menuName, menuName);
        SetFixedText(top.text, text);
        top.onHorizontal = onHorizontal;
        return top;
    }
    void SetUp() override
    {
        // Written before Open(), which loads the tops into the window; the assert below makes sure
        // that all three arrived.
        temp_.WriteRecords<TOPSEX>("wells/well.topx",
                                   std::vector<TOPSEX>{Top(5000, "Wolfcamp", "", 0),
                                                       Top(6000, "", "Cline Shale", 1),
                                                       Top(7000, "", "", 0)});
        Open({12, false, 1920});
        ASSERT_EQ(window->tops.size(), 3u);
    }
    // Reads the lithology number at byte 96 of a top's record. If the file is too short for that
    // record the result is -1, which matches none of the values the test expects.
    int32_t StoredLithology(std::size_t top) const
    {
        const std::string bytes = temp_.ReadBytes("wells/well.topx");
        int32_t value = -1;
        if ((top + 1) * sizeof(TOPSEX) <= bytes.size())
            std::memcpy(&value, bytes.data() + top * sizeof(TOPSEX) + 96, sizeof value);
        return value;
    }
};

TEST_F(TopsLithologyDialog, SaveWritesTheChosenLithologyOfTheSelectedTopIntoTheTopsFile)
{
    std::vector<std::string> tops;
    int shownTop = -1;
    std::string shownLithology;
    // The third step closes the setup dialog, which is still there after the lithology dialog
    // ends.
    RunSetup({[](ui::Dialog& d) { d.Press(SetupIds::kAssignTopsLithology); },
              [&](ui::Dialog& d) {
                  for (int i = 0; i < d.GetCount(TVDLITHDLG::kTop); ++i)
                      tops.push_back(d.GetString(TVDLITHDLG::kTop, i));
                  shownTop = d.GetSelIndex(TVDLITHDLG::kTop);
                  // Saved for the top the dialog selected by itself, index 1. The choice of 8 then
                  // goes to top 2, and going back to top 1 must show the name of entry 3 again.
                  d.SetSelIndex(TVDLITHDLG::kLithology, 3);
                  d.Press(TVDLITHDLG::kSave);
                  ChooseComboEntry(d, TVDLITHDLG::kTop, 2);
                  d.SetSelIndex(TVDLITHDLG::kLithology, 8);
                  d.Press(TVDLITHDLG::kSave);
                  ChooseComboEntry(d, TVDLITHDLG::kTop, 1);
                  shownLithology =
                      d.GetString(TVDLITHDLG::kLithology, d.GetSelIndex(TVDLITHDLG::kLithology));
                  d.Press(ui::IDOK);
              },
              [](ui::Dialog& d) { d.Press(ui::IDOK); }});

    // A label is the menu name, or the text where that is empty, or "no label" where both are.
    EXPECT_EQ(tops, (std::vector<std::string>{"Wolfcamp", "Cline Shale", "no label"}));
    // Top 1 is the only one written with onHorizontal set.
    EXPECT_EQ(shownTop, 1) << "the first top drawn on the view";
    EXPECT_EQ(shownLithology, "Shale");
    // Never selected for a save, so it keeps the 0 it was written with.
    EXPECT_EQ(StoredLithology(0), 0);
    EXPECT_EQ(StoredLithology(1), 3);
    EXPECT_EQ(StoredLithology(2), 8);
    // The window's tops in memory must follow the file.
    EXPECT_EQ(Value(window->tops[2].patternIndex), 8);
}

} // namespace
