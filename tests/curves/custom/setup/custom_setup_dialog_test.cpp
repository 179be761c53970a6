// The custom track setup dialog driven as a user drives it: the layout file it writes, the
// controls it shows by track type and installation, the gas scale of an interval, and the
// right click that opens it on the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CustomTrackFixture.h"
#include "dialogs/RangeDlg.h"
#include "curves/custom/setup/CustCfgDlg.h"
#include "curves/custom/setup/PredefinedTracks.h"
#include "curves/elog/Curves.h"
#include "drilling/Driller.h"
#include "platform/sys/Folders.h"
#include "support/window/ComboChoice.h"
#include "support/PackedValue.h"
#include "support/wells/WellBuilder.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using CC = CustCfgDlg;

// Runs the setup dialog against a window with scripted users. A test builds a block, usually
// writes it as the layout file, and passes both the block and its steps to Run. The dialog edits
// the caller's block in place, while Save and Delete write the file. Tests that read the block
// afterwards therefore check live edits, and those that read FileLayout check what was stored.
class CustomSetupDialog : public CustomTrackFixture {
protected:
    CustomSetupDialog() { (void)sys::CreateFolders(temp.File("data/views")); }
    // Saving a view makes the well folder the current one, which goes with the test.
    ~CustomSetupDialog() override { (void)sys::ChangeCurrentFolder(startFolder_); }

    using Step = std::function<void(CustCfgDlg&)>;

    // Runs the dialog on the block from `track` with the user's steps (the last one closes it);
    // answers the dialog's result.
    // The dialogs it opens on the way (the interval, the e-log lithology settings) take the
    // nested steps, in order.
    int Run(CUSTCHARTCFGEX& block, int32_t track, const Step& step,
            const std::vector<ui::ScriptedDialogHost::Step>& nested = {})
    {
        // The setup dialog's own script must be queued before the nested ones, because the host
        // hands scripts out in the order in which dialogs open. The cast holds only while the
        // first dialog to run is the CustCfgDlg made below.
        dialogs.Script([step](ui::Dialog& d) { step(static_cast<CustCfgDlg&>(d)); });
        for (const ui::ScriptedDialogHost::Step& inner : nested)
            dialogs.Script(inner);
        CustCfgDlg dialog(window, block, track);
        return dialog.Execute();
    }

    // Tracks whose first curve ids are 101, 102, ... count.
    static CUSTCHARTCFGEX NumberedTracks(int count)
    {
        // The count may be at most 15, the number of track slots in a block. The tracks differ in
        // their first curve id, so a test can tell from the ids which one moved where.
        CUSTCHARTCFGEX block = CustomLayout({});
        for (int i = 0; i < count; ++i)
            block.track[i] = CustomTrack(4, 5, {static_cast<uint16_t>(101 + i)});
        return block;
    }

    ui::ScriptedDialogHost dialogs;
    // Answers both the file dialog for named views and the colour dialog behind the pen colour
    // button.
    ui::ScriptedCommonDialogs files;

private:
    const std::string startFolder_ = sys::CurrentFolder();
};

// ---- DELETE

TEST_F(CustomSetupDialog, ATrackOfNoWidthBehindTheFirstLeavesOnlyOneToDelete)
{
    // The second track has blocks and a curve but a block width of 0, so it does not count as a
    // track and Delete must treat the first as the only one.
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13}), CustomTrack(20, 0, {11})});
    WriteLayout(block);
    const std::string before = temp.ReadBytes(kLayoutFile);

    Run(block, 0, [](CustCfgDlg& d) {
        EXPECT_EQ(d.TrackCount(), 1);
        d.Press(CC::kDelete);
        d.Press(ui::IDCANCEL);
    });

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can not delete only track");
    EXPECT_EQ(temp.ReadBytes(kLayoutFile), before);
}

TEST_F(CustomSetupDialog, DeletingTheThirdOfFiveMovesTheLaterOnesUpAndWritesTheFile)
{
    CUSTCHARTCFGEX block = NumberedTracks(5);
    // Values in later curves of the two tracks that will move, so that the byte comparison would
    // notice a move that carried only the first curve.
    block.track[3].Min[4] = 7;
    block.track[4].color[2] = 0x123456;
    // The dialog shifts the tracks inside `block` itself, so the comparison needs a copy taken
    // beforehand.
    const CUSTCHARTCFGEX original = block;
    WriteLayout(block);

    Run(block, 2, [](CustCfgDlg& d) {
        d.Press(CC::kDelete);
        // After a delete the dialog goes to the track before the deleted one, here from index 2 to
        // index 1, and the chart number box follows.
        EXPECT_EQ(d.CurrentTrack(), 1);
        EXPECT_EQ(d.GetSelIndex(CC::kChartNumber), 1);
        EXPECT_EQ(d.TrackCount(), 4);
        d.Press(ui::IDCANCEL);
    });

    // Save was not pressed and the dialog ended with Cancel, so Delete itself wrote the file.
    const CUSTCHARTCFGEX file = FileLayout();
    std::vector<int> ids;
    for (const CUSTOMTRACKENTRY& entry : file.track)
        ids.push_back(entry.Id[0]);
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 104, 105, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The slot freed at the end must be all zero; otherwise the last track would remain in the
    // file twice.
    EXPECT_EQ(BytesOf(file.track[4]), BytesOf(CUSTOMTRACKENTRY{}));
    // The moved tracks are the old fourth and fifth, byte for byte.
    EXPECT_EQ(BytesOf(file.track[2]), BytesOf(original.track[3]));
    EXPECT_EQ(BytesOf(file.track[3]), BytesOf(original.track[4]));
}

TEST_F(CustomSetupDialog, DeletingAChartPastTheTracksLeavesTheTracksAlone)
{
    CUSTCHARTCFGEX block = NumberedTracks(3);
    WriteLayout(block);

    // Index 6 lies past the three tracks, so there is nothing to remove, and the shift must not
    // touch the tracks before it.
    Run(block, 6, [](CustCfgDlg& d) {
        d.Press(CC::kDelete);
        d.Press(ui::IDCANCEL);
    });

    const CUSTCHARTCFGEX file = FileLayout();
    EXPECT_EQ(Value(file.track[0].Id[0]), 101);
    EXPECT_EQ(Value(file.track[1].Id[0]), 102);
    EXPECT_EQ(Value(file.track[2].Id[0]), 103);
}

// ---- Logarithmic scales

TEST_F(CustomSetupDialog, LogarithmicSetsCurvesOneToEightAndSaveKeepsTheScaleAboveZero)
{
    CUSTOMTRACKENTRY track = CustomTrack(20, 5, {13, 11});
    // Curves 9 to 12 get a scale of their own, to show that the logarithmic switch leaves them
    // alone.
    for (int c = 8; c < 12; ++c) {
        track.Min[c] = 5;
        track.Max[c] = 50;
    }
    // Starts reversed, since switching to logarithmic has to turn the direction back to 1 as well
    // as disable the Reverse box.
    track.dir[0] = 0;
    CUSTCHARTCFGEX block = CustomLayout({track});
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        d.Press(CC::kLogarithmic);
        ASSERT_TRUE(d.IsChecked(CC::kLogarithmic));
        EXPECT_EQ(d.GetText(CC::kMinimum), "0.10");
        EXPECT_EQ(d.GetText(CC::kMaximum), "10000.0");
        EXPECT_FALSE(d.IsEnabled(CC::kReverse));
        // Zero has no logarithm, so Save replaces this minimum with 1. Only the shown curve is
        // affected: curves 2 to 8 keep the 0.1 set by the switch.
        d.SetText(CC::kMinimum, "0");
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    const CUSTOMTRACKENTRY& saved = FileLayout().track[0];
    EXPECT_EQ(Value(saved.isLog), 1);
    EXPECT_EQ(Value(saved.Min[0]), 1.0f);
    EXPECT_EQ(Value(saved.dir[0]), 1);
    for (int c = 1; c < 8; ++c) {
        EXPECT_FLOAT_EQ(Value(saved.Min[c]), 0.1f) << c;
        EXPECT_EQ(Value(saved.Max[c]), 10000.0f) << c;
    }
    for (int c = 8; c < 12; ++c) {
        EXPECT_EQ(Value(saved.Min[c]), 5.0f) << c;
        EXPECT_EQ(Value(saved.Max[c]), 50.0f) << c;
    }
}

// ---- SAVE

TEST_F(CustomSetupDialog, MemoDescriptionInstallationsNeverStoreTheDescriptionsSwitch)
{
    window.features.customFormat = true;
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});
    // The switch is on in the loaded layout although its box is hidden here, so Save has to clear
    // it rather than carry it over.
    block.mudlogTrack[mudlog_switch::kDescriptions] = 1;
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        EXPECT_FALSE(d.IsVisible(CC::kMudlogDescriptions));
        d.Press(CC::kMudlogMemoDescriptions);
        EXPECT_TRUE(d.IsChecked(CC::kMudlogMemoDescriptions));
        // The click itself offers nothing to save under these installations.
        EXPECT_FALSE(d.IsEnabled(CC::kSave));
        // Leaving a text box is what makes Save available; the click on the memo box alone did
        // not.
        d.Leave(CC::kTrackLabel);
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    const CUSTCHARTCFGEX file = FileLayout();
    EXPECT_EQ(Value(file.mudlogTrack[mudlog_switch::kDescriptions]), 0);
    EXPECT_EQ(Value(file.mudlogTrack[mudlog_switch::kMemoDescriptions]), 1);
    EXPECT_EQ(Value(file.mudlogTrack[mudlog_switch::kRop]), 1);
}

TEST_F(CustomSetupDialog, TheTwoDescriptionBoxesExcludeEachOther)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});
    block.mudlogTrack[mudlog_switch::kMemoDescriptions] = 1;
    block.mudlogTrack[mudlog_switch::kDescriptions] = 1;
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        // Both on in the file: the memo descriptions win.
        EXPECT_TRUE(d.IsChecked(CC::kMudlogMemoDescriptions));
        EXPECT_FALSE(d.IsChecked(CC::kMudlogDescriptions));
        d.Press(CC::kMudlogDescriptions);
        EXPECT_FALSE(d.IsChecked(CC::kMudlogMemoDescriptions));
        d.Press(CC::kMudlogMemoDescriptions);
        EXPECT_FALSE(d.IsChecked(CC::kMudlogDescriptions));
        // The memo box was on, so this press turns it off and leaves both off. The next press
        // turns the descriptions on alone, which is the state the file must hold.
        d.Press(CC::kMudlogMemoDescriptions);
        d.Press(CC::kMudlogDescriptions);
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    const CUSTCHARTCFGEX file = FileLayout();
    EXPECT_EQ(Value(file.mudlogTrack[mudlog_switch::kDescriptions]), 1);
    EXPECT_EQ(Value(file.mudlogTrack[mudlog_switch::kMemoDescriptions]), 0);
}

TEST_F(CustomSetupDialog, AnUntitledTrackIsSavedAsItsGridAndTextsAreCutTo18Characters)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        // The default title counts from zero, so the first track is "Grid 0". Saving stores the
        // placeholder texts as real ones.
        EXPECT_EQ(d.GetText(CC::kTrackLabel), "Grid 0");
        EXPECT_EQ(d.GetText(CC::kCurveLabel), "NO LABEL");
        d.Leave(CC::kTrackLabel);
        d.Press(CC::kSave);
        d.Press(111); // "Curve 2"
        // Of these 23 letters the first 18, A to R, are kept, and the byte at index 18 holds the
        // closing zero.
        d.SetText(CC::kCurveLabel, "ABCDEFGHIJKLMNOPQRSTUVW");
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    const CUSTOMTRACKENTRY& saved = FileLayout().track[0];
    EXPECT_EQ(TrackTitle(saved), "Grid 0");
    EXPECT_EQ(CurveLabel(saved, 0), "NO LABEL");
    EXPECT_EQ(CurveLabel(saved, 1), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(saved.label[1][18], '\0');

    // This block is not written first, so the title read back below can only come from the
    // dialog's own Save.
    CUSTCHARTCFGEX titled = CustomLayout({CustomTrack(20, 5, {13})});
    Run(titled, 0, [](CustCfgDlg& d) {
        d.SetText(CC::kTrackLabel, "A TRACK TITLE OF 24 CHAR");
        d.Leave(CC::kTrackLabel);
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(TrackTitle(FileLayout().track[0]), "A TRACK TITLE OF 2");
}

TEST_F(CustomSetupDialog, SaveStoresTheControlsOfTheChosenCurve)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13, 11})});
    WriteLayout(block);
    // The red part is in the lowest byte: 0x11, 0x22 and 0x33 show as 17, 34 and 51 in the colour
    // text.
    files.AnswerColour(0x00332211);

    Run(block, 0, [](CustCfgDlg& d) {
        d.Press(111); // "Curve 2"
        // Entries of the data list stand at the index equal to their curve id, so choosing index
        // 14 later stores id 14.
        EXPECT_EQ(d.GetSelIndex(CC::kData), 11);
        // A minimum above the maximum is accepted and stored as typed; Save does not swap the two.
        d.SetText(CC::kMinimum, "10");
        d.SetText(CC::kMaximum, "0");
        d.SetText(CC::kBlocks, "12");
        // Twelve blocks of width 0 would make a track that does not count, so Save raises the
        // width to 1.
        d.SetText(CC::kWidth, "0");
        d.Press(CC::kReverse);
        d.Press(CC::kHeavyLine);
        d.Press(CC::kFillBehind);
        d.Press(CC::kPenColour);
        EXPECT_EQ(d.GetText(CC::kColourText), "RD=17  GN=34 BL=51");
        ChooseComboEntry(d, CC::kData, 14);
        d.Press(CC::kSave);
        EXPECT_FALSE(d.IsEnabled(CC::kSave));
        d.Press(ui::IDCANCEL);
    });

    const CUSTOMTRACKENTRY& saved = FileLayout().track[0];
    // The first curve must keep its id and direction, since the controls belonged to the second
    // curve when Save was pressed.
    EXPECT_EQ(Value(saved.Id[0]), 13);
    EXPECT_EQ(Value(saved.Id[1]), 14);
    EXPECT_EQ(Value(saved.Min[1]), 10.0f);
    EXPECT_EQ(Value(saved.Max[1]), 0.0f);
    EXPECT_EQ(Value(saved.blks), 12);
    EXPECT_EQ(Value(saved.wd), 1); // blocks need a width
    EXPECT_EQ(Value(saved.dir[1]), 0);
    EXPECT_EQ(Value(saved.dir[0]), 1);
    EXPECT_EQ(Value(saved.penWidth[1]), 3);
    EXPECT_EQ(Value(saved.fillBehind[1]), 1);
    EXPECT_EQ(Value(saved.color[1]), 0x00332211u);
}

// The curve label follows a new "Data" choice while it names the data chosen before; a label the
// user typed stays.
TEST_F(CustomSetupDialog, TheCurveLabelFollowsTheDataUnlessTypedByTheUser)
{
    CUSTOMTRACKENTRY rpm = CustomTrack(20, 5, {13});
    // The label has to equal the name of data 13 for the dialog to treat it as its own. Choosing
    // 32 then changes it to "GAMMA", while "MWD GR" names no chosen data and survives the return
    // to 13.
    SetFixedText(rpm.label[0], "TOTRPM");
    CUSTCHARTCFGEX block = CustomLayout({rpm});
    WriteLayout(block);
    std::vector<std::string> labels;
    Run(block, 0, [&](CustCfgDlg& d) {
        labels.push_back(d.GetText(CC::kCurveLabel));
        ChooseComboEntry(d, CC::kData, 32);
        labels.push_back(d.GetText(CC::kCurveLabel));
        d.SetText(CC::kCurveLabel, "MWD GR");
        ChooseComboEntry(d, CC::kData, 13);
        labels.push_back(d.GetText(CC::kCurveLabel));
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(labels, (std::vector<std::string>{"TOTRPM", "GAMMA", "MWD GR"}));
}

// One refused entry: the box it is typed into, the text, and the message expected for it.
struct CustomBoxCase {
    int box;
    const char* typed;
    const char* message;
};

// The rows cover the ways to fail: text that is no number, an empty box, a whole number one above
// the limit, and a fraction where a whole number is needed.
constexpr CustomBoxCase kCustomBoxCases[] = {
    {CC::kMaximum, "x", "Maximum Value must be a number from -1000000 to 1000000"},
    {CC::kMinimum, "", "Minimum Value must be a number from -1000000 to 1000000"},
    {CC::kBlocks, "101", "Number of Blocks must be a whole number from 0 to 100"},
    {CC::kWidth, "2.5", "Width of Blocks (In Pixels) must be a whole number from 0 to 100"},
};

TEST_F(CustomSetupDialog, SaveRefusesABoxThatHoldsNoNumberInRangeAndWritesNothing)
{
    for (const CustomBoxCase& c : kCustomBoxCases) {
        // The boxes gather over the whole test, so they are cleared for each case to let the count
        // of one hold every time.
        boxes.Clear();
        CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13, 11})});
        WriteLayout(block);
        int focused = 0;
        Run(block, 0, [&](CustCfgDlg& d) {
            // All four boxes get valid values first, so the one overwritten after them is the only
            // reason for Save to refuse.
            d.SetText(CC::kMinimum, "10");
            d.SetText(CC::kMaximum, "90");
            d.SetText(CC::kBlocks, "12");
            d.SetText(CC::kWidth, "5");
            d.SetText(c.box, c.typed);
            d.Press(CC::kReverse); // a change: Save is offered
            d.Press(CC::kSave);
            // The focus is read before Cancel, while the dialog is still open: a refused Save
            // moves it to the offending box.
            focused = d.FocusedId();
            d.Press(ui::IDCANCEL);
        });
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.typed;
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.box) << c.typed;
        EXPECT_EQ(Value(FileLayout().track[0].blks), 20) << "the file as it was";
    }
}

TEST_F(CustomSetupDialog, ACurveThisInstallationDoesNotListKeepsItsIdOnSave)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(25, 5, {235})}); // an XRF curve
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        // Without the XRF option the data list has no entry for id 235, so nothing is selected.
        // Save must take -1 as "leave the id alone" and not store it.
        EXPECT_EQ(d.GetSelIndex(CC::kData), -1);
        d.Leave(CC::kCurveLabel);
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    EXPECT_EQ(Value(FileLayout().track[0].Id[0]), 235);
}

TEST_F(CustomSetupDialog, SaveClosesAGapBetweenTracks)
{
    CUSTCHARTCFGEX block = NumberedTracks(3);
    // A track without blocks is a gap. On Save the third track moves into slot 1 and its old slot
    // is zeroed.
    block.track[1].blks = 0;
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        // Any change would do here; it only makes Save available.
        d.Press(CC::kMudWeight);
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    const CUSTCHARTCFGEX file = FileLayout();
    EXPECT_EQ(Value(file.track[1].Id[0]), 103);
    EXPECT_EQ(BytesOf(file.track[2]), BytesOf(CUSTOMTRACKENTRY{}));
}

TEST_F(CustomSetupDialog, TheCustomColoursAreKeptFromOneChoiceToTheNext)
{
    // A colour dialog that notes what custom slot 3 holds when it opens, puts its own colour there
    // and then reports a cancel. The custom colours must thus survive both a cancelled choice and
    // the end of the dialog that asked.
    class KeepingColours final : public ui::CommonDialogHost {
    public:
        std::optional<std::string> OpenFile(const ui::OpenFileRequest&) override { return {}; }
        std::optional<std::string> SaveFile(const ui::OpenFileRequest&,
                                            const std::string&) override
        {
            return {};
        }
        std::optional<uint32_t> ChooseColour(uint32_t, ui::CustomColours& custom) override
        {
            offered.push_back(custom[3]);
            custom[3] = 0x00ABCDEF;
            return std::nullopt;
        }
        std::vector<uint32_t> offered;
    } keeping;
    // The replaced host is kept and put back further down, because `keeping` dies with this test
    // and must not stay registered.
    ui::CommonDialogHost* const previous = ui::SetCommonDialogHost(&keeping);
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});

    for (int run = 0; run < 2; ++run)
        Run(block, 0, [](CustCfgDlg& d) {
            d.Press(CC::kPenColour);
            d.Press(ui::IDCANCEL);
        });
    ui::SetCommonDialogHost(previous);

    ASSERT_EQ(keeping.offered.size(), 2u);
    // Only the second offer is checked; the first shows whatever the slot held before this test.
    EXPECT_EQ(keeping.offered[1], 0x00ABCDEFu);
    EXPECT_EQ(Value(block.track[0].color[0]), 0u); // cancelled: the colour stays
}

// ---- Closing

TEST_F(CustomSetupDialog, DoneAfterASaveOffersANamedViewAndWithoutOneClosesAtOnce)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});
    WriteLayout(block);

    // Nothing was saved in this run, so Done asks for no view name.
    EXPECT_EQ(Run(block, 0, [](CustCfgDlg& d) { d.Press(ui::IDOK); }), ui::IDOK);
    EXPECT_TRUE(files.SaveRequests().empty());

    // Typed without an extension; the view is then found as DRILL.grdx.
    files.AnswerFile(temp.File("data/views/DRILL"));
    EXPECT_EQ(Run(block, 0,
                  [](CustCfgDlg& d) {
                      d.Press(CC::kSave); // nothing changed: "SAVE" is not offered yet
                      d.Leave(CC::kCurveLabel);
                      d.Press(CC::kSave);
                      d.Press(ui::IDOK);
                  }),
              ui::IDOK);
    ASSERT_EQ(files.SaveRequests().size(), 1u);
    EXPECT_EQ(temp.ReadBytes("data/views/DRILL.grdx"), temp.ReadBytes(kLayoutFile));
}

TEST_F(CustomSetupDialog, ChoosingAViewReplacesTheLayoutAndEndsWithCancel)
{
    CUSTCHARTCFGEX block = NumberedTracks(2);
    WriteLayout(block);
    const CUSTCHARTCFGEX view = NumberedTracks(4);
    temp.WriteRecords<CUSTCHARTCFGEX>("data/views/FOUR.grdx",
                                      std::span<const CUSTCHARTCFGEX>(&view, 1));
    // A second view, whose name sorts first, puts FOUR.grdx at index 1, so the choice below cannot
    // succeed by simply taking the first entry.
    temp.WriteRecords<CUSTCHARTCFGEX>("data/views/ANOTHER.grdx",
                                      std::span<const CUSTCHARTCFGEX>(&block, 1));
    ScreenState();

    const int result = Run(block, 0, [](CustCfgDlg& d) {
        ASSERT_EQ(d.GetCount(CC::kViews), 2);
        EXPECT_EQ(d.GetString(CC::kViews, 1), "FOUR.grdx");
        // The choice alone closes the dialog, with no button pressed. Its result is Cancel even
        // though the layout file has already been replaced.
        ChooseComboEntry(d, CC::kViews, 1);
        EXPECT_TRUE(d.Ended());
    });

    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(temp.ReadBytes(kLayoutFile), temp.ReadBytes("data/views/FOUR.grdx"));
}

// ---- Set-up by track type and installation

TEST_F(CustomSetupDialog, AnXrfMineralTrackLocksItsScaleAndFills)
{
    window.features.xrf = true;
    CUSTOMTRACKENTRY xrf = CustomTrack(25, 5, {235});
    xrf.trackType = predefined_track::kXrfMineralogy;
    CUSTCHARTCFGEX block = CustomLayout({xrf});

    Run(block, 0, [](CustCfgDlg& d) {
        // The scale and the fills of this preset are fixed, so their controls are locked, while
        // the number of blocks stays free to change.
        for (const int id : {CC::kMaximum, CC::kMinimum, CC::kLogarithmic, CC::kReverse,
                             CC::kFillBehind, CC::kFillAll, CC::kMudWeight, CC::kDrawSurveys})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_TRUE(d.IsEnabled(CC::kBlocks));
        EXPECT_TRUE(d.IsVisible(CC::kFillAll));
        EXPECT_EQ(d.Caption(), "Drevano Custom Tracks");
        // The chart list has an entry for each of the 15 slots, used or not, which is how a new
        // track can be started from it.
        EXPECT_EQ(d.GetCount(CC::kChartNumber), 15);
        EXPECT_EQ(d.GetString(CC::kChartNumber, 14), "CHART 15");
        EXPECT_FALSE(d.IsEnabled(CC::kSave));
        d.Press(ui::IDCANCEL);
    });
}

TEST_F(CustomSetupDialog, GasScaleAndMassSpectrometerPresetsDependOnTheInstallation)
{
    struct Installation {
        uint16_t profile;
        bool massSpectrometer;
        bool gasScaleShown;
        int presets;
    };
    // The two conditions are independent: profiles 21 and 23 show the gas scale with or without
    // the mass spectrometer, and the spectrometer alone raises the presets from 18 to 39.
    for (const Installation& i : {Installation{21, false, true, 18},
                                  Installation{23, true, true, 39},
                                  Installation{12, true, false, 39},
                                  Installation{9, false, false, 18}}) {
        window.siteProfile = i.profile;
        window.features.massSpectrometer = i.massSpectrometer;
        CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});
        Run(block, 0, [&i](CustCfgDlg& d) {
            EXPECT_EQ(d.IsVisible(CC::kMaxGasScale), i.gasScaleShown) << i.profile;
            EXPECT_EQ(d.IsVisible(CC::kMaxGasScaleLabel), i.gasScaleShown) << i.profile;
            EXPECT_EQ(d.GetCount(CC::kPredefined), i.presets) << i.profile;
            EXPECT_FALSE(d.IsVisible(CC::kFillAll)); // no XRF option
            d.Press(ui::IDCANCEL);
        });
    }

    // The reduced layout hides the whole preset and view lists, whatever the profile.
    window.reducedLayout = true;
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});
    Run(block, 0, [](CustCfgDlg& d) {
        EXPECT_FALSE(d.IsVisible(CC::kPredefined));
        EXPECT_FALSE(d.IsVisible(CC::kViews));
        d.Press(ui::IDCANCEL);
    });
}

TEST_F(CustomSetupDialog, LithologyFromTheElogNeedsAnInterpretedTrackAndPorosityCurves)
{
    CUSTOMTRACKENTRY lith = CustomTrack(10, 8);
    lith.trackType = 12;
    // The option is stored as on in the track, so the first run shows that the missing curve data
    // alone is enough to disable it.
    lith.lithFromElog = 1;
    CUSTCHARTCFGEX block = CustomLayout({lith, CustomTrack(20, 5, {13})});

    Run(block, 0, [](CustCfgDlg& d) {
        EXPECT_FALSE(d.IsEnabled(CC::kLithFromElog));
        EXPECT_FALSE(d.IsVisible(CC::kAdvanced));
        d.Press(ui::IDCANCEL);
    });

    window.curves.Hold(std::make_shared<Curves>(window, window.PageGeometry()));
    // One descriptor with data is enough to turn the option on in the second run.
    window.curves->descriptors[3].hasData = 1;
    const auto cancel = [](ui::Dialog& d) { d.Press(ui::IDCANCEL); };
    Run(block, 0, [](CustCfgDlg& d) {
        EXPECT_TRUE(d.IsEnabled(CC::kLithFromElog));
        EXPECT_TRUE(d.IsChecked(CC::kLithFromElog));
        EXPECT_TRUE(d.IsVisible(CC::kAdvanced));
        EXPECT_FALSE(d.IsEnabled(CC::kAllowOnHorz));
        d.Press(CC::kAdvanced); // runs the e-log lithology settings
        // Save becomes available once the settings dialog has run, even though the nested step
        // cancelled it.
        EXPECT_TRUE(d.IsEnabled(CC::kSave));
        // The second chart is an ordinary track, so the option goes off again even with the curve
        // data present.
        ChooseComboEntry(d, CC::kChartNumber, 1);
        EXPECT_FALSE(d.IsEnabled(CC::kLithFromElog));
        EXPECT_FALSE(d.IsVisible(CC::kAdvanced));
        d.Press(ui::IDCANCEL);
    }, {cancel});
    // The captions cover both runs: the setup dialog twice, then the nested settings dialog at
    // index 2.
    ASSERT_EQ(dialogs.Captions().size(), 3u);
    EXPECT_EQ(dialogs.Captions()[2], "DREVANO ELOG LITHOLOGY SETUP");
}

// ---- Edits that make a preset track a free one

TEST_F(CustomSetupDialog, ChangingAPresetsScaleOrGridMakesItAFreeTrackExceptATextTracksGrid)
{
    CUSTOMTRACKENTRY gas = CustomTrack(25, 10, {1});
    gas.trackType = 15;
    CUSTOMTRACKENTRY text = CustomTrack(20, 10, {69});
    text.trackType = 13;
    CUSTCHARTCFGEX block = CustomLayout({gas, text});

    Run(block, 0, [](CustCfgDlg& d) {
        EXPECT_EQ(d.GetSelIndex(CC::kPredefined), 15);
        // Leaving the box with the text it already showed must not count as an edit, or just
        // tabbing through would cost the track its preset.
        d.SetText(CC::kMaximum, "100.0"); // as shown: nothing changed
        d.Leave(CC::kMaximum);
        EXPECT_EQ(d.GetSelIndex(CC::kPredefined), 15);
        d.SetText(CC::kMaximum, "500");
        d.Leave(CC::kMaximum);
        EXPECT_EQ(d.GetSelIndex(CC::kPredefined), 0);
        ChooseComboEntry(d, CC::kChartNumber, 1);
        EXPECT_EQ(d.GetSelIndex(CC::kPredefined), 13);
        EXPECT_FALSE(d.IsEnabled(CC::kMaximum));
        EXPECT_TRUE(d.IsEnabled(CC::kHideDescriptions));
        // A text track's scale is locked but its grid may change, so a new block count keeps
        // preset 13, whereas the new maximum turned the gas track into a free one.
        d.SetText(CC::kBlocks, "12");
        d.Leave(CC::kBlocks);
        EXPECT_EQ(d.GetSelIndex(CC::kPredefined), 13);
        d.Press(ui::IDCANCEL);
    });

    // Nothing was saved, so these values show that the edits reached the caller's block directly.
    EXPECT_EQ(Value(block.track[0].trackType), 0);
    EXPECT_EQ(Value(block.track[1].trackType), 13);
}

TEST_F(CustomSetupDialog, TheFirstCurvesScaleOnALogTrackIsEveryCurves)
{
    CUSTOMTRACKENTRY log = CustomTrack(20, 5, {13});
    // The track is logarithmic from the start, so the new maximum goes to all its curves,
    // including those past the eighth that the Logarithmic button leaves alone.
    log.isLog = 1;
    CUSTCHARTCFGEX block = CustomLayout({log});

    Run(block, 0, [](CustCfgDlg& d) {
        d.SetText(CC::kMaximum, "1000");
        d.Leave(CC::kMaximum);
        d.Press(ui::IDCANCEL);
    });

    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c)
        EXPECT_EQ(Value(block.track[0].Max[c]), 1000.0f) << c;
}

TEST_F(CustomSetupDialog, AChartPastTheTracksBecomesANewTrackOnSave)
{
    CUSTCHARTCFGEX block = NumberedTracks(2);
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        // Index 2 is the first free slot after two tracks. Its boxes are filled with starting
        // values, 20 blocks of 5 and a maximum of 100, and Save then writes them with the chosen
        // curve as a real track.
        ChooseComboEntry(d, CC::kChartNumber, 2);
        EXPECT_EQ(d.GetText(CC::kBlocks), "20");
        EXPECT_EQ(d.GetText(CC::kWidth), "5");
        EXPECT_EQ(d.GetText(CC::kTrackLabel), "Grid 2");
        ChooseComboEntry(d, CC::kData, 13);
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    const CUSTOMTRACKENTRY& added = FileLayout().track[2];
    EXPECT_EQ(Value(added.blks), 20);
    EXPECT_EQ(Value(added.wd), 5);
    EXPECT_EQ(Value(added.Id[0]), 13);
    EXPECT_EQ(Value(added.Max[0]), 100.0f);
}

// ---- Predefined tracks chosen in the dialog

TEST_F(CustomSetupDialog, APresetLoadsTheTrackAndLocksItsControls)
{
    // Preset 28 exists only in the longer list of 39 entries, so the mass spectrometer option has
    // to be on before the dialog is built.
    window.features.massSpectrometer = true;
    window.features.xrf = true;
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});
    WriteLayout(block);

    Run(block, 0, [](CustCfgDlg& d) {
        ChooseComboEntry(d, CC::kPredefined, 28); // "MS-7 OBM"
        EXPECT_EQ(d.GetText(CC::kTrackLabel), " C4-C9 OBM ");
        EXPECT_EQ(d.GetSelIndex(CC::kData), 107);
        EXPECT_TRUE(d.IsChecked(CC::kLogarithmic));
        for (const int id : {CC::kBlocks, CC::kWidth, CC::kMaximum, CC::kMinimum,
                             CC::kLogarithmic, CC::kReverse, CC::kFillBehind, CC::kFillAll,
                             CC::kAllowOnHorz})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        // Goes straight from one preset to another: the logarithmic scale of the first must be
        // undone, and its lock on the blocks lifted.
        ChooseComboEntry(d, CC::kPredefined, 5); // "XRF MINEROLOGY"
        EXPECT_TRUE(d.IsChecked(CC::kFillAll));
        EXPECT_FALSE(d.IsChecked(CC::kLogarithmic));
        EXPECT_TRUE(d.IsEnabled(CC::kBlocks));
        EXPECT_FALSE(d.IsEnabled(CC::kMaximum));
        d.Press(CC::kSave);
        d.Press(ui::IDCANCEL);
    });

    const CUSTOMTRACKENTRY& saved = FileLayout().track[0];
    EXPECT_EQ(Value(saved.trackType), 5);
    EXPECT_EQ(Value(saved.fillAll), 1);
    EXPECT_EQ(Value(saved.stacked), 1);
    EXPECT_EQ(Value(saved.Id[6]), 237);
}

TEST_F(CustomSetupDialog, TheFirstReserveEntryPointsToThePixlerView)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {13})});

    Run(block, 0, [](CustCfgDlg& d) {
        // Entry 4 only shows a message. The track takes type 4, but its curves stay as they were.
        ChooseComboEntry(d, CC::kPredefined, 4);
        d.Press(ui::IDCANCEL);
    });

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Predefined Pixler plot not available.\nSelect Pixler From Select Views");
    EXPECT_EQ(Value(block.track[0].trackType), 4);
    EXPECT_EQ(Value(block.track[0].Id[0]), 13);
}

// ---- Max Gas Scale

class CustomSetupGasScale : public CustomSetupDialog {
protected:
    // Profile 21 is one of those that show the gas scale box. The well file holds a record every 2
    // ft from 5000 to 5100, and the window's top depth of 5010 becomes the From depth first
    // offered.
    CustomSetupGasScale()
    {
        window.siteProfile = 21;
        window.dvwPath = WellBuilder(kStart, kCurrent).Write(temp, "well/test");
        window.windowTopDepth = 5010;
        // Room for the memos the tests add; how many are in use is counted separately in
        // memoCount.
        window.memos.resize(10);
    }

    // The interval dialog answered with a From and a To depth.
    static ui::ScriptedDialogHost::Step Interval(const char* from, const char* to)
    {
        // The step runs later, when the dialog opens, and keeps only the pointers, so both texts
        // must live until then, as string literals do.
        return [from, to](ui::Dialog& d) {
            EXPECT_EQ(d.GetText(RangeDlg::kStartEdit), "5010");
            EXPECT_EQ(d.GetText(RangeDlg::kEndEdit), "5100");
            d.SetText(RangeDlg::kStartEdit, from);
            d.SetText(RangeDlg::kEndEdit, to);
            d.Press(ui::IDOK);
        };
    }

    // Leaving the gas scale box opens the interval dialog, which takes the nested step. The change
    // goes into the well at that point, so the Cancel that closes the setup dialog does not undo
    // it.
    void RunGasScale(CUSTCHARTCFGEX& block, int32_t track, const char* scale,
                     const ui::ScriptedDialogHost::Step& interval)
    {
        Run(block, track,
            [scale](CustCfgDlg& d) {
                d.SetText(CC::kMaxGasScale, scale);
                d.Leave(CC::kMaxGasScale);
                d.Press(ui::IDCANCEL);
            },
            {interval});
    }

    std::vector<int> Scales() const
    {
        std::vector<int> scales;
        for (const RECORD& r : temp.ReadRecords<RECORD>("well/test.dvw"))
            scales.push_back(Value(r.totalGasFullScale));
        return scales;
    }
};

TEST_F(CustomSetupGasScale, TheScaleGoesIntoTheIntervalBelowTheFirst50FeetWithAMemo)
{
    CUSTOMTRACKENTRY first = CustomTrack(20, 5, {1});
    first.xLeft = 600;
    first.xRight = 700;
    CUSTCHARTCFGEX block = CustomLayout({first, CustomTrack(20, 5, {2})});

    // The fraction is cut off, not rounded: 2000.7 is stored as 2000.
    RunGasScale(block, 1, "2000.7", Interval("5000", "5100"));

    const std::vector<int> scales = Scales();
    ASSERT_EQ(scales.size(), 51u);
    // Although the interval starts at 5000, records 0 to 25 (5000 to 5050 ft) keep 0, and record
    // 26 at 5052 ft is the first to get 2000.
    for (std::size_t i = 0; i < scales.size(); ++i)
        EXPECT_EQ(scales[i], 5000 + 2 * static_cast<int>(i) > 5050 ? 2000 : 0) << i;
    ASSERT_EQ(window.memoCount, 1);
    EXPECT_EQ(FixedText(window.memos[0].text), "Note Scale Change");
    // At the From depth, which the memo list keeps 12 ft below the file start.
    EXPECT_EQ(Value(window.memos[0].depth), 5012);
    EXPECT_TRUE(boxes.Boxes().empty());

    // Beside the track on the left of the current one (its right edge + 10), or at the first
    // track's left edge.
    RunGasScale(block, 0, "1000", Interval("5020", "5030"));
    ASSERT_EQ(window.memoCount, 2);
    // The first memo stands at 700 + 10 = 710 and the second at 600, hence 110. The difference is
    // compared so that an origin shared by both offsets drops out.
    EXPECT_EQ(Value(window.memos[0].customXOffset) - Value(window.memos[1].customXOffset), 110);
}

TEST_F(CustomSetupGasScale, ZeroRestoresTheDefaultAndSaysSo)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {1})});

    // A scale of 0 is a valid entry that means the default: it is reported in a box and leaves no
    // scale change memo.
    RunGasScale(block, 0, "0", Interval("5060", "5070"));

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Gas Scale set to default");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Info");
    EXPECT_EQ(window.memoCount, 0);
}

TEST_F(CustomSetupGasScale, WhileDrillingTheIntervalToTheBitSetsThePendingRecords)
{
    window.drillingMode = true;
    // The pending records belong to the driller, so one must exist before the scale is set in
    // drilling mode.
    window.acquisition.driller = std::make_unique<Driller>(window.acquisition);
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {1})});

    // An interval ending at 5090 stops short of the bottom, so the record still being drilled
    // keeps its 0. Ending at 5099, within a foot of the last record at 5100, reaches it, and both
    // pending records take the scale.
    RunGasScale(block, 0, "2000", Interval("5080", "5090"));
    EXPECT_EQ(Value(window.acquisition.driller->evenRecord.totalGasFullScale), 0);

    RunGasScale(block, 0, "2000", Interval("5080", "5099"));
    EXPECT_EQ(Value(window.acquisition.driller->evenRecord.totalGasFullScale), 2000);
    EXPECT_EQ(Value(window.acquisition.driller->companionRecord.totalGasFullScale), 2000);
}

TEST_F(CustomSetupGasScale, ACancelledIntervalChangesNothing)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 5, {1})});
    const std::string before = temp.ReadBytes("well/test.dvw");

    // The scale had already been typed when the interval was cancelled, so the well file must stay
    // unchanged byte for byte and gain no memo.
    RunGasScale(block, 0, "2000", [](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

    EXPECT_EQ(temp.ReadBytes("well/test.dvw"), before);
    EXPECT_EQ(window.memoCount, 0);
}

// ---- The right click on the log

TEST_F(CustomSetupDialog, DoneFromTheRightClickLaysTheTracksOutFromTheWrittenFile)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5, {101}), CustomTrack(10, 6, {102})}));
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    window.LoadCustomTrackLayout(0);
    window.screenCustomData->Refresh();
    ASSERT_EQ(window.customTrackHeaders[1].left, kCustomX + 100);
    // Done after a Save asks for a view name; this answer cancels that question, and the layout
    // that was saved still stands.
    files.AnswerFile(std::nullopt);
    // Scripted directly, not through Run, because here the window opens the dialog itself from the
    // click.
    dialogs.Script([](ui::Dialog& d) {
        d.SetText(CC::kBlocks, "30");
        d.Leave(CC::kBlocks);
        d.Press(CC::kSave);
        d.Press(ui::IDOK);
    });

    // The point lies 30 px into the first track, which is 20 x 5 = 100 px wide, so the dialog
    // opens on track 0.
    window.screenCustomData->EditTrackAtPoint({kCustomX + 30, kLogTop + 50});

    EXPECT_EQ(Value(FileLayout().track[0].blks), 30);
    // The window lays its tracks out again: the second track starts 30 blocks of 5 after the first.
    EXPECT_EQ(window.customTrackHeaders[1].left, window.customTrackHeaders[0].left + 150);
    EXPECT_EQ(files.SaveRequests().size(), 1u);
}

} // namespace
