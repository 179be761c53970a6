// The section editor run from the horizontal setup dialog: the sections it shows and changes,
// what "Done" stores in the ".hor" and that the setup dialog closes after it either way.
#include <QListWidget>

#include "horizontal/HorizontalSetupFixture.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/setup/HORZBLOCKDLG.h"
#include "support/PackedValue.h"
#include "wellfile/records/FormatText.h"

namespace {

using SetupIds = HorzSetupDlg;
using SectionIds = HORZBLOCKDLG;

// Fixture for driving the section editor the way a user reaches it. A test opens the well, writes
// a ".hor" with chosen sections, scripts the editor through Edit and then reads the file back.
// Open() has to come before WriteSections, so that the editor starts from the sections written and
// not from what opening the well left.
class SectionEditor : public HorizontalSetupTest {
protected:
    // Sections with these Start MDs (End MD 100 ft on, TVD window 5900 to 6100, dip 0.5).
    void WriteSections(std::initializer_list<float> startMds)
    {
        // Entries that no Start MD fills stay at 0, which StoredStartMds takes as an unused slot.
        // The list must not hold more than HORZSTATE::kSections values, since the index is not
        // checked.
        HORZSTATE state{};
        state.scaling = 5.0f;
        int i = 0;
        for (float md : startMds) {
            HORZSECTION& s = state.sections[i++];
            s.startMd = md;
            s.endMd = md + 100;
            s.startTvd = 5900;
            s.endTvd = 6100;
            s.dip = 0.5f;
        }
        state.sectionCount = i;
        WriteStateFile(state);
    }
    // Opens the editor from the setup dialog and works it with edit, which must end it.
    void Edit(const ui::ScriptedDialogHost::Step& edit)
    {
        // Two steps for two dialogs: the first presses the button in the setup dialog, the second
        // works the editor that opens from it. No third step closes the setup dialog, because it
        // is expected to close by itself once the editor ends. An edit step therefore has to
        // finish with IDOK or IDCANCEL.
        RunSetup({[](ui::Dialog& d) { d.Press(SetupIds::kEditSections); }, edit});
    }
    // Walks the whole table instead of trusting sectionCount, so an entry left behind past the
    // count would show up. The order is the stored one, but an empty slot between two sections is
    // skipped; a test that cares about the position must read the entry itself.
    std::vector<float> StoredStartMds() const
    {
        const HORZSTATE s = ReadStateFile();
        std::vector<float> mds;
        for (const HORZSECTION& section : s.sections) {
            if (section.startMd != 0)
                mds.push_back(Value(section.startMd));
        }
        return mds;
    }
};

// The sections go in as 9000, 8000, 8500 and the step presses nothing but Done, so the sorting
// cannot depend on an edit or a Save.
TEST_F(SectionEditor, DoneStoresTheSectionsSortedByStartMdAndClosesTheSetup)
{
    Open();
    WriteSections({9000, 8000, 8500});
    Edit([](ui::Dialog& e) { e.Press(ui::IDOK); });

    EXPECT_EQ(StoredStartMds(), (std::vector<float>{8000, 8500, 9000}));
    // Byte offset of the section count in the file. Reading it raw pins the layout on disk, which
    // a check through HORZSTATE alone would not notice changing.
    EXPECT_EQ(StateAt<int32_t>(156580), 3);
    // The table starts at +994, 56 bytes an entry, Start MD at +8.
    EXPECT_EQ(StateAt<float>(994 + 8), 8000.0f);
    // Second entry: 994 + 56 + 8 = 1058.
    EXPECT_EQ(StateAt<float>(994 + 56 + 8), 8500.0f);
    // One caption for each dialog shown. A setup dialog that came up again after the editor would
    // add a third.
    EXPECT_EQ(dialogs_.Captions(), (std::vector<std::string>{"Drevano Horizontal Setup",
                                                             "Drevano Horizontal Section Setup"}));
}

// Save and Delete both change the editor's sections before Cancel, so the test proves that those
// changes stay in the editor until Done. The sections are also written out of order: a sort that
// reached the file would break the byte comparison.
TEST_F(SectionEditor, CancelStillClosesTheSetupAndTheFileKeepsItsSections)
{
    Open();
    WriteSections({9000, 8000, 8500});
    const std::string before = temp_.ReadBytes("wells/well.hor");
    Edit([](ui::Dialog& e) {
        e.SetText(SectionIds::kDip, "3.5");
        e.Press(SectionIds::kSave);
        e.Press(SectionIds::kDelete);
        e.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), before);
}

// A box that holds no number of its range is refused naming it; the section keeps its values.
TEST_F(SectionEditor, SaveRefusesTextThatIsNoNumberInItsRange)
{
    Open();
    WriteSections({8000});
    // Two of the texts begin with a usable number. A reader that stops at the first bad character
    // would take "3,5" as 3 and "61OO", with two letters O, as 61, both inside their ranges, so
    // the whole text has to be checked.
    const struct {
        int box;
        const char* typed;
        const char* message;
    } cases[] = {
        {SectionIds::kDip, "3,5", "Dip must be a number from -5280 to 5280"},
        {SectionIds::kEndTvd, "61OO", "End TVD must be a number from 0 to 100000"},
        {SectionIds::kStartMd, "", "Start MD must be a number from 0 to 100000"},
    };
    Edit([&](ui::Dialog& e) {
        for (const auto& c : cases) {
            // Cleared for each case, so that the count of one below belongs to this case's Save.
            boxes_.Clear();
            const std::string kept = e.GetText(c.box);
            e.SetText(c.box, c.typed);
            e.Press(SectionIds::kSave);
            ASSERT_EQ(boxes_.Boxes().size(), 1u) << c.typed;
            EXPECT_EQ(boxes_.Boxes()[0].text, c.message);
            // The refused text stays in the box for the user to correct.
            EXPECT_EQ(e.GetText(c.box), c.typed);
            // Puts the good value back, so that the next case has a single bad box and its message
            // can only come from that one.
            e.SetText(c.box, kept);
        }
        e.Press(ui::IDOK);
    });
    // 0.5 and 6100 are the values WriteSections gave the section; none of the refused texts may
    // have reached it, even though Done was pressed afterwards.
    const HORZSTATE stored = ReadStateFile();
    EXPECT_EQ(Value(stored.sections[0].dip), 0.5f);
    EXPECT_EQ(Value(stored.sections[0].endTvd), 6100.0f);
}

// A Start MD as written to the file and the station depth the editor should move it to.
struct SnapCase {
    float startMd;
    float snapped;
};

class SectionSnap : public SectionEditor, public ::testing::WithParamInterface<SnapCase> {};

// The text is read before Done is pressed, so the move to a station must already have happened
// when the editor shows the section. The second check then proves that the moved depth is also
// what gets stored.
TEST_P(SectionSnap, TheFirstSectionStartsOnTheNearerStation)
{
    // Station takes MD, TVD and inclination. The stations at 6000 and 6100 are the pair that the
    // cases between them choose from.
    WellBuilder well(1000, 9000);
    well.Station(5000, 4950, 5).Station(6000, 5800, 40).Station(6100, 5850, 60);
    // These give the 8000 case a station of its own to stay on.
    for (float md : {7000.0f, 7500.0f, 8000.0f, 8500.0f})
        well.Station(md, 5900, 88);
    Open({}, well);
    WriteSections({GetParam().startMd});
    std::string shown;
    Edit([&](ui::Dialog& e) {
        shown = e.GetText(SectionIds::kStartMd);
        e.Press(ui::IDOK);
    });
    EXPECT_EQ(shown, FormatText("%.0f", static_cast<double>(GetParam().snapped)));
    EXPECT_EQ(StoredStartMds(), std::vector<float>{GetParam().snapped});
}

// 6040 is 40 ft from 6000 and 60 ft from 6100, so it goes to 6000; 6060 goes to 6100 by the same
// measure. 6050 is 50 ft from both, and the tie goes to the shallower station. The last three
// already lie on a station and must not move.
INSTANTIATE_TEST_SUITE_P(Stations, SectionSnap,
                         ::testing::Values(SnapCase{6040, 6000}, SnapCase{6060, 6100},
                                           SnapCase{6050, 6000}, SnapCase{6000, 6000},
                                           SnapCase{6100, 6100}, SnapCase{8000, 8000}));

// The editor opens on the last section, so Delete with no navigation removes the one at 8000. The
// index then reads 2, as the editor moves to the section before.
TEST_F(SectionEditor, DeletingTheLastSectionEndsTheOneBeforeAtTheWellsEnd)
{
    Open();
    WriteSections({6000, 7000, 8000});
    std::string index;
    Edit([&](ui::Dialog& e) {
        e.Press(SectionIds::kDelete);
        index = e.GetText(SectionIds::kSectionIndex);
        e.Press(ui::IDOK);
    });
    EXPECT_EQ(index, "2");
    const HORZSTATE s = ReadStateFile();
    EXPECT_EQ(StoredStartMds(), (std::vector<float>{6000, 7000}));
    // WriteSections ended this section at 7100; the delete stretches it to 9000, the last depth of
    // the well.
    EXPECT_EQ(Value(s.sections[1].endMd), 9000.0f);
    EXPECT_EQ(Value(s.sectionCount), 2);
}

// Next goes from section 3 round to 1, where Delete must do nothing. Next then reaches section 2
// at 7000, and that Delete removes it, so 6000 and 8000 remain in neighbouring entries. Had the
// first Delete worked, 6000 would be missing from the result.
TEST_F(SectionEditor, TheFirstSectionCannotBeDeletedAndAMiddleOneClosesTheGap)
{
    Open();
    WriteSections({6000, 7000, 8000});
    Edit([&](ui::Dialog& e) {
        e.Press(SectionIds::kNext); // from the last round to the first
        e.Press(SectionIds::kDelete);
        e.Press(SectionIds::kNext);
        e.Press(SectionIds::kDelete);
        e.Press(ui::IDOK);
    });
    EXPECT_EQ(StoredStartMds(), (std::vector<float>{6000, 8000}));
    EXPECT_EQ(StateAt<int32_t>(156580), 2);
}

TEST_F(SectionEditor, NextAndPreviousWrapRoundWithABeep)
{
    Open();
    WriteSections({6000, 7000, 8000});
    std::vector<std::string> seen;
    std::vector<int> beeps;
    Edit([&](ui::Dialog& e) {
        // The first entry has the index alone, which shows that the editor opens on section 3 of
        // 3.
        seen.push_back(e.GetText(SectionIds::kSectionIndex));
        for (int button :
             {SectionIds::kNext, SectionIds::kNext, SectionIds::kPrevious, SectionIds::kPrevious}) {
            e.Press(button);
            seen.push_back(e.GetText(SectionIds::kSectionIndex) + "@" +
                           e.GetText(SectionIds::kStartMd));
            // Beeps() is a running total, as nothing clears it between presses. It rises to 1 on
            // the step from 3 to 1, stays there for the two moves inside the list, and reaches 2
            // on the step from 1 back to 3.
            beeps.push_back(boxes_.Beeps());
        }
        e.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "1@6000", "2@7000", "1@6000", "3@8000"}));
    EXPECT_EQ(beeps, (std::vector<int>{1, 1, 1, 2}));
}

// Follows one new section from New to the file: New unlocks the survey list, a chosen line
// supplies the Start MD, the other values come from the section before, and Save followed by Done
// stores it.
TEST_F(SectionEditor, NewTakesItsStartFromAChosenSurveyLineAndSaveStoresIt)
{
    Open();
    WriteSections({6000});
    std::vector<std::string> lines;
    std::string startMd, index, least, greatest, startTvd;
    Edit([&](ui::Dialog& e) {
        for (int i = 0; i < e.GetCount(SectionIds::kSurveys); ++i)
            lines.push_back(e.GetString(SectionIds::kSurveys, i));
        // The list is already filled when the editor opens, but it can be used only after New.
        EXPECT_FALSE(e.IsEnabled(SectionIds::kSurveys));
        e.Press(SectionIds::kNew);
        EXPECT_TRUE(e.IsEnabled(SectionIds::kSurveys));
        // Row 1 is the second deepest station, as the list runs from deep to shallow. Changing the
        // current row makes the list widget emit its signal, just as a click on the line would.
        qobject_cast<QListWidget*>(e.Control(SectionIds::kSurveys))->setCurrentRow(1);
        startMd = e.GetText(SectionIds::kStartMd);
        index = e.GetText(SectionIds::kSectionIndex);
        least = e.GetText(SectionIds::kMinTvd);
        greatest = e.GetText(SectionIds::kMaxTvd);
        startTvd = e.GetText(SectionIds::kStartTvd);
        // Differs from the 6100 copied from the section before, so the stored 6050 can only have
        // come from this box.
        e.SetText(SectionIds::kEndTvd, "6050");
        e.Press(SectionIds::kSave);
        e.Press(ui::IDOK);
    });
    ASSERT_GE(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Select the measured depth from the list\nto define the start of the block");
    // The first inclined station (6000 ft) starts no section.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "MD :8000 TVD :6000.00 INCL 45.00");
    EXPECT_EQ(lines[3], "MD :6500 TVD :6000.00 INCL 45.00");
    EXPECT_EQ(startMd, "7500");
    EXPECT_EQ(index, "2");
    EXPECT_EQ(least, "6000.00");
    EXPECT_EQ(greatest, "6000.00");
    EXPECT_EQ(startTvd, "5900") << "copied from the section before";
    const HORZSTATE s = ReadStateFile();
    EXPECT_EQ(StoredStartMds(), (std::vector<float>{6000, 7500}));
    // The first section was written with an end of 6100 and is stretched to 7500 when the new one
    // is stored.
    EXPECT_EQ(Value(s.sections[0].endMd), 7500.0f) << "the section before ends where it starts";
    EXPECT_EQ(Value(s.sections[1].endTvd), 6050.0f);
    EXPECT_EQ(Value(s.sections[1].dip), 0.5f);
    EXPECT_EQ(Value(s.sectionCount), 2);
}

// A station entered at an odd or fractional MD lives in the record of the 2-ft grid above it:
// the list shows, and a new section starts at, the MD as entered.
TEST_F(SectionEditor, StationsAreListedAndTakenAtTheirMdAsEntered)
{
    WellBuilder well(1000, 9000);
    // 7015, 8015.5 and 8501.25 lie off the 2-ft grid, so a depth taken from the grid instead of
    // the entry would differ in both the list and the box. The fractions are exact in a float,
    // which lets the stored values be compared with ==.
    well.Station(6000, 6000, 45).Station(6500, 6000, 45).Station(7015, 6000, 45);
    well.Station(8015.5f, 6000, 45).Station(8501.25f, 6000, 45);
    Open({}, well);
    WriteSections({6000});
    std::vector<std::string> lines;
    std::vector<std::string> starts;
    Edit([&](ui::Dialog& e) {
        for (int i = 0; i < e.GetCount(SectionIds::kSurveys); ++i)
            lines.push_back(e.GetString(SectionIds::kSurveys, i));
        for (int line = 0; line < 3; ++line) {
            e.Press(SectionIds::kNew);
            qobject_cast<QListWidget*>(e.Control(SectionIds::kSurveys))->setCurrentRow(line);
            starts.push_back(e.GetText(SectionIds::kStartMd));
            e.Press(SectionIds::kSave);
        }
        e.Press(ui::IDOK);
    });
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "MD :8501.25 TVD :6000.00 INCL 45.00");
    EXPECT_EQ(lines[1], "MD :8015.5 TVD :6000.00 INCL 45.00");
    EXPECT_EQ(lines[2], "MD :7015 TVD :6000.00 INCL 45.00");
    EXPECT_EQ(lines[3], "MD :6500 TVD :6000.00 INCL 45.00");
    EXPECT_EQ(starts, (std::vector<std::string>{"8501.25", "8015.5", "7015"}));
    EXPECT_EQ(StoredStartMds(), (std::vector<float>{6000, 7015, 8015.5f, 8501.25f}));
}

// Picking a line fills the boxes, but without Save the new section must leave no trace: neither a
// second entry nor a higher count.
TEST_F(SectionEditor, ANewSectionNeverSavedIsNotStored)
{
    Open();
    WriteSections({6000});
    Edit([&](ui::Dialog& e) {
        e.Press(SectionIds::kNew);
        qobject_cast<QListWidget*>(e.Control(SectionIds::kSurveys))->setCurrentRow(0);
        e.Press(ui::IDOK);
    });
    EXPECT_EQ(StoredStartMds(), std::vector<float>{6000});
    EXPECT_EQ(StateAt<int32_t>(156580), 1);
    EXPECT_EQ(StateAt<float>(994 + 8), 6000.0f) << "the first entry stays a section";
}

TEST_F(SectionEditor, WithThirtySectionsNewStaysOffUntilTwoDeletesLeaveTwentyEight)
{
    Open();
    HORZSTATE state{};
    state.scaling = 5.0f;
    // Start MDs from 6000 to 7450 in steps of 50 fill every entry. sectionCount stays 0 here, yet
    // the editor is expected to treat all thirty as sections.
    for (int i = 0; i < HORZSTATE::kSections; ++i)
        state.sections[i].startMd = static_cast<float>(6000 + 50 * i);
    WriteStateFile(state);
    std::vector<bool> newEnabled;
    Edit([&](ui::Dialog& e) {
        newEnabled.push_back(e.IsEnabled(SectionIds::kNew));
        // Save on a full table must not switch New back on, so the state is read again after it.
        e.Press(SectionIds::kSave);
        newEnabled.push_back(e.IsEnabled(SectionIds::kNew));
        e.Press(SectionIds::kPrevious);
        e.Press(SectionIds::kDelete); // section 29 of 30: 29 left
        newEnabled.push_back(e.IsEnabled(SectionIds::kNew));
        e.Press(SectionIds::kDelete); // section 28: 28 left
        newEnabled.push_back(e.IsEnabled(SectionIds::kNew));
        e.Press(ui::IDOK);
    });
    EXPECT_EQ(newEnabled, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(StoredStartMds().size(), 28u);
}

// The open view holds its own copy of the settings and stores them when it closes. Without a
// rebuild after Done, that close would write the deleted section back.
TEST_F(SectionEditor, FromTheOpenViewDoneRebuildsTheViewWhichThenKeepsTheNewSections)
{
    Open();
    WriteSections({6500, 7500});
    window->rowHeight = 10;
    window->windowTop = 30;
    // The command is a toggle: this call opens the view and the later one closes it.
    window->CmViewHorizontal();
    HorzDlg* view = window->horizontalView.get();
    ASSERT_NE(view, nullptr);
    // Both steps are queued before the view's button is pressed, because the dialogs run to their
    // end inside that press.
    dialogs_.Script([](ui::Dialog& d) { d.Press(SetupIds::kEditSections); });
    dialogs_.Script([](ui::Dialog& e) {
        e.Press(SectionIds::kDelete);
        e.Press(ui::IDOK);
    });
    view->Press(HorzDlg::kSetup);

    EXPECT_EQ(view->setupDialog, nullptr);
    // The pointer taken before the press is used again, so the rebuild has to keep the same
    // HorzDlg object. Entry 1 held 7500 until the delete.
    EXPECT_EQ(Value(view->settings.sections[1].startMd), 0.0f) << "rebuilt from the file";
    window->CmViewHorizontal();
    EXPECT_EQ(window->horizontalView.get(), nullptr);
    EXPECT_EQ(StoredStartMds(), std::vector<float>{6500}) << "the view's close keeps them";
}

} // namespace
