// The horizontal setup dialog's SAVE: what each control stores in the ".hor", with its clamps,
// and what the dialog shows of a stored file.
#include "horizontal/HorizontalSetupFixture.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "support/window/ComboChoice.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

using SetupIds = HorzSetupDlg;

// One edit, the text typed into it, and the number expected at a byte offset of the stored file.
// The name becomes part of the test's name.
struct TypedCase {
    const char* name;
    int edit;
    const char* typed;
    std::size_t offset; // of the int32 stored
    int32_t stored;
};

class SetupTypedSave : public HorizontalSetupTest,
                       public ::testing::WithParamInterface<TypedCase> {};

// Goes through the dialog's own SAVE and reads the number at its raw offset, so a field that moved
// in the file fails here even if the code agrees with itself.
TEST_P(SetupTypedSave, StoresTheTypedNumberClamped)
{
    const TypedCase& c = GetParam();
    Open();
    window->kbElevation = 2250; // the offset KB edits take numbers

    SaveWith([&](ui::Dialog& d) { d.SetText(c.edit, c.typed); });
    EXPECT_EQ(StateAt<int32_t>(c.offset), c.stored);
}

// An offset KB outside 1 to 5000 is stored as 0 and not pulled to the nearest limit: 6000 gives 0,
// while 2500 is kept. Text that is no number also gives 0 there. The names end up in the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Edits, SetupTypedSave,
    ::testing::Values(TypedCase{"TextBlocks0", SetupIds::kNumberOfTextBlocks, "0", 156588, 0},
                      TypedCase{"Gases7", SetupIds::kNumberOfGases, "7", 990, 7},
                      TypedCase{"TargetKb6000", SetupIds::kTargetOffsetKb, "6000", 792, 0},
                      TypedCase{"TargetKb0", SetupIds::kTargetOffsetKb, "0", 792, 0},
                      TypedCase{"TargetKb2500", SetupIds::kTargetOffsetKb, "2500", 792, 2500},
                      TypedCase{"AnchorKbText", SetupIds::kAnchorOffsetKb, "abc", 796, 0},
                      TypedCase{"Highlite", SetupIds::kHighliteTargetGamma, "85", 156574, 85},
                      TypedCase{"DrawFrom", SetupIds::kDrawFrom, "6100", 788, 6100}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the offset KBs, these edits are refused with a message. "1.5 deg" begins with a valid
// number and is refused all the same, and 9100 fails because the well ends at 9000.
TEST_F(HorizontalSetupTest, NumbersOutsideTheirBoxesAreRefusedAndNothingIsStored)
{
    struct Refused {
        int edit;
        const char* typed;
        const char* message;
    };
    Open();
    // A save without edits first, so that the bytes compared below come from a complete file the
    // dialog wrote.
    SaveWith([](ui::Dialog&) {});
    for (const Refused& c :
         {Refused{SetupIds::kNumberOfTextBlocks, "25",
                  "Number of Text Blocks must be a whole number from 0 to 20"},
          Refused{SetupIds::kNumberOfGases, "9", "Number of Gases must be a whole number from 0 to 7"},
          Refused{SetupIds::kNumberOfGases, "-3", "Number of Gases must be a whole number from 0 to 7"},
          Refused{SetupIds::kRegionalDip, "1.5 deg", "Regional Dip must be a number from -5280 to 5280"},
          Refused{SetupIds::kDrawFrom, "9100", "Draw From (depth) must be a whole number from 0 to 9000"}}) {
        SCOPED_TRACE(c.typed);
        const std::string before = temp_.ReadBytes("wells/well.hor");
        boxes_.Clear();
        SaveWith([&](ui::Dialog& d) { d.SetText(c.edit, c.typed); });
        EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), before);
        // Asserted before front() is called, which must not be used on an empty list.
        ASSERT_FALSE(boxes_.Boxes().empty());
        EXPECT_EQ(boxes_.Boxes().front().text, c.message);
    }
}

// The byte at 156593 is the flag that fixes the depth. Both "0" and an empty edit leave it at 0,
// and 1 is the smallest depth that sets it.
TEST_F(HorizontalSetupTest, DrawFromZeroLeavesTheDepthFreeAndOneOrMoreFixesIt)
{
    Open();
    for (const auto& [text, fixed] :
         {std::pair{"0", 0}, std::pair{"1", 1}, std::pair{"", 0}, std::pair{"7200", 1}}) {
        SCOPED_TRACE(text);
        // A plain copy for the lambda, as C++17 does not allow a structured binding to be
        // captured.
        const char* typed = text;
        SaveWith([&](ui::Dialog& d) { d.SetText(SetupIds::kDrawFrom, typed); });
        EXPECT_EQ(StateAt<uint8_t>(156593), fixed);
    }
}

// The file and the dialog differ here on purpose: a stored 0 is shown as 10. IDOK is the dialog's
// CLOSE, separate from SAVE, so just looking at the 10 must not turn the stored 0 into it.
TEST_F(HorizontalSetupTest, TextBlocksSavedAsZeroShowAgainAsTen)
{
    Open();
    SaveWith([](ui::Dialog& d) { d.SetText(SetupIds::kNumberOfTextBlocks, "0"); });
    ASSERT_EQ(StateAt<int32_t>(156588), 0);
    std::string shown;
    RunSetup({[&](ui::Dialog& d) {
        shown = d.GetText(SetupIds::kNumberOfTextBlocks);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(shown, "10");
    EXPECT_EQ(StateAt<int32_t>(156588), 0) << "CLOSE stores nothing";
}

// With no KB both edits are disabled and show "No KB". SAVE must not read that text as a number:
// it would give 0, as any other text does, and the stored 2500 would be lost.
TEST_F(HorizontalSetupTest, WithoutAWellKbTheOffsetKbsShowNoKbAndKeepTheirStoredValues)
{
    Open();
    ASSERT_EQ(window->kbElevation, 0);
    HORZSTATE stored{};
    stored.scaling = 5.0f;
    stored.anchorOffsetKb = 2500;
    // Above the limit of 5000, so it shows that a stored value is still checked when its edit is
    // disabled.
    stored.targetOffsetKb = 7000;
    WriteStateFile(stored);
    std::string anchor, target;
    bool enabled = true;
    SaveWith([&](ui::Dialog& d) {
        anchor = d.GetText(SetupIds::kAnchorOffsetKb);
        target = d.GetText(SetupIds::kTargetOffsetKb);
        enabled = d.IsEnabled(SetupIds::kAnchorOffsetKb) || d.IsEnabled(SetupIds::kTargetOffsetKb);
    });
    EXPECT_EQ(anchor, "No KB");
    EXPECT_EQ(target, "No KB");
    EXPECT_FALSE(enabled);
    EXPECT_EQ(StateAt<int32_t>(796), 2500);
    EXPECT_EQ(StateAt<int32_t>(792), 0) << "outside 1 to 5000";
}

TEST_F(HorizontalSetupTest, PathsSwitchesScalingAndListsAreStoredAsTheControlsShow)
{
    Open();
    const std::string gamma = temp_.File("curves/Offset Gamma.DVC");
    SaveWith([&](ui::Dialog& d) {
        // Not accepted as a gamma file, so "NOT SELECTED" is stored in its place, the same text
        // that the empty target file gets.
        d.SetText(SetupIds::kAnchorGammaFile, "a.dv");
        d.SetText(SetupIds::kTargetGammaFile, gamma);
        d.SetText(SetupIds::kTargetHorizontalFile, "");
        d.Press(SetupIds::kTwoInch);
        // Checked after the two-inch radio is pressed, because that press clears this box.
        d.Check(SetupIds::kGammaOnWellTrack, true);
        d.Check(SetupIds::kDrawWrtGamma, true);
        d.Check(SetupIds::kFillBehindGas, true);
        d.Check(SetupIds::kDrawRates, false);
        d.SetSelIndex(SetupIds::kRateScale, 5);
        d.SetSelIndex(SetupIds::kGasScale, 0);
        d.SetSelIndex(SetupIds::kGammaScale, 8);
        d.SetSelIndex(SetupIds::kSaveAsImageFile, 4);
    });
    const HORZSTATE s = ReadStateFile();
    EXPECT_EQ(FixedText(s.anchorGammaFile), "NOT SELECTED");
    EXPECT_EQ(FixedText(s.targetGammaFile), gamma) << "kept exactly as typed";
    EXPECT_EQ(FixedText(s.targetHorizontalFile), "NOT SELECTED");
    EXPECT_EQ(Value(s.scaleForced), 1);
    // The stored flag has the opposite sense: 0 means that the box is checked.
    EXPECT_EQ(Value(s.gammaOnWellTrackOff), 0);
    EXPECT_EQ(Value(s.drawWrtGamma), 1);
    EXPECT_EQ(Value(s.fillBehindGas), 1);
    EXPECT_EQ(Value(s.drawRates), 0);
    EXPECT_EQ(Value(s.scaling), 2.0f);
    // The scale lists are stored as the selected index plus one: 5 becomes 6, 0 becomes 1 and 8
    // becomes 9. The image file list at 956 is stored as the plain index, 4.
    EXPECT_EQ(StateAt<int32_t>(964), 6);
    EXPECT_EQ(StateAt<int32_t>(968), 1);
    EXPECT_EQ(StateAt<int32_t>(972), 9);
    EXPECT_EQ(StateAt<int32_t>(956), 4);
}

TEST_F(HorizontalSetupTest, TheScalingRadiosStoreOneTwoOrFivePixelsAFoot)
{
    Open();
    for (const auto& [radio, scaling] :
         {std::pair{SetupIds::kOneInch, 1.0f}, std::pair{SetupIds::kTwoInch, 2.0f},
          std::pair{SetupIds::kFiveInch, 5.0f}}) {
        SCOPED_TRACE(radio);
        const int pressed = radio;
        bool gammaOnTrack = true;
        SaveWith([&](ui::Dialog& d) {
            // Checked before each radio is pressed, so that a cleared box afterwards must be the
            // work of the radio.
            d.Check(SetupIds::kGammaOnWellTrack, true);
            d.Press(pressed);
            gammaOnTrack = d.IsChecked(SetupIds::kGammaOnWellTrack);
        });
        EXPECT_EQ(StateAt<float>(808), scaling);
        // Gamma on the well track is drawn at five inches only.
        EXPECT_EQ(gammaOnTrack, scaling == 5.0f);
        EXPECT_EQ(StateAt<uint8_t>(800), 1);
        // Holds the inverse of the gamma box: 0 at five inches, where the box stays checked, and 1
        // at the other two.
        EXPECT_EQ(StateAt<uint8_t>(801), scaling == 5.0f ? 0 : 1);
    }
}

// Paths saved on another machine may use either kind of slash. Only the file name after the last
// one is kept and joined to this well's folder, and SAVE then stores the path the edit showed.
TEST_F(HorizontalSetupTest, AGammaPathInASynchronisedFolderShowsAndSavesBesideTheWell)
{
    Open();
    HORZSTATE stored{};
    stored.scaling = 5.0f;
    SetFixedText(stored.anchorGammaFile, "C:\\Users\\rig\\Dropbox\\Well 7\\Offset@7000.dvc");
    SetFixedText(stored.targetGammaFile, "/home/rig/DREVANO/Curves/Target.DVC");
    WriteStateFile(stored);
    std::string anchor, target;
    // Read before SAVE, which shows that the path is already changed when the dialog loads the
    // file.
    SaveWith([&](ui::Dialog& d) {
        anchor = d.GetText(SetupIds::kAnchorGammaFile);
        target = d.GetText(SetupIds::kTargetGammaFile);
    });
    EXPECT_EQ(anchor, WellPath("Offset@7000.dvc"));
    EXPECT_EQ(target, WellPath("Target.DVC")) << "the letters of the name are kept";
    const HORZSTATE s = ReadStateFile();
    EXPECT_EQ(FixedText(s.anchorGammaFile), WellPath("Offset@7000.dvc"));
    EXPECT_EQ(FixedText(s.targetGammaFile), WellPath("Target.DVC"));
}

// The dialog is only closed, never saved, so the path found in the file afterwards must have been
// written when the dialog opened.
TEST_F(HorizontalSetupTest, TheWellsTargetFileIsTakenWhenNoneIsNamed)
{
    temp_.WriteBytes("wells/well.trg", std::string(24, '\0'));
    Open();
    HORZSTATE stored{};
    stored.scaling = 5.0f;
    WriteStateFile(stored);
    std::string shown;
    RunSetup({[&](ui::Dialog& d) {
        shown = d.GetText(SetupIds::kTargetHorizontalFile);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(shown, WellPath("well.trg"));
    EXPECT_EQ(FixedText(ReadStateFile().targetHorizontalFile), WellPath("well.trg"))
        << "written at once";
}

TEST_F(HorizontalSetupTest, BrowseTakesTheChosenFileAsItIsAndCancelKeepsTheEdit)
{
    Open();
    const std::string chosen = temp_.File("curves/Anchor GR.DVC");
    // The answers are used in order: the first Browse gets the file, the second gets nullopt,
    // which is a cancel.
    fileDialogs_.AnswerFile(chosen);
    fileDialogs_.AnswerFile(std::nullopt);
    std::string afterOk, afterCancel;
    RunSetup({[&](ui::Dialog& d) {
        d.Press(SetupIds::kBrowseAnchorGamma);
        afterOk = d.GetText(SetupIds::kAnchorGammaFile);
        d.Press(SetupIds::kBrowseTargetFile);
        afterCancel = d.GetText(SetupIds::kTargetHorizontalFile);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(afterOk, chosen);
    // What the edit showed before the cancelled Browse.
    EXPECT_EQ(afterCancel, "NOT SELECTED");
    ASSERT_EQ(fileDialogs_.FileRequests().size(), 2u);
    EXPECT_EQ(fileDialogs_.FileRequests()[0].filter, "Drevano Files (*.DVC)|*.dvc|");
    EXPECT_EQ(fileDialogs_.FileRequests()[1].filter, "Drevano Files (*.TRG)|*.trg|");
}

// A saved view brings its scales and switches but not its depth: 6500 with the flag set becomes 0
// and free, while the gas scale 4 and the one-inch scaling come through. The choice alone fills
// only the controls; the SAVE that follows stores them.
TEST_F(HorizontalSetupTest, ASelectedSavedViewShowsDrawFromZeroAndTheNextSaveStoresIt)
{
    Open();
    WriteSettings("well", WELLSETTINGS{});
    HORZSTATE saved{};
    saved.scaling = 1.0f;
    saved.drawFrom = 6500;
    saved.drawFromFixed = 1;
    saved.gasScale = 4;
    // The views folder the window's set-up made.
    temp_.WriteRecords<HORZSTATE>("program/VIEWS/Lateral.hor",
                                  std::span<const HORZSTATE>(&saved, 1));
    std::string drawFrom;
    bool oneInch = false;
    SaveWith([&](ui::Dialog& d) {
        ASSERT_EQ(d.GetString(SetupIds::kSelectView, 0), "Lateral.hor");
        ChooseComboEntry(d, SetupIds::kSelectView, 0);
        drawFrom = d.GetText(SetupIds::kDrawFrom);
        oneInch = d.IsChecked(SetupIds::kOneInch);
    });
    EXPECT_EQ(drawFrom, "0");
    EXPECT_TRUE(oneInch);
    const HORZSTATE s = ReadStateFile();
    EXPECT_EQ(Value(s.drawFrom), 0);
    EXPECT_EQ(Value(s.drawFromFixed), 0);
    EXPECT_EQ(Value(s.gasScale), 4);
    EXPECT_EQ(Value(s.scaling), 1.0f);
}

// SAVE copies a named gamma file into the share folder if no file of that name is there yet.
TEST_F(HorizontalSetupTest, ASharedFolderWellTakesItsGammaFilesToTheShareOnce)
{
    Open();
    (void)sys::CreateFolders(temp_.File("share"));
    (void)sys::CreateFolders(temp_.File("curves"));
    window->sharedFolderMode = true;
    window->shareSendFolder = temp_.File("share/");
    temp_.WriteBytes("curves/Anchor.dvc", "first");
    const std::string anchor = temp_.File("curves/Anchor.dvc");
    SaveWith([&](ui::Dialog& d) { d.SetText(SetupIds::kAnchorGammaFile, anchor); });
    EXPECT_EQ(temp_.ReadBytes("share/Anchor.dvc"), "first");

    // Changed at the source, so a second copy would show up as "second" in the share.
    temp_.WriteBytes("curves/Anchor.dvc", "second");
    SaveWith([&](ui::Dialog& d) { d.SetText(SetupIds::kAnchorGammaFile, anchor); });
    EXPECT_EQ(temp_.ReadBytes("share/Anchor.dvc"), "first") << "a copy there is kept";
}

TEST_F(HorizontalSetupTest, ADamagedFileGoesAsideBeforeTheDefaultsReplaceIt)
{
    Open();
    // Far too short for a state file, whose section count alone lies at byte 156580.
    const std::string damaged(1000, '\x5a');
    temp_.WriteBytes("wells/well.hor", damaged);
    // Opening and closing the dialog is enough to move the bad file to ".ho_" and write the
    // defaults; no SAVE is needed.
    RunSetup({[](ui::Dialog& d) { d.Press(ui::IDOK); }});
    EXPECT_EQ(temp_.ReadBytes("wells/well.ho_"), damaged);
    EXPECT_EQ(Value(ReadStateFile().scaling), 5.0f) << "the dialog's defaults";

    // With every aside name taken, the file stays as it is until the user saves.
    for (int n = 1; n < 100; ++n)
        temp_.WriteBytes(FormatText("wells/well.ho_%d", n), "taken");
    // ".ho_" is still taken from the first half and the loop filled ".ho_1" to ".ho_99". With
    // nowhere to move the file, the defaults must not overwrite the only copy of it.
    temp_.WriteBytes("wells/well.hor", damaged);
    boxes_.Clear();
    RunSetup({[](ui::Dialog& d) { d.Press(ui::IDOK); }});
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), damaged);
    EXPECT_EQ(boxes_.Boxes().size(), 1u) << "the user is told why";
}

} // namespace
