// The formation tops editor, run through the tops command: saving, paging, TVDs from the
// surveys, colours, the tops file, the listing, the field tops switch and importing.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstring>
#include <optional>

#include "entry/TopsAndBitsFixture.h"
#include "entry/tops/TopsDlg.h"
#include "entry/tops/TopsList.h"
#include "paint/layout/COLORITEM.h"
#include "platform/sys/FileOps.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/datafolder/SHAREDWELLSTATE.h"
#include "wellfile/records/FixedText.h"

namespace {

// Room for the journal's lines and one top, not for two.
constexpr std::int64_t kRoomForOneTop = 400;

// Red goes into the lowest byte and blue into the third, so Rgb(255, 32, 32) is 0x2020FF. Parts
// above 255 are not cut off and would run into the next colour.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// Gives the top the same text and menu name. The number is not set, so tests that list tops from
// the file have to fill it in themselves.
TOPSEX Top(int32_t depth, const char* text)
{
    TOPSEX top;
    top.depth = depth;
    SetFixedText(top.text, text);
    SetFixedText(top.menuName, text);
    return top;
}

// Tests put tops in place with WriteTops and then let EditTops queue their steps and run the
// window's command. The steps press the dialog's own buttons, so a result can be checked in three
// places: in the dialog's boxes inside a step, and in the tops file and window.tops once the
// command has returned.
class TopsDialogTest : public TopsAndBitsTest {
protected:
    // Sets both the file and the window's list, because the command works with the two and they
    // have to agree when it starts. The order is kept as given, so a test can start from an
    // unsorted list.
    void WriteTops(const std::vector<TOPSEX>& tops, const std::string& name = "well.topx")
    {
        folder.WriteRecords<TOPSEX>(name, tops);
        window.tops = tops;
    }

    // Reads the file afresh on every call, so it shows what is on disk and not what the window
    // holds.
    std::vector<TOPSEX> TopsFile() const { return folder.ReadRecords<TOPSEX>("well.topx"); }

    // Runs the tops command; each step works the open dialog.
    void EditTops(std::initializer_list<ui::ScriptedDialogHost::Step> steps)
    {
        for (const auto& step : steps)
            dialogs.Script(step);
        window.CmEditTops();
    }

    // New has to come first, as the boxes then belong to the new top and not to the one on show.
    // The dialog stays open, so several tops can be added in one step. The save may be refused,
    // which the caller has to check.
    static void NewTop(ui::Dialog& d, const char* depth, const char* text)
    {
        d.Press(TopsDlg::kNewTop);
        d.SetText(TopsDlg::kDepth, depth);
        d.SetText(TopsDlg::kText, text);
        d.Press(TopsDlg::kSave);
    }

    // The listing that Print writes with "Print To File" checked.
    std::string ListTops()
    {
        EditTops({[](ui::Dialog& d) {
            d.Check(TopsDlg::kPrintToFile);
            d.Press(TopsDlg::kPrint);
            d.Press(ui::IDOK);
        }});
        return folder.ReadBytes("well-tops.txt");
    }

    // Survey stations of the well: depth and TVD.
    void Stations(std::initializer_list<std::pair<int32_t, float>> stations)
    {
        // The deepest station has to be kept in step with the records: a top below maxSurveyDepth
        // gets no TVD, so a station added without raising it would have no effect there.
        for (const auto& [depth, tvd] : stations) {
            EditRecords(depth, depth, [stationTvd = tvd](RECORD& r) { r.surveyTvd = stationTvd; });
            window.depthFacts.maxSurveyDepth = std::max(window.depthFacts.maxSurveyDepth, depth);
        }
    }
};

TEST_F(TopsDialogTest, ATopInTheFirstFiftyFeetBeepsAndIsKeptRaisedButNotWritten)
{
    std::string shownAfterPaging;
    int beepsOnSave = 0;
    EditTops({[&](ui::Dialog& d) {
        NewTop(d, "4040", "Too shallow");
        // Counted before Next, because wrapping round the list beeps too.
        beepsOnSave = messages.Beeps();
        // The only top: Next wraps round to it and shows what the list holds.
        d.Press(TopsDlg::kNext);
        shownAfterPaging = d.GetText(TopsDlg::kDepth);
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(beepsOnSave, 1);
    // 4040 has been raised to 4050 in the dialog's list, yet OK leaves neither a file nor a top in
    // the window.
    EXPECT_EQ(shownAfterPaging, "4050");
    EXPECT_FALSE(folder.Exists("well.topx"));
    EXPECT_TRUE(window.tops.empty());
}

// The upper end is handled differently from the first fifty feet: the depth is not moved to a
// limit, and a box names the reason.
TEST_F(TopsDialogTest, ATopBelowTotalDepthIsRefusedWithAMessage)
{
    EditTops({[&](ui::Dialog& d) {
        NewTop(d, "6100", "Too deep");
        d.Press(ui::IDOK);
    }});

    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Top Depth must be less than total depth");
    EXPECT_FALSE(folder.Exists("well.topx"));
}

struct TopBoxCase {
    int box;
    const char* typed;
    const char* message;
};

// An empty location is refused too, and is not read as slot 0. 5000.5 shows that a fraction is
// turned down rather than cut off.
constexpr TopBoxCase kTopBoxCases[] = {
    {TopsDlg::kDepth, "abc", "Depth must be a whole number from 0 to 99999"},
    {TopsDlg::kDepth, "5000.5", "Depth must be a whole number from 0 to 99999"},
    {TopsDlg::kLabelSlot, "99", "Location must be a whole number from 0 to 49"},
    {TopsDlg::kLabelSlot, "", "Location must be a whole number from 0 to 49"},
};

TEST_F(TopsDialogTest, SaveRefusesADepthOrLocationThatIsNoNumberInRange)
{
    for (const TopBoxCase& c : kTopBoxCases) {
        // The boxes of the case before would otherwise be counted again.
        messages.Clear();
        int focused = 0;
        bool saveEnabled = false;
        EditTops({[&](ui::Dialog& d) {
            d.Press(TopsDlg::kNewTop);
            d.SetText(TopsDlg::kDepth, "5000");
            d.SetText(TopsDlg::kLabelSlot, "3");
            d.SetText(TopsDlg::kText, "Kestrel Sand");
            // All boxes get valid values first and one is then spoilt, so the refusal can only
            // come from the box under test.
            d.SetText(c.box, c.typed);
            d.Press(TopsDlg::kSave);
            focused = d.FocusedId();
            saveEnabled = d.IsEnabled(TopsDlg::kSave);
            d.Press(ui::IDOK);
        }});
        ASSERT_EQ(messages.Boxes().size(), 1u) << c.typed;
        EXPECT_EQ(messages.Boxes()[0].text, c.message);
        // The focus goes to the refused box, which matters here because two boxes share the same
        // rule.
        EXPECT_EQ(focused, c.box) << c.typed;
        EXPECT_TRUE(saveEnabled) << "the logger corrects the box and saves again";
        EXPECT_FALSE(folder.Exists("well.topx")) << c.typed;
    }
}

// Moving within the list is silent; only the step that wraps beeps, whether from Third to First or
// back again.
TEST_F(TopsDialogTest, PagingWrapsRoundWithABeepAtEitherEnd)
{
    WriteTops({Top(4500, "First"), Top(5000, "Second"), Top(5500, "Third")});
    std::vector<std::string> shown;
    EditTops({[&](ui::Dialog& d) {
        shown.push_back(d.GetText(TopsDlg::kText));
        d.Press(TopsDlg::kNext);
        d.Press(TopsDlg::kNext);
        shown.push_back(d.GetText(TopsDlg::kText));
        EXPECT_EQ(messages.Beeps(), 0);
        d.Press(TopsDlg::kNext);
        shown.push_back(d.GetText(TopsDlg::kText));
        EXPECT_EQ(messages.Beeps(), 1);
        d.Press(TopsDlg::kPrevious);
        // Top sets no number, so the 3 shown here comes from the editor itself.
        shown.push_back(d.GetText(TopsDlg::kText) + " " + d.GetText(TopsDlg::kNumber));
        EXPECT_EQ(messages.Beeps(), 2);
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Third", "First", "Third 3"}));
}

// Keys typed into the real edit, with the focus still in it: Save is offered before any Tab.
TEST_F(TopsDialogTest, ATypedDepthOffersSaveAtOnceAndSaveStoresIt)
{
    WriteTops({Top(4500, "First"), Top(5000, "Second")});
    bool offeredBefore = true;
    bool offeredAfter = false;
    EditTops({[&](ui::Dialog& d) {
        offeredBefore = d.IsEnabled(TopsDlg::kSave);
        auto* depth = qobject_cast<QLineEdit*>(d.Control(TopsDlg::kDepth));
        ASSERT_NE(depth, nullptr);
        // Selecting the old 4500 lets the first digit replace it; otherwise the digits would be
        // added to the old text.
        depth->selectAll();
        for (const char digit : std::string("4510")) {
            // The digit keys have consecutive codes from Qt::Key_0, so '4' becomes Qt::Key_4. The
            // text has to be passed along as well, since that is what the line edit inserts.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier,
                          QString(QChar(digit)));
            QCoreApplication::sendEvent(depth, &key);
        }
        // Read before anything takes the focus from the edit, so Save must have reacted to the
        // typing itself.
        offeredAfter = d.IsEnabled(TopsDlg::kSave);
        d.Press(TopsDlg::kSave);
        d.Press(ui::IDOK);
    }});

    EXPECT_FALSE(offeredBefore) << "nothing typed yet";
    EXPECT_TRUE(offeredAfter);
    ASSERT_EQ(TopsFile().size(), 2u);
    EXPECT_EQ(TopsFile()[0].depth, 4510);
}

TEST_F(TopsDialogTest, SavedTopsAreWrittenSortedAndNumberedAndHandedToTheWindow)
{
    // Written in the wrong order on purpose, so that sorting has to move the old tops as well as
    // place the new one.
    WriteTops({Top(5500, "Lower"), Top(4500, "Upper")});
    std::string shown;
    EditTops({[&](ui::Dialog& d) {
        NewTop(d, "5000", "Middle");
        shown = d.GetText(TopsDlg::kNumber) + " " + d.GetText(TopsDlg::kText);
        // Paging goes on from the saved top's place in the sorted list.
        d.Press(TopsDlg::kNext);
        shown += ", " + d.GetText(TopsDlg::kNumber) + " " + d.GetText(TopsDlg::kText);
        d.Press(ui::IDOK);
    }});

    // The box still shows 3 for Middle just after Save, the number it had as the third top added,
    // although the file numbers it 2. Next then goes from its sorted place to Lower, the third,
    // without wrapping and so without a beep.
    EXPECT_EQ(shown, "3 Middle, 3 Lower");
    EXPECT_EQ(messages.Beeps(), 0);
    // The file is nothing but records, one after another, so its size is a whole multiple of the
    // record size.
    EXPECT_EQ(folder.ReadBytes("well.topx").size(), 3 * sizeof(TOPSEX));
    const std::vector<TOPSEX> saved = TopsFile();
    ASSERT_EQ(saved.size(), 3u);
    const char* texts[] = {"Upper", "Middle", "Lower"};
    const int32_t depths[] = {4500, 5000, 5500};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Value(saved[i].depth), depths[i]);
        EXPECT_EQ(Value(saved[i].number), static_cast<int32_t>(i + 1));
        EXPECT_EQ(FixedText(saved[i].text), texts[i]);
    }
    ASSERT_EQ(window.tops.size(), 3u);
    EXPECT_EQ(Value(window.tops[1].depth), 5000);
    EXPECT_TRUE(window.topsChanged);
}

// Between two stations the TVD is interpolated: 5050 is halfway from 5000 to 5100, which gives
// 4900 + 80 * 50 / 100 = 4940. Beyond the stations on either side nothing is extrapolated and the
// TVD stays 0.
TEST_F(TopsDialogTest, TheTvdOfATopComesFromTheSurveyStations)
{
    Stations({{5000, 4900.0f}, {5100, 4980.0f}});
    struct Case {
        const char* depth;
        const char* tvdShown;
    };
    const Case cases[] = {
        {"5050", "4940.00"}, // between the stations
        {"5000", "4900.00"}, // at a station
        {"5200", "0.00"},    // deeper than the deepest station
        {"4900", "0.00"},    // no station above
    };
    for (const Case& c : cases) {
        std::string shown;
        // Every case opens the editor again on the tops saved so far, so the file grows to four
        // tops.
        EditTops({[&](ui::Dialog& d) {
            NewTop(d, c.depth, "Top");
            shown = d.GetText(TopsDlg::kTvd);
            d.Press(ui::IDOK);
        }});
        EXPECT_EQ(shown, c.tvdShown) << c.depth;
    }
    const std::vector<TOPSEX> saved = TopsFile();
    ASSERT_EQ(saved.size(), 4u);
    // Sorted, the depths are 4900, 5000, 5050 and 5200, which puts the interpolated top at index
    // 2.
    EXPECT_EQ(Value(saved[2].depth), 5050);
    EXPECT_FLOAT_EQ(Value(saved[2].tvd), 4940.0f);
}

// Thickness is a difference of TVDs and not of depths: 5200 - 4980 = 220, where the depths would
// give 300. The last top has no next one to measure to and is still given 40, not 0.
TEST_F(TopsDialogTest, ThicknessRunsToTheNextTopsTvd)
{
    Stations({{5000, 4900.0f}, {5100, 4980.0f}, {5400, 5200.0f}});
    EditTops({[&](ui::Dialog& d) {
        NewTop(d, "5100", "Upper");
        NewTop(d, "5400", "Lower");
        d.Press(ui::IDOK);
    }});

    const std::vector<TOPSEX> saved = TopsFile();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_FLOAT_EQ(Value(saved[0].thickness), 220.0f);
    EXPECT_FLOAT_EQ(Value(saved[1].thickness), 40.0f);
}

// Calls the rule directly, without a dialog. The profile and the gamma curve's colour are passed
// in, so the result depends on nothing else.
TEST(TopColourRules, ChosenColoursAreMadeVisibleAgainstTheCurves)
{
    const uint32_t gamma = Rgb(10, 200, 10);
    struct Case {
        uint32_t chosen;
        uint16_t profile;
        uint32_t stored;
    };
    // A blue of 201 is changed and one of 200 is kept, so the limit lies between them, and profile
    // 89 is exempt from it. A choice equal to the gamma colour becomes a dark green, so the top
    // does not merge with that curve.
    const Case cases[] = {
        {Rgb(255, 0, 0), 1, Rgb(255, 32, 32)},
        {Rgb(20, 20, 201), 1, Rgb(0, 128, 255)},
        {Rgb(20, 20, 201), 89, Rgb(20, 20, 201)},
        {Rgb(20, 20, 200), 1, Rgb(20, 20, 200)},
        {gamma, 1, Rgb(0, 128, 0)},
        {Rgb(0, 0, 0), 1, Rgb(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuledTopColour(c.chosen, c.profile, gamma), c.stored) << std::hex << c.chosen;
}

TEST_F(TopsDialogTest, TheChosenColourIsStoredWithTheTopAndBecomesTheCurrentOne)
{
    // The answers are given out in the order queued: red to the first press of Colour, blue to the
    // second. Both are colours that the rules change, so what is stored differs from what was
    // chosen.
    common.AnswerColour(Rgb(255, 0, 0));
    common.AnswerColour(Rgb(0, 0, 250));
    EditTops({[&](ui::Dialog& d) {
        d.Press(TopsDlg::kNewTop);
        d.SetText(TopsDlg::kDepth, "4500");
        d.Press(TopsDlg::kColour);
        d.Press(TopsDlg::kSave);
        d.Press(TopsDlg::kColour);
        d.Press(TopsDlg::kSave);
        NewTop(d, "4600", "Takes the current colour");
        d.Press(ui::IDOK);
    }});

    // The first dialog starts from the current colour, the second from the top's own.
    EXPECT_EQ(common.ColourRequests(),
              (std::vector<uint32_t>{Rgb(255, 32, 32), Rgb(255, 32, 32)}));
    const std::vector<TOPSEX> saved = TopsFile();
    ASSERT_EQ(saved.size(), 2u);
    // The second choice, a blue of 250, has been turned into (0, 128, 255). The new top takes this
    // changed colour, not the raw choice.
    EXPECT_EQ(Value(saved[0].colour), Rgb(0, 128, 255));
    EXPECT_EQ(Value(saved[1].colour), Rgb(0, 128, 255));
}

// With no tops left the file is removed instead of being written empty, and this must not be
// reported as a failed save.
TEST_F(TopsDialogTest, DeletingTheLastTopDeletesTheFileWithoutAFailure)
{
    WriteTops({Top(4500, "Only")});
    EditTops({[&](ui::Dialog& d) {
        d.Press(TopsDlg::kDelete);
        EXPECT_EQ(d.GetText(TopsDlg::kNumber), "1");
        d.Press(ui::IDOK);
    }});

    EXPECT_FALSE(folder.Exists("well.topx"));
    // The message after the check is evaluated only when the check fails, so taking the first box
    // is fine here although the list should be empty.
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes()[0].text;
    EXPECT_TRUE(window.tops.empty());
}

TEST_F(TopsDialogTest, DeletingATopRewritesTheRest)
{
    WriteTops({Top(4500, "First"), Top(5000, "Second"), Top(5500, "Third")});
    std::string shown;
    EditTops({[&](ui::Dialog& d) {
        d.Press(TopsDlg::kNext);
        // The top that follows moves up into the place of the deleted one and is shown at once, so
        // Third appears without paging.
        d.Press(TopsDlg::kDelete);
        shown = d.GetText(TopsDlg::kText);
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(shown, "Third");
    const std::vector<TOPSEX> saved = TopsFile();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(FixedText(saved[1].text), "Third");
    // The window's list has to shrink along with the file.
    EXPECT_EQ(window.tops.size(), 2u);
}

// Leave stands for the focus leaving the box, which is when the name is copied. The second name is
// not copied because the text is no longer empty, so a text the logger already has is not
// overwritten.
TEST_F(TopsDialogTest, TheMenuNameBecomesTheTextWhenThatIsEmpty)
{
    EditTops({[&](ui::Dialog& d) {
        d.Press(TopsDlg::kNewTop);
        d.SetText(TopsDlg::kMenuName, "Dakota");
        d.Leave(TopsDlg::kMenuName);
        EXPECT_EQ(d.GetText(TopsDlg::kText), "Dakota");
        d.SetText(TopsDlg::kMenuName, "Morrison");
        d.Leave(TopsDlg::kMenuName);
        EXPECT_EQ(d.GetText(TopsDlg::kText), "Dakota");
        d.Press(ui::IDOK);
    }});
}

TEST_F(TopsDialogTest, TheListingHasTheHeadingAndOneLinePerTop)
{
    std::vector<TOPSEX> tops{Top(4500, "Upper"), Top(5000, "Lower")};
    // The listing prints the numbers stored with the tops, and Top leaves them unset.
    tops[0].number = 1;
    tops[1].number = 2;
    WriteTops(tops);
    // The heading ends in a space after its line break, so the first top's line is one column
    // further right than the others.
    EXPECT_EQ(ListTops(),
              " Number       Depth         nameEdit \n "
              "     1          4500     Upper\n"
              "     2          5000     Lower\n");
}

TEST_F(TopsDialogTest, SiteProfile131ListsTheTopsUnderTheWellHeader)
{
    window.siteProfile = 131;
    WELLHEADER header;
    SetFixedText(header.wellName, "State 1-16");
    SetFixedText(header.location, "SE NW Sec 16");
    SetFixedText(header.county, "Barton");
    SetFixedText(header.state, "Kansas");
    SetFixedText(header.apiNumber, "15-009-1");
    // The datum is worked out from this elevation: 4500 - 1900 = 2600.0. It is a text field in the
    // header, so it has to be read as a number first.
    SetFixedText(header.kellyBushing, "1900");
    SetFixedText(header.rig, "Rig 7");
    SetFixedText(header.spudDate, "1-2-26");
    SetFixedText(header.endDepth, "6000");
    folder.WriteRecords<WELLHEADER>("well.hdr", std::vector<WELLHEADER>{header});
    // One depth fills two columns, the DL/SPL top and the E-Log top.
    TOPSEX top = Top(4500, "Lansing");
    top.number = 1;
    WriteTops({top});
    EXPECT_EQ(ListTops(),
              "Well: State 1-16\n"
              "SE NW Sec 16\n"
              "Barton Co., Kansas\n"
              "API #  15-009-1\n"
              "Elevation:  1900 est based on surrounding surveyed locations\n"
              "Drilling Contractor: Rig 7\n"
              "Spud: 1-2-26\n"
              "Surface Casing: Manual Entry\n"
              "Under Surface: Manual Entry\n"
              "Drilling fluid: Manual Entry\n"
              "Production bore hole: Manual Entry\n"
              "Rotary Total Depth (RTD): 6000\n"
              "Geophysical E-Log(s): Manual Entry\n"
              "Production Casing: Manual Entry\n"
              " Formation Member      DL/SPL Tops    E-Log (Rdd)    Datum (MSL) \n"
              "     Lansing               4500       4500         2600.0\n");
}

TEST_F(TopsDialogTest, UseFieldTopsSwitchesFolderThroughTheSharedStateAndReloads)
{
    // The button is offered only for a shared live well at the office; the test after this one
    // checks that it is hidden otherwise.
    window.officeInstallation = true;
    window.sharedLiveWellView = true;
    WriteTops({Top(4500, "Field top")});
    // The two folders hold different tops under the same file name, so the list loaded afterwards
    // shows which file was read.
    data.WriteRecords<TOPSEX>("well.topx", std::vector<TOPSEX>{Top(4600, "Local A"),
                                                               Top(4700, "Local B")});
    std::string caption;
    dialogs.Script([&](ui::Dialog& d) {
        caption = d.GetText(TopsDlg::kFieldTops);
        EXPECT_TRUE(d.IsVisible(TopsDlg::kFieldTops));
        d.Press(TopsDlg::kFieldTops);
    });
    // The dialog is run directly instead of through the command, so that its result can be
    // checked. No step presses OK or Cancel: the switch itself closes the dialog.
    TopsDlg dialog(window, 3, window.tops);
    EXPECT_EQ(dialog.Execute(), ui::IDCANCEL);

    EXPECT_EQ(caption, "Use Field Tops");
    const std::vector<SHAREDWELLSTATE> state = data.ReadRecords<SHAREDWELLSTATE>("well.dbc");
    ASSERT_EQ(state.size(), 1u);
    // The choice is stored in the data folder, in the state record of this well, and the window's
    // list is then read again from there.
    EXPECT_EQ(Value(state[0].topsInDataFolder), 1);
    ASSERT_EQ(window.tops.size(), 2u);
    EXPECT_EQ(FixedText(window.tops[0].text), "Local A");
}

// Save is disabled too, since nothing has been changed yet, whereas Import is available from the
// start.
TEST_F(TopsDialogTest, UseFieldTopsIsHiddenOutsideTheSharedLiveWell)
{
    WriteTops({Top(4500, "Field top")});
    EditTops({[&](ui::Dialog& d) {
        EXPECT_FALSE(d.IsVisible(TopsDlg::kFieldTops));
        EXPECT_TRUE(d.IsEnabled(TopsDlg::kImport));
        EXPECT_FALSE(d.IsEnabled(TopsDlg::kSave));
        d.Press(ui::IDOK);
    }});
}

TEST_F(TopsDialogTest, ImportTakesAWholeTopsFileAndRefusesAnyOther)
{
    WriteTops({Top(4500, "Old")});
    const std::string old = folder.ReadBytes("well.topx");
    TempWellFolder elsewhere;
    TOPSEX imported = Top(5000, "Imported");
    // No survey stations are set in this test, so this TVD has nothing to support it. The editor
    // shows 0.00 after the import: it works the value out again and does not take it from the
    // file.
    imported.tvd = 4800;
    elsewhere.WriteRecords<TOPSEX>("other.topx", std::vector<TOPSEX>{imported});
    elsewhere.WriteBytes("broken.topx", std::string(300, 'x'));
    // Answers are used in order, so the broken file comes first and the list must still show Old
    // before the good one replaces it.
    common.AnswerFile(elsewhere.File("broken.topx"));
    common.AnswerFile(elsewhere.File("other.topx"));
    std::vector<std::string> shown;
    EditTops({[&](ui::Dialog& d) {
        d.Press(TopsDlg::kImport);
        shown.push_back(d.GetText(TopsDlg::kText));
        d.Press(TopsDlg::kImport);
        shown.push_back(d.GetText(TopsDlg::kText) + " " + d.GetText(TopsDlg::kTvd));
        d.Press(ui::IDOK);
    }});

    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Import Failed");
    EXPECT_EQ(messages.Boxes()[0].caption, folder.File("well.topx"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Old", "Imported 0.00"}));
    EXPECT_NE(folder.ReadBytes("well.topx"), old);
    ASSERT_EQ(window.tops.size(), 1u);
    EXPECT_EQ(FixedText(window.tops[0].text), "Imported");
    EXPECT_EQ(common.FileRequests().at(0).filter, "Tops Files (*.topx)|*.topx|");
}

// A shared live well whose tops this computer keeps in the data folder: the listing lists
// those tops, and an import replaces them while the field's file stays as it was.
TEST_F(TopsDialogTest, ListingAndImportUseTheTopsFileInUse)
{
    window.officeInstallation = true;
    window.sharedLiveWellView = true;
    // Marks the tops as kept in the data folder, which decides the file that the listing reads and
    // the import writes.
    window.filesInDataFolder[LogWindow::kTopsKind] = 1;
    folder.WriteRecords<TOPSEX>("well.topx", std::vector<TOPSEX>{Top(4500, "Field")});
    const std::string field = folder.ReadBytes("well.topx");
    TOPSEX local = Top(4600, "Local");
    local.number = 1;
    data.WriteRecords<TOPSEX>("well.topx", std::vector<TOPSEX>{local});
    // The window's list must match the file in use, as it would after loading.
    window.tops = {local};

    EXPECT_EQ(ListTops(),
              " Number       Depth         nameEdit \n "
              "     1          4600     Local\n");

    TempWellFolder elsewhere;
    elsewhere.WriteRecords<TOPSEX>("other.topx", std::vector<TOPSEX>{Top(5000, "Imported")});
    common.AnswerFile(elsewhere.File("other.topx"));
    EditTops({[&](ui::Dialog& d) {
        d.Press(TopsDlg::kImport);
        d.Press(ui::IDOK);
    }});
    EXPECT_TRUE(messages.Boxes().empty());
    // The import takes the chosen file over byte for byte. The check after it makes sure that the
    // field's copy has not been touched.
    EXPECT_EQ(data.ReadBytes("well.topx"), elsewhere.ReadBytes("other.topx"));
    EXPECT_EQ(folder.ReadBytes("well.topx"), field);
    ASSERT_EQ(window.tops.size(), 1u);
    EXPECT_EQ(FixedText(window.tops[0].text), "Imported");
}

TEST_F(TopsDialogTest, ARefusedWriteIsShownAndSaveStaysEnabled)
{
    WriteTops({Top(4500, "Kept")});
    const std::string before = folder.ReadBytes("well.topx");
    // The work runs under a limit on what may be written, and its findings come back as one
    // string, which is checked after the limit has been lifted.
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRoomForOneTop, [&] {
        std::string result;
        dialogs.Script([&](ui::Dialog& d) {
            NewTop(d, "5000", "Refused");
            // Save has to stay enabled, because the new top is not on disk yet and the logger must
            // be able to try again.
            result = (d.IsEnabled(TopsDlg::kSave) ? "enabled" : "disabled") +
                     std::string("|") + (messages.Boxes().empty() ? "" : messages.Boxes()[0].Headline());
            d.Press(ui::IDOK);
        });
        window.CmEditTops();
        return result;
    });

    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "enabled|save error");
    // The old file has to survive the failed save whole: two tops did not fit, and the one stored
    // before must not be lost or cut short.
    EXPECT_EQ(folder.ReadBytes("well.topx"), before);
}

} // namespace
